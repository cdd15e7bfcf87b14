// The food-test screen at 1280×720 as the app paints it: one frame of the water bath while a
// Benedict's tube of glucose and an iodine tube of bread heat in it. The frame pulse steps the
// bath by a sixtieth of a bath minute, the bath's drawing (beaker, two tubes, thermometer,
// steam) and its clock are renewed and the window repaints what changed. When the tubes reach
// five minutes they are washed and put back into the bath, untimed.
#include "app/features/simulators/sims/food_tests/view/ft_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void fillBath(FtController& c)
{
    c.washAll();
    c.selectFood(FtFood::glucose);
    c.selectTest(FtTest::benedict);
    for (FtAction a : {FtAction::addSample, FtAction::addBenedict, FtAction::heat})
        c.act(a);
    c.selectFood(FtFood::bread);
    c.prepare();
    c.selectTest(FtTest::iodine);
    for (FtAction a : {FtAction::addSample, FtAction::addIodine, FtAction::heat})
        c.act(a);
    c.selectTest(FtTest::benedict);
}

void BM_FtHeatingFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    auto* screen = new BioFoodTestsSimulator(Simulator{}, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    FtController& c = screen->controller();
    fillBath(c);
    view.paintChanged();
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    for (auto _ : state) {
        frames.time([&] {
            time.advanceMs(17);
            view.paintChanged();
        });
        if (!c.ticking()) {
            state.PauseTiming();
            fillBath(c);
            view.paintChanged();
            state.ResumeTiming();
        }
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
}
BENCHMARK(BM_FtHeatingFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
