// Stage frames of the fun labs at 1280×720 in the software raster, through the stage's own
// PainterView as the lab screen shows it. One function a case; the other labs add theirs.
//  - soda: the open step 0.3 s after the cap came off a cold drink at 4 atm shaken four times:
//    the flying cap, the pop rings, the foam head, the geyser drops, the burst of bubbles in the
//    liquid and the rising bubbles; the painter made anew every frame, as the screen's clock does.
//    The stage is where the lab page puts it in a 1280×720 window: 458.9 × 343.5 design units
//    (the design is 752.9 wide at scale 1.7, less margins, gaps and the 250-wide panel), shown
//    scaled by 1.7.
//  - cabbage: the mix stage on the same card, fizzing 0.5 s after the second drip of lemon juice:
//    the lemon squashing, the drop splashing, the new colour spreading, the swirl, the fourteen
//    rising bubbles and the foam head with its pop rings; a new painter every frame.
//  - volcano: a held pour of vinegar on four spoons with soap, one 60 Hz frame of the fake clock
//    a frame: the pour's tick (vinegar, sounds, the foam and flow levels) and the stage painted
//    from those levels with the stream, the growing flows, the foam and the cylinder.
#include "app/features/labs/cabbage/model/cabbage_model.h"
#include "app/features/labs/cabbage/view/cabbage_painters.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/volcano/model/volcano_pour.h"
#include "app/features/labs/volcano/view/volcano_painters.h"
#include "app/features/labs/soda/view/soda_painters.h"
#include "app_setup.h"
#include "scene_frames.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel::labs::soda;

// Sets the stage view up as a lab page does and puts it where the page puts its stage card in a
// 1280×720 window; the stage's size in design units.
QSizeF placeLabStage(bench::StageScene& frame)
{
    const double scale = 1.7;
    const QSizeF stage(1280 / scale - 32 - 12 - 250, 720 / scale - 22 - 58);
    frame.stage->setGeometry(QRectF(QPointF(), stage));
    frame.stage->setPos(16 * scale, 68 * scale);
    frame.stage->setScale(scale);
    zirvel::labStageViewSetUp(frame.stage);
    return stage;
}

void BM_SodaOpenStageFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    SodaRun run;
    while (run.lab.pressure < 4)
        run.lab.pump();
    run.go(SodaStep::open);
    for (int i = 0; i < 4; ++i)
        run.shake(1 + i);
    run.open(10);
    const QSizeF stage = placeLabStage(frame);
    const SodaStageGeo geo(stage, SodaStep::open);
    const SodaStageView view = sodaViewFor(run, geo);
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6EA, [&](int i) {
        // The same instant each frame: a new painter, as a clock tick makes one.
        const double loop = std::fmod(i / 156.0, 1.0);
        frame.stage->setPainter(
            std::make_shared<SodaStagePainter>(geo, view, SodaStageTimes{10.3, loop, 1}));
    });
}
BENCHMARK(BM_SodaOpenStageFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_CabbageMixStageFrame(benchmark::State& state)
{
    using namespace zirvel::labs::cabbage;
    bench::StageScene frame;
    const QSizeF stage = placeLabStage(frame);
    const CabbageStageGeo geo = CabbageStageGeo::mix(stage);
    CabbageLab lab;
    lab.drip();
    const QColor from = QColor::fromRgba(zirvel::redCabbageColor(lab.mixPh()));
    lab.drip();
    const CabbageMixLook base{.mix = QColor::fromRgba(zirvel::redCabbageColor(lab.mixPh())),
                              .from = from,
                              .lemonMl = lab.lemonMl,
                              .fizzing = lab.fizzing(),
                              .dripping = lab.dripping(),
                              .fizz = 0.9,
                              .squeeze = 0.5 / 1.4,
                              .squeezing = true};
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6EA, [&](int i) {
        CabbageMixLook look = base;
        look.loop = std::fmod(i / 144.0, 1.0);
        look.clock = 12 + i / 60.0;
        frame.stage->setPainter(std::make_shared<CabbageMixPainter>(geo, look));
    });
}
BENCHMARK(BM_CabbageMixStageFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_VolcanoPourFrame(benchmark::State& state)
{
    using namespace zirvel::labs::volcano;
    platform::time::FakeTime time;
    bench::StageScene frame;
    const QSizeF stage = placeLabStage(frame);
    const VolcanoStageGeo geo(stage);
    VolcanoLab lab;
    lab.reset(4);
    VolcanoPour pour(lab, {});
    pour.setStep(VolcanoStep::vinegar);
    pour.pourDown();
    time.advanceMs(400);  // the hold has begun
    const QColor dye = QColor::fromRgba(volcanoDyeColor(VolcanoDye::orange));
    const QColor foam = QColor::fromRgba(volcanoFoamColor(VolcanoDye::orange));
    double clock = 0;
    bench::renderSceneFrames(state, frame.scene, 0xFFFFF6EA, [&](int i) {
        // A long hold: back to a fifth of the cylinder when it runs low, so it never runs dry.
        if (lab.vinegarMl > 150)
            lab.vinegarMl = 40;
        (*time).advance(std::chrono::microseconds(16667));
        clock = i / 60.0;
        frame.stage->setPainter(std::make_shared<VolcanoStagePainter>(
            geo, VolcanoStageLook{.step = VolcanoStep::vinegar,
                                  .spoons = 4,
                                  .soap = true,
                                  .dye = dye,
                                  .foam = foam,
                                  .cylinderLevel = 1 - lab.vinegarMl / VolcanoLab::kCylinderMl,
                                  .pouring = pour.streaming(),
                                  .loop = std::fmod(clock / 2.4, 1.0),
                                  .foamLevel = pour.foam(),
                                  .flow = pour.flow(),
                                  .thin = pour.thin(),
                                  .clock = clock}));
    });
}
BENCHMARK(BM_VolcanoPourFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
