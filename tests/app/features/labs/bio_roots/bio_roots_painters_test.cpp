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

// A frame that only grows or bends the plant reports where it may differ from the frame before,
// and the window repaints just that: outside it, both frames are the same pixels. Drawn as the
// card shows them (scaled 1.7 and moved by a fraction of a pixel), with the jar from its image.
TEST(BioRootsPainters, AFrameChangesNothingOutsideTheAreaItReports)
{
    const QSizeF stage(290, 316);
    const QTransform device = QTransform::fromTranslate(13.3, 7.6).scale(1.7, 1.7);
    const auto frame = [&](const BioRootsStagePainter& painter) {
        QImage image(QSize(520, 560), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setTransform(device);
        painter.paint(p, stage);
        return image;
    };
    const struct Row {
        const char* what;
        double from, span;
        double gravityDeg;
        bool dark;
    } rows[] = {
        {"the bean swells", 0.2, 0.1, 90, false},
        {"the root comes out from under the bean", 2.4, 0.5, 90, false},
        {"the shoot comes out and its leaves open", 3.2, 0.15, 90, false},
        {"the leaves grow on a longer shoot", 4, 0.1, 90, false},
        {"root and shoot bend after a turn", 3.5, 0.1, 0, false},
        {"they bend in the dark", 3.5, 0.1, 180, true},
        {"a long root near the jar's side", 7, 0.1, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BioRootsLab lab = grownFor(row.from, row.dark);
        lab.setGravity(row.gravityDeg);
        auto kept = std::make_shared<RootsJarImage>();
        const double jar = row.gravityDeg == 90 ? 0.3 : 0.3 + std::numbers::pi / 2;
        const BioRootsStagePainter before(rootsPlantLook(lab), jar, kept);
        lab.advance(row.span);
        const BioRootsStagePainter after(rootsPlantLook(lab), jar, kept);
        const auto area = after.changedArea(before, stage);
        ASSERT_TRUE(area.has_value());
        ASSERT_FALSE(area->isEmpty());
        EXPECT_LT(area->width() * area->height(), 0.5 * stage.width() * stage.height()) << "the area is the plant's";
        const QRect repainted = device.mapRect(*area).toAlignedRect();
        (void)frame(before);  // the jar image is made on the second frame of an angle
        const QImage a = frame(before), b = frame(after);
        int outside = 0, changed = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++changed;
                    outside += !repainted.contains(x, y);
                }
        EXPECT_GT(changed, 0);
        EXPECT_EQ(outside, 0);
    }
    // A turning jar changes all of it.
    const BioRootsLab lab = grownFor(3.5);
    EXPECT_FALSE(BioRootsStagePainter(rootsPlantLook(lab), 0.5).changedArea(BioRootsStagePainter(rootsPlantLook(lab), 0.4), stage));
}
