// One lab stage frame at 600×400, painted into an image: a beaker with liquid and numerals, 22
// bubbles bursting at the surface, two flames under it, a ripple where a stream pours in. First
// argument: the device's pixel ratio (2: a high-density screen, 1200×800 pixels); second: 1 with
// the vessel's still layers kept as images, 0 drawn shape by shape every frame.
//
// Qt's raster engine hands batches of spans of a large smooth-edged shape to its thread pool,
// which the app keeps to one thread (app_setup.h); compare a run under `taskset -c 3`, where
// that thread shares the core with the drawing.
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/common/view/lab_fx.h"
#include "app/features/simulators/sims/common/view/lab_glass_layers.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void paintStage(QPainter& p, const FlamePaints& flame, double t)
{
    p.fillRect(QRectF(0, 0, 600, 400), QColor::fromRgba(0xFFFFF6EA));
    p.setRenderHint(QPainter::Antialiasing);
    const auto glass = labGlass(LabVessel::beaker, QRectF(182, 60, 236, 280));
    const QColor liquid = QColor::fromRgba(0xFF3D84C6);
    const double top = glass->levelY(0.55);
    paintGlassBack(&p, *glass, kLabLook);
    paintGlassInside(&p, *glass, [&](QPainter* q) {
        paintGlassLiquid(q, *glass, liquid, top);
        const QRectF cavity = glass->interior().boundingRect();
        paintLabBubbles(q, QRectF(cavity.left(), top, cavity.width(), glass->levelY(0) - top), t,
                        {.burst = true, .color = Qt::white, .origin = std::nullopt, .vigor = 4});
    });
    paintGlassSurface(&p, *glass, kLabLook, liquid, top);
    paintLabRipple(&p, QPointF(330, top), 90, t);
    paintGlassFront(&p, *glass, kLabLook, std::nullopt, liquid.rgba(), top);
    paintLabPour(&p, QPointF(470, 40), QPointF(335, top), liquid, 9);
    paintFlame(&p, QPointF(250, 392), flame, 16, 44, t);
    paintFlame(&p, QPointF(350, 392), flame, 16, 44, t + 0.37);
}

void BM_LabStageFrame(benchmark::State& state)
{
    const int dpr = int(state.range(0));
    setLabGlassLayerCacheEnabled(state.range(1) != 0);
    QImage frame(600 * dpr, 400 * dpr, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    const FlamePaints flame = buildFlamePaints(QColor::fromRgba(0xFFF08A24));
    double t = 0;
    {
        QPainter painter(&frame);
        paintStage(painter, flame, t);  // caches and layouts are built here
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        t += 1.0 / 60;
        frames.time([&] {
            QPainter painter(&frame);
            paintStage(painter, flame, t);
        });
    }
    frames.report(state);
    setLabGlassLayerCacheEnabled(true);
}
BENCHMARK(BM_LabStageFrame)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({2, 1})
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
