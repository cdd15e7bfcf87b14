// The heart and circulation pictures at 1280×720 as the app's window paints them: a picture view
// of the stage's size (440×540, the stage of the lab's wide layout) over the paper, repainted
// whole each 60 Hz frame with the painter of the frame's model state.
// - A heart frame: the heart of heart mode moves 1/60 s; its picture (the two kept vessel
//   layers, the muscle, the cavities, valves, chordae, chevrons and names) is painted anew.
// - A loop frame: the drop, the 26 cells and the loop's small heart move 1/60 s; the kept
//   static loop (beds, vessels) is replayed under them.
// - A screen frame (heart or loop mode): the whole screen, as the app's window paints it.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_controller.h"
#include "app/features/simulators/sims/heart_circulation/view/hc_painters.h"
#include "app/features/simulators/sims/heart_circulation/view/hc_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "lab_screen_bench.h"
#include "platform/app/random.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using namespace zirvel;
using namespace zirvel::heartcirc;

const QRectF kStage(24, 96, 440, 540);

template <class Make>
void pictureFrames(benchmark::State& state, HcMode mode, Make make)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    L10n::current().setTable(QStringLiteral("mn"), {});
    platform::app::SeededRandom seeds(5);
    HcController c({}, &seeds, [](LabSound) {});
    c.setMode(mode);
    QGraphicsScene scene{0, 0, 1280, 720};
    auto* picture = new platform::ui::PainterView;
    picture->setGeometry(kStage);
    scene.addItem(picture);
    bench::AppView view(scene, QSize(1280, 720));
    picture->setPainter(make(c));
    view.paintChanged();
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            c.frame(1.0 / 60);
            picture->setPainter(make(c));
            view.paintChanged();
        });
    }
    frames.report(state);
}

void BM_HcHeartFrame(benchmark::State& state)
{
    pictureFrames(state, HcMode::heart, [](const HcController& c) {
        return std::make_shared<HcHeartPainter>(
            HcHeartPainter::of(c.heart(), false, std::nullopt, false, c.animTime()));
    });
}
BENCHMARK(BM_HcHeartFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_HcLoopFrame(benchmark::State& state)
{
    pictureFrames(state, HcMode::loop, [](const HcController& c) {
        auto painter = std::make_shared<HcLoopPainter>();
        painter->loop = c.loop();
        painter->snap = c.loopHeart().snap();
        painter->bpm = c.heart().bpm();
        painter->t = c.animTime();
        return painter;
    });
}
BENCHMARK(BM_HcLoopFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The whole screen at 1280×720 as the app paints it: the frame loop moves the shown mode's model
// 1/60 s, the stage's picture, the live bars and numbers are renewed where they stand and the
// window paints what they changed (the texts and buttons are renewed in place every 0.1 s).
void screenFrames(benchmark::State& state, HcMode mode)
{
    platform::app::SeededRandom seeds(5);
    bench::LabScreenBench<BioHeartCirculationSimulator> lab(
        [&] { return new BioHeartCirculationSimulator(Simulator{}, &seeds, [](LabSound) {}); });
    lab.screen->controller().setMode(mode);
    lab.show();
    lab.paint();
    lab.timeFrames(state);
}

void BM_HcScreenHeartFrame(benchmark::State& state)
{
    screenFrames(state, HcMode::heart);
}
BENCHMARK(BM_HcScreenHeartFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_HcScreenLoopFrame(benchmark::State& state)
{
    screenFrames(state, HcMode::loop);
}
BENCHMARK(BM_HcScreenLoopFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
