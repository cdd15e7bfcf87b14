// The grazing screen in a 1280×720 window as the window paints it, on the screen's own ticker:
// the one-year run through a zud winter with 120 animals (twelve icons), each 60 Hz frame the
// steppe handed a new value as the snow falls (30 tufts, the herd, 40 flakes, the landscape tiles
// at their opacity) and the season's texts renewed in place. When the winter ends the year is
// started again and brought back to the first snow, untimed, so every timed frame is a winter frame.
#include "app/features/simulators/sims/grazing/view/gr_screen.h"
#include "app/features/simulators/sims/grazing/view/gr_steppe_painter.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace zirvel::grazing;

void BM_GrWinterFrame(benchmark::State& state)
{
    using namespace zirvel;
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    Simulator record;
    record.slug = QStringLiteral("bio-belcheer-zud");
    auto* screen = new BioGrazingSimulator(record, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    GrController& c = screen->controller();
    constexpr std::chrono::microseconds frame{16667};
    // Each restart plays the winter as the app's next year does: a new herd, so none of the last
    // winter's kept pictures is of use and the first snow draws both again.
    const double step = std::chrono::duration<double>(frame).count() / kGrSeasonSeconds;
    const auto toWinter = [&] {
        grazing::grForgetSnowPictures();
        while (c.onePlaying()) {
            time->advance(frame);
            view.paintChanged();
        }
        if (c.oneDone())
            c.againOne();
        // A herd whose zud losses take icons away (29 of 200: 18 icons of 20), so the winter
        // shows a second snowed-under picture.
        c.setOneHerd(200);
        c.setPrediction(GrPrediction::thin);
        c.pressOne();
        // Into the still autumn, past its first frame: the late autumn, where the winter's
        // pictures are drawn ahead, and the first snow are timed frames.
        while (!c.onePhase() || *c.onePhase() < 1.1) {
            time->advance(frame);
            view.paintChanged();
        }
    };
    toWinter();
    bench::FrameTimes frames;
    int builds = 0;
    int restarts = 0;
    for (auto _ : state) {
        // The next frame would reach the spring: the year starts again first.
        if (!c.onePhase() || *c.onePhase() + step >= 3) {
            state.PauseTiming();
            toWinter();
            ++restarts;
            state.ResumeTiming();
        }
        const int before = screen->buildCount();
        frames.time([&] {
            time->advance(frame);
            view.paintChanged();
        });
        builds += screen->buildCount() - before;
    }
    frames.report(state);
    state.counters["restarts"] = double(restarts);
    state.counters["builds"] = double(builds);
}
BENCHMARK(BM_GrWinterFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
