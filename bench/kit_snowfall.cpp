// One snowfall frame at 1280×720 with winter and new year on (35 flakes with 5 crystals, 8 stars
// and the garland), painted into an image. The first frame builds the garland for the size.
#include "app/core/winter/snowfall.h"
#include "app_setup.h"
#include "frame_times.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void BM_SnowfallFrame(benchmark::State& state)
{
    const bool newYear = state.range(0) != 0;
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    double t = 0;
    {
        QPainter painter(&frame);
        zirvel::paintSnowfall(painter, frame.size(), t, true, newYear);
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        t += 0.033;
        frames.time([&] {
            QPainter painter(&frame);
            zirvel::paintSnowfall(painter, frame.size(), t, true, newYear);
        });
    }
    frames.report(state);
}
BENCHMARK(BM_SnowfallFrame)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
