#include "app/features/labs/bio_roots/view/bio_roots_painters.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::labs::bio_roots;

namespace {

QImage render(const platform::ui::Painter& painter, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    painter.paint(p, QSizeF(size));
    return image;
}

BioRootsLab grownFor(double days, bool dark = false)
{
    BioRootsLab lab;
    lab.reset(dark);
    lab.plant();
    lab.startClock();
    lab.advance(days);
    return lab;
}

}  // namespace

// On a 242 × 266 stage the jar unit is one pixel and the jar's centre is at (121, 158.5): its cap
// sits 105 above the centre, and a positive jar angle turns it clockwise on screen.
TEST(BioRootsPainters, TheJarAndItsPlantTurnClockwiseWithAPositiveAngle)
{
    const QColor cap(0xFFC9B8A6);
    const struct Row {
        double deg;
        QPoint capAt;
    } rows[] = {{0, {121, 53}}, {90, {226, 158}}, {-90, {16, 158}}, {180, {121, 263}}};
    const BioRootsLab lab = grownFor(3.5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.deg);
        const QImage image = render(BioRootsStagePainter(rootsPlantLook(lab), row.deg * std::numbers::pi / 180), {242, 266});
        EXPECT_EQ(image.pixelColor(row.capAt), cap);
        // The root, 24 long from the bean, turns with the jar: its pale middle 20 "down" the jar.
        const double a = (90 + row.deg) * std::numbers::pi / 180;
        const QPoint rootAt(int(std::lround(121 + 20 * std::cos(a))), int(std::lround(158.5 + 20 * std::sin(a))));
        EXPECT_EQ(image.pixelColor(rootAt), QColor(0xFFF7F1E3)) << rootAt.x() << "," << rootAt.y();
    }
}

TEST(BioRootsPainters, NothingGrowsInAnEmptyJarAndTheDarkShootIsPale)
{
    BioRootsLab empty;
    const QImage jar = render(BioRootsStagePainter(rootsPlantLook(empty), 0), {242, 266});
    EXPECT_EQ(jar.pixelColor(121, 158), QColor(0xFFE7F1F6)) << "no bean before planting";
    EXPECT_EQ(jar.pixelColor(3, 3).alpha(), 0) << "the light stage leaves the card's paper showing";

    const BioRootsLab light = grownFor(6), dark = grownFor(6, true);
    ASSERT_GT(light.state.shoot.length, 20);
    const QPoint midShoot(121, 133);
    EXPECT_EQ(render(BioRootsStagePainter(rootsPlantLook(light), 0), {242, 266}).pixelColor(midShoot), QColor(0xFF4F9E53));
    const QImage inTheDark = render(BioRootsStagePainter(rootsPlantLook(dark), 0), {242, 266});
    EXPECT_EQ(inTheDark.pixelColor(midShoot), QColor(0xFFE3D58A));
    EXPECT_EQ(inTheDark.pixelColor(30, 30), QColor(0xFF3B3431)) << "the dark box";
}

// The result's picture enlarges a short plant at most 1.6 times and fits a long one in its box
// with 14 jar units of margin.
TEST(BioRootsPainters, ThePathPictureFitsThePlantInItsBox)
{
    const struct Row {
        double days;
        QSizeF box;
        double scale;
    } rows[] = {
        {2.5, {400, 400}, 1.6},               // the bean and an 8-unit root
        {3.5, {66, 300}, 66.0 / (38 + 28)},   // width-bound: the bean's box is 38 wide
        {3.5, {300, 59.5}, 59.5 / (40 + 28)},  // height-bound: the bean's top −16 to the root's tip 24
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.days);
        const BioRootsLab lab = grownFor(row.days);
        EXPECT_NEAR(BioRootsPathPainter(rootsPlantLook(lab), 0).scaleFor(row.box), row.scale, 1e-6);
    }
    // Turned by 90°, the tall plant lies across the box instead.
    const BioRootsLab lab = grownFor(3.5);
    EXPECT_NEAR(BioRootsPathPainter(rootsPlantLook(lab), std::numbers::pi / 2).scaleFor({400, 59.5}),
                59.5 / (38 + 28), 1e-6);
}

// Through a scaled painter the still jar comes from its kept image, made once for frames that
// only grow the plant and again for a new jar angle once it is asked for twice; what shows is
// what the shapes draw.
TEST(BioRootsPainters, TheKeptJarImageShowsWhatTheShapesDraw)
{
    const auto frame = [](const BioRootsStagePainter& painter) {
        QImage image(QSize(520, 560), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(13.3, 7.6);
        p.scale(1.7, 1.7);
        painter.paint(p, QSizeF(290, 316));
        return image;
    };
    const auto maxDifference = [](const QImage& a, const QImage& b) {
        int worst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        return worst;
    };
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        auto kept = std::make_shared<RootsJarImage>();
        BioRootsLab lab = grownFor(4, dark);
        for (int i = 0; i < 3; ++i) {
            lab.advance(0.05);
            const QImage shapes = frame(BioRootsStagePainter(rootsPlantLook(lab), 0.5));
            EXPECT_LE(maxDifference(frame(BioRootsStagePainter(rootsPlantLook(lab), 0.5, kept)), shapes), 2);
        }
        EXPECT_EQ(kept->made(), 1);
        frame(BioRootsStagePainter(rootsPlantLook(lab), 0.6, kept));  // a spin's frame: shapes
        EXPECT_EQ(kept->made(), 1);
        const QImage turned = frame(BioRootsStagePainter(rootsPlantLook(lab), 0.7, kept));
        EXPECT_EQ(kept->made(), 1);
        EXPECT_LE(maxDifference(frame(BioRootsStagePainter(rootsPlantLook(lab), 0.7, kept)), turned), 2);
        EXPECT_EQ(kept->made(), 2);
    }
}
