#include "app/features/simulators/sims/exercise/view/ex_track_painter.h"
#include "app/features/simulators/sims/exercise/view/ex_wrist_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::exercise {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> record(const platform::ui::Painter& painter, QSize size)
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(size));
    }
    return device.records();
}

// The throb arcs: red round-capped strokes 2 units wide.
int throbArcs(const std::vector<PaintRecord>& records)
{
    int n = 0;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && r.pen.widthF() == 2
            && r.pen.capStyle() == Qt::RoundCap && r.strokeColor().rgb() == QColor(0xD94B3D).rgb())
            ++n;
    }
    return n;
}

TEST(ExPaintersTest, TheWristThrobsOnlyJustAfterABeat)
{
    EXPECT_EQ(throbArcs(record(ExWristPainter(3.5, {1.0, 2.0}), {480, 320})), 0);
    EXPECT_EQ(throbArcs(record(ExWristPainter(10.06, {10.0}), {480, 320})), 4);
    EXPECT_TRUE(record(ExWristPainter(10.06, {10.0}), {0, 0}).empty()) << "no area, nothing";
    const ExWristPainter a(1, {0.5});
    EXPECT_FALSE(a.shouldRepaint(ExWristPainter(1, {0.5})));
    EXPECT_TRUE(a.shouldRepaint(ExWristPainter(1.01, {0.5})));
    EXPECT_TRUE(a.shouldRepaint(ExWristPainter(1, {0.5, 0.9})));
    // Drawn for real, small and large.
    for (const QSize size : {QSize(120, 80), QSize(720, 480)}) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        a.paint(p, QSizeF(size));
    }
}

// The lane dashes: white round-capped lines, left ends in drawing order.
std::vector<double> dashStarts(const std::vector<PaintRecord>& records)
{
    std::vector<double> out;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Line && r.pen.capStyle() == Qt::RoundCap &&
            r.strokeColor() == QColor(Qt::white))
            out.push_back(r.line.x1());
    }
    return out;
}

TEST(ExPaintersTest, TheLaneDashesScrollWithTheDistanceRunOnly)
{
    ExTrackPainter still;
    const auto atRest = dashStarts(record(still, {600, 300}));
    // Two rows of dashes every 60 px from the left edge on a 300 px high scene.
    ASSERT_EQ(atRest.size(), 20u);
    EXPECT_EQ(atRest[0], 0);
    EXPECT_EQ(atRest[1], 60);
    ExTrackPainter moved = still;
    moved.stride = 0.4;
    moved.breath = 0.3;
    EXPECT_EQ(dashStarts(record(moved, {600, 300})), atRest) << "the stride alone moves no dash";
    moved.distance = 0.25;
    const auto scrolled = dashStarts(record(moved, {600, 300}));
    EXPECT_EQ(scrolled[0], -15) << "60 px to the left per stride";
    EXPECT_EQ(ExTrackPainter::dashStart(1.0, 300), 0) << "a whole period later they line up";
    EXPECT_TRUE(still.shouldRepaint(moved));
    EXPECT_FALSE(moved.shouldRepaint(moved));
    EXPECT_TRUE(record(still, {0, 300}).empty());
}

}  // namespace
}  // namespace zirvel::exercise
