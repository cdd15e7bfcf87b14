#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/common/view/thermometer.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

TEST(Thermometer, OutlineAndPainterGeometry)
{
    struct Row {
        double width, outline;
    };
    for (const Row& r : {Row{10, 2}, Row{15, 2.4}, Row{25, 3}})
        EXPECT_NEAR(thermometerOutlineWidth(r.width), r.outline, 1e-12) << r.width;

    RecordingDevice device;
    {
        QPainter p(&device);
        ThermometerPainter(0.5, Qt::red).paint(p, QSizeF(46, 200));
    }
    const QRectF tube = thermometerTubeIn(QSizeF(46, 200));
    EXPECT_NEAR(tube.width(), 21.16, 1e-9);
    EXPECT_NEAR(tube.top(), 4, 1e-9);
    EXPECT_NEAR(tube.bottom(), 174.86192, 1e-9);
    // The glass bulb is the first shape drawn; its lowest point touches the bottom edge.
    const auto ovals = device.ofKind(PaintRecord::Kind::Ellipse);
    ASSERT_FALSE(ovals.empty());
    EXPECT_NEAR(ovals[0]->rect.width() / 2, 19.044, 1e-9);
    EXPECT_NEAR(ovals[0]->rect.bottom(), 200, 1e-9);
    // The outline strokes the bulb last but one, at the clamped width.
    EXPECT_NEAR(ovals.back()->pen.widthF(), 3, 1e-12);
}

TEST(Thermometer, ColumnFollowsTheClampedReading)
{
    const QRectF tube(10, 20, 12, 100);
    auto columnTop = [&](double fraction) {
        RecordingDevice device;
        {
            QPainter p(&device);
            paintThermometer(&p, tube, Qt::red, fraction);
        }
        // The column is the first rectangle drawn inside the tube's clip.
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Rect))
            if (r->clipped)
                return r->rect.top();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(columnTop(0), 120);
    EXPECT_DOUBLE_EQ(columnTop(-0.2), 120);
    EXPECT_DOUBLE_EQ(columnTop(1), 20);
    EXPECT_DOUBLE_EQ(columnTop(1.7), 20);
    EXPECT_DOUBLE_EQ(columnTop(0.25), 95);
}

TEST(Thermometer, RepaintsOnChangedReadingOrColour)
{
    const ThermometerPainter a(0.4, Qt::red);
    EXPECT_FALSE(ThermometerPainter(0.4, Qt::red).shouldRepaint(a));
    EXPECT_TRUE(ThermometerPainter(0.4, Qt::blue).shouldRepaint(a));
    EXPECT_TRUE(ThermometerPainter(0.41, Qt::red).shouldRepaint(a));
    const ThermometerPainter nan(std::nan(""), Qt::red);
    EXPECT_TRUE(ThermometerPainter(std::nan(""), Qt::red).shouldRepaint(nan));
}

TEST(Flame, BlurSigmasByRadius)
{
    struct Row {
        double radius;
        std::array<double, 4> sigmas;
    };
    for (const Row& r : {Row{60, {1.2, 0.78, 0.48, 0.78}}, Row{10, {0.4, 0.4, 0.4, 0.4}},
                         Row{400, {3, 3, 3, 3}}}) {
        const FlamePaints p = buildFlamePaints(Qt::red, true, r.radius);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(p.tongues[i].sigma, r.sigmas[i], 1e-12) << r.radius << " " << i;
    }
    const FlamePaints luminous = buildFlamePaints(QColor(0xFFE0A030));
    EXPECT_EQ(luminous.tongues[2].color.rgb(), qRgb(255, 255, 255));
    const FlamePaints plain = buildFlamePaints(QColor(0xFF3355E8), false);
    EXPECT_NE(plain.tongues[2].color.rgb(), qRgb(255, 255, 255));
    EXPECT_EQ(plain.color, QColor(0xFF3355E8));
    EXPECT_EQ(plain.tongues[3].color.rgb(), QColor(0xFF3355E8).rgb());
}

