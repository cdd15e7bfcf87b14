#include "app/features/simulators/sims/exercise/model/ex_chart_geometry.h"

#include <gtest/gtest.h>

namespace zirvel::exercise {
namespace {

std::vector<int> minutes(const std::vector<ExMinuteLabel>& labels)
{
    std::vector<int> out;
    for (const ExMinuteLabel& l : labels)
        out.push_back(l.minute);
    return out;
}

TEST(ExChartGeometryTest, TheSpanCoversTheRunAndFiveMinutesOfRecoveryInTwoMinuteSteps)
{
    struct Case {
        int duration;
        double time;
        double span;
    } const cases[] = {
        {30, 0, 360},  {60, 0, 360},    {10, 0, 360},   {180, 0, 480},
        {360, 0, 720}, {360, 700, 840}, {30, 331, 480}, {30, 330, 360},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exChartSpan(c.duration, c.time), c.span) << c.duration << " " << c.time;
}

TEST(ExChartGeometryTest, ThePlotsStackAndMapTimesAndValuesIntoTheirEdges)
{
    const ExChartAreas a = exChartAreas(300, 200, 13.2);
    const double b = 200 - 13.2 - 6;
    EXPECT_DOUBLE_EQ(a.main.left(), 2.4 * 13.2);
    EXPECT_DOUBLE_EQ(a.main.right(), 296);
    EXPECT_DOUBLE_EQ(a.main.bottom(), 0.6 * b + 4);
    EXPECT_DOUBLE_EQ(a.lactic.top(), a.main.bottom() + 4);
    EXPECT_DOUBLE_EQ(a.energy.top(), a.lactic.bottom() + 4);
    EXPECT_DOUBLE_EQ(a.energy.bottom(), 200 - 13.2 - 2);
    EXPECT_EQ(exChartX(a.main, 360, -5), a.main.left());
    EXPECT_EQ(exChartX(a.main, 360, 400), a.main.right()) << "beyond the span at the edge";
    EXPECT_DOUBLE_EQ(exChartX(a.main, 360, 180), a.main.center().x());
    EXPECT_EQ(exChartLevel(a.main, 260), a.main.top()) << "above 200 at the top";
    EXPECT_EQ(exChartLevel(a.main, 0), a.main.bottom());
}

TEST(ExChartGeometryTest, MinuteLabelsGiveWayToTheUnitAndThinOutWhenShort)
{
    // Labels 7 px wide for one digit, 14 for two, the unit 24 px: the unit's corner starts
    // 28 px before the right edge.
    struct Case {
        double width;
        double span;
        double digits;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {260, 480, 7, {0, 1, 2, 3, 4, 5, 6, 7}},
        {260, 720, 14, {0, 2, 4, 6, 8, 10}},
        {260, 1200, 14, {0, 4, 8, 12, 16}},
        // 9 px a minute: two minutes are too close for two-digit labels, four are not.
        {110, 720, 14, {0, 4, 8}},
        // 3.5 px a minute at 1200 s: every eighth.
        {70, 1200, 14, {0, 8}},
    };
    for (const Case& c : cases) {
        const QRectF plot(26.4, 4, c.width, 100);
        const std::vector<ExMinuteLabel> labels = exMinuteLabels(plot, c.span, c.digits, 24);
        EXPECT_EQ(minutes(labels), c.shown) << c.width << " " << c.span;
        for (size_t i = 1; i < labels.size(); ++i)
            EXPECT_GE(labels[i].x - labels[i - 1].x, c.digits + 6);
        if (!labels.empty())
            EXPECT_LE(labels.back().x + c.digits / 2, plot.right() - 28);
    }
}

TEST(ExChartGeometryTest, TheRecoveryChartPutsRestThenNineMinutesBetween40And180)
{
    const ExRecoveryFrame f = exRecoveryFrame(400, 200, 11);
    EXPECT_DOUBLE_EQ(f.left, 2.2 * 13.2);
    EXPECT_EQ(f.right, 395);
    EXPECT_DOUBLE_EQ(f.bottom, 200 - 13.2 - 3);
    EXPECT_DOUBLE_EQ(f.columnX(0), f.left + 8);
    EXPECT_DOUBLE_EQ(f.columnX(9) - f.columnX(0), 0.9 * (f.right - f.left - 12));
    EXPECT_EQ(f.level(40), f.bottom);
    EXPECT_EQ(f.level(30), f.bottom);
    EXPECT_EQ(f.level(180), f.top);
    EXPECT_EQ(f.level(220), f.top);
    EXPECT_DOUBLE_EQ(f.level(110), (f.top + f.bottom) / 2);

    // A measured line of 15 px and a rest label wider than a column: the plot starts half a line
    // down, the rest column stands far enough from minute 0 for both labels, and the minutes
    // share the rest evenly up to the same last column.
    const ExRecoveryFrame m = exRecoveryFrame(400, 200, 11, 15, 60, 7);
    EXPECT_DOUBLE_EQ(m.top, 8);
    EXPECT_DOUBLE_EQ(m.bottom, 200 - 15 - 3);
    EXPECT_GE(m.columnX(0) - 30, 1) << "the rest label starts inside the chart";
    EXPECT_GE(m.columnX(1) - m.columnX(0), 30 + 3.5 + 6);
    EXPECT_DOUBLE_EQ(m.columnX(9) - m.columnX(1), 8 * (m.columnX(2) - m.columnX(1)));
    EXPECT_DOUBLE_EQ(m.columnX(9), f.columnX(9));
}

}  // namespace
}  // namespace zirvel::exercise

namespace zirvel::exercise {
namespace {

TEST(ExChartGeometryTest, TheEnergyNowBarWeighsTheSharesInThousandths)
{
    struct Case {
        const char* name;
        double pc, anaerobic, aerobic;
        std::vector<std::pair<int, int>> segments;  // kind, weight
    } const cases[] = {
        {"at rest", 0, 0, 1, {{2, 1000}}},
        {"a tiny share is left out", 0.005, 0.0051, 0.9899, {{1, 5}, {2, 990}}},
        {"three parts", 0.2, 0.3, 0.5, {{0, 200}, {1, 300}, {2, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, int>> got;
        for (const ExEnergySegment& s : exEnergySegments(c.pc, c.anaerobic, c.aerobic))
            got.emplace_back(s.kind, s.weight);
        EXPECT_EQ(got, c.segments);
    }
}

}  // namespace
}  // namespace zirvel::exercise
