// One frame of the matter effects on a 600×400 stage, painted into an image: a gas haze over the
// stage, smoke and steam columns, colour streaming from a dissolving solid, twelve precipitate
// flakes and a precipitate cloud. First argument: the device's pixel ratio.
#include "app/features/simulators/sims/common/view/lab_fx_matter.h"
#include "app_setup.h"
#include "frame_times.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace zirvel;

enum Part { haze = 1, smoke = 2, steam = 4, streamers = 8, flakes = 16, cloud = 32, all = 63 };

void paintStage(QPainter& p, double t, int parts = all)
{
    p.fillRect(QRectF(0, 0, 600, 400), QColor::fromRgba(0xFFFFF6EA));
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF liquid(200, 180, 200, 190);
    p.fillRect(liquid, QColor::fromRgba(0xFFBFE3F5));
    if (parts & haze)
        paintLabHaze(&p, QRectF(0, 0, 600, 170), QColor::fromRgba(0xFFB5C93A), t, 1.2);
    if (parts & smoke)
        paintLabSmoke(&p, QPointF(90, 380), 200, t);
    if (parts & steam)
        paintLabSteam(&p, QPointF(510, 380), 200, t, 3);
    if (parts & streamers)
        paintLabStreamers(&p, liquid, QPointF(270, liquid.top()), QColor::fromRgba(0xFF7B3FA0),
                          t - std::floor(t), 2);
    if (parts & flakes)
        paintLabFlakes(&p, liquid, QColor::fromRgba(0xFF2F80C2), t, liquid.bottom());
    if (parts & cloud)
        paintLabCloud(&p, QPointF(340, 300), QColor::fromRgba(0xFFF5F1E8), 3, 60, 0.9);
}

void BM_LabMatterFxFrame(benchmark::State& state)
{
    const int dpr = int(state.range(0));
    const int parts = int(state.range(1));
    QImage frame(600 * dpr, 400 * dpr, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    double t = 0.1;
    {
        QPainter painter(&frame);
        paintStage(painter, t);  // the soft-dot shaders are built here
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        t += 1.0 / 60;
        frames.time([&] {
            QPainter painter(&frame);
            paintStage(painter, t, parts);
        });
    }
    frames.report(state);
}
// Second argument: which effects (a sum of Part values; 63 all), to see what each costs.
BENCHMARK(BM_LabMatterFxFrame)
    ->Args({1, all})
    ->Args({2, all})
    ->Args({1, haze})
    ->Args({1, smoke | steam})
    ->Args({1, streamers})
    ->Args({1, flakes})
    ->Args({1, cloud})
    ->Args({1, 0})
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
