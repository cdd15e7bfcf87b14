// The plant transport screen at 1280×720 as the app paints it, on its own frame loop. The
// potometer measuring in bright light with the fan (lamp, fan, vapour and wind streaks all
// moving), the results table full at eight rows, each 60 Hz frame stepping the run, renewing the
// clock and status in place and painting the stage and the bars anew.
#include "app/features/simulators/sims/plant_transport/view/pt_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"
#include "platform/app/random.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::plant;

void BM_PtPotometerFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioPlantTransportSimulator> lab(
        [] { return new BioPlantTransportSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    PtController& c = lab.screen->controller();
    c.setRandom(std::make_unique<platform::app::ScriptedRandom>(std::vector<double>{1.0, 0.0}));
    const PtCond conds[] = {PtCond::room(),
                            PtCond::room().withFan(true),
                            PtCond::room().withBag(true),
                            PtCond::room().withLight(PtLight::dark),
                            PtCond::room().withTemp(10),
                            PtCond::room().withTemp(15),
                            PtCond::room().withTemp(25),
                            PtCond::room().withLight(PtLight::bright).withFan(true)};
    // Eight rows, the room's with its three readings, each run carried through by hand.
    for (const PtCond& cond : conds) {
        c.setCond(cond);
        for (int n = 0; n < (cond.isRoom() ? 3 : 1); ++n) {
            if (c.bubble() > 150) {
                c.resetBubble();
                while (c.busy())
                    c.frame(1.0 / 60);
            }
            c.startRun();
            while (c.busy())
                c.frame(1.0 / 60);
        }
    }
    c.resetBubble();
    while (c.busy())
        c.frame(1.0 / 60);
    // Bright light with the fan, the shoot adjusted to it: the frames measure a run (10 s, longer
    // than the frames timed).
    c.startRun();
    lab.paint();
    for (int i = 0; i < 60; ++i)
        lab.frame();
    lab.timeFrames(state);
    state.counters["rows"] = double(c.table().rows().size());
}
BENCHMARK(BM_PtPotometerFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The stoma lab at 1280×720: the pore, shut in the dark, opening when the light comes on (about
// 1.7 s with its water arrows and drops and the ions gathering) and then standing open with its
// twenty ions; each frame steps the pore, renews the gauge and paints the stoma over its kept
// epidermis.
void BM_PtStomaFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioPlantTransportSimulator> lab(
        [] { return new BioPlantTransportSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    PtController& c = lab.screen->controller();
    c.setMode(PtMode::leaf);
    c.setLeafLab(PtLeafLab::stoma);
    c.setStoma(false, {});
    while (c.poreFlow() != 0)
        c.frame(1.0 / 60);
    lab.paint();
    for (int i = 0; i < 30; ++i)
        lab.frame();
    // The light comes on: the screen is laid out for the opening chain and painted once, then
    // the pore's frames are timed.
    c.setStoma(true, {});
    lab.paint();
    lab.timeFrames(state);
    state.counters["open"] = c.leafLabs().stomaOpen;
}
BENCHMARK(BM_PtStomaFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The ringed branch at 1280×720: the weeks waited one after another (1.2 s each) from a new
// branch, the bark swelling above the ring and the fruit growing as each week passes; each frame
// steps the week and paints the tree. A week that ends starts the next between frames (a new
// branch after the sixth), as a learner tapping the week button would.
void BM_PtRingFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioPlantTransportSimulator> lab(
        [] { return new BioPlantTransportSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    PtController& c = lab.screen->controller();
    c.setMode(PtMode::path);
    c.setPathLab(PtPathLab::ring);
    c.setRing(true);
    c.waitWeek();
    lab.paint();
    lab.timeFrames(state, [&](benchmark::State&) {
        if (c.ringWait())
            return;
        if (c.ring().weeks >= kPtRingWeeks)
            c.newBranch();
        c.waitWeek();
    });
    state.counters["weeks"] = c.ring().weeks;
}
BENCHMARK(BM_PtRingFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
