// The infection outbreak screen at 1280×720 as the app paints it, on its own frame loop: a
// neighbourhood outbreak at R₀ 10 with nobody vaccinated through its busiest days (96 figures and
// up to about seventy contact lines, a new day every 25 frames), and the five runs of "repeat",
// whose results, day, chart and map are renewed in place (how many pixels a repeat repaints is
// reported with it).
#include "app/features/simulators/sims/infection_spread/view/inf_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::infection;

InfConfig peakHerd()
{
    InfConfig herd = InfConfig::herdDefault();
    herd.r0 = 10;
    herd.vaccinePct = 0;
    return herd;
}

void BM_InfPeakFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioInfectionSimulator> lab(
        [] { return new BioInfectionSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    InfController& c = lab.screen->controller();
    c.setMode(InfMode::herd);
    c.setConfig(peakHerd());
    c.action();
    lab.paint();
    // Into the rise: four days of frames before the timed ones, which span the peak.
    while (c.lab().outbreak().day() < 4)
        lab.frame();
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (!c.running()) {
            s.PauseTiming();
            c.action();
            lab.paint();
            while (c.lab().outbreak().day() < 4)
                lab.frame();
            s.ResumeTiming();
        }
    });
    state.counters["day"] = c.lab().outbreak().day();
}
BENCHMARK(BM_InfPeakFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_InfRepeat(benchmark::State& state)
{
    bench::LabScreenBench<BioInfectionSimulator> lab(
        [] { return new BioInfectionSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    InfController& c = lab.screen->controller();
    c.setMode(InfMode::herd);
    c.setConfig(peakHerd());
    lab.paint();
    lab.view->resetCounts();
    const int builds = lab.screen->buildCount();
    bench::FrameTimes times;
    for (auto _ : state)
        times.time([&] {
            c.repeat();
            lab.paint();
        });
    times.report(state);
    state.counters["runs"] = c.lab().runCount();
    state.counters["painted_px"] = double(lab.view->pixels()) / double(state.iterations());
    state.counters["builds"] = double(lab.screen->buildCount() - builds);
}
BENCHMARK(BM_InfRepeat)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
