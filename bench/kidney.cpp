// The kidney lab: its start-up work, both particle streams of its screen made and warmed up (the
// nephron stream with seed 7 and the urine-test stream with seed 8, 14 s each in tenths), so the
// nephron is full of particles when the screen first shows; and the screen at 1280×720 as the app
// paints it, on its own frame loop, while a followed particle runs through the nephron.
#include "app/features/simulators/sims/kidney/model/kd_nephron.h"
#include "app/features/simulators/sims/kidney/view/kd_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::kidney;

void BM_KdWarmStreams(benchmark::State& state)
{
    for (auto _ : state) {
        KdStream nephron(7);
        KdStream analysis(8);
        nephron.warmUp();
        analysis.warmUp();
        benchmark::DoNotOptimize(nephron.particles().data());
        benchmark::DoNotOptimize(analysis.particles().data());
    }
}
BENCHMARK(BM_KdWarmStreams)->Iterations(50)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Each 60 Hz frame moves the stream's particles and the followed one, draws the glyphs, the
// followed particle's rings and its dashed way ahead, and renews the hint; the part card is laid
// out again when the particle enters the next part. A particle that has finished is followed
// again, untimed, so every timed frame has one on its way.
void BM_KdNephronFollowFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioKidneySimulator> lab(
        [] { return new BioKidneySimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    KdController& c = lab.screen->controller();
    const auto follow = [&] {
        c.follow(KdKind::glucose);
        lab.paint();
    };
    follow();
    state.counters["glyphs"] = double(c.stream().particles().size());
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (!c.followed()) {
            s.PauseTiming();
            follow();
            s.ResumeTiming();
        }
    });
}
BENCHMARK(BM_KdNephronFollowFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
