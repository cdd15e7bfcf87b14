#include "app/features/simulators/sims/grazing/view/gr_halves_painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::grazing {
namespace {

const QSizeF kSize(640, 320);

QStringList figuresOf(const GrPasture& pasture, int a, int b)
{
    QImage image(kSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QStringList figures;
    QPainter p(&image);
    grPaintHalves(p, pasture, a, b, kSize, &figures);
    return figures;
}

TEST(GrHalvesPainterTest, TuftsPatchesAndRootsFollowTheHalf)
{
    EXPECT_EQ(grHalfTuftSlots(1.0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(grHalfTuftSlots(0.5), (std::vector<int>{1, 3, 5, 6}));
    EXPECT_TRUE(grHalfTuftSlots(0.0).empty());
    EXPECT_EQ(grHalfPatchCount(1.0), 0);
    EXPECT_EQ(grHalfPatchCount(0.0), 7);
    EXPECT_DOUBLE_EQ(grHalfRootDepth(0), 0.15);
    EXPECT_DOUBLE_EQ(grHalfRootDepth(1), 1.0);
    EXPECT_DOUBLE_EQ(grHalfRootDepth(-2), 0.15);
}

TEST(GrHalvesPainterTest, RestingHalfStandsUprightAndEveryThirdAnimalIsAGoat)
{
    // A: full cover grazed by 6 animals; B: half cover resting.
    const GrPasture pasture{GrHalf{1.0, 0.8}, GrHalf{0.5, 0.3}};
    const QStringList f = figuresOf(pasture, 6, 0);
    EXPECT_EQ(f.count(QStringLiteral("paintBpStipaGrazed")), 7);
    EXPECT_EQ(f.count(QStringLiteral("paintBpStipa")), 4);
    EXPECT_EQ(f.count(QStringLiteral("paintBsRoots")), 11);
    EXPECT_EQ(f.count(QStringLiteral("paintBaGoat")), 2);
    EXPECT_EQ(f.count(QStringLiteral("paintBaSheep")), 4);
    EXPECT_EQ(f.count(QStringLiteral("paintBtFencePost")), 1);
    const auto animals = grHalfAnimals(0, 6, kSize);
    for (size_t i = 1; i < animals.size(); ++i)
        EXPECT_LE(animals[i - 1].pos.y(), animals[i].pos.y()) << "farthest first";
    for (const GrHalfAnimal& a : animals)
        EXPECT_LT(a.pos.x(), kSize.width() / 2) << "half A stays left";
    for (const GrHalfAnimal& a : grHalfAnimals(1, 4, kSize))
        EXPECT_GT(a.pos.x(), kSize.width() / 2) << "half B stays right";
}

TEST(GrHalvesPainterTest, RepaintsOnlyForAnotherPastureRecordOrCount)
{
    const GrPastureRef pasture = GrPasture::of(0.7, 0.7);
    const GrHalvesPainter old(pasture, 5, 5);
    EXPECT_FALSE(GrHalvesPainter(pasture, 5, 5).shouldRepaint(old));
    EXPECT_TRUE(GrHalvesPainter(GrPasture::of(0.7, 0.7), 5, 5).shouldRepaint(old));
    EXPECT_TRUE(GrHalvesPainter(pasture, 10, 0).shouldRepaint(old));
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QStringList none;
    grPaintHalves(p, *pasture, 3, 3, QSizeF(8, 0), &none);
    EXPECT_TRUE(none.isEmpty());
}

}  // namespace
}  // namespace zirvel::grazing
