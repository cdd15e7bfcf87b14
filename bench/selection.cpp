// The selection lab's costliest steps: one birds' generation of 60 moths (the hunt and the
// breeding with the newborns spread over the trunk, up to 40 placement tries each), and a frame of
// each running stage at 1280×720 as the window paints it: the dish of 300 rods living its days,
// and the trunk of 60 moths during a hunt, both repainted on the frame counter every tick.
#include "app/features/simulators/sims/selection/model/sl_models.h"
#include "app/features/simulators/sims/selection/view/sl_dish_painter.h"
#include "app/features/simulators/sims/selection/view/sl_stage_view.h"
#include "app/features/simulators/sims/selection/view/sl_trunk_painter.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <benchmark/benchmark.h>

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

// The running stage as the screen shows it: the lab's stage view, repainted on the frame counter,
// where the stage frame of a 1280×720 window stands. (Once the lab's screen is in, the rows
// below take the stage view from the screen instead.)
struct Stage {
    QGraphicsScene scene{0, 0, 1280, 720};
    platform::ui::RepaintNotifier frames;
    platform::ui::PainterView* view = nullptr;

    Stage(platform::ui::PainterPtr painter, const QString& key)
    {
        auto* page = new QGraphicsWidget;
        page->setGeometry(QRectF(0, 0, 1280, 720));
        scene.addItem(page);
        view = slStageView(std::move(painter), &frames, key);
        view->setParentItem(page);
        view->setGeometry(QRectF(292, 118, 700, 520));
    }
};

// kind 0: the dish without a drug, full at 300 rods, a day every 24 frames (0.4 s at 60 Hz);
// kind 1: the trunk of 60 moths in a hunt, a catch every 30 frames, the hunt cancelled and begun
// again once the catch cap is met.
void BM_SlStageFrame(benchmark::State& state)
{
    const bool trunk = state.range(0) == 1;
    SlDish dish;
    dish.course = SlCourse::none;
    dish.few = true;
    dish.reset(5);
    SlMothPop pop(4, {SlBark::sooty, 60, SlMothStart::half});
    Stage stage(trunk ? platform::ui::PainterPtr(std::make_shared<SlTrunkPainter>(pop, pop.bark, 0.0))
                      : platform::ui::PainterPtr(std::make_shared<SlDishPainter>(dish)),
                trunk ? QStringLiteral("sl-stage") : QStringLiteral("sl-dish"));
    bench::AppView view(stage.scene, QSize(1280, 720));
    view.paintChanged();
    int frame = 0, next = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            ++frame;
            if (!trunk && frame % 24 == 0) {
                if (dish.over())
                    dish.reset(dish.seed + 1);
                dish.stepDay();
            }
            if (trunk && frame % 30 == 0) {
                while (next < int(pop.moths.size()) && pop.moths[size_t(next)].caught)
                    ++next;
                if (pop.capReached() || next >= int(pop.moths.size())) {
                    pop.cancelHunt();
                    next = 0;
                }
                pop.tryCatch(next);
            }
            stage.frames.notify();
            view.paintChanged();
        });
    }
    times.report(state);
    state.counters["things"] = double(trunk ? pop.moths.size() : dish.bacteria.size());
}
BENCHMARK(BM_SlStageFrame)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
