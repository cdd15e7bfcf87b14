// Stage frames of the qualitative analysis labs at 1280×720 in the software raster, through the
// stage's own PainterView as the screen shows it. One function a case.
//  - the flame test: a lit dish of ten drops with iron's 16 sparks, four blurred tongues, the
//    halo, the glow and the dish's blurred shadow, the painter made anew every frame with the
//    next flicker phase as the screen does.
//  - the gas test: the bench mid-run with the alcohol burning at the tube's mouth under the
//    splint's flame, boiling over the spirit lamp with the thermometer, bubbles and steam, and
//    the hydrogen pop with its star and word over the splint's flame; a new painter every frame
//    with the next loop phase.
#include "app/features/simulators/sims/flame_test/model/flame_test_lab.h"
#include "app/features/simulators/sims/flame_test/view/flame_test_stage_painter.h"
#include "app/features/simulators/sims/gas_test/model/gt_model.h"
#include "app/features/simulators/sims/gas_test/view/gt_stage_painter.h"
#include "app_setup.h"
#include "scene_frames.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel;
namespace ui = platform::ui;

void BM_FlameStageFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    const ft::FtSalt& iron = *ft::ftSaltById(QStringLiteral("fecl3"));
    const ft::FtStageInputs in{.lit = true,
                               .color = iron.color,
                               .spark = true,
                               .ethanol = 10,
                               .speckColor = 0xFFFFFFFF,
                               .buretteColor = 0xFFFFFFFF,
                               .dropColor = iron.color};
    bench::renderSceneFrames(state, frame.scene, 0xFF0B0B13, [&](int i) {
        const double flick = std::fmod(i / 120.0, 1.0);  // the 2 s flicker at 60 frames a second
        frame.stage->setPainter(
            std::make_shared<ft::FtStagePainter>(in, QColor::fromRgba(iron.color), flick, 0));
    });
}
BENCHMARK(BM_FlameStageFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_GasStageFrame(benchmark::State& state)
{
    const struct {
        const char* sample;
        gt::GtTest test;
        double run;
    } cases[] = {
        {"etoh", gt::GtTest::burningSplint, 0.55},
        {"h2o", gt::GtTest::boil, 0.75},
        {"h2", gt::GtTest::burningSplint, 0.45},
    };
    const auto& c = cases[state.range(0)];
    platform::time::FakeTime time;
    bench::StageScene frame;
    const gt::GtSubstance& sample = gt::gtSubstance(QString::fromUtf8(c.sample));
    const auto flames = gt::gtFlameSet();
    bench::renderSceneFrames(state, frame.scene, 0xFF0B0B13, [&](int i) {
        const double loop = std::fmod(i / 120.0, 1.0);  // the 2 s loop at 60 frames a second
        frame.stage->setPainter(std::make_shared<gt::GtStagePainter>(
            gt::GtStageInputs{.sample = &sample,
                              .test = c.test,
                              .outcome = &gt::gtOutcome(sample, c.test),
                              .popWord = QStringLiteral("ПИС!"),
                              .run = c.run,
                              .loop = loop},
            flames));
    });
}
BENCHMARK(BM_GasStageFrame)->DenseRange(0, 2)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
