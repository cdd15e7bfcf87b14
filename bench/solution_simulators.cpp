// Frames of the solution simulators at 1280×720: the concentration beaker with water running in
// and solution draining out while 30 crystals fall, stepped and drawn; the chromatography stage
// half-way through a run of the four-dye ink, drawn from its progress; and the pH beaker with
// both taps running, drops falling and the probe reading, through its stage's painter view.
#include "app/features/simulators/sims/chromatography/view/chroma_painter.h"
#include "app/features/simulators/sims/concentration/model/conc_model.h"
#include "app/features/simulators/sims/concentration/view/conc_painter.h"
#include "app/features/simulators/sims/ph_scale/model/ph_model.h"
#include "app/features/simulators/sims/ph_scale/view/ph_painter.h"
#include "app_setup.h"
#include "frame_times.h"
#include "scene_frames.h"

#include <QApplication>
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

// The whole stage of the pH beaker: scale with its pointer, water stream and drain stream,
// lemon juice, the dropper with three drops on the way, and the probe in the liquid.
void BM_PhScaleStageTapsDropsProbe(benchmark::State& state)
{
    bench::StageScene frame;
    ph::PhBeakerState s;
    s.layout(QSizeF(1280, 720));
    s.selectLiquid(1);
    s.probe = QPointF(s.beaker.center().x() - 40, s.beaker.bottom() - 0.15 * s.beaker.height());
    s.waterOn = true;
    s.drainOn = true;
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6E8, [&](int) {
        while (s.drops.size() < 3)
            s.addLiquid();
        s.step(1.0 / 60);
        // Hold the level mid-beaker so both streams keep running.
        s.volume = 0.5;
        // As the screen shows it: the still parts behind, kept as an image.
        ph::PhScene scene = ph::phSceneOf(s);
        scene.withStill = false;
        if (!frame.stage->backgroundPainter())
            frame.stage->setBackgroundPainter(std::make_shared<ph::PhStillPainter>(scene));
        frame.stage->setPainter(std::make_shared<ph::PhScalePainter>(std::move(scene)));
    });
}
BENCHMARK(BM_PhScaleStageTapsDropsProbe)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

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
