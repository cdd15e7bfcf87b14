// The biology kit's scenery strips. First draw of the soil strip: its shape strings parsed and
// the strip recorded into the picture cache, from nothing, once per iteration. Steppe backdrop:
// two summer steppe copies replayed side by side across a 1280×720 image on every frame. Grazing
// fade: the grazed steppe faded in over the plain one from alpha 0 to 1 across 60 frames (the
// grazing simulator's cross-fade), with the pictures it records.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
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

const BkShapes& soilShapes()
{
    for (const BkShapes* list : bkEveryShapeList()) {
        if (list->name() == QLatin1String("_bsSoil"))
            return *list;
    }
    std::abort();
}

// The strip fills the image's height: 720 / 200.
constexpr double kStripScale = 3.6;

void BM_SoilFirstDraw(benchmark::State& state)
{
    const BkShapes& soil = soilShapes();
    QStringList strings;
    for (int i = 0; i < soil.length(); ++i)
        strings << soil.text(i);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    for (auto _ : state) {
        state.PauseTiming();
        platform::ui::CacheRegistry::clearAll();
        state.ResumeTiming();
        for (const QString& s : strings)
            benchmark::DoNotOptimize(bkShape(s));
        QPainter p(&image);
        p.translate(0, 720);
        p.scale(kStripScale, kStripScale);
        paintBsSoil(p, BioKitLook::standard());
    }
    state.counters["characters"] = double(strings.join(QString()).size());
}
BENCHMARK(BM_SoilFirstDraw)->Unit(benchmark::kMillisecond);

void drawSteppes(QPainter& p, const BioKitLook& look, void (*strip)(QPainter&, const BioKitLook&))
{
    const double scale = 1280.0 / 1200;
    for (int copy = 0; copy < 2; ++copy) {
        p.save();
        p.translate(copy * 600 * scale, 720);
        p.scale(scale, scale);
        strip(p, look);
        p.restore();
    }
}

void BM_TwoSteppeCopies(benchmark::State& state)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    {
        QPainter warm(&image);
        drawSteppes(warm, BioKitLook::standard(), paintBsSteppe);
    }
    bench::FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            drawSteppes(p, BioKitLook::standard(), paintBsSteppe);
        });
    }
    times.report(state);
}
BENCHMARK(BM_TwoSteppeCopies)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_GrazedSteppeFadeIn(benchmark::State& state)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    const QString key = QStringLiteral("bs-steppe-grazed");
    int recorded = 0;
    double fades = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        platform::ui::CacheRegistry::clearAll();
        {
            QPainter warm(&image);
            drawSteppes(warm, BioKitLook::standard(), paintBsSteppe);
            paintBsSteppeGrazed(warm, BioKitLook::standard().faded(0));
        }
        state.ResumeTiming();
        for (int frame = 0; frame < 60; ++frame) {
            const BioKitLook faded = BioKitLook::standard().faded(frame / 59.0);
            recorded += !bkPictureCached(key, faded);
            times.time([&] {
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                drawSteppes(p, BioKitLook::standard(), paintBsSteppe);
                drawSteppes(p, faded, paintBsSteppeGrazed);
            });
        }
        ++fades;
    }
    state.counters["seconds_per_frame"] =
        benchmark::Counter(60 * fades, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["picturesPerFade"] = recorded / fades;
    state.counters["cached"] = double(bkPictureCacheSize());
    times.report(state);
}
BENCHMARK(BM_GrazedSteppeFadeIn)->Iterations(5)->Unit(benchmark::kMillisecond);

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
