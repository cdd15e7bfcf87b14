#include "app/core/winter/snow_cap.h"
#include "app/core/winter/winter_figures.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/resize_settle.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {
// Samples along the top (indices 10, 20) and the underside (the same x further on).
std::vector<std::pair<double, double>> samples(const SnowCapShape& shape)
{
    std::vector<std::pair<double, double>> out;
    const size_t L = shape.outline.size();
    for (size_t i : {size_t(10), size_t(20), L - 11, L - 21})
        out.emplace_back(std::round(shape.outline[i].x() * 1000) / 1000,
                         std::round(shape.outline[i].y() * 1000) / 1000);
    return out;
}
}  // namespace

TEST(SnowCap, SeedsPickTheirExtras)
{
    const QSizeF box(160, 90);
    const SnowCapShape s1 = buildSnowCap(box, 1, 18, 20);
    const SnowCapShape s2 = buildSnowCap(box, 2, 18, 20);
    const SnowCapShape s3 = buildSnowCap(box, 3, 18, 20);
    const SnowCapShape s4 = buildSnowCap(box, 4, 18, 20);
    EXPECT_TRUE(s1.ice.isEmpty() && s1.crystalPath.isEmpty());
    EXPECT_TRUE(sprigCorner({160, 90}, 1, 20).has_value());
    EXPECT_FALSE(s2.crystalPath.isEmpty());
    EXPECT_TRUE(s2.ice.isEmpty());
    EXPECT_FALSE(s3.ice.isEmpty());
    EXPECT_TRUE(s3.crystalPath.isEmpty());
    EXPECT_TRUE(s4.ice.isEmpty() && s4.crystalPath.isEmpty());
    EXPECT_FALSE(sprigCorner({160, 90}, 4, 20).has_value());
    // Deterministic per seed and size.
    EXPECT_EQ(buildSnowCap(box, 3, 18, 20).outline, s3.outline);
    EXPECT_NE(s1.outline, s2.outline);
}

TEST(SnowCap, GoldenOutlines)
{
    // Pinned so that a change of the generator or its draw order is noticed.
    using P = std::vector<std::pair<double, double>>;
    const P golden[] = {
        {{21.445, -1.754}, {68.973, -2.564}, {21.445, 1.450}, {68.973, 1.086}},
        {{21.445, -1.766}, {68.973, -2.806}, {21.445, 2.791}, {68.973, 3.513}},
        {{21.445, -1.844}, {68.973, -2.392}, {21.445, 2.697}, {68.973, 1.844}},
        {{21.445, -2.082}, {68.973, -2.387}, {21.445, 2.048}, {68.973, 1.086}},
    };
    for (int seed = 1; seed <= 4; ++seed)
        EXPECT_EQ(samples(buildSnowCap({160, 90}, seed, 18, 20)), golden[seed - 1]) << seed;
    const SnowCapShape compact = buildSnowCap({36, 26}, 5, 8, 10);
    EXPECT_EQ(compact.outline.size(), 2u * 19);  // n = 18 for a short span: 19 samples per edge
    // Tops rise above the box edge, bottoms hang below it, and the ends meet the edge.
    const SnowCapShape wide = buildSnowCap({300, 120}, 7, 20, 24);
    const size_t half = wide.outline.size() / 2;
    EXPECT_LT(wide.outline[half / 2].y(), 0);
    EXPECT_GT(wide.outline[half + half / 2].y(), 0);
    EXPECT_NEAR(wide.outline.front().y(), wide.outline.back().y(), 1e-9);
}

TEST(SnowCap, RoundButtonsAndSprigCorners)
{
    // A square box whose radius is at least half its side uses the round rules.
    const SnowCapShape round = buildSnowCap({80, 80}, 3, 40, 20);
    ASSERT_TRUE(round.icicleCentre.has_value());
    // 26 % or 74 % of the width, kept 0.55 R from either side.
    EXPECT_TRUE(*round.icicleCentre == 22 || *round.icicleCentre == 58) << *round.icicleCentre;
    EXPECT_EQ(sprigCorner({120, 80}, 1, 20), (SprigCorner{{0, 0}, false, 1.0}));
    EXPECT_EQ(sprigCorner({120, 80}, 5, 20), (SprigCorner{{120, 0}, true, 1.0}));
    EXPECT_FALSE(sprigCorner({109, 80}, 1, 20).has_value());
    EXPECT_FALSE(sprigCorner({120, 75}, 1, 20).has_value());
    EXPECT_FALSE(sprigCorner({120, 80}, 1, 15.9).has_value());
}

TEST(SnowCap, PainterSkipsSmallBoxesAndCachesTheShape)
{
    QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    SnowCapPainter cap({3, 18, 20, 2.5, false});
    cap.paint(painter, {0, 20}, {30, 30});
    EXPECT_EQ(cap.shapeBuilds(), 0);
    cap.paint(painter, {10, 20}, {160, 90});
    cap.paint(painter, {10, 20}, {160, 90});
    EXPECT_EQ(cap.shapeBuilds(), 1);
    painter.end();
    EXPECT_EQ(qAlpha(image.pixel(90, 19)), 255);  // snow above the box's top edge
}

