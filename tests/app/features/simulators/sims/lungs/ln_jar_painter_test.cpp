#include "../sim_screen_host.h"
#include "app/features/simulators/sims/lungs/view/ln_jar_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::lungs {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSize kCanvas(460, 592);

std::vector<PaintRecord> draw(const LnJarPainter& painter)
{
    RecordingDevice device(kCanvas);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(kCanvas));
    }
    return device.records();
}

LnJarPainter jar(double sheet = 0, bool hole = false, LnFlow flow = LnFlow::none, LnFlow holeFlow = LnFlow::none,
                 double bleed = 1.5)
{
    return LnJarPainter(sheet, 0.15, hole, flow, holeFlow, 0.3, bleed);
}

int strokedIn(const std::vector<PaintRecord>& records, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : records)
        n += r.stroked() && r.strokeColor().rgba() == colour;
    return n;
}

// The filled sheet-coloured shapes: the bag or dome first, then the rim.
std::vector<QRectF> sheetShapes(const std::vector<PaintRecord>& records)
{
    std::vector<QRectF> out;
    for (const PaintRecord& r : records) {
        if (r.filled() && r.fillColor().rgba() == 0xFFC0504D)
            out.push_back(r.bounds());
    }
    return out;
}

TEST(LnJarPainter, SheetHangsOrDomesAndIsClamped)
{
    struct Case {
        double sheet;
        double top, bottom;
    };
    const Case cases[] = {
        {1, -24, 62},  // the rim's top, the bag's bottom
        {3, -24, 62},
        {-1, -64, 0},
        {-5, -64, 0},
    };
    for (const Case& c : cases) {
        const std::vector<QRectF> shapes = sheetShapes(draw(jar(c.sheet)));
        ASSERT_FALSE(shapes.empty()) << c.sheet;
        double top = 1e9, bottom = -1e9;
        for (const QRectF& r : shapes) {
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
        }
        EXPECT_NEAR(top, c.top, 0.05) << c.sheet;
        EXPECT_NEAR(bottom, c.bottom, 0.05) << c.sheet;
    }
}

TEST(LnJarPainter, HoleAndItsArrowOnlyWithAHole)
{
    struct Case {
        bool hole;
        LnFlow holeFlow;
        int rings, blue, grey;
    };
    const Case cases[] = {
        {false, LnFlow::inward, 0, 0, 0},
        {true, LnFlow::none, 1, 0, 0},
        {true, LnFlow::inward, 1, 1, 0},
        {true, LnFlow::outward, 1, 0, 1},
    };
    for (const Case& c : cases) {
        const auto records = draw(jar(0.5, c.hole, LnFlow::none, c.holeFlow));
        EXPECT_EQ(strokedIn(records, 0xFFD94B3D), c.rings) << int(c.holeFlow);
        EXPECT_EQ(strokedIn(records, kLnAirIn), c.blue) << int(c.holeFlow);
        EXPECT_EQ(strokedIn(records, kLnAirOut), c.grey) << int(c.holeFlow);
    }
}

TEST(LnJarPainter, AirArrowOverAHaloOnlyWhileAirMoves)
{
    EXPECT_EQ(strokedIn(draw(jar(1, false, LnFlow::none)), kLnAirIn), 0);
    const auto records = draw(jar(1, false, LnFlow::inward));
    int halo = -1, arrow = -1;
    for (int i = 0; i < int(records.size()); ++i) {
        const PaintRecord& r = records[std::size_t(i)];
        if (r.stroked() && r.strokeColor() == QColor::fromRgba(0xE6FFFFFF) && halo < 0)
            halo = i;
        if (r.stroked() && r.strokeColor().rgba() == kLnAirIn)
            arrow = i;
    }
    ASSERT_GE(arrow, 0);
    EXPECT_GE(halo, 0);
    EXPECT_LT(halo, arrow) << "the halo lies under the arrow";
}

