// The digestion screen at 1280×720 as the app paints it: tsuivan in the small intestine, half
// way through the stop's cross-fade, where the stage shows both what arrived (chains, drops) and
// what leaves (glucose, amino acids, glycerol, fatty acids, water) - about a hundred glyphs laid
// out in family bands every frame. Each frame is one 60 Hz pulse of the screen's frame loop (its
// step, the stage's new picture) and the window's repaint. Every 40 frames the stop is started
// again, untimed, so the frames stay inside the fade.
#include "app/features/simulators/sims/digestion/view/dg_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void BM_DgSmallIntestineFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    auto* screen = new BioDigestionSimulator(Simulator{}, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    DgController& c = screen->controller();
    const auto toSmallIntestine = [&] {
        c.selectMeal(DgMeal::tsuivan);
        for (int i = 0; i < 3; ++i)
            c.advance();
        time.advanceMs(850);  // into the fade
        view.paintChanged();
    };
    toSmallIntestine();
    bench::FrameTimes frames;
    int frame = 0;
    for (auto _ : state) {
        frames.time([&] {
            time.advanceMs(17);
            view.paintChanged();
        });
        if (++frame % 40 == 0) {
            state.PauseTiming();
            toSmallIntestine();
            state.ResumeTiming();
        }
    }
    frames.report(state);
}
BENCHMARK(BM_DgSmallIntestineFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
