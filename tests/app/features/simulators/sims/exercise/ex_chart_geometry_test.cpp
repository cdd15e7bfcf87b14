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

TEST(ExChartGeometryTest, TheLastMinuteLabelGivesWayToTheUnit)
{
    const double font = 11;
    const QRectF wide(26.4, 4, 260, 100);
    EXPECT_EQ(minutes(exMinuteLabels(wide, 480, font)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(minutes(exMinuteLabels(wide, 720, font)), (std::vector<int>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(minutes(exMinuteLabels(wide, 1200, font)), (std::vector<int>{0, 4, 8, 12, 16}));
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
