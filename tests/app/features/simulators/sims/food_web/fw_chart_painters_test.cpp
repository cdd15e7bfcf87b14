#include "app/features/simulators/sims/food_web/view/fw_chart_painters.h"

#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"
#include "app/features/simulators/sims/food_web/view/fw_web_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zirvel::foodweb {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

template <class P>
std::vector<PaintRecord> record(const P& painter, QSizeF size)
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    return device.records();
}

bool sameRgb(const QColor& c, QRgb rgb)
{
    return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

TEST(FwChartPaintersTest, TheChartShowsTheLastTwentyYearsAndMarksThePeaks)
{
    FwSim sim;
    sim.scale("vole", 2);
    sim.advance(30);
    const FwGraphPainter graph({{sim.series("vole"), fwColor("vole")}}, sim.year);
    EXPECT_GE(graph.scaleTop(), 2);
    EXPECT_EQ(std::fmod(graph.scaleTop(), 0.5), 0);
    const auto records = record(graph, QSizeF(300, 120));
    const PaintRecord* line = nullptr;
    int marks = 0;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Polygon || (r.kind == PaintRecord::Kind::Path && r.pen.widthF() == 2.4))
            line = &r;
        if (r.kind == PaintRecord::Kind::Path && r.pen.style() == Qt::NoPen && r.brush.style() != Qt::NoBrush)
            ++marks;
    }
    ASSERT_NE(line, nullptr);
    // Only the last twenty years are drawn: x runs from 0 to the full width.
    const QRectF drawn = line->kind == PaintRecord::Kind::Polygon ? line->points.boundingRect()
                                                                  : line->path.boundingRect();
    EXPECT_NEAR(drawn.left(), 0, 1);
    EXPECT_NEAR(drawn.right(), 300, 1);
    const FwSeries last = sim.seriesSince("vole", sim.year - 20);
    EXPECT_EQ(marks, int(fwPeaks(last).size()));
    EXPECT_GT(marks, 0);

    // A series of one visible point draws neither line nor marks.
    const FwGraphPainter one({{{{0, 1}}, fwColor("vole")}}, 0);
    for (const PaintRecord& r : record(one, QSizeF(300, 120)))
        EXPECT_FALSE(sameRgb(r.pen.color(), fwColor("vole")) && r.pen.style() != Qt::NoPen);
}

TEST(FwChartPaintersTest, APyramidBarSplitsBySpeciesAndKeepsASliver)
{
    const FwBarPainter bar(0.5, {{"corsac", 3}, {"kestrel", 1}});
    std::vector<QRectF> fills;
    for (const PaintRecord& r : record(bar, QSizeF(200, 20)))
        if (r.kind == PaintRecord::Kind::Rect && r.brush.style() != Qt::NoBrush)
            fills.push_back(r.rect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_NEAR(fills[0].left(), 50, 1e-9);
    EXPECT_NEAR(fills[0].width(), 75, 1e-9);
    EXPECT_NEAR(fills[1].width(), 25, 1e-9);

    const FwBarPainter empty(0, {});
    const auto sliver = record(empty, QSizeF(200, 20));
    bool outlined = false;
    for (const PaintRecord& r : sliver)
        if (r.kind == PaintRecord::Kind::Path && r.pen.style() != Qt::NoPen)
            outlined = std::abs(r.path.boundingRect().width() - 6) < 0.5;
    EXPECT_TRUE(outlined);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(FwBarPainter(nan, {}).shouldRepaint(FwBarPainter(nan, {})));
    EXPECT_FALSE(FwBarPainter(0.5, {{"vole", 1}}).shouldRepaint(FwBarPainter(0.5, {{"vole", 1}})));
    EXPECT_TRUE(FwBarPainter(0.5, {{"vole", 2}}).shouldRepaint(FwBarPainter(0.5, {{"vole", 1}})));
}

TEST(FwChartPaintersTest, ToxinDotsSpreadFromTheCentreAndAGoneSpeciesShowsNone)
{
    struct Row {
        int count;
        bool gone;
        size_t dots;
    };
    const Row rows[] = {{0, false, 0}, {1, false, 1}, {60, false, 60}, {12, true, 0}};
    const QSizeF box(60, 60);
    for (const Row& r : rows) {
        const FwDotsPainter face(r.count, fwColor("kestrel"), r.gone);
        const std::vector<QPointF> centres = face.dotCentres(box);
        EXPECT_EQ(centres.size(), r.dots) << r.count;
        const double R = 30 - 1.5;
        for (const QPointF& c : centres)
            EXPECT_LE(std::hypot(c.x() - 30, c.y() - 30), R - 2.2 * std::max(0.075 * R, 1.2) + 1e-9);
    }
    EXPECT_EQ(FwDotsPainter(1, fwColor("kestrel"), false).dotCentres(box).front(), QPointF(30, 30));
    EXPECT_TRUE(FwDotsPainter(2, 0, false).shouldRepaint(FwDotsPainter(1, 0, false)));
    EXPECT_FALSE(FwDotsPainter(2, 0, true).shouldRepaint(FwDotsPainter(2, 0, true)));
}

TEST(FwChartPaintersTest, EnergyArrowsThinWithTheEnergyLeftAndHeatRisesFromRevealedSteps)
{
    FwEnergyPainter::Inputs in;
    in.xs = {120, 240, 360, 480};
    in.rowY = 120;
    in.radius = 28;
    in.energy = fwChainEnergy(4, 10000, 0.1);
    in.shown = 2;
    const FwEnergyPainter row(in);
    EXPECT_NEAR(row.arrowWidth(0), 1.2 + 6.5 * std::pow(0.1, 0.25), 1e-9);
    EXPECT_NEAR(row.arrowWidth(2), 1.2 + 6.5 * std::pow(0.001, 0.25), 1e-9);
    int sunArrows = 0, heat = 0;
    for (const PaintRecord& r : record(row, QSizeF(600, 300))) {
        if (r.kind == PaintRecord::Kind::Line && sameRgb(r.pen.color(), kFwSunYellow))
            ++sunArrows;
        if (r.kind == PaintRecord::Kind::Path && r.pen.style() != Qt::NoPen
            && sameRgb(r.pen.color(), kFwHeatRed))
            ++heat;
    }
    EXPECT_EQ(sunArrows, 2);  // sunlight in, and one step revealed past the first
    EXPECT_EQ(heat, 3 + 2);
}

}  // namespace
}  // namespace zirvel::foodweb
