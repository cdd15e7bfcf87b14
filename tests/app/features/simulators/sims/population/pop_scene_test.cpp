#include "app/features/simulators/sims/population/model/pop_scene.h"

#include "../sim_screen_host.h"
#include "app/features/simulators/sims/population/model/pop_controller.h"
#include "app/features/simulators/sims/population/view/pop_chart_content.h"

#include <gtest/gtest.h>

namespace zirvel::population {
namespace {

struct Screen : SimControllerOf<PopController> {
    explicit Screen(const char* slug = "")
        : SimControllerOf(slug, 60, false)
    {
    }
    void runToEnd()
    {
        c->action();
        for (int i = 0; i < 10000 && c->running(); ++i)
            c->frame(0.1);
    }
};

TEST(PopScene, CountsBecomeWholeAndPartialFigures)
{
    struct Row {
        double count;
        int figures;
        double last;
    };
    for (const Row r : {Row{3.01, 3, 1}, Row{3.5, 4, 0.5}, Row{0.5, 1, 0.5}, Row{0.01, 0, 1}, Row{0, 0, 1}, Row{12, 12, 1}}) {
        const PopFigureCount n = popFigureCount(r.count);
        EXPECT_EQ(n.figures, r.figures) << r.count;
        EXPECT_NEAR(n.lastOpacity, r.last, 1e-9) << r.count;
    }
    for (int i = 0; i < 200; ++i) {
        const double h = popHash(i, 31);
        ASSERT_GE(h, 0);
        ASSERT_LT(h, 1);
    }
    // The card shows year 12 of the default run: 894 animals, 17 figures and a partial one.
    EXPECT_EQ(popPreviewYears()[12].count, 894);
    const PopFigureCount card = popFigureCount(popPreviewScene().flocks.front().count);
    EXPECT_EQ(card.figures, 18);
    EXPECT_NEAR(card.lastOpacity, 0.88, 1e-9);
}

TEST(PopScene, TuftsKeepOffThePond)
{
    const double w = 348, h = 280;
    EXPECT_EQ(popTufts(1, 0, w, h).size(), 28u);
    EXPECT_TRUE(popTufts(0, 0, w, h).empty());
    EXPECT_EQ(popTufts(1.7, 0, w, h).size(), 28u) << "above 1 counts as 1";
    const auto withPond = popTufts(1, 1, w, h);
    EXPECT_LT(withPond.size(), 28u);
    const double hw = 0.36 * w / 2;
    for (const PopTuft& t : withPond) {
        const double dx = (t.foot.x() - 0.8 * w) / (hw + 12);
        const double dy = (t.foot.y() - 0.84 * h - 1) / (0.3 * hw + 8);
        EXPECT_GT(dx * dx + dy * dy, 1);
        EXPECT_GT(t.scale, 1 + (520 * 0.46 - 213) / 1000 - 1e-9);
    }
}

TEST(PopScene, TheBuzzardFlockShowsFiveBirdsAFigureAndAtMostTwelve)
{
    Screen s("mahchin");
    const auto buzzards = [&] { return popSceneFor(*s.c).flocks[1].count; };
    EXPECT_NEAR(buzzards(), 3.2, 1e-9);
    s.c->addBuzzards();
    EXPECT_NEAR(buzzards(), 9.6, 1e-9);
    s.c->addBuzzards();
    EXPECT_EQ(buzzards(), 12);
    EXPECT_EQ(popSceneFor(*s.c).flocks[0].figure, PopFigure::vole);
    EXPECT_NEAR(popSceneFor(*s.c).grass, 0.97, 1e-12);
}

TEST(PopScene, EachModeHasItsBackgroundAndFlocks)
{
    Screen s;
    PopScene scene = popSceneFor(*s.c);
    EXPECT_EQ(scene.kind, PopSceneKind::steppe);
    EXPECT_NEAR(scene.grass, 0.35 + 0.65 * 1000 / 1500, 1e-12);
    EXPECT_NEAR(scene.flocks[0].count, 20.0 / 25, 1e-12) << "25 animals a figure up to 1000";
    s.c->setGrowth({.capacity = 1500});
    scene = popSceneFor(*s.c);
    EXPECT_EQ(scene.grass, 1);
    EXPECT_EQ(scene.pond, 1);
    EXPECT_NEAR(scene.flocks[0].count, 20.0 / 50, 1e-12);
    s.c->goMode(PopMode::compete);
    EXPECT_EQ(popSceneFor(*s.c).kind, PopSceneKind::jarOne);
    EXPECT_EQ(popSceneFor(*s.c).flocks[0].area, popSceneFor(*s.c).flocks[1].area);
    s.c->setCompete({.together = false});
    EXPECT_EQ(popSceneFor(*s.c).kind, PopSceneKind::jarTwo);
    s.c->goMode(PopMode::harvest);
    EXPECT_EQ(popSceneFor(*s.c).kind, PopSceneKind::lake);
    EXPECT_NEAR(popSceneFor(*s.c).flocks[0].count, 20, 1e-12);
    s.c->setTakhi(true);
    EXPECT_EQ(popSceneFor(*s.c).flocks[0].figure, PopFigure::takhi);
    EXPECT_NEAR(popSceneFor(*s.c).flocks[0].count, 1.6, 1e-12);
}

TEST(PopChartContent, GrowthGuidesAndTheGuessLineOnlyWithinTheChart)
{
    Screen s;
    QFont font;
    font.setPixelSize(11);
    PopChart chart = popChartFor(*s.c, font);
    EXPECT_EQ(chart.yMax, 1200);
    ASSERT_EQ(chart.hLines.size(), 1u);
    EXPECT_EQ(chart.hLines[0].value, 1000);
    EXPECT_EQ(chart.series[0].color, QColor(0xFF3D84C6));
    s.c->setGrowth({.capacity = 500});
    s.c->setLevelGuess(PopLevel::k1500);
    chart = popChartFor(*s.c, font);
    ASSERT_EQ(chart.hLines.size(), 1u) << "1500 lies above the 1200 top";
    s.c->setLevelGuess(PopLevel::k1000);
    chart = popChartFor(*s.c, font);
    ASSERT_EQ(chart.hLines.size(), 2u);
    EXPECT_TRUE(chart.hLines[1].dotted);
    EXPECT_EQ(chart.hLines[1].value, 1000);
    s.c->setLevelGuess(PopLevel::grows);
    s.c->setGrowth({.unlimited = true});
    chart = popChartFor(*s.c, font);
    EXPECT_TRUE(chart.hLines.empty());
    EXPECT_EQ(chart.yMax, 1200);
    EXPECT_EQ(chart.series[0].color, QColor(0xFFD9534F));
}

TEST(PopChartContent, TakhiStepsMarksAndLakeBars)
{
    Screen s("tahi");
    QFont font;
    s.c->action();
    s.c->frame(0.1);  // year 1
    s.c->dzud();
    s.c->dzud();
    PopChart chart = popChartFor(*s.c, font);
    const auto& herd = chart.series[0].points;
    ASSERT_EQ(herd.size(), 3u) << "year 0, then year 1 from before the first winter to after the second";
    EXPECT_EQ(herd[1].x(), 1);
    EXPECT_EQ(herd[1].y(), s.c->harvest().events[0].before);
    EXPECT_EQ(herd[2].y(), s.c->harvest().now());
    ASSERT_EQ(chart.vMarks.size(), 2u);
    EXPECT_EQ(chart.vMarks[1].value, 1);

    Screen lake("kvot");
    lake.c->setQuota(200);
    lake.runToEnd();
    chart = popChartFor(*lake.c, font);
    EXPECT_EQ(chart.series[0].points.size(), 41u);
    ASSERT_EQ(chart.bars.size(), 40u);
    EXPECT_EQ(chart.bars.front().x(), 1) << "no bar at year 0";

    Screen pred("mahchin");
    pred.c->action();
    pred.c->frame(0.1);
    pred.c->removeBuzzards();
    pred.c->returnBuzzards();
    pred.c->addBuzzards();
    chart = popChartFor(*pred.c, font);
    EXPECT_EQ(chart.rightMax, 60);
    EXPECT_TRUE(chart.series[1].rightAxis);
    EXPECT_EQ(chart.band.size(), pred.c->pred().points().size());
    EXPECT_EQ(chart.vMarks.size(), 3u);
}

}  // namespace
}  // namespace zirvel::population

