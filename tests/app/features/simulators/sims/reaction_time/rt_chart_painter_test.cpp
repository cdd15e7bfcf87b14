#include "app/features/simulators/sims/reaction_time/view/rt_chart_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"
#include "platform/app/random.h"
#include "app/features/simulators/sims/reaction_time/model/rt_stage_geom.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::reaction_time {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSize kSize(300, 120);

struct Chart {
    QStringList texts;
    std::vector<QRectF> bars;       // outlined bars, by fill colour order
    std::vector<QRgb> barColours;
    int struckFills = 0;
    int redDashes = 0;
    std::vector<QLineF> meanDashes;
    int whiskerLines = 0;
};

Chart draw(const RtChartInput& in)
{
    RecordingDevice device(kSize);
    {
        QPainter p(&device);
        RtChartPainter(in).paint(p, QSizeF(kSize));
    }
    Chart c;
    c.texts = device.texts();
    for (const PaintRecord& r : device.records()) {
        if (r.kind == PaintRecord::Kind::Rect && r.stroked() && r.filled()) {
            c.bars.push_back(r.rect);
            c.barColours.push_back(r.fillColor().rgba());
        }
        if (r.kind == PaintRecord::Kind::Rect && r.filled() && r.fillColor().rgba() == 0xFFE8E2DA)
            ++c.struckFills;
        if (r.kind == PaintRecord::Kind::Line && r.strokeColor().rgba() == 0xFFD94B3D)
            ++c.redDashes;
        if (r.kind == PaintRecord::Kind::Line && r.strokeColor().rgba() == 0xFFF0662B)
            c.meanDashes.push_back(r.line);
        if (r.kind == PaintRecord::Kind::Line && r.pen.widthF() == 1.6)
            ++c.whiskerLines;
    }
    return c;
}

struct Mongolian {
    Mongolian() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST(RtChartPainter, AQuickSetShowsItsTriesStrikesAndARightMean)
{
    Mongolian mn;
    const RtChartGeom g(QSizeF(kSize), 9);
    const Chart empty = draw({{{}}, {{}}, 5, {std::nullopt}, false, 9});
    EXPECT_TRUE(empty.bars.empty());
    EXPECT_EQ(empty.texts, (QStringList{"0", "0,10", "0,20", "0,30", "0,40", "1", "2", "3", "4", "5"}));

    const Chart three = draw({{{0.2, 0.25, 0.6}}, {{}}, 5, {std::nullopt}, false, 9});
    ASSERT_EQ(three.bars.size(), 3u);
    EXPECT_EQ(three.barColours[0], 0xFF3D84C6u);
    EXPECT_DOUBLE_EQ(three.bars[0].top(), g.yOf(0.2));
    EXPECT_DOUBLE_EQ(three.bars[2].top(), g.top) << "0.6 s stops at the plot's top";
    EXPECT_TRUE(three.meanDashes.empty()) << "no mean line before the mean is right";

    const Chart struck = draw({{{0.2, 0.25, 0.3}}, {{1}}, 5, {0.25}, false, 9});
    EXPECT_EQ(struck.bars.size(), 2u);
    EXPECT_EQ(struck.struckFills, 1);
    EXPECT_GE(struck.redDashes, 3) << "top, right and left dashed";
    ASSERT_FALSE(struck.meanDashes.empty());
    EXPECT_DOUBLE_EQ(struck.meanDashes.front().y1(), g.yOf(0.25));
    EXPECT_NEAR(struck.meanDashes.front().x1(), g.left, 1e-9);
    EXPECT_GT(struck.meanDashes.back().x2(), g.right - 8) << "across the plot, to its last dash";
}

TEST(RtChartPainter, AFairTestShowsTwoGroupsThenTwoMeanBarsWithWhiskers)
{
    Mongolian mn;
    const RtChartGeom g(QSizeF(kSize), 9);
    const double half = (g.right - g.left) / 2;
    const Chart first = draw({{{0.2, 0.21, 0.19, 0.22, 0.3}, {0.25, 0.26}}, {{4}, {}}, 5, {0.20, std::nullopt}, false, 9});
    EXPECT_EQ(first.bars.size(), 6u);
    EXPECT_EQ(first.barColours.front(), 0xFF1A936Fu);
    EXPECT_EQ(first.barColours.back(), 0xFF8E5CD4u);
    ASSERT_FALSE(first.meanDashes.empty());
    EXPECT_LE(first.meanDashes.back().x2(), g.left + half + 1e-9) << "over the first group only";
    EXPECT_TRUE(first.texts.contains(u"1-р"_qs));
    EXPECT_TRUE(first.texts.contains(u"2-р"_qs));

    const Chart means = draw({{{0.2, 0.21, 0.19, 0.22, 0.3}, {0.25, 0.26, 0.24, 0.27, 0.25}},
                              {{4}, {0, 1, 2, 3, 4}}, 5, {0.20, 0.25}, true, 9});
    ASSERT_EQ(means.bars.size(), 2u);
    EXPECT_DOUBLE_EQ(means.bars[0].top(), g.yOf(0.20));
    EXPECT_EQ(means.whiskerLines, 6) << "a line and two caps each; all struck collapses onto the mean";
    EXPECT_TRUE(means.texts.contains(u"0,20"_qs));
    EXPECT_TRUE(means.texts.contains(u"0,25"_qs));
}

TEST(RtChartPainter, LabelsThinOnALowPlotAndKeepThePointInOtherLanguages)
{
    L10n::current().setTable(QStringLiteral("en"), {});
    RecordingDevice device(QSize(300, 80));
    {
        QPainter p(&device);
        RtChartPainter({{{}}, {{}}, 5, {std::nullopt}, false, 9}).paint(p, QSizeF(300, 80));
    }
    EXPECT_EQ(device.texts().mid(0, 3), (QStringList{"0.00", "0.20", "0.40"}));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(RtChartPainter, TheDataCardPassesTheQuickTriesTimesAndTheirRightMean)
{
    platform::app::ScriptedRandom random({0.0});
    RtEnv env;
    env.random = &random;
    env.ticking = false;
    env.sounds = [](LabSound) {};
    platform::time::Micros now = 0;
    env.stopwatch = [&now] { return now; };
    RtController lab({}, env);
    for (int i = 0; i < 5; ++i) {
        lab.start();
        now += 1000000;
        lab.frame(1.0 / 60);  // the 1 s wait is over: the drop, stamped at once without a view
        lab.press();          // at 0 s: 0 cm
    }
    lab.toggleStrike(RtMeanOf::quick, 2);
    RtChartInput in = rtChartInputOf(lab);
    ASSERT_EQ(in.series.size(), 1u);
    EXPECT_EQ(in.series[0], (std::vector<double>{0, 0, 0, 0, 0}));
    EXPECT_EQ(in.strikes[0], std::vector<int>{2});
    EXPECT_FALSE(in.means[0]);
    EXPECT_EQ(in.fontSize, 9);
    lab.toggleStrike(RtMeanOf::quick, 2);
    lab.setMean(RtMeanOf::quick, 0);
    lab.checkQuick();
    lab.setViewWidth(500);
    in = rtChartInputOf(lab);
    EXPECT_EQ(in.means[0], 0.0);
    EXPECT_EQ(in.fontSize, 12.5);
    EXPECT_FALSE(in.showMeans);
}

}  // namespace
}  // namespace zirvel::reaction_time
