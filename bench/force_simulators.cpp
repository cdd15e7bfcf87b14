// Frames of the force and charge simulators at 1280×720, each painter rebuilt every frame as the
// screens do: the balloons stage in the view of every charge (about 230 discs with their signs)
// with a charged balloon drifting, and the atomic-interactions graph (600 samples of the curve)
// and scene (two glowing atoms) with the atom moving.
#include "app/features/simulators/sims/atomic_interactions/model/lj_pair.h"
#include "app/features/simulators/sims/atomic_interactions/view/lj_painters.h"
#include "app/features/simulators/sims/balloons/model/balloons.h"
#include "app/features/simulators/sims/balloons/view/balloons_painter.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/still_face.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

// The balloons stage of a 1280×720 window: the width less the margins, the height less the
// header, the control bar and the gaps.
constexpr QSize kBalloonStage(1244, 574);
// The atomic-interactions cards: six tenths of the row, the graph five ninths of the column
// and the scene four ninths.
constexpr QSize kLjGraph(700, 320);
constexpr QSize kLjScene(728, 250);

// Whole frames (`asView` 0), or as the view draws them (1): the still leading steps kept as a
// face image and only what follows them drawn.
void BM_BalloonsFrameAllCharges(benchmark::State& state)
{
    const bool asView = state.range(0) == 1;
    platform::ui::StillFace face;
    QImage frame(kBalloonStage, QImage::Format_ARGB32_Premultiplied);
    bal::BalloonsState balloons;
    balloons.layout(QSizeF(kBalloonStage));
    const QPointF over(balloons.sweaterRect().right() - 20, balloons.sweaterRect().center().y());
    balloons.setBalloon(over);
    balloons.startDrag(over);
    for (int i = 0; i < 30; ++i)
        balloons.dragBy({i % 2 ? -14.0 : 14.0, 0});
    balloons.endDrag();
    balloons.setBalloon({0.7 * kBalloonStage.width(), over.y()});
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            balloons.step();
            frame.fill(Qt::white);
            QPainter painter(&frame);
            const bal::BalloonsFrame f{balloons.sweaterRect(),      balloons.wallRect(),
                                       balloons.wallOn(),           balloons.balloon(),
                                       balloons.radius(),           &balloons.sweater(),
                                       &balloons.balloonNeutral(),  &balloons.balloonGained(),
                                       &balloons.wallSites(),       bal::ChargeView::all};
            const auto draw = [&](QPainter& p) { bal::BalloonsPainter(f).paint(p, QSizeF(frame.size())); };
            if (asView)
                face.paint(painter, draw);
            else
                draw(painter);
        });
    }
    frames.report(state);
    state.counters["gained"] = double(balloons.balloonGained().size());
}
BENCHMARK(BM_BalloonsFrameAllCharges)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

void BM_AtomicInteractionsFrame(benchmark::State& state)
{
    const bool asView = state.range(0) == 1;
    platform::ui::StillFace graphFace, sceneFace;
    QImage graph(kLjGraph, QImage::Format_ARGB32_Premultiplied);
    QImage scene(kLjScene, QImage::Format_ARGB32_Premultiplied);
    ai::LjMotion motion(ai::kLjPairs[1]);
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            motion.step();
            graph.fill(Qt::white);
            scene.fill(Qt::white);
            QPainter g(&graph);
            const auto drawGraph = [&](QPainter& p) {
                ai::LjGraphPainter(motion.pair(), motion.distance(), 1).paint(p, QSizeF(graph.size()));
            };
            QPainter s(&scene);
            const auto drawScene = [&](QPainter& p) {
                ai::LjScenePainter(motion.pair(), motion.distance(), true).paint(p, QSizeF(scene.size()));
            };
            if (asView) {
                graphFace.paint(g, drawGraph);
                sceneFace.paint(s, drawScene);
            } else {
                drawGraph(g);
                drawScene(s);
            }
        });
    }
    frames.report(state);
}
BENCHMARK(BM_AtomicInteractionsFrame)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
