// The hormones lab's body in the target-organs mode at 1280×720 as the app paints it: thyroxine
// spreading to all eight organs, with its 40 dots, the pulsing glows, rings and badges of every
// reached organ, and the eight organ name tags laid over the picture. The release advances
// through the screen state's own frame; the picture is painted anew on every 60 Hz frame, the
// body alone in its wide layout's place (the whole screen's frame follows).
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/hormones/model/hm_controller.h"
#include "app/features/simulators/sims/hormones/model/hm_layout.h"
#include "app/features/simulators/sims/hormones/model/hm_texts.h"
#include "app/features/simulators/sims/hormones/view/hm_body_painter.h"
#include "app/features/simulators/sims/hormones/view/hm_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace zirvel;
using namespace zirvel::hormones;

constexpr std::chrono::microseconds kFrame{16667};

void BM_HmTargetsFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* body = new platform::ui::PainterView;
    const QSizeF area(360, 540);
    body->setGeometry(QRectF(QPointF(110, 96), area));
    scene.addItem(body);
    bench::AppView view(scene, QSize(1280, 720));
    HmController c({}, [](LabSound) {}, false);
    c.selectGland(HmGland::thyroid);
    c.releaseNow();
    // Every organ reached (the bones last, at about 2.39 s) while every dot is still in the blood.
    while (c.release()->t < 2.5)
        c.frame(1.0 / 60);
    for (const HmOrganTag& tag : hmOrganTags(&*c.release(), area, false)) {
        auto* chip = new BioChip(hmOrganName(tag.organ), true);
        chip->setParentItem(body);
        chip->setGeometry(tag.box);
    }
    const auto paint = [&] {
        body->setPainter(std::make_shared<HmBodyPainter>(HmMode::targets, c.gland(), c.release(),
                                                         std::nullopt, c.clock()));
        view.paintChanged();
    };
    paint();
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (c.release()->t > 3.0) {
            // Back to 2.5 s, so every frame shows the same crowd of dots and glows.
            state.PauseTiming();
            c.selectGland(HmGland::thyroid);
            c.releaseNow();
            while (c.release()->t < 2.5)
                c.frame(1.0 / 60);
            state.ResumeTiming();
        }
        frames.time([&] {
            time->advance(kFrame);
            c.frame(1.0 / 60);
            paint();
        });
    }
    frames.report(state);
}
BENCHMARK(BM_HmTargetsFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The whole hormones screen at 1280×720 in a shown view, with its controller driven frame by
// frame (the screen's own frame loop off).
struct ScreenBench {
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    BioHormonesSimulator* screen = nullptr;
    std::unique_ptr<bench::AppView> view;

    ScreenBench()
    {
        screen = new BioHormonesSimulator(Simulator{}, [](LabSound) {}, false);
        scene.addItem(screen);
        screen->setGeometry(QRectF(0, 0, 1280, 720));
        view = std::make_unique<bench::AppView>(scene, QSize(1280, 720));
    }
    HmController& c() { return screen->controller(); }

    // Times 60 Hz frames: each advances the clock and the controller a frame and repaints what
    // changed. Whenever `due` says so, `restart` sets the run up again untimed.
    void timeFrames(benchmark::State& state, const std::function<bool()>& due, const std::function<void()>& restart)
    {
        restart();
        view->paintChanged();
        bench::FrameTimes frames;
        int builds = 0;
        for (auto _ : state) {
            if (due()) {
                state.PauseTiming();
                restart();
                view->paintChanged();
                state.ResumeTiming();
            }
            const int before = screen->buildCount();
            frames.time([&] {
                time->advance(kFrame);
                c().frame(1.0 / 60);
                view->paintChanged();
            });
            builds += screen->buildCount() - before;
        }
        frames.report(state);
        // Layouts inside the timed frames (the restarts between them may lay the screen out).
        state.counters["builds"] = double(builds);
    }
};

// The whole hormones screen at 1280×720 as the app paints it while thyroxine spreads: each 60 Hz
// frame advances the release through the controller, the screen renews its body picture and hint
// in place (no layout once every organ is tagged) and the window repaints what changed.
void BM_HmScreenTargetsFrame(benchmark::State& state)
{
    ScreenBench b;
    HmController& c = b.c();
    b.timeFrames(
        state, [&] { return c.release()->t > 3.0; },
        [&] {
            c.selectGland(HmGland::thyroid);
            c.selectHormone(HmHormone::thyroxine);
            c.releaseNow();
            while (c.release()->t < 2.5)
                c.frame(1.0 / 60);
        });
}
BENCHMARK(BM_HmScreenTargetsFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The whole hormones screen at 1280×720 as the app paints it while the thyroid loop runs with
// little iodine: each 60 Hz frame steps the loop through the controller, the screen renews the
// arrows, the gauges' words and bars, the growing thyroid's box, the goitre chip and the graph
// in place (no layout while the run goes) and the window repaints what changed. Each run is
// taken a second in, so the goitre chip and the grown box show, and set up again before it ends.
void BM_HmScreenLoopFrame(benchmark::State& state)
{
    ScreenBench b;
    HmController& c = b.c();
    c.setMode(HmMode::loop);
    b.timeFrames(
        state, [&] { return c.loopRun()->steps >= 95; },
        [&] {
            c.resetLoop();
            c.setIodine(false);
            c.runLoop();
            for (int i = 0; i < 60; ++i)
                c.frame(1.0 / 60);
        });
}
BENCHMARK(BM_HmScreenLoopFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// A frame of the whole screen while a nerve-versus-hormone run plays: the body and the timeline
// repainted, the comparison's columns and the effects list renewed in place as the signals arrive.
// The run ends at 6 s of its clock; a new one starts outside the timing.
void BM_HmScreenSignalFrame(benchmark::State& state)
{
    ScreenBench b;
    HmController& c = b.c();
    c.setMode(HmMode::signal);
    c.setFirstGuess(HmFirst::nerve);
    b.timeFrames(
        state, [&] { return c.signalRun()->clock > 5.9; },
        [&] {
            c.send();
            c.frame(1.0 / 60);
        });
}
BENCHMARK(BM_HmScreenSignalFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
