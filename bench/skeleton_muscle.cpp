// The skeleton and muscle lab's joints-mode pictures at 1280×720 in the software raster, each
// through its own PainterView in a shown view as the window paints it, a new painter every frame
// as the screen makes one on every rebuild:
//  - the model joint's stage while a hinge is bent and straightened again, one 60 Hz step of the
//    drag a frame, its outlines already in the store (the first frame builds them);
//  - the body map while the learner taps dots in the body task, a dot found or flashed red every
//    frame.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_body_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_joint_painter.h"
#include "app_setup.h"
#include "scene_frames.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel;
using namespace zirvel::sm;

void BM_SmJointDragFrame(benchmark::State& state)
{
    bench::StageScene frame;
    SmJointModel joint;
    bench::renderSceneFrames(state, frame.scene, 0xFFF7F3EA, [&](int i) {
        // Bent to 150° and back over 2 s, past the limit at the top so the stop shows there.
        const double t = std::fmod(i / 120.0, 1.0);
        joint.attempt(SmMove::flex, 150 * (1 - std::abs(2 * t - 1)));
        joint.advance(1.0 / 60);
        frame.stage->setPainter(std::make_shared<SmJointPainter>(SmJointPainter::of(joint, SmView::side)));
    });
}
BENCHMARK(BM_SmJointDragFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_SmBodyMapFrame(benchmark::State& state)
{
    bench::StageScene frame;
    const std::vector<SmBodyDot>& dots = smBodyDots();
    bench::renderSceneFrames(state, frame.scene, 0xFFF7F3EA, [&](int i) {
        std::set<QString> found;
        for (int k = 0; k <= i % 4; ++k)
            found.insert(QLatin1String(smDotsOf(SmJoint::ball)[std::size_t(k)]->id));
        const SmBodyDot& tapped = dots[std::size_t(i) % dots.size()];
        frame.stage->setPainter(std::make_shared<SmBodyPainter>(
            found, tapped.type == SmJoint::ball ? std::nullopt : std::optional<QString>(QLatin1String(tapped.id)),
            QLatin1String(tapped.id)));
    });
}
BENCHMARK(BM_SmBodyMapFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