TEST(LnJarPainter, BenchEndsAtTheEdgesWithoutBleed)
{
    const auto within = [](const std::vector<PaintRecord>& records) {
        QRectF all;
        for (const PaintRecord& r : records)
            all = all.united(r.deviceBounds());
        return all;
    };
    const QRectF flush = within(draw(jar(0, false, LnFlow::none, LnFlow::none, 0)));
    EXPECT_GE(flush.left(), -0.5);
    EXPECT_LE(flush.right(), kCanvas.width() + 0.5);
    EXPECT_LE(flush.bottom(), kCanvas.height() + 0.5);
    const QRectF bled = within(draw(jar(0, false, LnFlow::none, LnFlow::none, 1.5)));
    EXPECT_LT(bled.left(), -1);
    EXPECT_GT(bled.bottom(), kCanvas.height() + 1);
}

TEST(LnJarPainter, RepaintsWhenAnyFieldChanges)
{
    const LnJarPainter base = jar(0.5, true, LnFlow::inward, LnFlow::inward);
    EXPECT_FALSE(base.shouldRepaint(jar(0.5, true, LnFlow::inward, LnFlow::inward)));
    EXPECT_TRUE(base.shouldRepaint(jar(0.6, true, LnFlow::inward, LnFlow::inward)));
    EXPECT_TRUE(base.shouldRepaint(jar(0.5, false, LnFlow::inward, LnFlow::inward)));
    EXPECT_TRUE(base.shouldRepaint(jar(0.5, true, LnFlow::none, LnFlow::inward)));
    LnJarPainter later = base;
    later.phase += 0.1;
    EXPECT_TRUE(base.shouldRepaint(later));
    LnJar model;
    model.moveSheetTo(1);
    model.advance(0.2);
    const LnJarPainter shown = LnJarPainter::of(model, 1.5);
    EXPECT_EQ(shown.sheet, model.sheet);
    EXPECT_EQ(shown.phase, 3);
    EXPECT_EQ(shown.flow, LnFlow::inward);
}

// The jar's still parts kept as images look like the jar drawn in full around a sheet that moves:
// pulled down with the balloons filling, pushed up with a hole letting air in, placed off whole
// pixels and at the compact size; the images made for one sheet are shown again for the next.
TEST(LnJarPainter, TheKeptStillPartsLookLikeTheJarDrawnInFull)
{
    struct Case {
        double sheet, balloons;
        bool hole;
        QSizeF size;
        QPointF offset;
        int most;  // levels
    } cases[] = {{0.8, 0.9, false, QSizeF(kCanvas), {0, 0}, 2},
                 // Off whole pixels the bench's edge falls inside a pixel, under the see-through
                 // shadow and glass.
                 {-0.7, 0.1, true, QSizeF(kCanvas), {0.4, 0.7}, 2},
                 {0.8, 0.9, false, QSizeF(kCanvas), {0.7, 0.3}, 2},
                 {0.3, 0.5, false, {300, 380}, {0.5, 0.25}, 2}};
    for (const Case& c : cases) {
        paintedWithKeeping(LnJarPainter(0, 0.2, c.hole, LnFlow::none, LnFlow::none, 0, 1.5), c.size, c.offset,
                           lnKeepJarParts, true);
        const LnJarPainter painter(c.sheet, c.balloons, c.hole, LnFlow::inward,
                                   c.hole ? LnFlow::inward : LnFlow::none, 0.4, 1.5);
        EXPECT_LE(keptPartsDifference(painter, c.size, c.offset, lnKeepJarParts, 2), c.most)
            << c.sheet << " at " << c.size.width() << " moved " << c.offset.x() << "," << c.offset.y();
        // The moving parts are drawn over the kept ones: the sheet's colour is in the picture.
        const QImage kept = paintedWithKeeping(painter, c.size, c.offset, lnKeepJarParts, true);
        const QImage empty = paintedWithKeeping(LnJarPainter(0, 0.2, c.hole, LnFlow::none, LnFlow::none, 0, 1.5),
                                                c.size, c.offset, lnKeepJarParts, true);
        EXPECT_GT(largestDifference(kept, empty), 60) << "the sheet and balloons moved";
    }
}

}  // namespace
}  // namespace zirvel::lungs
