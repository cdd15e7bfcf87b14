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

}  // namespace
}  // namespace zirvel::exercise
