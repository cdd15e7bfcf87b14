// Frames of the solution simulators at 1280×720: the concentration beaker with water running in
// and solution draining out while 30 crystals fall, stepped and drawn; and the chromatography
// stage half-way through a run of the four-dye ink, drawn from its progress.
#include "app/features/simulators/sims/chromatography/view/chroma_painter.h"
#include "app/features/simulators/sims/concentration/model/conc_model.h"
#include "app/features/simulators/sims/concentration/view/conc_painter.h"
#include "app_setup.h"
#include "frame_times.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

// The concentration stage between the header and the bottom bar.
constexpr QSize kConcStage(1248, 560);
// The chromatography stage card's drawing: 41 % of the 1180-wide content, less its padding.
constexpr QSize kChromaStage(456, 546);

void BM_ConcentrationBothStreamsThirtyCrystals(benchmark::State& state)
{
    QImage frame(kConcStage, QImage::Format_ARGB32_Premultiplied);
    conc::ConcState s;
    s.layout(QSizeF(kConcStage));
    s.selectSolute(1);
    s.moles = 0.4;
    s.waterOn = true;
    s.drainOn = true;
    const auto topUp = [&] {
        // Keep 30 crystals in the air, spread over the fall from the shaker.
        for (int i = int(s.crystals.size()); i < 30; ++i)
            s.crystals.push_back({QPointF(s.shaker.center().x() + (i % 7 - 3) * 4,
                                          s.shaker.bottom() + (i * 37) % 200),
                                  QPointF(0, 120)});
    };
    double dt = 1.0 / 60;
    bench::FrameTimes frames;
    for (auto _ : state) {
        topUp();
        frames.time([&] {
            s.step(dt);
            frame.fill(Qt::white);
            QPainter painter(&frame);
            conc::ConcPainter(conc::concSceneOf(s)).paint(painter, QSizeF(frame.size()));
        });
        // Hold the level mid-beaker so both streams keep running.
        s.volume = 0.5;
    }
    frames.report(state);
}
BENCHMARK(BM_ConcentrationBothStreamsThirtyCrystals)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_ChromatographyMidRun(benchmark::State& state)
{
    QImage frame(kChromaStage, QImage::Format_ARGB32_Premultiplied);
    const chroma::ChromaSample& ink = chroma::chromaSamples()[4];
    int i = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        // The progress moves every frame, as it does through a run.
        const double p = 0.35 + 0.3 * (i++ % 60) / 60.0;
        frames.time([&] {
            frame.fill(Qt::white);
            QPainter painter(&frame);
            chroma::ChromaPainter(p, &ink, chroma::ChromaPhase::running, 0)
                .paint(painter, QSizeF(frame.size()));
        });
    }
    frames.report(state);
}
BENCHMARK(BM_ChromatographyMidRun)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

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
