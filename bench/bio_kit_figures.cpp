// The biology figure kit's generated figures. Skin block: its 199 steps drawn into a 1280×720
// image at the app's zoom of such a window (1.6), directly and through the picture cache, which
// is how its users draw it (time per frame, median and 99th percentile). Ruler: the 30 cm ruler
// with its 301 graduations and, at scale 2, its 31 numerals. Figures: every figure of the tool,
// organ, apparatus and tissue files drawn once at scale 2, in microseconds per figure.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/paint/cache_registry.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel::bio;

void BM_SkinBlock(benchmark::State& state)
{
    const bool cached = state.range(0) == 1;
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    // Cleared once: a frame is the figure's own drawing, not the clearing of the whole image.
    image.fill(0xFFFFF6EA);
    bench::FrameTimes times;
    const BioKitLook& look = BioKitLook::standard();
    for (auto _ : state) {
        times.time([&] {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(1.6, 1.6);
            p.translate(400, 225);
            if (cached)
                bkCached(p, look, QStringLiteral("bench-skin-block"), paintBoSkinBlock);
            else
                paintBoSkinBlock(p, look);
        });
    }
    times.report(state);
}
BENCHMARK(BM_SkinBlock)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_Ruler30WithNumerals(benchmark::State& state)
{
    QImage image(700, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    const BioKitLook& look = BioKitLook::standard();
    for (auto _ : state) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(30, 20);
        p.scale(2, 2);
        paintBtRuler30(p, look);
    }
}
BENCHMARK(BM_Ruler30WithNumerals)->Unit(benchmark::kMicrosecond);

struct Named {
    const char* name;
    BioKitFigure paint;
};

const std::vector<Named>& figures()
{
    static const std::vector<Named> list = {
        {"paintBtLightCone", [](QPainter& p, const BioKitLook& l) { paintBtLightCone(p, l); }},
        {"paintBtLampHeadOn", paintBtLampHeadOn},
        {"paintBtPhmeter", paintBtPhmeter},
        {"paintBtQuadratPerspBack", paintBtQuadratPerspBack},
        {"paintBtPeg", paintBtPeg},
        {"paintBoIntestines", paintBoIntestines},
        {"paintBoKidney", paintBoKidney},
        {"paintBoLungs", paintBoLungs},
        {"paintBoBrain", paintBoBrain},
        {"paintBtEyepieceRing", paintBtEyepieceRing},
        {"paintBtDialyserFront", paintBtDialyserFront},
        {"paintBtPenlightOn", [](QPainter& p, const BioKitLook& l) { paintBtPenlightOn(p, l); }},
        {"paintBtPenBeam", [](QPainter& p, const BioKitLook&) { paintBtPenBeam(p); }},
        {"paintBtOvenFront", [](QPainter& p, const BioKitLook& l) { paintBtOvenFront(p, l); }},
        {"paintBtPitfallTop", paintBtPitfallTop},
        {"paintBtBoat", paintBtBoat},
        {"paintBoSkinHairUp", paintBoSkinHairUp},
        {"paintBoSkinCapWide", paintBoSkinCapWide},
        {"paintBoHeart", paintBoHeart},
        {"paintBoCordSection", paintBoCordSection},
        {"paintBoChickenBone",
         [](QPainter& p, const BioKitLook& l) { paintBoChickenBone(p, l, 0xFFF2EBCE); }},
    };
    return list;
}

void BM_Figure(benchmark::State& state)
{
    const Named& figure = figures()[std::size_t(state.range(0))];
    state.SetLabel(figure.name);
    QImage image(800, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    const BioKitLook& look = BioKitLook::standard();
    for (auto _ : state) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(400, 400);
        p.scale(2, 2);
        figure.paint(p, look);
    }
}
BENCHMARK(BM_Figure)->DenseRange(0, 20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    bench::paintAsTheApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::ui::CacheRegistry::clearAll();
    return 0;
}
