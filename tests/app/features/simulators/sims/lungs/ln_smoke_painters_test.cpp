#include "app/features/simulators/sims/lungs/view/ln_smoke_painters.h"

#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::lungs {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> draw(const platform::ui::Painter& painter)
{
    RecordingDevice device(QSize(400, 340));
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(400, 340));
    }
    return device.records();
}

int moves(const QPainterPath& path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).type == QPainterPath::MoveToElement;
    return n;
}

// How many strokes (or their subpaths, with `subpaths`) and fills a colour has.
struct Count {
    int strokes = 0, subpaths = 0, fills = 0;
};

Count count(const std::vector<PaintRecord>& records, QRgb colour)
{
    Count c;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::PictureBegin || r.kind == PaintRecord::Kind::PictureEnd)
            continue;  // they carry the pen of the moment, not a stroke
        if (r.stroked() && r.strokeColor().rgba() == colour) {
            ++c.strokes;
            c.subpaths += moves(r.path);
        }
        if (r.filled() && r.fillColor().rgba() == colour)
            ++c.fills;
    }
    return c;
}

TEST(LnAirwayPainter, HealthyCiliaBeatTheSmokersStandStill)
{
    const auto healthy = draw(LnAirwayPainter(false, 0.4, {}));
    EXPECT_EQ(count(healthy, kLnCilia).strokes, 1) << "one path";
    EXPECT_EQ(count(healthy, kLnCilia).subpaths, 25);
    EXPECT_EQ(count(healthy, kLnStub).strokes, 0);
    const auto smoker = draw(LnAirwayPainter(true, 0.4, {}));
    EXPECT_EQ(count(smoker, kLnCilia).strokes, 0) << "no beating cilia whatever the time";
    EXPECT_EQ(count(smoker, kLnStub).subpaths, 12);
    EXPECT_EQ(count(smoker, 0xFF6B4A2B).fills, 1) << "the tar clump";
}

TEST(LnAirwayPainter, DustInTheMucusUntilItLeavesTheEdge)
{
    const std::vector<LnDust> dust = {{0, 0, 0.5}, {0, -0.03, 0.5}, {0, 0.5, 1}};
    EXPECT_EQ(count(draw(LnAirwayPainter(false, 0, dust)), kLnDustGrain).fills, 2);
    EXPECT_EQ(count(draw(LnAirwayPainter(false, 0, {})), kLnDustGrain).fills, 0);
    LnAirwayPainter a(false, 0, {});
    EXPECT_TRUE(a.shouldRepaint(LnAirwayPainter(false, 0, {})));
}

TEST(LnAlveoliPainter, CapillariesAndBloodCellsOfEachLung)
{
    struct Case {
        bool emphysema;
        int arcs, cells;
    };
    for (const Case& c : {Case{false, 28, 4}, Case{true, 11, 3}}) {
        const auto records = draw(LnAlveoliPainter(c.emphysema));
        int arcs = 0;
        for (QRgb colour : {kLnCapillary[0], kLnCapillary[1], kLnCapillary[2]})
            arcs += count(records, colour).strokes;
        EXPECT_EQ(arcs, c.arcs) << c.emphysema;
        EXPECT_EQ(count(records, kLnBloodCell).fills, c.cells) << c.emphysema;
    }
    EXPECT_FALSE(LnAlveoliPainter(true).shouldRepaint(LnAlveoliPainter(true)));
    EXPECT_TRUE(LnAlveoliPainter(true).shouldRepaint(LnAlveoliPainter(false)));
}

}  // namespace
}  // namespace zirvel::lungs
