#include "app/features/simulators/sims/reaction_time/model/rt_stage_geom.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::reaction_time {
namespace {

TEST(RtStageGeom, TheFrameStandsOnTheBottomUnderTheChipsRoom)
{
    const RtStageGeom g(QSizeF(400, 574), 30);
    EXPECT_DOUBLE_EQ(g.scale, 2);
    EXPECT_EQ(g.origin, QPointF(0, 30));
    EXPECT_DOUBLE_EQ(g.fingerScreenY(), 30 + 456);
    const RtStageGeom wide(QSizeF(1000, 302), 30);
    EXPECT_DOUBLE_EQ(wide.scale, 1);
    EXPECT_EQ(wide.origin, QPointF(400, 30));
    const RtStageGeom low(QSizeF(200, 20), 30);  // lower than the chips' room
    EXPECT_DOUBLE_EQ(low.scale, 1.0 / 272);
}

TEST(RtStageGeom, TicksTrailAndLabelsFollowTheScaleAndTheFall)
{
    EXPECT_EQ(rtTickStep(3 / 2.1), 1);
    EXPECT_EQ(rtTickStep(3 / 2.1 - 1e-6), 5);
    EXPECT_DOUBLE_EQ(rtTickWidth(0.5), 1.6);
    EXPECT_DOUBLE_EQ(rtTickWidth(2), 1);
    const std::pair<double, int> trails[] = {{0, 0}, {0.95, 0}, {0.953, 2}, {1, 2}, {10, 10}, {20, 22}, {60, 22}};
    for (const auto& [cm, hh] : trails)
        EXPECT_EQ(rtTrailHalfHeight(cm), hh) << cm;
    EXPECT_EQ(rtRulerLabels(0).size(), 11u);
    EXPECT_EQ(rtRulerLabels(17).size(), 11u) << "0 at 263.7, inside the band";
    EXPECT_EQ(rtRulerLabels(30), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100})) << "0 at 291";
    EXPECT_TRUE(rtShowsMotion(99.9, true, false, false));
    EXPECT_FALSE(rtShowsMotion(100, true, false, false));
    EXPECT_FALSE(rtShowsMotion(50, true, false, true));
    EXPECT_FALSE(rtShowsMotion(50, false, false, false));
}

TEST(RtStageGeom, DistractorDotsWanderOverTheMiddleAndRepeatForTheSameTime)
{
    for (double t : {0.0, 0.7, 12.3, 400.0}) {
        const auto dots = rtDistractorDots(t);
        EXPECT_EQ(dots, rtDistractorDots(t));
        for (const QPointF& d : dots) {
            EXPECT_GE(d.x(), 0.08 - 1e-12);
            EXPECT_LE(d.x(), 0.92 + 1e-12);
            EXPECT_GE(d.y(), 0.1 - 1e-12);
            EXPECT_LE(d.y(), 0.9 + 1e-12);
        }
    }
    EXPECT_NE(rtDistractorDots(0), rtDistractorDots(1));
}

TEST(RtChartGeom, AxisLabelsThinOutOnALowPlotAndReadAsTheLanguageWrites)
{
    const RtChartGeom g(QSizeF(300, 120), 9);
    EXPECT_DOUBLE_EQ(g.left, 30);
    EXPECT_DOUBLE_EQ(g.bottom, 104);
    EXPECT_DOUBLE_EQ(g.yOf(0), 104);
    EXPECT_DOUBLE_EQ(g.yOf(0.7), 8) << "longer times stay at the top";
    const RtChartGeom big(QSizeF(300, 120), 12.5);
    EXPECT_DOUBLE_EQ(big.left, 38.4);
    EXPECT_DOUBLE_EQ(big.bottom, 120 - 20.2);
    auto texts = [](const RtChartGeom& geom) {
        QStringList out;
        for (const auto& [v, text] : rtChartLabels(geom, 9))
            out << text;
        return out;
    };
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(texts(g), (QStringList{u"0"_qs, u"0,10"_qs, u"0,20"_qs, u"0,30"_qs, u"0,40"_qs}));
    EXPECT_EQ(texts(RtChartGeom(QSizeF(300, 87), 9)), (QStringList{u"0"_qs, u"0,20"_qs, u"0,40"_qs})) << "63 high";
    L10n::current().setTable(QStringLiteral("en"), {});
    EXPECT_EQ(texts(g).front(), u"0.00"_qs);
    EXPECT_EQ(texts(g)[1], u"0.10"_qs);
    L10n::current().setTable(QStringLiteral("mn"), {});
}

}  // namespace
}  // namespace zirvel::reaction_time
