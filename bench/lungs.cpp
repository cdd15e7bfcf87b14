// The lungs screen at 1280×720 as the app paints it, on its own frame loop: in the model mode the
// sheet gliding down and up again, each 60 Hz frame moving the sheet and the balloons, the jar
// picture, the volume bar and the pressure gauge painted anew and the pressure words renewed in
// place; in the spirometer mode the trace scrolling with its 40 seconds on view, the spirometer
// holding its full 120 seconds of samples.
#include "app/features/simulators/sims/lungs/view/ln_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace zirvel;
using namespace zirvel::lungs;

void BM_LnJarPullFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioLungsSimulator> lab([] { return new BioLungsSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    LnController& c = lab.screen->controller();
    c.action();
    lab.paint();
    // The sheet is sent to its other end whenever it has arrived, untimed, so that every timed
    // frame moves it.
    lab.timeFrames(state, [&](benchmark::State& s) {
        const LnJar& jar = c.jar();
        if (std::abs(jar.sheet - jar.sheetTarget) < 1e-6) {
            s.PauseTiming();
            c.action();
            lab.paint();
            s.ResumeTiming();
        }
    });
}
BENCHMARK(BM_LnJarPullFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_LnSpiroTraceFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioLungsSimulator> lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-uushgi-bagtaamj-spirometr");
        return new BioLungsSimulator(record, [](LabSound) {});
    });
    lab.show();
    LnController& c = lab.screen->controller();
    // 130 seconds of quiet breaths recorded first, untimed, a deepest breath among the last ones on
    // view: the 120 s store is full and drops its oldest sample as each new one comes.
    for (int i = 0; i < 130 * 60; ++i) {
        if (i == 110 * 60)
            c.deepBreath();
        c.frame(1.0 / 60);
    }
    if (c.spiro().samples().front().time < c.spiro().time - 120.5 || c.spiro().time < 125) {
        state.SkipWithError("the spirometer does not hold a full 120 s of samples");
        return;
    }
    lab.paint();
    lab.timeFrames(state, [](benchmark::State&) {});
}
BENCHMARK(BM_LnSpiroTraceFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
