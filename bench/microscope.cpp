// The microscope, painted by its own painter into a 1280×720 image on the software raster, a 600 px
// field (the 612 × 612 box a wide window gives it), and the screen itself at 1280×720 as the
// app's window paints it. Stained leaf at ×40: the peel's 15,000 wavy walls, 1,400 stomata and
// 5,000 nuclei in kept tiles, of which a repaint replays those the field reaches; every frame the
// slide is pushed by a micrometre, as in a drag, sharp and 40 µm out of focus (blurred anew each
// frame, since the blurred field is kept per slide position). Pond: a 60 Hz frame of the living
// pond at ×10, the organisms stepped and drawn over the kept tiles. Recording: the tiles of a
// stained leaf field recorded afresh, all in one paint; and the frames after picking that slide
// as the field makes them, a tile's band a frame.
#include "app/features/simulators/sims/microscope/view/ms_field_painter.h"
#include "app/features/simulators/sims/microscope/view/ms_sample_paint.h"
#include "app/features/simulators/sims/microscope/view/ms_screen.h"
#include "app_setup.h"
#include "lab_screen_bench.h"
#include "frame_times.h"
#include "platform/ui/paint/blur_cache.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel::microscope;

const QSizeF kField(612, 612);

MsScope leafAt40(double defocusUm)
{
    MsScope s;
    s.slide = MsSlide::leaf;
    s.stain = MsStain::iodine;
    s.objective = MsObjective::x40;
    s.stageUm = msOptics(MsObjective::x40).focusHeightUm - defocusUm;
    s.diaphragm = 1;
    return s;
}

int paintFrame(QImage& image, const MsScope& scope, const MsPond* pond, int newBands = -1)
{
    QPainter p(&image);
    p.translate(334, 54);
    MsFieldScene scene{&scope, pond, {}, {}, false};
    scene.newBands = newBands;
    return msPaintField(p, kField, scene);
}

void BM_MsLeafFrame(benchmark::State& state)
{
    const bool blurred = state.range(0) == 1;
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    MsScope scope = leafAt40(blurred ? 40 : 0);
    paintFrame(image, scope, nullptr);  // the tiles recorded once, as on the screen
    bench::FrameTimes times;
    for (auto _ : state) {
        scope.moveSlide({1, 0});
        times.time([&] { paintFrame(image, scope, nullptr); });
    }
    times.report(state);
    state.counters["sigma_px"] = scope.blurFraction() * 2 * MsView(kField, scope).radius;
}
BENCHMARK(BM_MsLeafFrame)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_MsPondFrame(benchmark::State& state)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    MsScope scope;
    scope.slide = MsSlide::pond;
    scope.objective = MsObjective::x10;
    scope.stageUm = msOptics(MsObjective::x10).focusHeightUm;
    scope.slideOffset = {-320, -160};
    MsPond pond;
    paintFrame(image, scope, &pond);
    bench::FrameTimes times;
    for (auto _ : state) {
        pond.step(1.0 / 60);
        times.time([&] { paintFrame(image, scope, &pond); });
    }
    times.report(state);
}
BENCHMARK(BM_MsPondFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_MsLeafRecord(benchmark::State& state)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    const MsScope scope = leafAt40(0);
    bench::ProcessCpu cpu;
    for (auto _ : state) {
        msClearPictures();
        paintFrame(image, scope, nullptr);
    }
    cpu.report(state);
    state.counters["tiles"] = msRecordedTiles();
}
BENCHMARK(BM_MsLeafRecord)->Iterations(20)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Every frame from picking the stained leaf at ×40 until its field is whole, a band a frame, ten
// times over: each iteration is one frame.
void BM_MsLeafChangeFrames(benchmark::State& state)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFF6EA);
    const MsScope scope = leafAt40(0);
    bench::FrameTimes times;
    int missing = 0;
    int changes = 0;
    for (auto _ : state) {
        if (missing == 0) {
            msClearPictures();  // the slide picked again
            ++changes;
        }
        times.time([&] { missing = paintFrame(image, scope, nullptr, 1); });
    }
    times.report(state);
    state.counters["frames_to_whole"] = double(state.iterations()) / double(changes);
}
BENCHMARK(BM_MsLeafChangeFrames)->Iterations(4 * kMsTileBands * 10)->Unit(benchmark::kMillisecond);

