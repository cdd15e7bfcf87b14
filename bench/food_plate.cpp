// The food-plate screen at 1280×720 as the app paints it: one tap that adds a food to the
// current meal. The coverage is recomputed, the screen rebuilt (meal boxes, shelf of eighteen
// drawn foods, eleven bars) and the window painted. Between taps, untimed, the day is cleared
// again once a meal is full, and the next meal is taken.
#include "app/features/simulators/sims/food_plate/view/fp_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void BM_FpAddFoodTap(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    auto* screen = new BioFoodPlateSimulator(Simulator{}, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    view.paintChanged();
    FpController& c = screen->controller();
    const FpFood foods[] = {FpFood::milk, FpFood::brownBread, FpFood::liver, FpFood::fish, FpFood::cabbage,
                            FpFood::water, FpFood::egg, FpFood::seaBuckthorn, FpFood::rice};
    bench::FrameTimes frames;
    int tap = 0;
    for (auto _ : state) {
        const FpFood food = foods[tap % 9];
        frames.time([&] {
            c.tapFood(food);
            view.paintChanged();
        });
        ++tap;
        if (tap % 3 == 0) {
            state.PauseTiming();
            if (tap % 9 == 0)
                c.clearDay();
            c.setMeal(FpMeal((tap / 3) % 3));
            view.paintChanged();
            state.ResumeTiming();
        }
    }
    frames.report(state);
}
BENCHMARK(BM_FpAddFoodTap)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
