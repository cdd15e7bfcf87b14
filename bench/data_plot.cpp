// One drag move in the data-plot game's plot step at 1280×720: the board places the dragged
// point, then the chart of the board and the game's marks and bubble are painted into the chart
// area's image. Goal: under 2 ms together.
#include "app/core/json/json_text.h"
#include "app/features/activities/content/chart/data_plot_painter.h"
#include "app_setup.h"
#include "platform/app/assets.h"
#include "platform/ui/fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::biokit;

const char* kContent = R"({"title":"T","chart":{"type":"line",
  "x":{"label":"Хугацаа","unit":"мин","min":0,"max":6,"step":1},
  "y":{"label":"Хий","unit":"мл","min":0,"max":12,"step":2},
  "series":[{"label":"Нунтаг","points":[[0,0],[1,4],[2,6],[3,8],[4,10],[5,10]]},
            {"label":"Хэсэг","points":[[0,0],[2,2],[4,4],[6,6]]}]},
  "question":{"prompt":"?","type":"pickX","answer":2}})";

void BM_DataPlotDragMove(benchmark::State& state)
{
    auto parsed = DataPlotDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kContent)));
    if (!parsed) {
        state.SkipWithError("the content does not validate");
        return;
    }
    auto def = std::make_shared<const DataPlotDef>(std::move(*parsed));
    DataPlotBoard board(def.get());
    const auto cells = def->cells();
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        const QPointF t = def->target(cells[i]);
        board.place(cells[i], t.x(), t.y());
    }
    // The chart area of the plot step's card at 1280×720.
    const QSize size(820, 520);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const ChartStyle style{.wide = true};
    double y = 0;
    for (auto _ : state) {
        y = y > 11 ? 0 : y + 0.37;
        board.place(cells.back(), 6, y);
        auto chart = std::make_shared<const GraphChart>(board.chart());
        const PlotChartPainter back(chart, style, std::nullopt, std::nullopt);
        const DataPlotPainter front(def, board.placed(), chart,
                                    {.active = cells.back(), .lastMoved = cells.back(),
                                     .dragging = true},
                                    style);
        image.fill(Qt::white);
        QPainter p(&image);
        back.paint(p, size);
        front.paint(p, size);
    }
}
BENCHMARK(BM_DataPlotDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::paintAsTheApp();
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