TEST(Flame, ShapeRepeatsEveryUnitAndTheTipsSway)
{
    const FlamePaints paints = buildFlamePaints(QColor(0xFFE0A030));
    auto record = [&](double t, RecordingDevice& device) {
        QPainter p(&device);
        paintFlame(&p, {100, 200}, paints, 20, 60, t);
    };
    auto dump = [&](double t) {
        RecordingDevice device;
        record(t, device);
        return device.dump();
    };
    EXPECT_EQ(dump(0), dump(1));
    EXPECT_EQ(dump(0.3), dump(2.3));
    EXPECT_NE(dump(0), dump(0.3));

    RecordingDevice quarter;
    record(0.25, quarter);
    const auto tongues = quarter.ofKind(PaintRecord::Kind::Path);
    ASSERT_EQ(tongues.size(), 4u);
    const double w = 20;
    auto tipX = [](const PaintRecord* r) { return r->path.elementAt(3).x; };
    EXPECT_NEAR(tipX(tongues[0]) - 100, 0, 1e-9);
    EXPECT_NEAR(tipX(tongues[1]) - 100, 0.4 * 0.7 * w * std::sin(std::numbers::pi + 2.1), 1e-9);
    EXPECT_NEAR(tongues[0]->path.elementAt(3).y, 200 - 60, 1e-9);
    EXPECT_NEAR(tongues[3]->path.elementAt(3).y, 200 - 0.2 * 60, 1e-9);
}

TEST(Flame, BlurredTonguesLandWhereTheOutlineIs)
{
    // On a real image the tongues are blurred offscreen and put back at their place.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(20, 10);
        p.scale(2, 2);
        paintFlame(&p, {40, 80}, buildFlamePaints(QColor(0xFFE0A030), true, 30), 10, 40, 0);
    }
    // Base centre (20 + 80, 10 + 160) sits inside the flame; far left of it is empty.
    EXPECT_GT(qAlpha(image.pixel(100, 150)), 200);
    EXPECT_EQ(qAlpha(image.pixel(20, 150)), 0);
}

namespace {

int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

struct FlameView {
    double scale;
    QPointF move;
};

// A flame over a pale card, kept (at `steps` phases) or drawn afresh at phase t.
QImage flameImage(const FlameView& v, double t, int steps = 0)
{
    static const FlamePaints paints = buildFlamePaints(QColor(0xFFFF9E2C), true, 34);
    QImage image(220, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(234, 242, 251));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(v.move);
    p.scale(v.scale, v.scale);
    if (steps > 0)
        paintKeptFlame(&p, {40, 70}, paints, 12, 30, t, steps);
    else
        paintFlame(&p, {40, 70}, paints, 12, 30, t);
    return image;
}

}  // namespace

// A kept flame is the flame at the nearest of its phases, its tongues laid on one image: the same
// pixels to within a few levels of rounding, made once per phase and reused after a whole-pixel
// move.
TEST(Flame, AKeptFlameIsTheFlameAtTheNearestPhase)
{
    struct Case {
        const char* name;
        FlameView view;
        double t;
        double phase;  // the nearest of 156
    };
    const Case cases[] = {
        {"on a phase", {1, {0, 0}}, 47 / 156.0, 47 / 156.0},
        {"between phases, scaled", {2.5, {3.25, -20.5}}, 0.3, 47 / 156.0},
        {"a loop later, moved within a pixel", {1.7, {0.4, 0.7}}, 2.999, 0},
        {"before the loop", {1, {10, 5}}, -0.25, 0.75},
    };
    for (const Case& c : cases) {
        platform::ui::CacheRegistry::clearAll();
        const QImage want = flameImage(c.view, c.phase);
        EXPECT_LE(worstDifference(flameImage(c.view, c.t, 156), want), 3) << c.name;
        EXPECT_EQ(keptFlameImagesMade(), 1) << c.name;
        // Again, and moved by whole pixels: the same image.
        EXPECT_LE(worstDifference(flameImage(c.view, c.t, 156), want), 3) << c.name;
        const FlameView moved{c.view.scale, c.view.move + QPointF(7, -3)};
        EXPECT_LE(worstDifference(flameImage(moved, c.t, 156), flameImage(moved, c.phase)), 3) << c.name;
        EXPECT_EQ(keptFlameImagesMade(), 1) << c.name;
        // Another phase is another image.
        flameImage(c.view, c.phase + 1 / 156.0, 156);
        EXPECT_EQ(keptFlameImagesMade(), 2) << c.name;
    }
}

TEST(Flame, AKeptFlameIsRecordedAsItsOutlinesAtTheExactPhase)
{
    const FlamePaints paints = buildFlamePaints(QColor(0xFFFF9E2C), true, 34);
    auto outlines = [&](bool kept) {
        RecordingDevice device(QSize(200, 200));
        QPainter p(&device);
        if (kept)
            paintKeptFlame(&p, {40, 70}, paints, 12, 30, 0.3, 156);
        else
            paintFlame(&p, {40, 70}, paints, 12, 30, 0.3);
        p.end();
        std::vector<QRectF> bounds;
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Path))
            bounds.push_back(r->deviceBounds());
        return bounds;
    };
    const auto want = outlines(false);
    EXPECT_EQ(want.size(), 4u);
    EXPECT_EQ(outlines(true), want);
}
