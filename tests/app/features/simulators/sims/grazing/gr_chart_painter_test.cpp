#include "app/features/simulators/sims/grazing/view/gr_chart_painter.h"

#include "app/features/simulators/sims/grazing/model/gr_runs.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::grazing {
namespace {

QImage painted(const GrChartPainter& chart, QSize size = QSize(500, 240))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    chart.paint(p, QSizeF(size));
    return image;
}

TEST(GrChartPainterTest, PlotAreaAndLossBars)
{
    const auto plot = grChartPlot(QSizeF(500, 240), 10);
    ASSERT_TRUE(plot);
    EXPECT_DOUBLE_EQ(plot->left(), 34);
    EXPECT_DOUBLE_EQ(plot->right(), 472);
    EXPECT_DOUBLE_EQ(plot->top(), 8);
    EXPECT_DOUBLE_EQ(plot->bottom(), 214);
    EXPECT_FALSE(grChartPlot(QSizeF(61, 240), 10)) << "narrower than 6.2 font sizes";
    // A zud with no loss still shows a 2 px bar, halfway between years 8 and 9.
    const QRectF none = grChartLossBar(*plot, 9, 0, 400);
    EXPECT_DOUBLE_EQ(none.height(), 2);
    EXPECT_NEAR(none.center().x(), 34 + 8.5 * 438 / 20, 1e-9);
    // Losses above the scale stop at the top.
    EXPECT_DOUBLE_EQ(grChartLossBar(*plot, 9, 900, 400).top(), plot->top());
    EXPECT_DOUBLE_EQ(grChartLossBar(*plot, 9, 200, 400).height(), plot->height() / 2);
}

TEST(GrChartPainterTest, DrawsAStartAndAFullRun)
{
    GrYearsRun run(0, 160);
    const GrChartPainter start(run.coverSeries(), run.herdSeries(), {}, {}, 400);
    const QImage first = painted(start);
    EXPECT_NE(first, painted(GrChartPainter({}, {}, {}, {}, 400)));
    while (!run.finished())
        run.step(GrDecision{});
    std::map<int, int> losses;
    std::set<int> dry;
    for (int i = 0; i < kGrYears; ++i) {
        const GrYearResult& r = *run.results()[size_t(i)];
        if (r.input.winter == GrWinter::zud)
            losses[i + 1] = r.lost;
        if (r.input.rain == GrRain::dry)
            dry.insert(i + 1);
    }
    EXPECT_EQ(losses.size(), 2u);
    EXPECT_NE(painted(GrChartPainter(run.coverSeries(), run.herdSeries(), losses, dry, 400)), first);
    QImage tiny(QSize(60, 240), QImage::Format_ARGB32_Premultiplied);
    tiny.fill(Qt::white);
    EXPECT_EQ(painted(start, QSize(60, 240)), tiny);
}

TEST(GrChartPainterTest, RepaintsWhenTheSeriesMove)
{
    const GrChartPainter old({0.85, 0.8}, {160, 181}, {}, {}, 400);
    EXPECT_FALSE(GrChartPainter({0.85, 0.8}, {160, 181}, {}, {4}, 400).shouldRepaint(old));
    EXPECT_TRUE(GrChartPainter({0.85, 0.8, 0.7}, {160, 181, 204}, {}, {}, 400).shouldRepaint(old));
    EXPECT_TRUE(GrChartPainter({0.85, 0.79}, {160, 181}, {}, {}, 400).shouldRepaint(old));
    EXPECT_TRUE(GrChartPainter({0.85, 0.8}, {160, 181}, {{1, 3}}, {}, 400).shouldRepaint(old));
    EXPECT_TRUE(GrChartPainter({0.85, 0.8}, {160, 181}, {}, {}, 600).shouldRepaint(old));
}

}  // namespace
}  // namespace zirvel::grazing
