// The measuring duel's cylinder drawn while a pour runs (the level moves every frame), at the
// size the area gives it on a 1280×720 window (tube 104, box 239×520). Goal: under 4 ms a
// frame. Also the balloon sky's frame content for 50 balloons rising and bursting (positions,
// flashes and bursts, without drawing).
#include "app/features/duel/areas/balloon_sky_frame.h"
#include "app/features/duel/areas/measure_cylinder_painter.h"
#include "app_setup.h"
#include "frame_times.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void BM_MeasureCylinderWhilePouring(benchmark::State& state)
{
    const QSizeF box(2.3 * 104, 520);
    QImage image(box.toSize(), QImage::Format_ARGB32_Premultiplied);
    CylinderInputs in;
    in.capacity = 50;
    in.division = 1;
    in.tubeWidth = 104;
    in.capacityLabel = QStringLiteral("50 мл");
    bench::FrameTimes times;
    int frame = 0;
    for (auto _ : state) {
        in.volume = 60.0 * (frame++ % bench::kFrames) / bench::kFrames;  // up to overflowing
        times.time([&] {
            image.fill(Qt::transparent);
            QPainter p(&image);
            paintMeasureCylinder(&p, box, in);
        });
        benchmark::DoNotOptimize(image.bits());
    }
    times.report(state);
}
BENCHMARK(BM_MeasureCylinderWhilePouring)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_BalloonSkyFrameOfFifty(benchmark::State& state)
{
    constexpr qint64 kT = 10'000'000;
    BubblesExt ext;
    ext.phase = 0;
    QHash<int, qint64> presses;
    for (int i = 0; i < 50; ++i) {
        Balloon b;
        b.id = i;
        b.label = i % 3 ? QStringLiteral("NaCl") : QStringLiteral("H2SO4");
        b.x = (i % 10) / 9.0;
        b.at = kT - 100 * i;
        b.colorIndex = i;
        ext.balloons.push_back(b);
        if (i % 5 == 0) {
            ext.popped.insert(i, {i % 2 ? QStringLiteral("opp") : QStringLiteral("you"), true,
                                  kT + 50});
            presses.insert(i, kT + 40);
        }
    }
    bench::FrameTimes times;
    qint64 now = kT + 60;
    for (auto _ : state) {
        now += 16;
        times.time([&] {
            const SkyFrame f = skyFrame(ext, presses, now, QSizeF(1280, 600));
            benchmark::DoNotOptimize(f.balloons.size());
            benchmark::DoNotOptimize(skyNeedsFrames(ext, presses, now));
        });
    }
    times.report(state);
}
BENCHMARK(BM_BalloonSkyFrameOfFifty)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
