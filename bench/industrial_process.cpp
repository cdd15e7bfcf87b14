// Flow-diagram frames of the industrial process simulator at 1280×720 in the software raster,
// through the diagram's own PainterView as the screen shows it, the painter made anew every frame
// with the next phase of the 2.6 s flow loop (as the screen does on each tick). One case a unit:
//  - the blast furnace at 1100 °C: its profile clipped with the hot zone, slag, iron and three
//    charge layers, four pipes with their dots, five labels, the flame and the thermometer;
//  - the scrubber: its tower, spray header, slurry pool, 14 falling drops, four pipes and labels;
//  - the ball mill: its drum with 10 tumbling balls, two pipes and labels.
#include "app/features/simulators/sims/industrial_process/model/ip_model.h"
#include "app/features/simulators/sims/industrial_process/view/ip_flow_painter.h"
#include "app_setup.h"
#include "scene_frames.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel;
namespace ui = platform::ui;

const ip::IpStage& stageOf(int unit)
{
    // The blast furnace given a temperature so that the thermometer shows, the scrubber, the mill.
    static const ip::IpStage blast = [] {
        ip::IpStage s = ip::ipProcessById(QStringLiteral("blast"))->stages[2];
        s.tempC = 1100;
        return s;
    }();
    static const ip::IpStage& scrubber = ip::ipProcessById(QStringLiteral("lime"))->stages[4];
    static const ip::IpStage& mill = ip::ipProcessById(QStringLiteral("cement"))->stages[0];
    return unit == 0 ? blast : unit == 1 ? scrubber : mill;
}

void BM_IpFlowFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    frame.stage->setClipToBounds(true);
    const ip::IpStage& stage = stageOf(int(state.range(0)));
    const QColor accent = QColor::fromRgba(0xFF3D84C6);
    const auto flame = ip::ipFlamePaints();
    bench::renderSceneFrames(state, frame.scene, 0xFFEAF2FB, [&](int i) {
        const double t = std::fmod(i / (60.0 * 2.6), 1.0);  // the 2.6 s loop at 60 frames a second
        frame.stage->setPainter(std::make_shared<ip::IpFlowPainter>(&stage, t, accent, flame));
    });
}
BENCHMARK(BM_IpFlowFrame)->Arg(0)->Arg(1)->Arg(2)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