namespace zirvel::population {
namespace {

TEST(PopScene, FiguresStandInTheirAreaNearerOnesLastTheRestPartial)
{
    const PopFlock pikas{PopFigure::pika, 6.4, QRectF(QPointF(0.08, 0.52), QPointF(0.62, 0.92)), 0.09, 3};
    const auto placed = popPlaceFigures({pikas}, 348, 280);
    ASSERT_EQ(placed.size(), 7u);
    int partial = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const QPointF c = placed[i].box.center();
        EXPECT_GE(c.x(), 0.08 * 348 - 1e-9);
        EXPECT_LE(c.x(), 0.62 * 348 + 1e-9);
        EXPECT_NEAR(placed[i].box.width(), 0.09 * 348, 1e-9);
        EXPECT_FALSE(placed[i].mirror);
        if (i > 0)
            EXPECT_GE(c.y(), placed[i - 1].box.center().y()) << "drawn from the top down";
        if (placed[i].opacity < 1) {
            ++partial;
            EXPECT_NEAR(placed[i].opacity, 0.4, 1e-9);
        }
    }
    EXPECT_EQ(partial, 1);

    // Cells keep their order, every third is mirrored, and a vessel keeps them inside its glass.
    const QRectF glass(QPointF(80, 60), QPointF(270, 250));
    const PopFlock cells{PopFigure::aurelia, 40, QRectF(QPointF(0, 0), QPointF(1, 1)), 0.085, 11};
    const auto inJar = popPlaceFigures({cells}, 348, 280, glass);
    ASSERT_EQ(inJar.size(), 40u);
    for (std::size_t i = 0; i < inJar.size(); ++i) {
        EXPECT_EQ(inJar[i].mirror, i % 3 == 1);
        const QPointF c = inJar[i].box.center();
        const PopFigureKit& kit = popFigureKit(PopFigure::aurelia);
        const double half = kit.scale * 0.085 * 348 * 108.2;
        EXPECT_GE(c.x() - half, glass.left());
        EXPECT_LE(c.x() + half, glass.right());
        EXPECT_TRUE(glass.contains(c));
    }
    EXPECT_TRUE(popPlaceFigures({{PopFigure::fish, 0.01, QRectF(0, 0, 1, 1), 0.1, 19}}, 348, 280).empty());
}

}  // namespace
}  // namespace zirvel::population

