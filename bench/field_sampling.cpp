// The field-sampling pictures in a 1280×720 window as a stage view paints them, each frame a new painter
// value as the screen hands one over: the field with about 17 000 plants (recorded once into the
// kit's picture cache, outside the timed frames) replayed under a growing list of quadrats; the
// close-up of a 1 m quadrat, which tests every tussock of the field against the quadrat on each
// paint, with a bush ticked or unticked each frame; and the beetles' plot with 400 beetles
// walking through the mixing animation.
#include "app/features/simulators/sims/field_sampling/view/fs_painters.h"
#include "app/features/simulators/sims/field_sampling/view/fs_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"
#include "frame_times.h"
#include "lab_screen_bench.h"
#include "scene_frames.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using namespace zirvel::fieldsampling;

void BM_FsFieldFrame(benchmark::State& state)
{
    bench::StageScene stage;
    FsQuadratSim sim;
    std::vector<FsQuadrat> quadrats;
    for (int i = 0; i < 30; ++i)
        quadrats.push_back(sim.prepareRandom());
    bench::renderSceneFrames(state, stage.scene, 0xFFFFFFFF, [&](int i) {
        const std::vector<FsQuadrat> shown(quadrats.begin(), quadrats.begin() + (i % 30) + 1);
        stage.stage->setPainter(std::make_shared<FsFieldPainter>(sim.field(), shown,
                                                                 std::make_pair(i % 20, 3), true,
                                                                 false));
    });
    state.counters["plants"] =
        double(sim.field()->bushes().size() + sim.field()->tufts().size());
}
BENCHMARK(BM_FsFieldFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The close-up as the screen lays it out at 1280×720: a square of 600 px beside the panel.
void squareZoom(bench::StageScene& stage)
{
    stage.stage->setGeometry(QRectF(40, 60, 600, 600));
}

void BM_FsZoomFrame(benchmark::State& state)
{
    bench::StageScene stage;
    squareZoom(stage);
    FsQuadratSim sim;
    sim.setSize(FsQuadSize::large);
    // A quadrat inside a grass patch: the one of the first 40 corners holding the most tussocks.
    FsQuadrat best = sim.prepareChosen(10, 10);
    size_t most = 0;
    for (int i = 0; i < 40; ++i) {
        const FsQuadrat q = sim.prepareChosen(1 + (i * 7) % 19, 1 + (i * 11) % 19);
        const size_t n = FsZoomPainter(sim.field(), q, {}, false, {}).tussocksShown().size();
        if (n > most) {
            most = n;
            best = q;
        }
    }
    bench::renderSceneFrames(state, stage.scene, 0xFFFFFFFF, [&](int i) {
        std::set<int> counted;
        for (size_t k = 0; k < best.bushIdx.size(); ++k)
            if ((k + size_t(i)) % 2 == 0)
                counted.insert(best.bushIdx[k]);
        stage.stage->setPainter(std::make_shared<FsZoomPainter>(sim.field(), best, counted, false,
                                                                std::set<int>{}));
    });
    state.counters["tussocks"] = double(most);
    state.counters["bushes"] = double(best.bushIdx.size());
}
BENCHMARK(BM_FsZoomFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The close-up's first frame after the learner lays a quadrat: a new quadrat each frame, so its
// plants (every tussock of the field tested, the reaching ones and the bushes drawn from their
// kept figures) are recorded and rendered each time.
void BM_FsZoomNewQuadratFrame(benchmark::State& state)
{
    bench::StageScene stage;
    squareZoom(stage);
    FsQuadratSim sim;
    sim.setSize(FsQuadSize::large);
    bench::renderSceneFrames(state, stage.scene, 0xFFFFFFFF, [&](int i) {
        const FsQuadrat q = sim.prepareChosen(0.5 + (i * 7) % 19, 0.5 + (i * 13 + i / 19) % 19);
        stage.stage->setPainter(
            std::make_shared<FsZoomPainter>(sim.field(), q, std::set<int>{}, false, std::set<int>{}));
    });
}
BENCHMARK(BM_FsZoomNewQuadratFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_FsRecaptureFrame(benchmark::State& state)
{
    bench::StageScene stage;
    // The largest population among the first seeds, mixed for 48 hours: about 400 beetles with
    // the newcomers.
    int seed = 1;
    int largest = 0;
    for (int s = 1; s < 300; ++s) {
        const int n = FsRecaptureSim(s).trueN();
        if (n > largest) {
            largest = n;
            seed = s;
        }
    }
    auto run = std::make_shared<FsRecaptureSim>(seed);
    run->setHours(48);
    run->catch1();
    run->markAndRelease();
    run->finishMixing();
    std::shared_ptr<const FsRecaptureSim> shown = run;
    bench::renderSceneFrames(state, stage.scene, 0xFFFFFFFF, [&](int i) {
        const double progress = std::min(1.0, (i % 108) / 108.0);
        stage.stage->setPainter(std::make_shared<FsRecapturePainter>(shown, 48 * progress, progress,
                                                                     i / 60.0, false));
    });
    state.counters["beetles"] = double(run->beetles().size());
}
BENCHMARK(BM_FsRecaptureFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The whole screen in its recapture mode, as the window paints it: a population of about 400
// beetles mixing for 48 hours; each 60 Hz frame the ticker advances the animation, the beetles'
// plot is painted anew and the status and hint are renewed in place. When the 1.8 s animation
// ends, the round is caught, repeated and released again, untimed.
void BM_FsRecaptureScreenFrame(benchmark::State& state)
{
    using namespace zirvel;
    bench::LabScreenBench<BioFieldSamplingSimulator> lab(
        [] { return new BioFieldSamplingSimulator(Simulator{}, [](LabSound) {}); });
    lab.show();
    FsController& c = lab.screen->controller();
    c.setMode(FsMode::recapture);
    int largest = c.mr().trueN();
    for (int i = 0; i < 40 && largest < 390; ++i) {
        c.mrReset();
        largest = c.mr().trueN();
    }
    c.setHours(48);
    const auto release = [&] {
        c.main();
        c.main();
        c.main();
    };
    release();
    lab.frame();
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (!c.mixing()) {
            s.PauseTiming();
            c.main();  // second catch
            c.main();  // a new round
            release();
            lab.paint();
            s.ResumeTiming();
        }
    });
    state.counters["beetles"] = double(c.mr().beetles().size());
}
BENCHMARK(BM_FsRecaptureScreenFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
