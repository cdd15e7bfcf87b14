// Frames of the diffusion simulators: the dye drop's 600 dots walked one step and drawn as its
// screen draws them at 1280×720, and the lab's worst frame, 40 units of field time (200
// sub-steps) with the evenness reading and 80 walkers moved, then the cloud, the 80 walkers and
// 100 solvent particles drawn over the vessel's inside.
#include "app/features/simulators/sims/diffusion_lab/model/dl_field.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_field_layer.h"
#include "app/features/simulators/sims/diffusion_mini/model/dye_walk.h"
#include "app/features/simulators/sims/diffusion_mini/view/dye_drop_screen.h"
#include "app_setup.h"
#include "frame_times.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

// The dye-drop stage at 1280×720: 1.9 : 1 within the width less the margins.
constexpr QSize kDyeStage(1240, 653);

void BM_DyeDropSixHundredStepAndPaint(benchmark::State& state)
{
    QImage frame(kDyeStage, QImage::Format_ARGB32_Premultiplied);
    dm::DyeDrop drop;
    for (int i = 0; i < 12; ++i)
        drop.drop();
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            drop.step();
            frame.fill(Qt::white);
            QPainter painter(&frame);
            dm::DyeDropPainter(drop.dots()).paint(painter, QSizeF(frame.size()));
        });
    }
    frames.report(state);
}
BENCHMARK(BM_DyeDropSixHundredStepAndPaint)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_DiffusionLabFrameAtTheCap(benchmark::State& state)
{
    dl::DlField field(dl::DlSource::vial);
    dl::DlWalkers walkers;
    field.advance(210);  // all released: 80 walkers
    walkers.sync(field, 1);
    platform::app::SeededRandom random(3);
    std::vector<QPointF> solvent;
    for (int i = 0; i < 100; ++i) {
        const double x = random.nextDouble();
        solvent.emplace_back(x, random.nextDouble());
    }
    const dl::DlSubstance& bromine = dl::dlSubstance(QStringLiteral("br2"));
    // The jar's inside on the lab's stage at 1280×720.
    QImage frame(QSize(1280, 720), QImage::Format_ARGB32_Premultiplied);
    const QRectF inner(420, 190, 440, 390);
    double cv = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            field.advance(40);
            walkers.sync(field, 40);
            cv += field.cv();
            frame.fill(Qt::white);
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRect(inner);
            dl::paintDlCloud(painter, field, bromine, inner);
            dl::paintDlSolvent(painter, solvent, dl::DlMedium::air, inner);
            dl::paintDlWalkers(painter, walkers, bromine, inner);
        });
    }
    benchmark::DoNotOptimize(cv);
    frames.report(state);
}
BENCHMARK(BM_DiffusionLabFrameAtTheCap)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
