#include "app/core/json/json_text.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/chart/graph_chart_painter.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

GraphChart parsed(const char* json)
{
    const auto v = jsonf::parse(QString::fromUtf8(json));
    return *GraphChart::tryParse(*v);
}

const char* kBars = R"({"type":"bar","x":{"categories":["A","B","C"]},
    "series":[{"label":"a","values":[1,2,3]},{"label":"b","values":[3,-2,1]}]})";
// l10n: source only
const char* kLine = R"({"x":{"label":"Цаг","unit":"ц"},"y":{"label":"Өндөр"},"markers":true,
    "series":[{"points":[[0,1],[4,3],[8,2]]}]})";

TEST(GraphChartPainterTest, BarsSitInTheirCategorySlots)
{
    const GraphChart chart = parsed(kBars);
    const QRectF plot(0, 0, 300, 200);
    const auto [a0, a1] = chartBarSpan(chart, plot, 0, 0);
    const auto [b0, b1] = chartBarSpan(chart, plot, 0, 1);
    EXPECT_DOUBLE_EQ(a0, 15);
    EXPECT_DOUBLE_EQ(a1, 49);
    EXPECT_DOUBLE_EQ(b0, 51);
    EXPECT_DOUBLE_EQ(b1, 85);

    EXPECT_EQ(chartCategoryAt(chart, plot, 300), 2);
    EXPECT_EQ(chartCategoryAt(chart, plot, 301), std::nullopt);
    EXPECT_EQ(chartCategoryAt(chart, plot, 0), 0);
    EXPECT_EQ(chartCategoryAt(parsed(kLine), plot, 150), std::nullopt);
}

TEST(GraphChartPainterTest, MapsPixelsAndSpacesLabels)
{
    const GraphChart chart = parsed(kLine);
    const QRectF plot(10, 20, 400, 200);
    EXPECT_DOUBLE_EQ(chartXToPx(chart.x, plot, chart.x.min), 10);
    EXPECT_DOUBLE_EQ(chartPxToX(chart.x, plot, chartXToPx(chart.x, plot, 3.3)), 3.3);
    EXPECT_DOUBLE_EQ(chartYToPx(chart.y, plot, chart.y.max), 20);

    EXPECT_EQ(chartLabelStride(7, 15), 3);
    EXPECT_EQ(chartLabelStride(16, 15), 1);
    EXPECT_EQ(chartLabelStride(std::numeric_limits<double>::infinity(), 15), 1);

    EXPECT_EQ(chartXTickGap(chart, true), 12.25);
    EXPECT_EQ(chartXTickGap(parsed(kBars), true), 5);
}

TEST(GraphChartPainterTest, PlotLeavesRoomAndSmallBoxesDrawNothing)
{
    const ChartStyle style;
    const QRectF line = chartPlotRect(parsed(kLine), {600, 400}, style);
    EXPECT_EQ(line.top(), 38);  // one series: no legend
    EXPECT_EQ(line.right(), 600 - 14);
    EXPECT_GT(line.left(), 20);
    const QRectF bars = chartPlotRect(parsed(kBars), {600, 400}, style);
    EXPECT_GT(bars.top(), 14);  // two series: a legend line above

    // A box too small still gives a rectangle for tap mapping; painting leaves it blank.
    const QRectF tiny = chartPlotRect(parsed(kLine), {40, 40}, style);
    EXPECT_LT(tiny.width(), 20);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintGraphChart(&p, parsed(kLine), {40, 40}, style, 2.0, std::nullopt);
    p.end();
    EXPECT_EQ(image.pixel(20, 20), 0u);
}

TEST(GraphChartPainterTest, SecondPaintLaysNothingOut)
{
    QImage image(640, 400, QImage::Format_ARGB32_Premultiplied);
    for (const char* json : {kLine, kBars}) {
        const GraphChart chart = parsed(json);
        QPainter p(&image);
        paintGraphChart(&p, chart, {640, 400}, {}, 4.0, 1);
        const int layouts = chartTextLayouts();
        paintGraphChart(&p, chart, {640, 400}, {}, 4.0, 1);
        EXPECT_EQ(chartTextLayouts(), layouts) << json;
    }
}

// A pick a check refused is drawn red (the line's marker and read-out, the bar's outline); before
// the check, in ink (the charts' own series may be red already).
TEST(GraphChartPainterTest, ARefusedPickIsDrawnRed)
{
    auto redPixels = [](const char* json, bool wrong) {
        QImage image(640, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        paintGraphChart(&p, parsed(json), {640, 400}, {}, 4.0, 1, wrong);
        p.end();
        const QColor red = QColor::fromRgba(AppColors::red);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += std::abs(c.red() - red.red()) < 20 && std::abs(c.green() - red.green()) < 20
                         && std::abs(c.blue() - red.blue()) < 20;
            }
        return count;
    };
    for (const char* json : {kLine, kBars}) {
        EXPECT_GT(redPixels(json, true), redPixels(json, false) + 200) << json;
    }
}

}  // namespace
}  // namespace zirvel::biokit
