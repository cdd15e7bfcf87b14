// The steppe food-web screen at 1280×720 as the app paints it.
// - An idle frame: the run has ended at year 60 (600 snapshots), and each 60 Hz frame still
//   renews the web stage (arrows, faces, names and presence bars in one picture) and the
//   selected species' chart with its peak marks, and checks the task.
// - A running frame: the wolf removed and the years running at 1.5 a second; each frame the
//   model advances, the stage and chart are painted anew, and five times a second the panel's
//   figures are renewed in place. The run starts again, untimed, when it reaches year 60.
#include "app/features/simulators/sims/food_web/view/fw_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "lab_screen_bench.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace zirvel;
using foodweb::FwController;

void BM_FwWebIdleFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioFoodWebSimulator> lab([] { return new BioFoodWebSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    FwController& c = lab.screen->controller();
    c.select(QStringLiteral("wolf"));
    c.removeOrAdd();
    c.toggleRun();
    while (c.running()) {
        lab.time->advance(bench::kFrame);
        c.frame(0.1);
    }
    lab.paint();
    lab.timeFrames(state);
}
BENCHMARK(BM_FwWebIdleFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_FwWebRunFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioFoodWebSimulator> lab([] { return new BioFoodWebSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    FwController& c = lab.screen->controller();
    c.select(QStringLiteral("wolf"));
    c.removeOrAdd();
    c.toggleRun();
    lab.paint();
    lab.frame();
    const int refreshes = lab.screen->refreshCount();
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (!c.running()) {
            s.PauseTiming();
            c.toggleRun();
            lab.paint();
            s.ResumeTiming();
        }
    });
    state.counters["refreshes"] = double(lab.screen->refreshCount() - refreshes);
}
BENCHMARK(BM_FwWebRunFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
