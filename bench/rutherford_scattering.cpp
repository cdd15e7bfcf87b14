// Frames of the alpha scattering screen in the app's 1280×720 window, as a learner runs it: 100
// protons, energy 0, trails on, about 35 alphas in flight. Each frame moves the fake clock on by
// one 60 Hz frame, so the screen's ticker steps the model and hands the stage its new painter,
// and the window paints what changed. Reports the most sub-steps one alpha took in a frame.
#include "app/features/simulators/sims/rutherford/view/rutherford_screen.h"
#include "app_setup.h"
#include "app_window.h"
#include "frame_times.h"
#include "platform/app/random.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void BM_RutherfordFrame(benchmark::State& state)
{
    bench::AppWindow window;
    const auto frame = [&] { return window.frame(); };
    platform::app::SeededRandom random(7);
    Simulator record;
    record.title = QStringLiteral("Резерфордын туршилт");
    record.kind = QStringLiteral("rutherford_scattering");
    auto* screen = new ras::RutherfordScatteringSimulator(record, random);
    window.screens->setStack({screen}, platform::ui::ScreenHost::Transition::None);
    screen->setProtons(100);
    screen->setEnergy(0);
    // Until the stream is full: alphas leave at the top as fast as they come.
    for (int i = 0; i < 600; ++i)
        frame();
    int most = 0;
    size_t flying = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        bool shown = false;
        frames.time([&] { shown = frame(); });
        if (!shown) {
            state.SkipWithError("a frame was not painted");
            return;
        }
        most = std::max(most, screen->sim().mostSubStepsLastFrame());
        flying += screen->sim().alphas().size();
    }
    frames.report(state);
    state.counters["alphas"] = double(flying) / double(state.iterations());
    state.counters["most sub-steps"] = most;
}
BENCHMARK(BM_RutherfordFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