// ---- The screen's own paint path ----

using Lab = bench::LabScreenBench<zirvel::BioMicroscopeSimulator>;

Lab* openLab(const char* slug)
{
    auto* lab = new Lab([slug] {
        zirvel::Simulator record;
        record.slug = QString::fromUtf8(slug);
        return new zirvel::BioMicroscopeSimulator(record, [](zirvel::LabSound) {}, false);
    });
    return lab;
}

// Paints until the field has made every tile it shows (a band a frame).
void settle(Lab& lab)
{
    for (int i = 0; i < 2000; ++i) {
        const int bands = lab.screen->bandFrames();
        lab.paint();
        QCoreApplication::processEvents();
        lab.paint();
        if (lab.screen->bandFrames() == bands)
            return;
    }
}

void leafAt40On(MsController& c, double defocusUm)
{
    c.pickObjective(MsObjective::x10);
    c.pickObjective(MsObjective::x40);
    c.pickStain(MsStain::iodine);
    c.setLight(1);
    c.stage(false, msOptics(MsObjective::x40).focusHeightUm - defocusUm - c.scope().stageUm);
}

void BM_MsScreenLeafFrame(benchmark::State& state)
{
    std::unique_ptr<Lab> lab(openLab("bio-mikroskop-navch"));
    lab->show();
    MsController& c = lab->screen->controller();
    leafAt40On(c, state.range(0) == 1 ? 40 : 0);
    settle(*lab);
    lab->timeFrames(state, [&](benchmark::State&) { c.panUpdate({300, 300}, {-1, 0}); });
    state.counters["field_px"] = lab->screen->fieldView()->size().width();
    state.counters["sigma_px"] = c.scope().blurFraction() * 2 * c.view().radius;
}
BENCHMARK(BM_MsScreenLeafFrame)->Arg(0)->Arg(1)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_MsScreenPondFrame(benchmark::State& state)
{
    std::unique_ptr<Lab> lab(openLab("bio-mikroskop-tsuurm"));
    lab->show();
    MsController& c = lab->screen->controller();
    c.pickObjective(MsObjective::x10);
    c.stage(true, msOptics(MsObjective::x10).focusHeightUm - c.scope().stageUm);
    settle(*lab);
    lab->timeFrames(state, [&](benchmark::State&) { c.frame(1.0 / 60); });
}
BENCHMARK(BM_MsScreenPondFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

// The frames after the stain of the ×40 leaf is changed, until its field is whole again, two
// bands a frame, over and over (320 frames, about fifteen changes): each iteration is one frame.
void BM_MsScreenStainChangeFrames(benchmark::State& state)
{
    std::unique_ptr<Lab> lab(openLab("bio-mikroskop-navch"));
    lab->show();
    MsController& c = lab->screen->controller();
    leafAt40On(c, 0);
    settle(*lab);
    int changes = 0;
    int bands = lab->screen->bandFrames();
    lab->timeFrames(state, [&](benchmark::State&) {
        QCoreApplication::processEvents();
        if (lab->screen->bandFrames() == bands) {
            msClearPictures();
            c.pickStain(c.scope().stain == MsStain::iodine ? MsStain::methylene : MsStain::iodine);
            ++changes;
        }
        bands = lab->screen->bandFrames();
    });
    state.counters["frames_to_whole"] = double(state.iterations()) / double(std::max(1, changes));
}
BENCHMARK(BM_MsScreenStainChangeFrames)->Iterations(320)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
