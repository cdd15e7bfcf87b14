// The reaction-time screen at 1280×720 as the app paints it, on its own frame loop: in the fair
// test's distracted condition the ruler falling, each 60 Hz frame moving the ruler on the stage and
// the distractor's dots and renewing the sum chip in place; and the signal path view playing the
// reaction route, each frame moving the impulse along its way.
#include "app/features/simulators/sims/reaction_time/model/rt_cards.h"
#include "app/features/simulators/sims/reaction_time/view/rt_path_view.h"
#include "app/features/simulators/sims/reaction_time/view/rt_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"
#include "platform/app/random.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace {

using namespace zirvel;
using namespace zirvel::reaction_time;

// Frames of a fall timed before the ruler is let go again: 40 of the 45 before a miss, so that no
// timed frame shows the miss.
constexpr int kFallFrames = 40;

// The screen with every wait 1 s and the frame that shows the released ruler stamped by hand,
// after it was painted.
struct RtBench {
    platform::app::ScriptedRandom random{{0.0}};
    std::vector<std::function<void()>> drawn;
    bench::LabScreenBench<BioReactionTimeSimulator> lab{[this] {
        RtEnv env;
        env.random = &random;
        env.afterFrameDrawn = [this](std::function<void()> f) { drawn.push_back(std::move(f)); };
        env.sounds = [](LabSound) {};
        env.soundOk = [] { return false; };
        return new BioReactionTimeSimulator(Simulator{}, env);
    }};
    RtController& c() { return lab.screen->controller(); }
    void stamp()
    {
        auto pending = std::move(drawn);
        drawn.clear();
        for (auto& f : pending)
            f();
    }
    // A try started and its wait run out on the frame loop, up to the first falling frame drawn.
    void toTheDrop()
    {
        c().start();
        lab.paint();
        while (c().phase() == RtPhase::waiting)
            lab.frame();
        stamp();
        lab.frame();
    }
};

void BM_RtRulerFallFrame(benchmark::State& state)
{
    RtBench b;
    b.lab.show();
    RtController& c = b.c();
    // The fair test of the distractor: its first condition caught five times, untimed, so that
    // the distractor's dots wander and its sum runs on the stage during every fall.
    c.setMode(kRtFairMode);
    c.pickFactor(RtFactor::distraction);
    for (int row = 0; row < kRtVarRows; ++row)
        c.setRole(row, rtVariables(RtFactor::distraction)[std::size_t(row)].role);
    c.checkVars();
    c.startFair();
    for (int i = 0; i < kRtTriesPerSet; ++i) {
        b.toTheDrop();
        b.lab.time.advanceMs(200);
        c.press();
    }
    b.toTheDrop();
    int fell = 1;
    int untimedBuilds = 0;
    b.lab.timeFrames(state, [&](benchmark::State& s) {
        if (++fell < kFallFrames)
            return;
        s.PauseTiming();
        const int before = b.lab.screen->buildCount();
        b.toTheDrop();
        untimedBuilds += b.lab.screen->buildCount() - before;
        fell = 1;
        s.ResumeTiming();
    });
    // The layouts of a new try (its wait and its drop) are not the frames timed.
    state.counters["builds"] = state.counters["builds"] - untimedBuilds;
    state.counters["distractor"] = c.distractOn() ? 1 : 0;
}
BENCHMARK(BM_RtRulerFallFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_RtPathTravelFrame(benchmark::State& state)
{
    RtBench b;
    b.lab.show();
    RtController& c = b.c();
    c.openPath();
    b.lab.paint();
    // The view in the place of the screen's body: the screen's own where it shows one, else laid
    // over the body the screen would give it.
    const auto shown = [&b](const char* key) -> QGraphicsWidget* {
        for (QGraphicsItem* item : b.lab.scene.items())
            if (auto* w = dynamic_cast<QGraphicsWidget*>(item); w && w->isVisible() && w->objectName() == QLatin1String(key))
                return w;
        return nullptr;
    };
    if (!shown("rt-path-view")) {
        QGraphicsWidget* body = shown("rt-main");
        if (!body) {
            state.SkipWithError("no body to show the path view in");
            return;
        }
        auto* view = new RtPathView(c, BioLabScreen::TextSizes{.compact = 12, .atLeast = true, .leastCompact = 12},
                                    false, body->parentItem());
        view->setGeometry(body->geometry());
        body->hide();
    }
    b.lab.paint();
    b.lab.timeFrames(state, [&](benchmark::State& s) {
        if (c.pathAnimating())
            return;
        s.PauseTiming();
        c.replayPath();
        b.lab.paint();
        s.ResumeTiming();
    });
}
BENCHMARK(BM_RtPathTravelFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
