// The biology figure kit. Cold parse: every shape string of the kit's figure files parsed afresh
// (what the first frame of a stage pays once per string), in strings per second. Bench scene: a
// bench, the hot plate and the beaker with a clipped liquid, its surface and ticks, drawn into a
// 1280×720 image at the app's zoom of such a window (1.6) on every frame, directly and through the
// picture cache; the time per iteration is one frame, with the median and 99th percentile.
// Figures: each generated figure drawn at scale 1 into an image, in µs per drawing. Placed
// animals: 40 animals of 16 kinds placed over a 1280×720 pasture every frame (scales 0.5 to
// 1.1, half of them mirrored), directly and each through the picture cache.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_shape_lists.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/ui/paint/cache_registry.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel::bio;

void BM_ColdParseEveryKitString(benchmark::State& state)
{
    QStringList strings;
    for (const BkShapes* list : bkEveryShapeList()) {
        for (int i = 0; i < list->length(); ++i)
            strings << list->text(i);
    }
    for (auto _ : state) {
        for (const QString& s : strings)
            benchmark::DoNotOptimize(bkShape(s));
    }
    state.SetItemsProcessed(state.iterations() * strings.size());
    state.counters["strings"] = double(strings.size());
}
BENCHMARK(BM_ColdParseEveryKitString);

void benchScene(QPainter& p, const BioKitLook& look)
{
    bkBench(p, look, QRectF(-220, 0, 440, 60), 10);
    paintHpPlate(p, look);
    p.save();
    p.translate(0, -34);
    paintBkBack(p, look);
    p.save();
    p.setClipPath(bkClip(), Qt::IntersectClip);
    bkLiquid(p, look, 0xFF5FA8D3, -70, 70, -80, 10, 0.75, 2.6, false);
    p.restore();
    bkLiquidSurface(p, look, 0xFF5FA8D3, 0, -80, 55, 7.2);
    paintBkFront(p, look);
    paintBkTicks(p, look);
    p.restore();
}

void BM_BenchScene(benchmark::State& state)
{
    const bool cached = state.range(0) == 1;
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    // Cleared once: a frame is the scene's own drawing, not the clearing of the whole image.
    image.fill(0xFFFFF6EA);
    bench::FrameTimes times;
    const BioKitLook& look = BioKitLook::standard();
    for (auto _ : state) {
        times.time([&] {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(1.6, 1.6);
            p.translate(400, 330);
            if (cached)
                bkCached(p, look, QStringLiteral("bench-scene"), benchScene);
            else
                benchScene(p, look);
        });
    }
    times.report(state);
}
BENCHMARK(BM_BenchScene)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