namespace zirvel::population {
namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(PopChartContent, TheLegendAndTheStageHeaderFollowTheMode)
{
    SimControllerOf<PopController> s("", 60, false);
    auto labels = [&] {
        QStringList out;
        for (const PopLegendItem& item : popLegendFor(*s.c))
            out << item.label;
        return out;
    };
    EXPECT_EQ(labels(), QStringList{u8("Огдой")});
    s.c->setLevelGuess(PopLevel::k1500);  // above the chart, still in the legend
    EXPECT_EQ(labels(), (QStringList{u8("Огдой"), u8("Чиний таамаг")}));
    s.c->setLevelGuess(PopLevel::grows);
    s.c->setGrowth({.unlimited = true});
    EXPECT_EQ(labels(), QStringList{u8("Огдой — J муруй")});
    EXPECT_EQ(s.c->stepLabel(), u8("0-р жил"));
    EXPECT_EQ(s.c->stageTitle(), u8("ОГДОЙН ПОПУЛЯЦ"));

    s.c->goMode(PopMode::predator);
    s.c->action();
    while (s.c->pred().now() < 3.9 - 1e-9)
        s.c->frame(0.03);
    EXPECT_EQ(s.c->stepLabel(), u8("3-р жил")) << "whole years";
    EXPECT_TRUE(popLegendFor(*s.c)[2].box);
    s.c->goMode(PopMode::compete);
    EXPECT_EQ(s.c->exampleText(), u8("Гаузе, 1934 — загвар"));
    EXPECT_TRUE(popLegendFor(*s.c)[2].plain);
    s.c->setCompete({.together = false});
    EXPECT_EQ(s.c->stageTitle(), u8("ШААХАЙ · ТУС ТУСДАА"));
    s.c->goMode(PopMode::harvest);
    EXPECT_EQ(s.c->stageTitle(), u8("НУУРЫН ЗАГАС"));
    EXPECT_EQ(s.c->exampleText(), u8("тоо — загварын жишээ"));
    s.c->setTakhi(true);
    EXPECT_EQ(labels(), QStringList{u8("Тахь")});
}

}  // namespace
}  // namespace zirvel::population