TEST(WinterFigures, CrystalArms)
{
    QPainterPath path;
    addSnowCrystal(path, {0, 0}, 20, 0);
    // The first stroke is the horizontal arm: from (-10, 0) to (10, 0).
    EXPECT_EQ(path.elementAt(0).x, -10);
    EXPECT_NEAR(path.elementAt(1).x, 10, 1e-9);
    EXPECT_NEAR(path.elementAt(1).y, 0, 1e-9);
    // Three axes, each with two ends of two branches: 3 arms + 12 branches, two points each.
    EXPECT_EQ(path.elementCount(), 2 * (3 + 12));
}

// A cap's outlines are laid straight onto the pixels of the picture it is drawn into; they must
// look as Qt's own strokes of the same shapes, at the edges within a few levels: the plain cap,
// one with icicles, one with a crystal, one with both, at the device scales a window shows.
TEST(SnowCap, OutlinesLookAsQtsStrokesOfTheSameShapes)
{
    struct Case {
        const char* name;
        int seed;
        double scale;
    };
    const Case cases[] = {{"plain", 1, 1},          {"icicles", 3, 1},
                          {"crystal", 2, 1},        {"both", 6, 1},
                          {"both, scale 2", 6, 2},  {"icicles, scale 1.5", 3, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF box(180, 96);
        SnowCapPainter cap({c.seed, 18, 20, 2.5, false});
        {
            QImage scratch(220, 150, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&scratch);
            cap.paint(p, {}, box);  // builds the shape
        }
        auto draw = [&](bool qt) {
            QImage image(QSize(220, 150) * c.scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (qt)  // a clip sends every stroke through Qt's stroker
                p.setClipRect(QRect(QPoint(), image.size()));
            p.scale(c.scale, c.scale);
            p.translate(12, 30);
            cap.paintShapes(p, box);
            return image;
        };
        const QImage fast = draw(false), qt = draw(true);
        // Where the snow thins to less than a pixel between its outlines, coverage found from the
        // nearer outline and Qt's coverage of both differ by more: a few pixels a cap.
        double sum = 0;
        qint64 inkFast = 0, inkQt = 0;
        int drawn = 0, far = 0;
        for (int y = 0; y < fast.height(); ++y)
            for (int x = 0; x < fast.width(); ++x) {
                const QRgb a = fast.pixel(x, y), b = qt.pixel(x, y);
                inkFast += qAlpha(a);
                inkQt += qAlpha(b);
                if (qAlpha(b) == 0 && qAlpha(a) == 0)
                    continue;
                ++drawn;
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                sum += d;
                far += d > 48;
            }
        EXPECT_GT(drawn, 1000);
        EXPECT_LE(sum / drawn, 6.0) << "levels on average";
        EXPECT_NEAR(double(inkFast) / double(inkQt), 1.0, 0.01);
        EXPECT_LE(far, drawn * 25 / 1000) << "of " << drawn << " pixels drawn";
    }
}

// While the window is dragged to a new size, a cap a pixel or two narrower is its last picture
// stretched: no new shape, close to the cap made for that size; once the resize settles the
// cap is made exactly, and a size far off (or no resize under way) is always made exactly.
TEST(SnowCap, DuringAResizeANearSizeIsTheLastCapStretchedUntilItSettles)
{
    platform::time::FakeTime time;
    auto draw = [](SnowCapPainter& cap, QSizeF size, bool* stretched = nullptr) {
        QImage image(420, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(1.6, 1.6);  // the zoom a 1280 × 720 window is drawn at
        const bool s = cap.paint(painter, {6, 20}, size);
        if (stretched)
            *stretched = s;
        return image;
    };
    SnowCapPainter cap({3, 18, 20, 2.5, false});
    bool stretched = true;
    draw(cap, {220, 90}, &stretched);
    EXPECT_FALSE(stretched);
    EXPECT_EQ(cap.shapeBuilds(), 1);

    platform::ui::ResizeSettle::resized();
    const QImage quick = draw(cap, {218.6, 90.4}, &stretched);
    EXPECT_TRUE(stretched);
    EXPECT_EQ(cap.shapeBuilds(), 1);
    SnowCapPainter fresh({3, 18, 20, 2.5, false});
    const QImage exact = draw(fresh, {218.6, 90.4});
    long difference = 0;
    long ink = 0;
    long quickInk = 0;
    for (int y = 0; y < exact.height(); ++y)
        for (int x = 0; x < exact.width(); ++x) {
            difference += std::abs(qAlpha(quick.pixel(x, y)) - qAlpha(exact.pixel(x, y)));
            ink += qAlpha(exact.pixel(x, y));
            quickInk += qAlpha(quick.pixel(x, y));
        }
    EXPECT_LT(double(difference) / double(ink), 0.12);  // the same cap, its bumps moved a little
    EXPECT_NEAR(double(quickInk) / double(ink), 1.0, 0.02);

    draw(cap, {160, 90}, &stretched);  // too far off: made for its size
    EXPECT_FALSE(stretched);
    EXPECT_EQ(cap.shapeBuilds(), 2);
    draw(cap, {161, 90}, &stretched);
    EXPECT_TRUE(stretched);
    time.advanceMs(400);  // the size held: the resize is over
    EXPECT_FALSE(platform::ui::ResizeSettle::resizing());
    draw(cap, {161, 90}, &stretched);
    EXPECT_FALSE(stretched);
    EXPECT_EQ(cap.shapeBuilds(), 3);
}
