// The carbon-cycle screen at 1280×720 as the app paints it.
// - A cycle frame: the atom hops along a flow (0.7 s); each 60 Hz frame gives the landscape's
//   painter the new atom point, and the picture view repaints the cached landscape, the eleven
//   measured arrows and the atom. A finished hop is sent back along the other flow, untimed.
// - A balance frame: a frame of the hundred-year run at its largest step (0.1 s, two box years):
//   the box steps, the chart adds its newest segment, the change bars, numbers and explanation
//   are renewed where they stand, and the window paints what they changed; the frame that ends
//   the run renews the bottom bar. The run starts again, untimed, when it ends.
#include "app/features/simulators/sims/carbon_cycle/view/cc_screen.h"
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

void BM_CcCycleAtomFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    auto* screen = new BioCarbonSimulator(Simulator{}, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    view.paintChanged();
    CcController& c = screen->controller();
    const auto hop = [&] {
        c.moveAtom(c.atom().store() == CcStore::air ? CcFlow::photosynthesis : CcFlow::plantResp);
        view.paintChanged();
    };
    hop();
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    for (auto _ : state) {
        frames.time([&] {
            time->advance(std::chrono::microseconds(16667));
            view.paintChanged();
        });
        if (c.moveT() >= 1) {
            state.PauseTiming();
            time->advance(std::chrono::microseconds(16667));
            hop();
            state.ResumeTiming();
        }
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
}
BENCHMARK(BM_CcCycleAtomFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_CcBalanceRunFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    Simulator record;
    record.slug = QStringLiteral("bio-nuurstorogch-tentsver");
    auto* screen = new BioCarbonSimulator(record, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    CcController& c = screen->controller();
    c.setBurn(10);
    c.action();
    view.paintChanged();
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            c.frame(0.1);
            view.paintChanged();
        });
        if (c.finished()) {
            state.PauseTiming();
            c.action();
            view.paintChanged();
            state.ResumeTiming();
        }
    }
    frames.report(state);
}
BENCHMARK(BM_CcBalanceRunFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
