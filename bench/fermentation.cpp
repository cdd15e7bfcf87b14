// The fermentation lab at 1280×720 as the app paints it, one 60 Hz frame of a running lab at a
// time: the frame loop steps the labs, the screen renews its pictures, value texts, time chip and
// slider in place (nothing laid out) and the view paints what changed. Three frames: the yeast
// lab's four flask rigs with their bubbles, the yeast lab's graph with four flasks repeated three
// times, and the dough lab's graph. A run that reaches its end starts again, untimed.
#include "app/features/simulators/sims/fermentation/view/fm_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::fm;

struct Lab {
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    BioFermentationSimulator* screen = nullptr;
    std::unique_ptr<bench::AppView> view;

    Lab()
    {
        screen = new BioFermentationSimulator(Simulator{}, [](LabSound) {});
        scene.addItem(screen);
        screen->setGeometry(QRectF(0, 0, 1280, 720));
        view = std::make_unique<bench::AppView>(scene, QSize(1280, 720));
        view->paintChanged();
    }
    FmController& c() { return screen->controller(); }
    // Starts the shown lab and lets its first frames (and their one-off layout) pass.
    void start()
    {
        c().action();
        for (int i = 0; i < 30; ++i)
            time.advanceMs(16);
        view->paintChanged();
    }
};

void runFrames(benchmark::State& state, Lab& lab)
{
    bench::FrameTimes frames;
    int builds = 0;  // layouts inside the timed frames
    int restarts = 0;
    for (auto _ : state) {
        if (lab.c().lab().finished()) {
            state.PauseTiming();
            lab.c().action();  // a new experiment
            lab.start();
            ++restarts;
            state.ResumeTiming();
        }
        const int before = lab.screen->buildCount();
        frames.time([&] {
            lab.time.advanceMs(16);
            lab.view->paintChanged();
        });
        builds += lab.screen->buildCount() - before;
    }
    frames.report(state);
    state.counters["builds"] = builds;
    state.counters["restarts"] = restarts;
}

void BM_FmYeastRigsFrame(benchmark::State& state)
{
    Lab lab;
    lab.start();
    runFrames(state, lab);
}
BENCHMARK(BM_FmYeastRigsFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_FmYeastGraphFrame(benchmark::State& state)
{
    Lab lab;
    lab.c().setRepeats(3);
    lab.c().setView(FmView::graph);
    lab.start();
    runFrames(state, lab);
}
BENCHMARK(BM_FmYeastGraphFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_FmDoughGraphFrame(benchmark::State& state)
{
    Lab lab;
    lab.c().setMode(FmMode::dough);
    lab.c().setView(FmView::graph);
    lab.start();
    runFrames(state, lab);
}
BENCHMARK(BM_FmDoughGraphFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
