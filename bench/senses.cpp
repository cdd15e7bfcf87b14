// The senses screen at 1280×720 as the app paints it, on its own frame loop: in the eye mode the
// muscle stepped by a quarter dioptre every frame, so the eye view (lens, fibres, rays, the gap to
// the retina) and the blurred tree on the retina are painted anew; in the pupil mode the pupils
// narrowing after the torch, the two eyes, the chart's point, the chips and the arc's lit row
// renewed in place each frame.
#include "app/features/simulators/sims/senses/view/sn_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;
using namespace zirvel::senses;

void BM_SnEyeBlurFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioSensesSimulator> lab([] { return new BioSensesSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    SnController& c = lab.screen->controller();
    // The tree at 25 cm: every muscle step from relaxed to fully contracted changes the blur.
    c.setDistanceIndex(4);
    lab.paint();
    double acc = 0;
    lab.timeFrames(state, [&](benchmark::State&) {
        acc = acc >= 10 ? 0 : acc + 0.25;
        c.setAcc(acc);
    });
}
BENCHMARK(BM_SnEyeBlurFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_SnPupilFrame(benchmark::State& state)
{
    bench::LabScreenBench<BioSensesSimulator> lab([] {
        Simulator record;
        record.slug = QStringLiteral("bio-huuhen-haraa");
        return new BioSensesSimulator(record, [](LabSound) {});
    });
    lab.show();
    SnController& c = lab.screen->controller();
    c.setRoom(0.2);
    for (int i = 0; i < 5 * 60; ++i)
        lab.frame();
    // The torch switched on or off whenever the pupils have settled, untimed, so that every timed
    // frame moves them.
    const auto moving = [&] {
        const SnPupil& p = c.lab().pupil;
        return std::abs(p.left - p.target()) > 0.005 || p.since < 0.85;
    };
    c.toggleTorch();
    lab.paint();
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (!moving()) {
            s.PauseTiming();
            c.toggleTorch();
            lab.paint();
            s.ResumeTiming();
        }
    });
}
BENCHMARK(BM_SnPupilFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
