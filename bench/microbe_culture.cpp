// The microbe culture lab: a whole growth curve computed when a run starts (24 h in 0.005 h
// Euler steps, 481 points kept), the only heavy work of its curve mode; the frames then only
// reveal points already made. And the curve mode's two pictures as a running frame paints them.
#include "app/features/simulators/sims/microbe_culture/model/mc_curve.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_curve_paint.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_flask_paint.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_screen.h"
#include "app_setup.h"
#include "frame_times.h"
#include "lab_screen_bench.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel::microbe;

void BM_McSimulateCurve(benchmark::State& state)
{
    const McCurveParams params{McGen::min20, 37, McFood::mid};
    for (auto _ : state) {
        auto points = mcSimulateCurve(params);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_McSimulateCurve)->Iterations(200)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The graph and the flask of a run at 6 h per second (×4), the previous run dashed in full beside
// it, each frame revealing the next 0.1 h, at the sizes a 1280 × 720 window gives them, into a
// software raster. The screen's own frame adds the items round them.
void BM_McCurvePictures(benchmark::State& state)
{
    McCurveRun prev;
    prev.params.food = McFood::low;
    prev.points = mcSimulateCurve(prev.params);
    prev.t = 24;
    McCurveRun run;
    run.params.food = McFood::high;
    run.points = mcSimulateCurve(run.params);
    QImage graphImage(640, 340, QImage::Format_ARGB32_Premultiplied);
    QImage flaskImage(250, 400, QImage::Format_ARGB32_Premultiplied);
    double t = 0;
    double time = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        t = t >= 24 ? 0 : std::min(24.0, t + 0.1);
        time += 1.0 / 60;
        run.t = t;
        frames.time([&] {
            graphImage.fill(Qt::white);
            flaskImage.fill(Qt::white);
            {
                QPainter p(&graphImage);
                McCurvePainter({run, prev, false, 8.5}).paint(p, QSizeF(640, 340));
            }
            {
                QPainter p(&flaskImage);
                const double turbidity =
                    std::clamp(std::log(std::max(run.now().n, 1.0)) / std::log(800.0), 0.0, 1.0);
                paintMcFlask(p, QSizeF(250, 400), {turbidity, time});
            }
        });
        benchmark::DoNotOptimize(graphImage.constBits());
        benchmark::DoNotOptimize(flaskImage.constBits());
    }
    frames.report(state);
}
BENCHMARK(BM_McCurvePictures)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// A 60 Hz frame of the screen at 1280×720 in its curve mode, its own frame loop, fast (6 h a
// second): the high-food run grows its 481-point path over the low-food run dashed in full, the
// flask clouds over and bubbles, the phase chip and the legend are renewed in place, the window
// painting what changed. A run that has reached 24 h is started again, untimed.
void BM_McCurveFrame(benchmark::State& state)
{
    bench::LabScreenBench<zirvel::BioMicrobeCultureSimulator> lab([] {
        zirvel::Simulator record;
        record.slug = QStringLiteral("bio-sim-bichil-biet-muruj");
        return new zirvel::BioMicrobeCultureSimulator(record, [](zirvel::LabSound) {});
    });
    lab.show();
    McController& c = lab.screen->controller();
    c.toggleFast();
    McCurveParams params = c.curve().params;
    params.food = McFood::low;
    c.setCurveParams(params);
    c.curveAction();
    while (c.curve().running)
        lab.frame();
    params.food = McFood::high;
    c.setCurveParams(params);
    c.curveAction();
    lab.paint();
    state.counters["points"] = double(c.curve().run->points.size());
    lab.timeFrames(state, [&](benchmark::State& s) {
        if (!c.curve().running) {
            s.PauseTiming();
            c.curveAction();
            lab.paint();
            s.ResumeTiming();
        }
    });
}
BENCHMARK(BM_McCurveFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
