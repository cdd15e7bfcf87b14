// The cross-breeding lab screen at 1280×720 as the app paints it: a "+1" tap in the cross mode
// with a full field of 60 offspring glyphs (the results card's texts, bars and field given their
// new values in place, the shifted field drawn again from the kit's cached glyph images), a frame
// of the newest glyph's 260 ms grow-in (only the field repaints), and a "+1" tap in the test mode
// with a pasture of 40.
#include "app/features/simulators/sims/genetic_cross/view/gc_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/animation_controller.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

struct Lab {
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    BioGeneticCrossSimulator* screen = new BioGeneticCrossSimulator(Simulator{}, [](LabSound) {});
    std::optional<bench::AppView> view;

    Lab()
    {
        scene.addItem(screen);
        screen->setGeometry(QRectF(0, 0, 1280, 720));
        view.emplace(scene, QSize(1280, 720));
    }
    GcController& c() { return screen->controller(); }
    // Lets the grow-in end, so a tap's frame is the tap alone.
    void settle()
    {
        time.advanceMs(kGcGrowMs + 20);
        view->paintChanged();
    }
};

void BM_GcAddOneFrame(benchmark::State& state)
{
    Lab lab;
    lab.c().add(100);
    lab.settle();
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            lab.c().add(1);
            lab.view->paintChanged();
        });
        state.PauseTiming();
        lab.settle();
        state.ResumeTiming();
    }
    frames.report(state);
}
BENCHMARK(BM_GcAddOneFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_GcGrowInFrame(benchmark::State& state)
{
    Lab lab;
    lab.c().add(100);
    lab.settle();
    lab.c().add(1);
    lab.view->paintChanged();
    bench::FrameTimes frames;
    int restarts = 0;
    for (auto _ : state) {
        if (!lab.screen->growClock().isAnimating()) {
            state.PauseTiming();
            lab.c().add(1);
            lab.view->paintChanged();
            ++restarts;
            state.ResumeTiming();
        }
        frames.time([&] {
            lab.time.advanceMs(16);
            lab.view->paintChanged();
        });
    }
    frames.report(state);
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_GcGrowInFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_GcPastureAddFrame(benchmark::State& state)
{
    Lab lab;
    lab.c().setMode(GcMode::test);
    lab.c().add(10);
    lab.c().add(10);
    lab.c().add(10);
    lab.c().add(10);
    lab.settle();
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (lab.c().test().total() >= kGcTestMax - 1) {
            state.PauseTiming();
            lab.c().clear();
            lab.c().add(10);
            lab.c().add(10);
            lab.c().add(10);
            lab.c().add(10);
            lab.settle();
            state.ResumeTiming();
        }
        frames.time([&] {
            lab.c().add(1);
            lab.view->paintChanged();
        });
    }
    frames.report(state);
}
BENCHMARK(BM_GcPastureAddFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
