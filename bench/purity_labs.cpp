// Frames of the mixture and purity labs at 1280×720 in the software raster, through the screens'
// own PainterView path (painted on the fill thread, as the screen shows it).
// One function a case.
//  - the lake: the lake painter with its rounded corners over the whole window at half pollution
//    with 21 live splashes (the most the game keeps), made anew every frame with the next wave
//    phase as the screen's ticker does, straight into the window as the screen paints it; with
//    the argument 1 also the twelve trash chips over it as the screen makes them, clipped to the
//    card's rounded inside, each moved and turned about its centre by its bob.
//  - the precipitation lab's stage in the box its screen gives it at 1280×720 (735 × 262): with
//    the argument 0 the moment of a mix when both pours still run, the precipitate clouds and
//    the first flakes fall; with 1 the filter dripping while the residue builds up; each frame at
//    the next moment of the loop, the painter made anew as the screen's ticker does, on a view set
//    up as the screen sets its stage (no kept still face, painted on the fill thread).
//  - the heating curves' chart in the box its screen gives it at 1280×720 (939 × 487), the run
//    moving on each frame across the melting stretch, on a view set up as the screen sets its
//    chart: with the argument 0 the first substance alone, with 1 beside its partner as compare
//    mode shows them.
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "app/features/simulators/sims/precip_lab/view/precip_lab_stage_painter.h"
#include "app/features/simulators/sims/purity_curve/view/pc_chart_painter.h"
#include "app/features/simulators/sims/water_cleanup/model/water_cleanup.h"
#include "app/features/simulators/sims/water_cleanup/view/lake_painter.h"
#include "app/features/simulators/sims/water_cleanup/view/water_cleanup_screen.h"
#include "app_setup.h"
#include "scene_frames.h"
#include "platform/time/fake_time.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

using namespace zirvel;

void BM_LakeFrame(benchmark::State& state)
{
    platform::time::FakeTime time;
    bench::StageScene frame;
    frame.stage->setPaintOnFillThread(true);
    std::vector<QGraphicsWidget*> chips;
    QGraphicsItem* over = wc::wcLakeOver(QRectF(0, 0, 1280, 720));
    frame.scene.addItem(over);
    for (const eco::EcoItem& item : wc::wcItems()) {
        if (state.range(0) == 0)
            break;
        QGraphicsWidget* chip = wc::wcTrashChip(item, wc::wcChipSize(720), false);
        chip->resize(chip->effectiveSizeHint(Qt::PreferredSize));
        chip->setParentItem(over);
        chips.push_back(chip);
    }
    bench::renderSceneFrames(state, frame.scene, 0xFFEAF4FB, [&](int i) {
        const double wave = std::fmod(i / 360.0, 1.0);  // the 6 s wave at 60 frames a second
        auto splashes = std::make_shared<std::vector<wc::WcSplashLook>>();
        for (int s = 0; s < wc::kWcMaxSplashes; ++s) {
            const wc::WcSpot& spot = wc::wcSpots()[size_t(s % 12)];
            splashes->push_back({spot.x, spot.y, std::fmod(s / 21.0 + i / 48.0, 1.0), s % 3 == 0});
        }
        frame.stage->setPainter(std::make_shared<wc::LakePainter>(wave, 0.5, std::move(splashes), wc::kWcLakeCorner));
        for (size_t c = 0; c < chips.size(); ++c)
            wc::wcPlaceChip(chips[c], int(c), wave, QSizeF(1280, 720));
    });
}
BENCHMARK(BM_LakeFrame)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_PrecipStageFrame(benchmark::State& state)
{
    bench::StageScene frame;
    frame.stage->setGeometry(QRectF(320, 90, 735, 262));
    frame.stage->setPaintOnFillThread(true);
    frame.stage->setStillFaceCached(false);
    const bool mixing = state.range(0) == 0;
    bench::renderSceneFrames(state, frame.scene, 0xFFEAF4FB, [&](int i) {
        pl::PlStageInput in;
        in.phase = mixing ? pl::PlPhase::mixing : pl::PlPhase::filtering;
        // Mixing between 0.40 and 0.45 of its run: streams, clouds and flakes all at once.
        in.run = mixing ? 0.40 + 0.05 * std::fmod(i / 120.0, 1.0) : 0.3 + 0.5 * std::fmod(i / 120.0, 1.0);
        in.loop = std::fmod(i / 102.0, 1.0);  // the 1.7 s loop at 60 frames a second
        in.cation = 0xFF4FC3F7;
        in.anion = 0xFFBFE3F5;
        in.precipitate = 0xFF64B5F6;
        in.hasPrecipitate = true;
        in.kind = pl::PlKind::hydroxide;
        frame.stage->setPainter(std::make_shared<pl::PlStagePainter>(in));
    });
}
BENCHMARK(BM_PrecipStageFrame)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_HeatingChartFrame(benchmark::State& state)
{
    bench::StageScene frame;
    frame.stage->setGeometry(QRectF(314.5, 152.5, 939, 487));
    pc::pcChartViewSetUp(frame.stage);  // as the heating curves screen sets its chart
    const pc::PcSub& first = pc::pcSubs().front();
    std::vector<const pc::PcSub*> shown{&first};
    if (state.range(0) == 1)
        shown.push_back(&pc::pcSubs()[size_t(std::max(0, pc::pcIndexOf(first.partnerId)))]);
    const pc::PcAxis axis = pc::pcAxis(first.family);
    bench::renderSceneFrames(state, frame.scene, 0xFFEAF4FB, [&](int i) {
        const double progress = 0.3 + 0.4 * std::fmod(i / 240.0, 1.0);
        frame.stage->setPainter(std::make_shared<pc::PcChartPainter>(axis, progress, true, shown));
    });
}
BENCHMARK(BM_HeatingChartFrame)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv);
}
