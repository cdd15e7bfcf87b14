// The colour vision painters as they draw: the beams blend in screen mode and a too short or
// invisible beam draws nothing; the stage's repaint rule ignores the eye; off bars are hatched,
// full bars full; an off cell has no glow and a red cross.
#include "app/features/simulators/sims/color_vision/view/cv_painters.h"
#include "app/features/simulators/sims/color_vision/view/cv_parts.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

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
