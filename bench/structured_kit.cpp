// One frame of a structured game at 1280×720 while its feedback banner animates: a chart with a
// pick and a diagram with marks, badges and a path on the stage, a planned chip tray under it.
// Each frame moves fake time on by 1/60 s; the banner changes state every 20 frames, so its
// cross-fade is always running. Text layouts and badge placements are kept between frames.
#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/diagram/diagram_canvas.h"
#include "app/features/activities/content/chart/graph_chart_painter.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/time/fake_time.h"
#include "platform/ui/fonts.h"
#include "platform/ui/layout/linear_box.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::biokit;

const char* kChart = R"({"x":{"label":"t","unit":"min"},"y":{"label":"n"},"markers":true,
  "series":[{"label":"a","points":[[0,0],[2,6],[4,11],[6,15],[8,18]]},
            {"label":"b","points":[[0,0],[2,2],[4,4],[6,5],[8,6]]}]})";
const char* kDiagram = R"({"regions":{
  "blade":{"label":"blade","poly":[[0.2,0.5],[0.5,0.12],[0.8,0.5],[0.5,0.86]]},
  "vein":{"label":"vein","ellipse":[0.5,0.49,0.04,0.3]},
  "stoma":{"label":"stoma","circle":[0.63,0.42,0.03]},
  "cell":{"label":"cell","circle":[0.35,0.45,0.02]},
  "stalk":{"label":"stalk","pin":[0.5,0.94]}}})";

void BM_StructuredKitFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    QGraphicsScene scene(0, 0, 1280, 720);
    auto* frame = new BioActivityFrame;
    const QStringList chips = {"alpha", "beta",  "gamma", "delta", "epsilon", "zeta",
                               "eta",   "theta", "iota",  "kappa", "lambda",  "mu"};
    FeedbackState feedback = FeedbackState::correct;
    const auto inputs = [&] {
        BioActivityFrame::Inputs in;
        in.title = QStringLiteral("Leaf");
        in.instruction = QStringLiteral("Read the chart and label the leaf");
        in.trayChips = chips;
        in.feedback = feedback;
        in.successLabel = QStringLiteral("Well done");
        in.stage = [](const BioLayout& l) {
            auto* row = new platform::ui::Row;
            row->setSpacing(16);
            auto* chart = new GraphChartView(
                *GraphChart::tryParse(*jsonf::parse(QString::fromUtf8(kChart))), {.wide = l.wide});
            chart->setPick(5.0, std::nullopt);
            row->addFlex(chart, 1);
            DiagramCanvas::Inputs d;
            d.marks = {{"blade", RegionMarkStyle::found}, {"stoma", RegionMarkStyle::selected}};
            d.badges = {{"vein", "1"}, {"stoma", "2"}, {"cell", "3"}, {"stalk", "4"}};
            d.path = {"blade", "cell", "stoma", "stoma"};
            d.wrongSteps = {2, 3};
            d.wide = l.wide;
            row->addFlex(new DiagramCanvas(
                             *Diagram::tryParse(*jsonf::parse(QString::fromUtf8(kDiagram))), d),
                         1);
            return row;
        };
        in.tray = [chips](const BioLayout& l) {
            BioChipTray::Inputs t;
            t.plan = *l.plan;
            t.chips = chips;
            return buildBioTray(new BioChipTray(std::move(t)));
        };
        return in;
    };
    frame->setInputs(inputs());
    scene.addItem(frame);
    frame->setGeometry(QRectF(0, 0, 1280, 720));
    QGraphicsView view(&scene);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    const auto draw = [&] {
        if (++n % 20 == 0) {
            feedback =
                feedback == FeedbackState::correct ? FeedbackState::wrong : FeedbackState::correct;
            frame->banner()->setState(feedback);
        }
        time.advanceMs(16);
        QCoreApplication::processEvents();
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(view.renderHints());
        view.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
    };
    draw();  // the first frame lays out, measures and places
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time(draw);
    frames.report(state);
}
BENCHMARK(BM_StructuredKitFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::paintAsTheApp();
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
