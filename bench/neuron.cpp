// The neuron lab's two moving pictures at 1280×720 as the app paints them: the membrane stage
// (bilayer, channels, pump, 28 ions) over the voltage chart (the present sweep and the faint
// last one, about 700 points each), both painted anew on every 60 Hz frame while a long +40 mV
// stimulus fires again and again. The lab advances through the screen state's own frame; a new
// press when a sweep has ended is untimed. Until the screen itself lands, the two painters sit
// where its wide layout puts them.
#include "app/features/simulators/sims/neuron/model/ne_controller.h"
#include "app/features/simulators/sims/neuron/view/ne_chart_painter.h"
#include "app/features/simulators/sims/neuron/view/ne_stage_painter.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using namespace zirvel;
using namespace zirvel::neuron;

constexpr std::chrono::microseconds kFrame{16667};

void BM_NeStageChartFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* stage = new platform::ui::PainterView;
    auto* chart = new platform::ui::PainterView;
    stage->setGeometry(QRectF(14, 70, 850, 330));
    chart->setGeometry(QRectF(14, 430, 850, 220));
    scene.addItem(stage);
    scene.addItem(chart);
    bench::AppView view(scene, QSize(1280, 720));
    NeController c({}, [](LabSound) {}, false);
    const auto press = [&] {
        c.setLong(true);
        c.setStrength(40);
        c.stimulate();
    };
    const auto paint = [&] {
        const NeLab& lab = c.lab();
        stage->setPainter(std::make_shared<NeStagePainter>(neStageInputs(lab), c.stageTime(), 10));
        chart->setPainter(std::make_shared<NeChartPainter>(lab.sweep, lab.prevSweep, 9.5));
        view.paintChanged();
    };
    // A full sweep first, so the faint copy holds its ~700 points.
    press();
    while (c.lab().sweepRunning())
        c.frame(1.0 / 60);
    press();
    paint();
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (!c.lab().sweepRunning()) {
            state.PauseTiming();
            press();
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
BENCHMARK(BM_NeStageChartFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
