// The population lab's stage at 1280×720 as the window paints it: the scene and the chart each in
// its painter view, on the predator run in its second half (200 to 370 points of voles and
// buzzards over the grass band, 40 vole and 12 buzzard figures at most), each 60 Hz frame
// stepping the model at its pace and giving both views their new painters.
#include "app/features/simulators/sims/population/model/pop_controller.h"
#include "app/features/simulators/sims/population/model/pop_scene.h"
#include "app/features/simulators/sims/population/view/pop_chart_content.h"
#include "app/features/simulators/sims/population/view/pop_scene_painter.h"
#include "app/core/l10n/l10n_string.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace zirvel;
using namespace zirvel::population;

struct Stage {
    platform::state::ServiceScope services;
    QGraphicsScene scene{0, 0, 1280, 720};
    std::unique_ptr<PopController> c;
    platform::ui::PainterView* sceneView = new platform::ui::PainterView();
    platform::ui::PainterView* chartView = new platform::ui::PainterView();
    QFont font;
    std::optional<bench::AppView> view;

    Stage()
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        c = std::make_unique<PopController>(QStringLiteral("mahchin"), [](LabSound) {}, false);
        font.setPixelSize(11);
        font.setWeight(QFont::ExtraBold);
        scene.addItem(sceneView);
        scene.addItem(chartView);
        sceneView->setGeometry(QRectF(20, 110, 330, 440));
        chartView->setGeometry(QRectF(356, 127, 494, 423));
        renew();
        view.emplace(scene, QSize(1280, 720));
    }
    void renew()
    {
        sceneView->setPainter(std::make_shared<PopScenePainter>(popSceneFor(*c)));
        chartView->setPainter(std::make_shared<PopChartPainter>(popChartFor(*c, font)));
    }
    void frame()
    {
        const int before = c->stepsTaken();
        c->frame(1.0 / 60);
        if (c->stepsTaken() != before)
            renew();
        view->paintChanged();
    }
};

void BM_PopPredatorFrame(benchmark::State& state)
{
    Stage stage;
    stage.c->action();
    while (stage.c->pred().now() < 20)
        stage.c->frame(0.1);
    stage.renew();
    stage.view->paintChanged();
    for (int i = 0; i < 30; ++i)
        stage.frame();
    bench::FrameTimes frames;
    for (auto _ : state)
        frames.time([&] { stage.frame(); });
    frames.report(state);
    state.counters["points"] = double(stage.c->pred().points().size());
}
BENCHMARK(BM_PopPredatorFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