const std::vector<std::pair<const char*, BioKitFigure>>& everyFigure()
{
    static const std::vector<std::pair<const char*, BioKitFigure>> list = {
        {"paintBkBack", paintBkBack},
        {"paintBkFront", paintBkFront},
        {"paintBkTicks", paintBkTicks},
        {"paintHpPlate", paintHpPlate},
        {"paintNkShadow", paintNkShadow},
        {"paintNkSmoke", paintNkSmoke},
        {"paintNkSteam", paintNkSteam},
        {"paintNkThermo", paintNkThermo},
        {"paintNkBub", paintNkBub},
        {"paintNkDrop", paintNkDrop},
        {"paintNkSed", paintNkSed},
        {"paintTtBack", paintTtBack},
        {"paintTtFront", paintTtFront},
        {"paintStStand", paintStStand},
        {"paintStClamp", paintStClamp},
        {"paintFlBack", paintFlBack},
        {"paintFlFront", paintFlFront},
        {"paintRkBack", paintRkBack},
        {"paintRkFront", paintRkFront},
        {"paintTrBack", paintTrBack},
        {"paintTrFront", paintTrFront},
        {"paintBaSheep", paintBaSheep},
        {"paintBaGazelle",
         [](QPainter& p, const BioKitLook& l) { paintBaGazelle(p, l, 0xFFE0B072); }},
        {"paintBaMarmot",
         [](QPainter& p, const BioKitLook& l) { paintBaMarmot(p, l, 0xFFA0703C); }},
        {"paintBaVole", [](QPainter& p, const BioKitLook& l) { paintBaVole(p, l, 0xFF9C8A78); }},
        {"paintBaGrasshopper",
         [](QPainter& p, const BioKitLook& l) { paintBaGrasshopper(p, l, 0xFF7CB342); }},
        {"paintBaWolf", [](QPainter& p, const BioKitLook& l) { paintBaWolf(p, l, 0xFF8D8D8D); }},
        {"paintBaCorsac",
         [](QPainter& p, const BioKitLook& l) { paintBaCorsac(p, l, 0xFFD9A066); }},
        {"paintBaEagle", [](QPainter& p, const BioKitLook& l) { paintBaEagle(p, l, 0xFF6D4C2F); }},
        {"paintBaLark", [](QPainter& p, const BioKitLook& l) { paintBaLark(p, l, 0xFFB98B5B); }},
        {"paintBaKestrelFly",
         [](QPainter& p, const BioKitLook& l) { paintBaKestrelFly(p, l, 0xFFC77D2E); }},
        {"paintBaPika", paintBaPika},
        {"paintBaTakhi", paintBaTakhi},
        {"paintBaFish", paintBaFish},
        {"paintBaEagleFly", paintBaEagleFly},
        {"paintBaFlyLegs", paintBaFlyLegs},
        {"paintBaFlyAbdF", paintBaFlyAbdF},
        {"paintBaFlyAbdM", paintBaFlyAbdM},
        {"paintBaFlyFront",
         [](QPainter& p, const BioKitLook& l) { paintBaFlyFront(p, l, 0xFFC62828); }},
        {"paintBaFlyWings", paintBaFlyWings},
        {"paintBaFly", [](QPainter& p, const BioKitLook& l) { paintBaFly(p, l, 0xFFC62828); }},
        {"paintBaFlyMale",
         [](QPainter& p, const BioKitLook& l) { paintBaFlyMale(p, l, 0xFFC62828); }},
        {"paintBaRabbit",
         [](QPainter& p, const BioKitLook& l) { paintBaRabbit(p, l, 0xFF7D6B5D, 0xFF5E4F44); }},
        {"paintBaHorse", [](QPainter& p, const BioKitLook& l) { paintBaHorse(p, l); }},
        {"paintBaCow", paintBaCow},
        {"paintBaCowHorned", paintBaCowHorned},
        {"paintBaGoatBody",
         [](QPainter& p, const BioKitLook& l) { paintBaGoatBody(p, l, 0xFFF4F0E6); }},
        {"paintBaGoat", paintBaGoat},
        {"paintBaGoatBuck", paintBaGoatBuck},
        {"paintBaMoth",
         [](QPainter& p, const BioKitLook& l) {
             paintBaMoth(p, l, 0xFF3E3A39, {.speck = 0xFF221D1C});
         }},
        {"paintBaBeetle", paintBaBeetle},
        {"paintBaSquirrel", paintBaSquirrel},
        {"paintBgJarBack", paintBgJarBack},
        {"paintBgJarFront", paintBgJarFront},
        {"paintBgJarLid",
         [](QPainter& p, const BioKitLook& l) { paintBgJarLid(p, l, 0xFF8A5A3B); }},
        {"paintBgSpot", paintBgSpot},
        {"paintBgSpotWell", paintBgSpotWell},
        {"paintBgSpotDrop",
         [](QPainter& p, const BioKitLook& l) { paintBgSpotDrop(p, l, 0xFF7FB3D5); }},
        {"paintBgBung", [](QPainter& p, const BioKitLook& l) { paintBgBung(p, l, 0xFFC9B9A8); }},
        {"paintBgBung1h", paintBgBung1h},
        {"paintBgJoint", paintBgJoint},
        {"paintBgGsBack", paintBgGsBack},
        {"paintBgGsPlunger", paintBgGsPlunger},
        {"paintBgGsFront", paintBgGsFront},
        {"paintBgThBack", paintBgThBack},
        {"paintBgThFront", paintBgThFront},
        {"paintBgCupBack", paintBgCupBack},
        {"paintBgCupFront", paintBgCupFront},
        {"paintBgCottonPlug", paintBgCottonPlug},
        {"paintBhHeadFront", paintBhHeadFront},
        {"paintBhTorso", paintBhTorso},
        {"paintBhHeadSide", paintBhHeadSide},
        {"paintBhFigure", [](QPainter& p, const BioKitLook& l) { paintBhFigure(p, l, kBhBody); }},
        {"paintBhRunTrunk", paintBhRunTrunk},
        {"paintBhSegUpperarm", paintBhSegUpperarm},
        {"paintBhSegForearmFist",
         [](QPainter& p, const BioKitLook& l) { paintBhSegForearmFist(p, l, kBhBody); }},
        {"paintBhSegThigh",
         [](QPainter& p, const BioKitLook& l) { paintBhSegThigh(p, l, kBhBody); }},
        {"paintBhSegShin", paintBhSegShin},
        {"paintBhHandPress", paintBhHandPress},
        {"paintBhForearmPalm", paintBhForearmPalm},
        {"paintBgTumBack", paintBgTumBack},
        {"paintBgTumFront", paintBgTumFront},
        {"paintBgBjBack", paintBgBjBack},
        {"paintBgBjFront", paintBgBjFront},
        {"paintBgCork", paintBgCork},
        {"paintBgCork1h", paintBgCork1h},
        {"paintBgDcBack", paintBgDcBack},
        {"paintBgDcFront", paintBgDcFront},
        {"paintBgPtBack", paintBgPtBack},
        {"paintBgPtAgar", paintBgPtAgar},
        {"paintBgPtLawn", paintBgPtLawn},
        {"paintBgPtFront", paintBgPtFront},
        {"paintBgTanknBack", paintBgTanknBack},
        {"paintBgTanknFront", paintBgTanknFront},
        {"paintBgTapShut", paintBgTapShut},
        {"paintBgTapOpen", paintBgTapOpen},
        {"paintBgResBack", paintBgResBack},
        {"paintBgResFront", paintBgResFront},
        {"paintBgBowl", paintBgBowl},
        {"paintBgBowlFood", paintBgBowlFood},
        {"paintBgSheetBand", paintBgSheetBand},
        {"paintBgYtube", paintBgYtube},
        {"paintBgBalloon", paintBgBalloon},
        {"paintBgBalloonFlat", paintBgBalloonFlat},
        {"paintBgPotato", paintBgPotato},
        {"paintBgPtLid", paintBgPtLid},
        {"paintBgTape", paintBgTape},
        {"paintBgColonyTop",
         [](QPainter& p, const BioKitLook& l) { paintBgColonyTop(p, l, 0xFFF8F2DE, 0xFFBFA77A); }},
        {"paintBgDisc", paintBgDisc},
        {"paintBgSlideTop", paintBgSlideTop},
        {"paintBgDropTop", paintBgDropTop},
        {"paintBgCoverTop", paintBgCoverTop},
        {"paintBgCottonPad",
         [](QPainter& p, const BioKitLook& l) { paintBgCottonPad(p, l, 0xFFFFFFFF); }},
        {"paintBgPot", paintBgPot},
        {"paintBgPotBubble", paintBgPotBubble},
        {"paintBgBag", paintBgBag},
        {"paintBgBagDrops", paintBgBagDrops},
        {"paintBgBagTie", paintBgBagTie},
        {"paintBhPupil", [](QPainter& p, const BioKitLook& l) { paintBhPupil(p, l, 0xFFD94B3D); }},
        {"paintBhDesk", paintBhDesk},
        {"paintBhStool", paintBhStool},
        {"paintBhSegForearm", paintBhSegForearm},
        {"paintBhSeated", paintBhSeated},
        {"paintBhHandReadyFront", paintBhHandReadyFront},
        {"paintBhHandCaughtFront", paintBhHandCaughtFront},
        {"paintBhHandReadyBack", paintBhHandReadyBack},
        {"paintBhHandCaughtBack", paintBhHandCaughtBack},
        {"paintBhHandPinchFront", paintBhHandPinchFront},
        {"paintBhHandPinchBack", paintBhHandPinchBack},
        {"paintBhArmFore", paintBhArmFore},
    };
    return list;
}

