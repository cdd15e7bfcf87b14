// The colour vision painters as they draw: the beams blend in screen mode and a too short or
// invisible beam draws nothing; the stage's repaint rule ignores the eye; the stage drawn from
// its kept parts looks as drawn in full, and a change of strength repaints only where pixels
// change; off bars are hatched, full bars full; an off cell has no glow and a red cross.
#include "app/features/simulators/sims/color_vision/view/cv_painters.h"
#include "app/features/simulators/sims/color_vision/view/cv_parts.h"
#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace zirvel::colorvision {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

int screenBlended(const RecordingDevice& d)
{
    int n = 0;
    for (const PaintRecord& r : d.records())
        n += r.composition == QPainter::CompositionMode_Screen;
    return n;
}

TEST(CvPainters, BeamsBlendInScreenModeAndEmptyOnesDrawNothing)
{
    struct Case {
        const char* name;
        QPointF end;
        double opacity;
        int drawn;
    };
    const Case cases[] = {{"a beam", {100, 0}, 0.3, 1},
                          {"shorter than 1", {0.9, 0}, 0.3, 0},
                          {"opacity 0", {100, 0}, 0, 0}};
    for (const Case& c : cases) {
        RecordingDevice d;
        QPainter p(&d);
        cvPaintBeam(p, {0, 0}, c.end, kCvRedColor, 10, 22, c.opacity);
        p.end();
        EXPECT_EQ(int(d.records().size()), c.drawn) << c.name;
        EXPECT_EQ(screenBlended(d), c.drawn) << c.name;
    }

    // On the stage: one beam for red alone; two beams and two paper rays for red and green.
    auto beamsOn = [](const CvState& s) {
        RecordingDevice d(QSize(880, 344));
        QPainter p(&d);
        CvStagePainter(s, true).paint(p, QSizeF(880, 344));
        p.end();
        return screenBlended(d);
    };
    CvState s;
    EXPECT_EQ(beamsOn(s), 2);
    s.g = 100;
    EXPECT_EQ(beamsOn(s), 3);
    s.r = s.g = 0;
    EXPECT_EQ(beamsOn(s), 0);
}

TEST(CvPainters, TheStageRepaintsForTheLightNeverForTheEye)
{
    const CvState base;
    struct Case {
        const char* name;
        std::function<void(CvState&)> change;
        bool repaint;
    };
    const Case cases[] = {
        {"eye", [](CvState& s) { s.eye = CvEye::noGreen; }, false},
        {"red", [](CvState& s) { s.r = 50; }, true},
        {"mode", [](CvState& s) { s.mode = CvMode::filter; }, true},
        {"lamp B", [](CvState& s) { s.lampB = CvLamp::blue; }, true},
        {"torch B's brightness", [](CvState& s) { s.pctB = 40; }, true},
    };
    for (const Case& c : cases) {
        CvState changed = base;
        c.change(changed);
        EXPECT_EQ(CvStagePainter(changed, true).shouldRepaint(CvStagePainter(base, true)), c.repaint) << c.name;
    }
    EXPECT_TRUE(CvStagePainter(base, false).shouldRepaint(CvStagePainter(base, true)));
}

// The stage as the window shows it: on an opaque backing image, its corner where `at` says.
QImage drawn(const platform::ui::Painter& painter, QSizeF size, QPointF at = {})
{
    QImage image(QSize(int(std::ceil(size.width() + at.x())) + 2, int(std::ceil(size.height() + at.y())) + 2),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x2A, 0x33, 0x40));
    QPainter p(&image);
    p.translate(at);
    painter.paint(p, size);
    p.end();
    return image;
}

