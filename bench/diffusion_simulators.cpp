// Frames of the diffusion simulators: the dye drop's 600 dots walked one step and drawn as its
// screen draws them at 1280×720, and the lab's worst frame, 40 units of field time (200
// sub-steps) with the evenness reading and 80 walkers moved, then the whole stage drawn: its
// still back blitted, the cloud, 80 walkers and 100 solvent particles, the vessel, source,
// thermometer and gauge.
#include "app/features/simulators/sims/diffusion_lab/model/dl_field.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_field_layer.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_stage_painter.h"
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
    // The painted stage: bromine in the jar at 3 atm in the rate mode (the gauge shows, 100
    // solvent particles), its particles on, 15 s into its run (all 80 walkers out).
    dl::DlRun run(true, [](LabSound) {});
    run.pickMedium(dl::DlMedium::air);
    run.pickSubstance(QStringLiteral("br2"));
    run.setPressure(3);
    run.toggleParticles();
    run.start();
    for (int i = 0; i < 900; ++i)
        run.frame(1.0 / 60);
    state.counters["walkers"] = double(run.walkers().xs().size());
    state.counters["solvent"] = double(run.solvent().size());
    // The lab's stage card at 1280×720, inside the whole frame.
    QImage frame(QSize(1280, 720), QImage::Format_ARGB32_Premultiplied);
    const QRectF stage(372, 60, 536, 600);
    // The still back is kept as an image, as the stage's view keeps it.
    QImage back(stage.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    back.fill(Qt::transparent);
    {
        QPainter painter(&back);
        dl::dlStageBack(run)->paint(painter, stage.size());
    }
    const dl::DlStagePainter front(run);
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
            painter.translate(stage.topLeft());
            painter.setClipRect(QRectF(QPointF(), stage.size()));
            painter.drawImage(QPointF(), back);
            front.paint(painter, stage.size());
        });
    }
    benchmark::DoNotOptimize(cv);
    benchmark::DoNotOptimize(walkers.xs().size());
    frames.report(state);
}
BENCHMARK(BM_DiffusionLabFrameAtTheCap)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

// The stage alone, as the lab's view draws it each frame: the still back blitted and the front
// painted, without the field's step.
void BM_DiffusionLabStagePaint(benchmark::State& state)
{
    dl::DlRun run(true, [](LabSound) {});
    run.pickMedium(dl::DlMedium::air);
    run.pickSubstance(QStringLiteral("br2"));
    run.setPressure(3);
    run.toggleParticles();
    run.start();
    for (int i = 0; i < 900; ++i)
        run.frame(1.0 / 60);
    QImage frame(QSize(1280, 720), QImage::Format_ARGB32_Premultiplied);
    const QRectF stage(372, 60, 536, 600);
    QImage back(stage.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    back.fill(Qt::transparent);
    {
        QPainter painter(&back);
        dl::dlStageBack(run)->paint(painter, stage.size());
    }
    const dl::DlStagePainter front(run);
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            frame.fill(Qt::white);
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(stage.topLeft());
            painter.setClipRect(QRectF(QPointF(), stage.size()));
            painter.drawImage(QPointF(), back);
            front.paint(painter, stage.size());
        });
    }
    frames.report(state);
}
BENCHMARK(BM_DiffusionLabStagePaint)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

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
