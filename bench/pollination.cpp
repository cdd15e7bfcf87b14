// The pollination lab's frames as its screen paints them at 1280×720: the meadow while the bee
// flies its route and while the wind carries its pollen cloud, and the flower section while the
// pollen tube grows down the style. A run or a step that has ended is started again, untimed.
#include "app/features/simulators/sims/pollination/view/po_screen.h"
#include "app_setup.h"
#include "frame_times.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel::pollination;

zirvel::BioPollinationSimulator* makeScreen(const char* slug)
{
    zirvel::Simulator record;
    record.slug = QString::fromLatin1(slug);
    return new zirvel::BioPollinationSimulator(record, [](zirvel::LabSound) {});
}

// A 60 Hz frame of the meadow during a run: the bee on its eased route between the ten flowers,
// or the wind's streaks and grains over a wind-form flower; the rings appear as the carrier
// reaches each flower, the hint renewed in place.
void meadowFrames(benchmark::State& state, PoAgent agent)
{
    bench::LabScreenBench<zirvel::BioPollinationSimulator> lab([] { return makeScreen("bio-toos-hurtelt"); });
    lab.show();
    PoController& c = lab.screen->controller();
    if (agent == PoAgent::wind) {
        c.setAgent(PoAgent::wind);
        for (PoTrait trait : kPoTraits)
            c.setTrait(trait, true);
    }
    c.release();
    lab.paint();
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (!c.running()) {
            s.PauseTiming();
            c.release();
            lab.paint();
            s.ResumeTiming();
        }
    });
}

void BM_PoMeadowBeeFrame(benchmark::State& state)
{
    meadowFrames(state, PoAgent::bee);
}
BENCHMARK(BM_PoMeadowBeeFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_PoMeadowWindFrame(benchmark::State& state)
{
    meadowFrames(state, PoAgent::wind);
}
BENCHMARK(BM_PoMeadowWindFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// A 60 Hz frame of the flower section while the tube grows (0.9 s a step) with double
// fertilisation on: the tube along the style with its nucleus and two sperm cells. When the tube
// has grown, the steps are reset and the tube grown again, untimed.
void BM_PoSectionTubeFrame(benchmark::State& state)
{
    bench::LabScreenBench<zirvel::BioPollinationSimulator> lab([] { return makeScreen("bio-toos-hurtelt-hooloi"); });
    lab.show();
    PoController& c = lab.screen->controller();
    c.toggleDouble();
    const auto growTube = [&] {
        c.resetFert();
        c.step(PoStep::land);
        c.step(PoStep::tube);
        lab.paint();
    };
    growTube();
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (c.stepT() >= 1) {
            s.PauseTiming();
            growTube();
            s.ResumeTiming();
        }
    });
}
BENCHMARK(BM_PoSectionTubeFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
