// One frame of the reaction lab's stage at 300×360 during a vigorous reaction with water
// (potassium: molten metal on the surface, its flame, glow, bubbles, ten splash droplets and the
// indicator dropper), the painter rebuilt every frame as the screen does.
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_stage.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace zirvel;
using namespace zirvel::rl;

void BM_ReactionLabStageFrame(benchmark::State& state)
{
    const RlSub k = *rlSubById(QStringLiteral("K"));
    const RlSub water = *rlSubById(QStringLiteral("H2O"));
    RlOutcome outcome = rlReact(k, water);
    outcome.vigor = std::max(outcome.vigor, 3);
    const FlamePaints flame = buildFlamePaints(QColor::fromRgba(outcome.flame.value_or(0xFFB36BD9)));
    const FlamePaints burner = buildFlamePaints(QColor::fromRgba(0xFFFF9E2C), true, 30);
    const VlIndicator fenol = *vlIndicator(QStringLiteral("fenol"));
    QImage frame(300, 360, QImage::Format_ARGB32_Premultiplied);
    double t = 0;
    auto paint = [&] {
        frame.fill(QColor::fromRgba(0xFFFFF6EA));
        QPainter painter(&frame);
        RlStagePainter({.outcome = outcome,
                        .subs = {k, water},
                        .wet = true,
                        .tint = QColor::fromRgba(0xFFE7A3C8),
                        .indicator = fenol,
                        .drop = std::fmod(t, 1.0),
                        .t = std::fmod(t / 3, 1.0),
                        .flamePaints = &flame,
                        .burnerPaints = &burner})
            .paint(painter, frame.size());
    };
    paint();  // caches are built here
    bench::FrameTimes frames;
    for (auto _ : state) {
        t += 1.0 / 60;
        frames.time(paint);
    }
    frames.report(state);
}
BENCHMARK(BM_ReactionLabStageFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
