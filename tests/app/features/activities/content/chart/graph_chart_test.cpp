#include "app/core/json/json_text.h"
#include "app/features/activities/content/chart/graph_chart.h"

#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

std::optional<GraphChart> chart(const char* json)
{
    const auto v = jsonf::parse(QString::fromUtf8(json));
    return v ? GraphChart::tryParse(*v) : std::nullopt;
}

TEST(GraphChartTest, NiceSteps)
{
    const std::pair<double, double> rows[] = {{0, 1},   {-2, 1},     {0.3, 0.2}, {0.6, 0.5},
                                              {1.4, 1}, {1.5, 2},    {3, 5},     {7, 10},
                                              {12, 10}, {1500, 2000}};
    for (auto [x, step] : rows)
        EXPECT_DOUBLE_EQ(niceStep(x), step) << x;
    EXPECT_EQ(niceStep(std::numeric_limits<double>::infinity()), 1);
}

TEST(GraphChartTest, AxesFollowTheData)
{
    struct Row {
        const char* name;
        const char* json;
        bool yAxis;
        double min, max, step, snap;
        int decimals;
        size_t ticks;
    };
    const Row rows[] = {
        {"12 37 55", R"({"type":"bar","x":{"categories":["a","b","c"]},
            "series":[{"values":[12,37,55]}]})",
         true, 0, 60, 10, 1, 0, 7},
        {"-3 and 8", R"({"series":[{"points":[[0,-3],[1,8]]}]})", true, -4, 8, 2, 0.1, 0, 7},
        {"all zero", R"({"series":[{"points":[[0,0],[1,0]]}]})", true, 0, 1, 0.2, 0.01, 1, 6},
        {"x 0.2 0.9", R"({"series":[{"points":[[0.2,1],[0.9,2]]}]})", false, 0.2, 0.9, 0.1, 0.01, 1,
         8},
        {"small y", R"({"series":[{"points":[[0,0.013],[1,0.052]]}]})", true, 0, 0.06, 0.01, 0.001,
         2, 7},
        {"tiny step", R"({"y":{"step":0.01},"series":[{"points":[[0,0],[1,2]]}]})", true, 0, 2, 0.5,
         0.1, 1, 5},
        {"large step", R"({"y":{"step":5000},"series":[{"points":[[0,0],[1,9000]]}]})", true, 0,
         10000, 5000, 100, 0, 3},
    };
    for (const Row& r : rows) {
        const auto c = chart(r.json);
        ASSERT_TRUE(c) << r.name;
        const GraphAxis& a = r.yAxis ? c->y : c->x;
        EXPECT_DOUBLE_EQ(a.min, r.min) << r.name;
        EXPECT_DOUBLE_EQ(a.max, r.max) << r.name;
        EXPECT_DOUBLE_EQ(a.step, r.step) << r.name;
        EXPECT_DOUBLE_EQ(a.snap, r.snap) << r.name;
        EXPECT_EQ(a.decimals(), r.decimals) << r.name;
        EXPECT_EQ(a.ticks().size(), r.ticks) << r.name;
    }
    const auto zero = chart(R"({"series":[{"points":[[0,0],[1,0]]}]})");
    EXPECT_EQ(zero->y.ticks(), (std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1}));
}

TEST(GraphChartTest, RejectsWhatCannotBeDrawn)
{
    const char* rejected[] = {
        R"([1,2])",
        R"({"type":"pie","series":[{"points":[[0,1],[1,2]]}]})",
        R"({"series":{}})",
        R"({"type":"bar","x":{"categories":["A","","C"]},"series":[{"values":[1,2,3]}]})",
        R"({"type":"bar","x":{"categories":["A","B","C","D"]},"series":[{"values":[1,2,3]}]})",
        R"({"y":{"min":5,"max":5},"series":[{"points":[[0,1],[1,2]]}]})",
        R"({"series":[{"points":[[0,1]]}, 7]})",
    };
    for (const char* json : rejected)
        EXPECT_FALSE(chart(json)) << json;
}

TEST(GraphChartTest, ReadsSeriesLeniently)
{
    const auto c = chart(R"({"x":"not a map","markers":true,"series":[
        {"points":[[3,1],[1,2],[2," 4 "]]},
        {"points":[[1]]},
        "skipped",
        {"id":"mine","label":"Өсөлт","color":"#00FF00","markers":false,
         "points":[[0,0],[1,1]]}]})");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->series.size(), 2u);
    const auto& first = c->series[0];
    EXPECT_EQ(first.id, "s0");
    EXPECT_EQ(first.points, (std::vector<QPointF>{{1, 2}, {2, 4}, {3, 1}}));
    EXPECT_TRUE(first.markers);
    EXPECT_EQ(first.color, QColor::fromRgba(0xFF3D84C6));
    EXPECT_EQ(c->series[1].id, "mine");
    EXPECT_FALSE(c->series[1].markers);
    EXPECT_EQ(c->series[1].color, QColor(0, 255, 0));

    EXPECT_EQ(first.yAt(2), 4.0);
    EXPECT_EQ(first.yAt(1.5), 3.0);
    EXPECT_FALSE(first.yAt(0.5));
    EXPECT_FALSE(first.yAt(3.5));
}

TEST(GraphChartTest, SnapsAndTitles)
{
    GraphAxis a{.label = {}, .unit = "%", .min = 0, .max = 1, .step = 0.2, .snap = 0.01};
    EXPECT_EQ(a.snapValue(0.2349), 0.23);
    EXPECT_EQ(a.snapValue(1.7), 1.0);
    EXPECT_EQ(a.snapValue(-0.001), 0.0);
    EXPECT_EQ(a.title(), "%");
    a.label = QStringLiteral("Хувь");  // l10n: source only
    a.unit.clear();
    EXPECT_FALSE(a.title().isEmpty());
    a.unit = "%";
    EXPECT_TRUE(a.title().endsWith(", %"));
}

}  // namespace
}  // namespace zirvel::biokit