int channelDiff(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

int maxDiff(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            most = std::max(most, channelDiff(a.pixel(x, y), b.pixel(x, y)));
    return most;
}

struct StageCase {
    const char* name;
    std::function<void(CvState&)> set;
};

const std::vector<StageCase>& stageCases()
{
    static const std::vector<StageCase> cases = {
        {"red and green", [](CvState& s) { s.r = 100; s.g = 60; }},
        {"every torch off", [](CvState& s) { s.r = s.g = s.b = 0; }},
        {"dim blue", [](CvState& s) { s.r = s.g = 0; s.b = 10; }},
        {"white through the blue filter",
         [](CvState& s) {
             s.mode = CvMode::filter;
             s.white = 80;
             s.filter = CvFilter::blue;
         }},
        {"white, no filter", [](CvState& s) { s.mode = CvMode::filter; }},
        {"red against green",
         [](CvState& s) {
             s.mode = CvMode::compare;
             s.lampB = CvLamp::green;
             s.pctB = 30;
         }},
    };
    return cases;
}

TEST(CvPainters, TheStageFromItsKeptPartsLooksAsDrawnInFull)
{
    struct Place {
        QSizeF size;
        QPointF at;
    };
    // The app's size, and a size and place that fall between device pixels.
    const Place places[] = {{{880, 344}, {0, 0}}, {{641.5, 300.25}, {3.4, 7.7}}};
    for (const StageCase& c : stageCases()) {
        CvState s;
        c.set(s);
        for (const Place& place : places) {
            const QImage full = drawn(CvStagePainter(s, true, false), place.size, place.at);
            // The first frame makes the kept images, the second draws from them.
            for (int frame = 0; frame < 2; ++frame) {
                const QImage kept = drawn(CvStagePainter(s, true), place.size, place.at);
                EXPECT_LE(maxDiff(kept, full), 1) << c.name << " at " << place.size.width() << ", frame " << frame;
            }
        }
    }
}

TEST(CvPainters, AChangeOfStrengthRepaintsOnlyWherePixelsChange)
{
    struct Case {
        const char* name;
        std::function<void(CvState&)> from;
        std::function<void(CvState&)> to;
        bool areas;  // false: the whole stage
    };
    const auto mix = [](int r, int g, int b) {
        return [r, g, b](CvState& s) {
            s.r = r;
            s.g = g;
            s.b = b;
        };
    };
    const auto filter = [](int white, CvFilter f) {
        return [white, f](CvState& s) {
            s.mode = CvMode::filter;
            s.white = white;
            s.filter = f;
        };
    };
    const Case cases[] = {
        {"red one step down", mix(100, 60, 0), mix(95, 60, 0), true},
        {"red switched on beside green", mix(0, 60, 0), mix(5, 60, 0), true},
        {"blue up to full", mix(40, 60, 0), mix(40, 60, 100), true},
        {"white through red, brighter", filter(50, CvFilter::red), filter(55, CvFilter::red), true},
        {"torch B brighter",
         [](CvState& s) { s.mode = CvMode::compare; s.pctB = 40; },
         [](CvState& s) { s.mode = CvMode::compare; s.pctB = 45; }, true},
        {"the room darkens", mix(0, 0, 20), mix(0, 0, 15), false},
        {"another filter", filter(50, CvFilter::red), filter(50, CvFilter::cyan), false},
        {"another lamp",
         [](CvState& s) { s.mode = CvMode::compare; },
         [](CvState& s) { s.mode = CvMode::compare; s.lampA = CvLamp::blue; }, false},
        {"another mode", mix(100, 0, 0), filter(100, CvFilter::none), false},
    };
    const QSizeF size(880, 344);
    for (const Case& c : cases) {
        CvState a, b;
        c.from(a);
        c.to(b);
        const CvStagePainter then(a, true, false);
        const CvStagePainter now(b, true, false);
        ASSERT_TRUE(now.shouldRepaint(then)) << c.name;
        const auto areas = now.changedAreas(then, size);
        ASSERT_EQ(areas.has_value(), c.areas) << c.name;
        if (!areas)
            continue;
        const QImage before = drawn(then, size);
        const QImage after = drawn(now, size);
        int changed = 0, outside = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                ++changed;
                const QPointF centre(x + 0.5, y + 0.5);
                outside += std::none_of(areas->begin(), areas->end(),
                                        [&](const QRectF& r) { return r.contains(centre); });
            }
        }
        EXPECT_GT(changed, 0) << c.name;
        EXPECT_EQ(outside, 0) << c.name;
        // The point of it: less than the whole stage repaints (two torches aimed apart, as in
        // comparing, reach furthest).
        double area = 0;
        for (const QRectF& r : *areas)
            area += r.width() * r.height();
        EXPECT_LT(area, 0.75 * size.width() * size.height()) << c.name;
    }
}

TEST(CvPainters, BarsFillToTheirLevelAndOffBarsAreHatched)
{
    auto fills = [](bool off, double level, bool vertical) {
        RecordingDevice d;
        QPainter p(&d);
        const QRectF r(0, 0, vertical ? 10 : 60, vertical ? 60 : 10);
        if (vertical)
            cvPaintBar(p, r, kCvGreenColor, off, level);
        else
            cvPaintHBar(p, r, kCvGreenColor, off, level);
        p.end();
        std::pair<double, int> out{0, 0};  // the level fill's extent, hatch lines
        for (const PaintRecord& rec : d.records()) {
            if (rec.fillColor() == QColor::fromRgba(kCvGreenColor))
                out.first = vertical ? rec.bounds().height() : rec.bounds().width();
            if (rec.strokeColor().rgb() == QColor(0xD9, 0x4B, 0x3D).rgb())
                ++out.second;
        }
        return out;
    };
    for (bool vertical : {true, false}) {
        EXPECT_DOUBLE_EQ(fills(false, 2, vertical).first, 60) << vertical;
        EXPECT_DOUBLE_EQ(fills(false, 0.5, vertical).first, 30) << vertical;
        EXPECT_EQ(fills(false, 0, vertical).first, 0) << vertical;
        const auto off = fills(true, 1, vertical);
        EXPECT_EQ(off.first, 0) << vertical;
        EXPECT_GT(off.second, 10) << vertical;
    }
}

TEST(CvPainters, AnOffCellIsGreyWithoutGlowAndCrossedOut)
{
    auto draw = [](bool off) {
        RecordingDevice d;
        QPainter p(&d);
        cvPaintCell(p, QRectF(0, 0, 22, 60), true, kCvRedColor, 0xFFF08A80, 1, off);
        p.end();
        int body = 0, grey = 0, cross = 0;
        for (const PaintRecord& rec : d.records()) {
            body += rec.fillColor().rgb() == QColor(0xF0, 0x8A, 0x80).rgb();
            grey += rec.fillColor().rgb() == QColor(0xD9, 0xD4, 0xCF).rgb();
            cross += rec.strokeColor().rgb() == QColor(0xD9, 0x4B, 0x3D).rgb();
        }
        return std::tuple{int(d.records().size()), body, grey, cross};
    };
    const auto [onCount, onBody, onGrey, onCross] = draw(false);
    const auto [offCount, offBody, offGrey, offCross] = draw(true);
    EXPECT_EQ(onBody, 1);
    EXPECT_EQ(onGrey, 0);
    EXPECT_EQ(onCross, 0);
    EXPECT_EQ(offBody, 0);
    EXPECT_EQ(offGrey, 1);
    EXPECT_EQ(offCross, 2);
    // Without the glow and with the cross: one record fewer, two more.
    EXPECT_EQ(offCount, onCount + 1);
}

}  // namespace
}  // namespace zirvel::colorvision
