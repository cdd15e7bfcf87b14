// Frames of the acid-base stage and the equilibrium box. The acid-base frame is the busiest one
// the screen shows: 60 molecules wobbling in the lens with the conductivity tester glowing,
// drawn as the stage's view draws it (its still beaker kept as an image) on the whole 1280×720
// canvas and at the stage's size in a 1280×720 window. The
// equilibrium frame is one step of the 30 particles and their box, drawn at its size there.
#include "app/features/simulators/sims/acid_base/view/acid_base_lab_painter.h"
#include "app/features/simulators/sims/equilibrium_mini/view/equilibrium_screen.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/paint/still_face.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace zirvel;

void acidBaseFrames(benchmark::State& state, QSize size)
{
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    ab::AbSolutionData data = ab::readySolution(ab::AbSolution::strongAcid);
    const QVector<ab::LabParticle> particles =
        ab::labParticles({{ab::Species::ha, 20}, {ab::Species::a, 20}, {ab::Species::h3o, 20}}, ab::labSlots());
    if (particles.size() != 60)
        state.SkipWithError("expected 60 molecules");
    double jiggle = 0;
    // As the stage's view draws it: the still beaker is kept as an image.
    platform::ui::StillFace face;
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            jiggle += 1.0 / 360;  // 6 s at 60 frames a second
            frame.fill(Qt::white);
            QPainter painter(&frame);
            face.paint(painter, [&](QPainter& p) {
                ab::AcidBaseLabPainter(data, ab::AbView::particles, ab::AbTool::conductivity,
                                       particles, jiggle - std::floor(jiggle))
                    .paint(p, QSizeF(size));
            });
        });
    }
    frames.report(state);
}

void BM_AcidBaseStageSixtyMoleculesGlowWholeCanvas(benchmark::State& state)
{
    acidBaseFrames(state, QSize(1280, 720));
}
BENCHMARK(BM_AcidBaseStageSixtyMoleculesGlowWholeCanvas)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMicrosecond);

// The stage as the screen lays it out in a 1280×720 window.
void BM_AcidBaseStageSixtyMoleculesGlowAsLaidOut(benchmark::State& state)
{
    acidBaseFrames(state, QSize(668, 576));
}
BENCHMARK(BM_AcidBaseStageSixtyMoleculesGlowAsLaidOut)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_EquilibriumStepAndPaint(benchmark::State& state)
{
    // The 1.7 : 1 box in a 1280×720 window.
    const QSize size(850, 500);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    eqm::EquilibriumBox box;
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            box.step();
            frame.fill(Qt::white);
            QPainter painter(&frame);
            eqm::EquilibriumPainter(box).paint(painter, QSizeF(size));
        });
    }
    frames.report(state);
}
BENCHMARK(BM_EquilibriumStepAndPaint)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

// The same frame as the stage's view draws it: the box's frame is its background image,
// blitted, and the discs are written over it.
void BM_EquilibriumStepAndPaintAsTheViewDrawsIt(benchmark::State& state)
{
    const QSize size(850, 500);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    QImage background(size, QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::transparent);
    {
        QPainter painter(&background);
        eqm::EquilibriumFramePainter().paint(painter, QSizeF(size));
    }
    eqm::EquilibriumBox box;
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            box.step();
            frame.fill(Qt::white);
            QPainter painter(&frame);
            painter.drawImage(0, 0, background);
            eqm::EquilibriumPainter(box, false).paint(painter, QSizeF(size));
        });
    }
    frames.report(state);
}
BENCHMARK(BM_EquilibriumStepAndPaintAsTheViewDrawsIt)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMicrosecond);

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
