// Frames of the alpha scattering stage at 1280×720, as the screen runs them: one display frame
// of the model (100 protons, energy 0, trails on, about 35 alphas in flight) and its painter
// drawn through the view's still face (the stage and rings kept under the moving alphas). The
// painter is rebuilt every frame as the screen does. Reports the most sub-steps one alpha took
// in a frame.
#include "app/features/simulators/sims/rutherford/model/ras_sim.h"
#include "app/features/simulators/sims/rutherford/view/rutherford_screen.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/random.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/still_face.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

// The stage of a 1280×720 window: the width less the margins, the height less the header, the
// control card and the gaps.
constexpr QSize kStage(1248, 546);

void BM_RutherfordFrame(benchmark::State& state)
{
    QImage frame(kStage, QImage::Format_ARGB32_Premultiplied);
    platform::app::SeededRandom random(7);
    RasSim sim(random);
    platform::ui::StillFace face;
    int most = 0;
    const auto step = [&] {
        sim.frame(100, true, 1.0 / 60, rasSpeed(0));
        most = std::max(most, sim.mostSubStepsLastFrame());
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        face.paint(painter, [&](QPainter& p) {
            ras::RasPainter(sim, 100, rasNeutrons(100)).paint(p, QSizeF(frame.size()));
        });
    };
    // Until the stream is full: alphas leave at the top as fast as they come.
    for (int i = 0; i < 600; ++i)
        step();
    most = 0;
    size_t flying = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time(step);
        flying += sim.alphas().size();
    }
    frames.report(state);
    state.counters["alphas"] = double(flying) / double(state.iterations());
    state.counters["most sub-steps"] = most;
}
BENCHMARK(BM_RutherfordFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
