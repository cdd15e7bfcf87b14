// The graph lines, axes and legend and the captions under each vessel, as the views receive them.
#include "app/features/simulators/sims/fermentation/model/fm_views.h"

#include "app/features/simulators/sims/fermentation/model/fm_controller.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::fm;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FmViewsTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(FmViewsTest, YeastAxisFitsTheLargestMeanAtTheEnd)
{
    const struct {
        const char* name;
        std::function<void(FmYeastLab&)> setup;
        double yMax;
    } cases[] = {
        {"default: 40 ml", [](FmYeastLab&) {}, 50},
        {"all at 4 °C: 1 ml",
         [](FmYeastLab& l) {
             for (int i = 0; i < 4; ++i)
                 l.setTemp(i, 4);
         },
         10},
        {"little sugar, oil: 12 ml",
         [](FmYeastLab& l) {
             for (FmFlask& f : l.flasks) {
                 f.sugar = FmSugar::little;
                 f.air = FmAir::oil;
             }
         },
         25},
    };
    for (const auto& c : cases) {
        FmYeastLab lab;
        c.setup(lab);
        const FmGraphData g = fmGraphData(lab);
        EXPECT_EQ(g.yMax, c.yMax) << c.name;
        EXPECT_EQ(g.yStep, c.yMax / 5) << c.name;
    }
}

TEST_F(FmViewsTest, SeriesSampleUpToTheLabTime)
{
    FmYeastLab yeast;
    FmThermosLab thermos;
    FmYogurtLab yogurt;
    FmDoughLab dough;
    // At time 0 the yeast series holds its one sample; the others repeat it as the last point.
    EXPECT_EQ(fmGraphData(yeast).series[0].points.size(), 1u);
    EXPECT_EQ(fmGraphData(thermos).series[0].points.size(), 2u);
    EXPECT_EQ(fmGraphData(yogurt).series[0].points.size(), 2u);
    EXPECT_EQ(fmGraphData(dough).series[0].points.size(), 2u);

    yeast.setTime(1);
    EXPECT_EQ(fmGraphData(yeast).series[0].points.size(), 5u);
    yeast.setTime(1.1);
    const FmSeries line = fmGraphData(yeast).series[0];
    ASSERT_EQ(line.points.size(), 6u);
    EXPECT_EQ(line.points.back(), QPointF(1.1, 2.2));
    EXPECT_NEAR(line.points[4].y(), 2.0, 1e-9);
    // With repeats each point is the mean of the runs at its time.
    FmYeastLab repeated;
    repeated.repeats = 3;
    repeated.setTime(12.3);
    const FmGraphData means = fmGraphData(repeated);
    for (const QPointF& p : means.series[3].points)
        EXPECT_EQ(p.y(), repeated.mean(3, p.x())) << p.x();
    thermos.setTime(5);
    const FmGraphData t = fmGraphData(thermos);
    ASSERT_EQ(t.series[0].points.size(), 4u);
    EXPECT_EQ(t.series[0].points.back().x(), 5);
    EXPECT_EQ(t.colors, (std::vector<QRgb>{kFmAmber, kFmBlue, kFmRed, kFmDeepBlue}));
    EXPECT_EQ(t.labels[1], s("2 · чанасан"));

    // A bath changed during the run: a mark at the change, a dashed line, a label with its arrow.
    yeast.setTime(0);
    yeast.setTemp(0, 4);
    yeast.setTime(6);
    yeast.setTemp(0, 35);
    const FmGraphData g = fmGraphData(yeast);
    EXPECT_EQ(g.marks, std::vector<double>{6});
    EXPECT_TRUE(g.series[0].dashed);
    EXPECT_FALSE(g.series[1].dashed);
    EXPECT_EQ(g.colors[0], kFmDeepBlue);
    EXPECT_EQ(g.labels[0], s("1 · 4→35\u00A0°C"));
    EXPECT_EQ(g.values[0], s("0,3"));

    yogurt.setTime(5);
    yogurt.milks[1].starter = false;
    const FmGraphData y = fmGraphData(yogurt);
    EXPECT_EQ(y.ref, 4.6);
    EXPECT_EQ(y.refLabel, s("pH 4,6"));
    EXPECT_TRUE(y.series[1].dashed);
    EXPECT_EQ(y.values[0], s("4,6"));
    dough.setTime(40);
    EXPECT_EQ(fmGraphData(dough).values, (QStringList{"180", "120", "100", "103"}));
}

