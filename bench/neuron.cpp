// The neuron lab at 1280×720 as the app's window paints it: the whole screen in its wide layout,
// its own frame loop on a 60 Hz clock, while a long +40 mV stimulus fires again and again. Each
// frame the lab advances, the membrane stage (bilayer, channels, pump, 28 ions) and the voltage
// chart (the present sweep and the faint last one, about 700 points each) are painted anew in
// the screen's own picture views, the chips and the hint are renewed where they stand, and the
// window paints what changed. A new press when a sweep has ended is untimed.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/neuron/view/ne_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace zirvel;
using namespace zirvel::neuron;

constexpr std::chrono::microseconds kFrame{16667};

void BM_NeStageChartFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    L10n::current().setTable(QStringLiteral("mn"), {});
    QGraphicsScene scene{0, 0, 1280, 720};
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* screen = new BioNeuronSimulator(Simulator{}, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    NeController& c = screen->controller();
    const auto press = [&] {
        c.setLong(true);
        c.setStrength(40);
        c.stimulate();
    };
    const auto frame = [&] {
        time->advance(kFrame);
        view.paintChanged();
    };
    // A full sweep first, so the faint copy holds its ~700 points.
    press();
    frame();
    while (c.lab().sweepRunning())
        frame();
    press();
    frame();
    const int builds = screen->buildCount();
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (!c.lab().sweepRunning()) {
            state.PauseTiming();
            press();
            frame();
            state.ResumeTiming();
        }
        frames.time(frame);
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
}
BENCHMARK(BM_NeStageChartFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
