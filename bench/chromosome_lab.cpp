// The chromosome lab screen at 1280×720 as the app paints it (its own stage views repainting on
// the morph clock): a frame of the compare mode's morph at 2n = 8, where each frame lays out the
// mitosis and the meiosis scene before and after the step, blends each pair and paints both
// halves; nothing else is laid out.
#include "app/features/simulators/sims/chromosome_lab/view/cl_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void BM_ClCompareMorphFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    auto* screen = new BioChromosomeLabSimulator(Simulator{}, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    ClController& c = screen->controller();
    c.setMode(ClMode::compare);
    c.setN(4);
    c.next();
    // From metaphase to the two daughters and the four gametes, restarted before it settles.
    const auto restart = [&] {
        c.prev();
        c.next();
        time.advanceMs(60);
    };
    restart();
    view.paintChanged();
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    int morphs = 0;
    for (auto _ : state) {
        if (!c.morphing()) {
            // Stepping back and on is a learner's press, which lays the screen out for the new
            // step: its answer is not a frame of the morph (untimed, as the labs' taps are).
            state.PauseTiming();
            restart();
            view.paintChanged();
            ++morphs;
            state.ResumeTiming();
        }
        // One frame of a 60 Hz pulse: each timed frame is a painted step of the morph.
        frames.time([&] {
            time.advanceMs(17);
            view.paintChanged();
        });
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
    state.counters["restarts"] = morphs;
}
BENCHMARK(BM_ClCompareMorphFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
