#include "app/features/simulators/sims/grazing/view/gr_steppe_painter.h"

#include "app/features/simulators/sims/grazing/model/gr_year.h"
#include "app/features/simulators/sims/grazing/view/gr_preview.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::grazing {
namespace {

const QSizeF kSize(600, 300);

QStringList figuresOf(const GrSceneInput& in, QImage* out = nullptr)
{
    QImage image(kSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QStringList figures;
    {
        QPainter p(&image);
        grPaintSteppe(p, in, kSize, &figures);
    }
    if (out)
        *out = image;
    return figures;
}

TEST(GrSteppePainterTest, EachThingThroughItsKitFigure)
{
    struct Case {
        const char* name;
        GrSceneInput in;
        int stipa, grazed, bushes, weeds, sheep, goats;
        bool green, grazedTile, winter;
    };
    GrSceneInput summer;
    GrSceneInput thin;
    thin.grass = 0.5;
    thin.height = 0.4;
    GrSceneInput herd;
    herd.sheep = 6;
    herd.goats = 2;
    GrSceneInput winter;
    winter.snow = 1;
    winter.zud = true;
    winter.sheep = 3;
    winter.dry = 0.8;
    const Case cases[] = {
        {"full summer", summer, 30, 0, 0, 0, 0, 0, true, false, false},
        {"grazed half cover", thin, 0, 15, 5, 3, 0, 0, true, true, false},
        {"a herd", herd, 30, 0, 0, 0, 6, 2, true, false, false},
        {"deep snow", winter, 0, 0, 0, 0, 3, 0, false, false, true},
    };
    for (const Case& c : cases) {
        const QStringList f = figuresOf(c.in);
        EXPECT_EQ(f.count(QStringLiteral("paintBpStipa")), c.stipa) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBpStipaGrazed")), c.grazed) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBpArtemisia")), c.bushes) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBpWeed")), c.weeds) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBaSheep")), c.sheep) << c.name;
        EXPECT_EQ(f.count(QStringLiteral("paintBaGoat")), c.goats) << c.name;
        EXPECT_EQ(f.contains(QStringLiteral("paintBsSteppe")), c.green) << c.name;
        EXPECT_EQ(f.contains(QStringLiteral("paintBsSteppeGrazed")), c.grazedTile) << c.name;
        EXPECT_EQ(f.contains(QStringLiteral("paintBsSteppeWinter")), c.winter) << c.name;
    }
}

TEST(GrSteppePainterTest, DroughtTintsTheLandButNotTheHerd)
{
    GrSceneInput in;
    in.sheep = 4;
    in.dry = 1;
    const QStringList f = figuresOf(in);
    // Two passes: every plant before the first animal.
    const qsizetype lastPlant = f.lastIndexOf(QStringLiteral("paintBpStipa"));
    const qsizetype firstAnimal = f.indexOf(QStringLiteral("paintBaSheep"));
    ASSERT_GE(firstAnimal, 0);
    EXPECT_LT(lastPlant, firstAnimal);
    QImage dry;
    QImage green;
    figuresOf(in, &dry);
    in.dry = 0;
    figuresOf(in, &green);
    EXPECT_NE(dry, green);
}

TEST(GrSteppePainterTest, SameInputsPaintTheSameAndOnlyChangesRepaint)
{
    GrSceneInput in;
    in.grass = 0.6;
    in.goats = 2;
    QImage a;
    QImage b;
    figuresOf(in, &a);
    figuresOf(in, &b);
    EXPECT_EQ(a, b);
    const GrSteppePainter one(in);
    EXPECT_FALSE(GrSteppePainter(in).shouldRepaint(one));
    in.snow = 0.1;
    EXPECT_TRUE(GrSteppePainter(in).shouldRepaint(one));
    QImage empty(10, 10, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QPainter p(&empty);
    QStringList none;
    grPaintSteppe(p, in, QSizeF(0, 10), &none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(GrSteppePainterTest, PreviewIsAMediumSummerSteppeWithTenAnimals)
{
    const GrSceneInput in = grPreviewScene();
    EXPECT_EQ(grStageFor(in.grass), GrStage::medium);
    const QStringList f = figuresOf(in);
    EXPECT_EQ(f.count(QStringLiteral("paintBaSheep")), 6);
    EXPECT_EQ(f.count(QStringLiteral("paintBaGoat")), 4);
    EXPECT_FALSE(f.contains(QStringLiteral("paintBsSteppeWinter")));
    QImage a;
    QImage b;
    figuresOf(in, &a);
    figuresOf(grPreviewScene(), &b);
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace zirvel::grazing