void BM_Figure(benchmark::State& state, const BioKitFigure& figure)
{
    QImage image(600, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(300, 400);
    const BioKitLook& look = BioKitLook::standard();
    for (auto _ : state)
        figure(p, look);
}

const std::vector<BioKitFigure>& animals()
{
    static const std::vector<BioKitFigure> list = {
        paintBaSheep,
        [](QPainter& p, const BioKitLook& look) { paintBaSheep(p, look, {.coat = 0xFF3A302B}); },
        paintBaGoat,
        [](QPainter& p, const BioKitLook& look) { paintBaGoat(p, look, {.coat = 0xFF8D6E63}); },
        paintBaGoatBuck,
        paintBaCow,
        paintBaCowHorned,
        [](QPainter& p, const BioKitLook& look) { paintBaHorse(p, look); },
        paintBaTakhi,
        [](QPainter& p, const BioKitLook& look) { paintBaGazelle(p, look, 0xFFE0B072); },
        [](QPainter& p, const BioKitLook& look) { paintBaWolf(p, look, 0xFF8D8D8D); },
        [](QPainter& p, const BioKitLook& look) { paintBaCorsac(p, look, 0xFFD9A066); },
        [](QPainter& p, const BioKitLook& look) { paintBaRabbit(p, look, 0xFF7D6B5D, 0xFF5E4F44); },
        paintBaPika,
        [](QPainter& p, const BioKitLook& look) { paintBaMarmot(p, look, 0xFFA0703C); },
        paintBaSquirrel,
    };
    return list;
}

void BM_PlacedAnimals(benchmark::State& state)
{
    const bool cached = state.range(0) == 1;
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFB9D98A);
    bench::FrameTimes times;
    const BioKitLook& look = BioKitLook::standard();
    for (auto _ : state) {
        times.time([&] {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < 40; ++i) {
                const QPointF at(70 + (i % 8) * 160, 150 + (i / 8) * 130);
                const double scale = 0.5 + 0.6 * ((i * 7) % 10) / 9.0;
                const std::size_t kind = std::size_t(i) % animals().size();
                const BioKitFigure& animal = animals()[kind];
                if (cached) {
                    // One picture per kind, scale and facing: a picture is replayed from an
                    // image made for one transform.
                    const QString key =
                        QStringLiteral("animal-%1-%2-%3").arg(kind).arg(scale).arg(i % 2);
                    bioKitPlace(
                        p, look, at,
                        [&](QPainter& q, const BioKitLook& l) { bkCached(q, l, key, animal); },
                        scale, i % 2 == 1);
                } else {
                    bioKitPlace(p, look, at, animal, scale, i % 2 == 1);
                }
            }
        });
    }
    times.report(state);
}
BENCHMARK(BM_PlacedAnimals)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(bench::kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    bench::paintAsTheApp();
    for (const auto& [name, figure] : everyFigure()) {
        benchmark::RegisterBenchmark((std::string("BM_Figure/") + name).c_str(), BM_Figure, figure)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::ui::CacheRegistry::clearAll();
    return 0;
}
