#include "app/features/simulators/sims/pollination/view/po_sugar_painters.h"

#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QRgb kAmber = 0xFFE9A23B;

std::vector<PaintRecord> amber(const platform::ui::Painter& painter, QSize size)
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(size));
    }
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : device.records()) {
        if ((r.stroked() && r.strokeColor().rgba() == kAmber) || (r.filled() && r.fillColor().rgba() == kAmber))
            out.push_back(r);
    }
    return out;
}

// How far each tube reaches from its grain, in pixels.
std::vector<double> reaches(const std::vector<PaintRecord>& tubes)
{
    std::vector<double> out;
    for (const PaintRecord& r : tubes) {
        const QPainterPath path = r.transform.map(r.path);
        const QPointF a = path.elementAt(0);
        const QPointF b = path.elementAt(path.elementCount() - 1);
        out.push_back(std::hypot(b.x() - a.x(), b.y() - a.y()));
    }
    return out;
}

TEST(PoDishPainter, TubesGrowLinearlyToTheirLengthOnTheDishScale)
{
    const QSize size(400, 300);
    const double pxPerUm = PoDishPainter::pxPer100(QSizeF(size)) / 100;
    EXPECT_DOUBLE_EQ(pxPerUm * 500, 0.95 * 0.46 * 300) << "500 µm is 0.95 of the dish radius";
    EXPECT_TRUE(amber(PoDishPainter(std::nullopt, 1), size).empty()) << "nothing grown, no tubes";

    for (double progress : {0.5, 1.0}) {
        const auto found = reaches(amber(PoDishPainter(420, progress), size));
        ASSERT_EQ(found.size(), 5u);
        const double factors[] = {1.0, 0.86, 1.12, 0.93, 1.07};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(found[i], 420 * factors[i] * pxPerUm * progress, 1e-6) << i;
    }
    const double longest = reaches(amber(PoDishPainter(420, 1), size))[2];
    EXPECT_NEAR(longest / pxPerUm, 470.4, 1e-6);
    EXPECT_LT(longest, 0.95 * 0.46 * 300);
}

TEST(PoSugarChartPainter, PointsJoinInPercentOrderAndEveryMeasurementRepaints)
{
    PoSugarLab lab;
    lab.setPercent(20);
    lab.measure();
    const PoSugarChartPainter one(&lab, 20, 9.5);
    auto marks = amber(one, QSize(300, 200));
    ASSERT_EQ(marks.size(), 1u) << "one point, no line";

    for (int p : {0, 15}) {
        lab.setPercent(p);
        lab.measure();
    }
    marks = amber(PoSugarChartPainter(&lab, 15, 9.5), QSize(300, 200));
    ASSERT_EQ(marks.size(), 4u);
    const QPainterPath line = marks.front().transform.map(marks.front().path);
    ASSERT_EQ(line.elementCount(), 3);
    EXPECT_LT(line.elementAt(0).x, line.elementAt(1).x);
    EXPECT_LT(line.elementAt(1).x, line.elementAt(2).x) << "0, 15, 20 from left to right";
    EXPECT_LT(line.elementAt(1).y, line.elementAt(2).y) << "15 % stands highest";

    const PoSugarChartPainter before(&lab, 15, 9.5);
    lab.measure();  // 15 % again: the same three points
    EXPECT_TRUE(PoSugarChartPainter(&lab, 15, 9.5).shouldRepaint(before));
    EXPECT_FALSE(PoSugarChartPainter(&lab, 15, 9.5).shouldRepaint(PoSugarChartPainter(&lab, 15, 9.5)));
    EXPECT_TRUE(PoSugarChartPainter(&lab, std::nullopt, 9.5).shouldRepaint(before));
}

}  // namespace
}  // namespace zirvel::pollination
