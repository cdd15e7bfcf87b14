// The selection lab's costliest steps: one birds' generation of 60 moths (the hunt and the
// breeding with the newborns spread over the trunk, up to 40 placement tries each), and a frame of
// the screen at 1280×720 as the window paints it while a stage runs: the dish of 300 rods living
// its days, and the trunk of 60 moths during a hunt, both repainted on every tick.
#include "app/features/simulators/sims/selection/model/sl_models.h"
#include "app/features/simulators/sims/selection/view/sl_screen.h"
#include "app/features/simulators/sims/selection/view/sl_trunk_painter.h"
#include "app_setup.h"
#include "lab_screen_bench.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/painter_view.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace zirvel::selection;

namespace {

void BM_SlBirdGeneration(benchmark::State& state)
{
    SlMothPop::Options options;
    options.size = 60;
    options.start = SlMothStart::half;
    SlMothPop pop(3, options);
    pop.birds = 1;
    int seed = 3;
    for (auto _ : state) {
        if (pop.extinct() || pop.darkLost() || pop.lightLost()) {
            state.PauseTiming();
            pop.reset(++seed);
            state.ResumeTiming();
        }
        pop.autoGeneration();
        benchmark::DoNotOptimize(pop.moths.data());
    }
    state.counters["moths"] = double(pop.moths.size());
}
BENCHMARK(BM_SlBirdGeneration)->Iterations(bench::kFrames)->Repetitions(5)->Unit(benchmark::kMillisecond);

// A 60 Hz frame of the screen at 1280×720, its own ticker on the bench's clock, the window
// painting what changed. `sl-dish` and `sl-trunk` are the stage views the screen repaints on every
// frame; the bench checks that it found them and reports their sizes.
using SlBench = bench::LabScreenBench<zirvel::BioSelectionSimulator>;

platform::ui::PainterView* stageView(SlBench& lab, const char* key)
{
    auto* view = platform::ui::findByKey<platform::ui::PainterView>(&lab.scene, QLatin1String(key));
    if (!view)
        std::abort();
    return view;
}

// kind 0: the antibiotics mode, no drug and the few-resistant start, the dish run day by day
// (a day every 0.4 s, the dish full at 300 rods after its first days) and started again, untimed,
// once it is over; kind 1: the moth mode, 60 moths on sooty bark in the learner's hunt, a moth
// caught every 30 frames where it rests, the fade after the hunt, and a new hunt begun, untimed.
void BM_SlStageFrame(benchmark::State& state)
{
    const bool trunk = state.range(0) == 1;
    SlBench lab([trunk] {
        zirvel::Simulator record;
        record.slug = trunk ? QStringLiteral("selekts") : QStringLiteral("antibiotik");
        return new zirvel::BioSelectionSimulator(record, [](zirvel::LabSound) {});
    });
    lab.show();
    SlController& c = lab.screen->controller();
    platform::ui::PainterView* stage = nullptr;
    int frame = 0;
    auto restart = [&] {
        if (trunk) {
            c.huntAction();
        } else {
            c.resetDish();
            c.runDish();
        }
        lab.paint();
    };
    if (trunk) {
        c.setMode(SlMode::moth);
        c.setBark(SlBark::sooty);
        c.setLearnerHunts(true);
        c.setPopSize(60);
        lab.paint();
        stage = stageView(lab, "sl-trunk");
        restart();
    } else {
        c.setMode(SlMode::antibiotic);
        c.setCourse(SlCourse::none);
        c.setFew(true);
        lab.paint();
        stage = stageView(lab, "sl-dish");
        restart();
        // Into the full dish before the timed frames.
        while (c.dish().bacteria.size() < 300 && !c.dish().over())
            lab.frame();
    }
    int caught = 0;
    lab.timeFrames(state, [&](benchmark::State& s) {
        ++frame;
        if (trunk && c.hunting() && frame % 30 == 0) {
            const SlMothPop& pop = c.pop();
            const QSizeF size = stage->size();
            for (const SlMoth& m : pop.moths)
                if (!m.caught) {
                    // The tap is the next frame's input; the catch lays the screen out then.
                    const QPointF at(m.pos.x() * size.width(), m.pos.y() * size.height());
                    if (c.tapStage(at, size, slMothSpan(size, int(pop.moths.size()))) >= 0)
                        ++caught;
                    break;
                }
        }
        const bool over = trunk ? !c.hunting() && c.fade() <= 0 : c.dish().over();
        if (over) {
            s.PauseTiming();
            restart();
            s.ResumeTiming();
        }
    });
    state.counters["things"] = double(trunk ? c.pop().moths.size() : c.dish().bacteria.size());
    state.counters["caught"] = caught;
    state.counters["stage_w"] = stage->size().width();
    state.counters["stage_h"] = stage->size().height();
}
BENCHMARK(BM_SlStageFrame)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