TEST_F(FmViewsTest, CellCaptions)
{
    FmYeastLab yeast;
    yeast.setTime(20);
    FmCellData c = fmCellData(yeast, 0);
    EXPECT_EQ(c.name, s("Амьд"));
    EXPECT_EQ(c.cap, s("10% · 35\u00A0°C"));
    EXPECT_EQ(c.cap2, s("агаартай"));
    EXPECT_EQ(c.value, s("40,0\u00A0мл"));
    EXPECT_FALSE(c.reps);
    yeast.repeats = 3;
    c = fmCellData(yeast, 0);
    EXPECT_TRUE(c.value.startsWith(s("Дундаж ")));
    ASSERT_TRUE(c.reps);
    EXPECT_EQ(c.reps->split(QStringLiteral(" · ")).size(), 3);
    EXPECT_TRUE(c.reps->startsWith(s("40,0 · ")));

    FmYogurtLab yogurt;
    const struct {
        double hours;
        const char* state;
    } milk[] = {{5, "тараг"}, {4, "өтгөрч байна"}, {3, "шингэн"}};
    for (const auto& m : milk) {
        yogurt.setTime(m.hours);
        EXPECT_EQ(fmCellData(yogurt, 0).cap2, s(m.state)) << m.hours;
    }
    FmThermosLab thermos;
    thermos.setTime(72);
    EXPECT_EQ(fmCellData(thermos, 0).value, s("25,0\u00A0°C"));
    EXPECT_EQ(fmCellData(thermos, 2).cap2, s("энгийн шил"));
    FmDoughLab dough;
    EXPECT_EQ(fmCellData(dough, 2).cap, s("исгэгчгүй"));
    EXPECT_EQ(fmCellData(dough, 2).cap2, s("эхэндээ 100\u00A0мл"));
}

TEST_F(FmViewsTest, ViewChipCyclesTheShownLabOnly)
{
    platform::time::FakeTime time;
    FmController fm({}, [](LabSound) {});
    fm.cycleView();
    EXPECT_EQ(fm.view(), FmView::graph);
    fm.setMode(FmMode::dough);
    EXPECT_EQ(fm.view(), FmView::picture);
    fm.setMode(FmMode::yeast);
    fm.cycleView();
    EXPECT_EQ(fm.view(), FmView::table);
    fm.cycleView();
    EXPECT_EQ(fm.view(), FmView::picture);
}

}  // namespace

namespace {

using namespace zirvel::fm;

TEST_F(FmViewsTest, TablesFollowTheRepeatsAndTintTheComparedRows)
{
    FmYeastLab lab;
    lab.setTime(10);
    FmTableData t = fmTableData(lab, false);
    EXPECT_EQ(t.header, (QStringList{s("Колбо"), s("Хий, мл")}));
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.rows[0], (QStringList{s("1 · Амьд · 10% · 35\u00A0°C · агаартай"), s("20,0")}));
    EXPECT_EQ(t.tinted, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(t.weights, (std::vector<int>{52, 22}));

    lab.repeats = 3;
    lab.pair = {1, 2};
    t = fmTableData(lab, false);
    EXPECT_EQ(t.header, (QStringList{s("Колбо"), s("1-р"), s("2-р"), s("3-р"), s("Дундаж")}));
    EXPECT_EQ(t.rows[0].size(), 5);
    EXPECT_EQ(t.rows[0].back(), fmNum(lab.mean(0), 1));
    EXPECT_EQ(t.tinted, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(t.weights, (std::vector<int>{52, 12, 12, 12, 12}));
    EXPECT_EQ(fmTableData(lab, true).weights, (std::vector<int>{44, 13, 13, 13, 17}));

    FmDoughLab dough;
    dough.setTime(40);
    const FmTableData d = fmTableData(dough, true);
    EXPECT_EQ(d.header, (QStringList{s("Зуурмаг"), s("мл")}));
    EXPECT_EQ(d.rows[3].back(), s("103"));
    EXPECT_EQ(d.weights, (std::vector<int>{52, 22}));
}

TEST_F(FmViewsTest, VerdictBoxShowsTheFairness)
{
    EXPECT_EQ(fmVerdictLook(FmFairness::fair).glyph, FmVerdictIcon::tick);
    EXPECT_EQ(fmVerdictLook(FmFairness::fair).border, 0xFF1A936Fu);
    EXPECT_EQ(fmVerdictLook(FmFairness::unfair).glyph, FmVerdictIcon::exclamation);
    EXPECT_EQ(fmVerdictLook(FmFairness::unfair).fill, 0xFFFCE3DEu);
    EXPECT_EQ(fmVerdictLook(FmFairness::same).glyph, FmVerdictIcon::compare);
    EXPECT_EQ(fmVerdictLook(std::nullopt).fill, 0xFFFFFFFFu);
}

}  // namespace
