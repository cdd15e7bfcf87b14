// The exercise lab at 1280×720 as the app's window paints it.
// - An exercise frame: an untrained 3-minute jog past its fifth minute (the runner stands and
//   recovers) on the screen's own frame step of 0.1 s (the longest step a frame takes), so each
//   frame takes three run steps; the runner, the energy-now bar, the six value tiles and the run
//   chart (about 320 samples) are renewed where they stand and the window paints what they
//   changed. Every 20 frames the run is put back to its 300th second (untimed), so every timed
//   frame draws a chart of 300 to 360 samples.
// - A running frame: the same in a 6-minute jog, whose runner is still running past its fifth
//   minute; the runner's poses are drawn once before the timed frames (below).
// - The pulse lab's 4-minute run: the 240 simulated seconds the lab computes at once when the
//   pulse stage's countdown ends.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/exercise/model/ex_lab.h"
#include "app/features/simulators/sims/exercise/view/ex_screen.h"
#include "app_setup.h"
#include "frame_times.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace zirvel;
using namespace zirvel::exercise;

// Starts a fresh jog of the duration at `durIndex` and plays it to its 300th second without
// painting.
void jogTo300(ExController& c, int durIndex)
{
    if (c.playing())
        c.action();
    c.setActivity(ExActivity::walk);
    c.setActivity(ExActivity::jog);
    c.setDurIndex(durIndex);
    c.action();
    while (c.run().time < 300)
        c.frame(0.1);
}

// `running`: the runner is still running at the 300th second of the jog at `durIndex`.
void exerciseFrames(benchmark::State& state, int durIndex, bool running)
{
    bench::LabScreenBench<BioExerciseSimulator> lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-dasgal");
        return new BioExerciseSimulator(record, [](LabSound) {}, false);
    });
    BioExerciseSimulator* screen = lab.screen;
    ExController& c = screen->controller();
    lab.show();
    jogTo300(c, durIndex);
    lab.paint();
    if (running) {
        // The runner's poses are kept images, drawn the first time each shows: in the app that
        // is the first stride at the display's rate. One second painted at 60 frames draws them
        // all before the timed frames, whose 0.1 s step would meet them one by one.
        for (int i = 0; i < 60; ++i) {
            c.frame(1.0 / 60);
            lab.paint();
        }
        jogTo300(c, durIndex);
        lab.paint();
    }
    const int builds = screen->buildCount();
    bench::FrameTimes frames;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 20 == 0) {
            state.PauseTiming();
            jogTo300(c, durIndex);
            lab.paint();
            state.ResumeTiming();
        }
        const double before = c.run().time;
        frames.time([&] {
            c.frame(0.1);
            lab.paint();
        });
        if (c.run().time - before != 3) {
            state.SkipWithError("a frame did not take three run steps");
            break;
        }
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
    state.counters["samples"] = double(c.run().samples.size());
}
void BM_ExExerciseFrame(benchmark::State& state)
{
    exerciseFrames(state, 1, false);
}
BENCHMARK(BM_ExExerciseFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_ExRunningFrame(benchmark::State& state)
{
    exerciseFrames(state, 2, true);
}
BENCHMARK(BM_ExRunningFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_ExPulseDoRun(benchmark::State& state)
{
    bench::FrameTimes frames;
    for (auto _ : state) {
        state.PauseTiming();
        ExPulseLab lab(ExPerson::untrained);
        lab.autoCount();
        state.ResumeTiming();
        frames.time([&] { lab.doRun(); });
        benchmark::DoNotOptimize(lab.minute);
        if (!lab.ran) {
            state.SkipWithError("the lab did not run");
            break;
        }
    }
    frames.report(state);
}
BENCHMARK(BM_ExPulseDoRun)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
