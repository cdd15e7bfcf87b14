// The chromosome and DNA figures and the chromosome lab's scene painter, anti-aliased into
// images. Goals: the karyotype, a stage grid or a stage picture under 4 ms per paint at
// 1280 × 720; a four-pair anaphase scene through the scene painter under 1 ms, since the lab
// repaints it every frame. The rows "through the still face" paint as the app's views do, the
// unchanged leading part of a frame coming from an image. Rows are timed by the clock: the
// painting runs on Qt's fill thread, so the calling thread's CPU time leaves most of it out.
// Parts that repeat from paint to paint come from kept images; the rows "a new size on every
// paint" show a paint where none does.
#include "app/features/bio_figures/bio_figure.h"
#include "app/features/bio_figures/bio_figures.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_layout.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_paint.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/still_face.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace zirvel;

void paintToken(benchmark::State& state, QString token)
{
    const BioFigureBase* figure = bioFigureForToken(token)->figure;
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        figure->paint(p, QSizeF(1280, 720), std::nullopt);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
}

// The same figure at a slightly different size on every paint, as while a window is resized:
// nothing repeats, so no part comes from a kept image.
void paintTokenResized(benchmark::State& state, QString token)
{
    const BioFigureBase* figure = bioFigureForToken(token)->figure;
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    double grow = 0;
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        grow = grow < 100 ? grow + 0.013 : 0;
        figure->paint(p, QSizeF(1180 + grow, 720), std::nullopt);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
}

enum class Part { all, cells, spindles, bodies };

void labScene(benchmark::State& state, ClProcess process, int stage, bool marks,
              Part part = Part::all)
{
    ClConfigOptions options;
    options.process = process;
    if (process == ClProcess::meiosis)
        options.crossovers = {{0, clDefaultCrossover(0)}, {2, clDefaultCrossover(2)}};
    const ClRun run = clRun(ClConfig(4, options));
    ClScene scene = clScene(run, stage, QSizeF(600, 400), {.alleles = true, .drag = {}});
    // The parts alone, to see where a frame's time goes.
    if (part == Part::cells || part == Part::bodies)
        scene.spindles.clear();
    if (part == Part::spindles || part == Part::bodies)
        scene.cells.clear();
    if (part == Part::cells || part == Part::spindles)
        scene.bodies.clear();
    QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        clPaintScene(p, scene, marks, 12.1);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
}

// What the lab's view pays per frame: it paints through a still face (as every painter view
// does), so the cells, which stay put while the chromosomes move, come from an image and only
// the spindles and chromosomes are drawn. The chromosomes move by a pixel on every frame.
void labFrames(benchmark::State& state)
{
    const ClRun run = clRun(ClConfig(4, ClConfigOptions()));
    const ClScene still = clScene(run, 4, QSizeF(600, 400), {.alleles = true, .drag = {}});
    ClScene moved = still;
    for (ClBody& b : moved.bodies) {
        b.start += QPointF(1, 0);
        b.centromere += QPointF(1, 0);
        b.end += QPointF(1, 0);
    }
    QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
    platform::ui::StillFace face;
    bool odd = false;
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const ClScene& scene = odd ? moved : still;
        face.paint(p, [&](QPainter& q) { clPaintScene(q, scene, false, 12.1); });
        p.end();
        odd = !odd;
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
    state.counters["from face"] = face.lastFromFace();
}

// A figure repainted unchanged through a still face, as its view does after the first frame.
void tokenFrames(benchmark::State& state, QString token)
{
    const BioFigureBase* figure = bioFigureForToken(token)->figure;
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    platform::ui::StillFace face;
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        face.paint(p, [&](QPainter& q) { figure->paint(q, QSizeF(1280, 720), std::nullopt); });
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
    state.counters["from face"] = face.lastFromFace();
}

// Filling the image and opening a painter by themselves.
void blank(benchmark::State& state)
{
    QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
}

void registerAll()
{
    benchmark::RegisterBenchmark("blank 600 x 400", blank)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    for (const char* token : {"bio-karyotype", "bio-mitosis-stages", "bio-meiosis-stages",
                              "bio-bivalent", "bio-interphase", "bio-anaphase", "bio-gametes-four",
                              "bio-dna-zoom", "bio-sticky-ends", "bio-double-helix"}) {
        benchmark::RegisterBenchmark(token, paintToken, QString::fromLatin1(token))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (const char* token : {"bio-karyotype", "bio-mitosis-stages", "bio-meiosis-stages"})
        benchmark::RegisterBenchmark((std::string(token) + ", a new size on every paint").c_str(),
                                     paintTokenResized, QString::fromLatin1(token))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    // Mitosis: anaphase is the fifth stage; meiosis: prophase I (bivalents, chiasmata).
    benchmark::RegisterBenchmark("lab/4 pairs anaphase", labScene, ClProcess::mitosis, 4, false,
                                 Part::all)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    for (const auto& [name, part] :
         {std::pair{"cells", Part::cells}, {"spindles", Part::spindles}, {"bodies", Part::bodies}})
        benchmark::RegisterBenchmark(
            (std::string("lab/4 pairs anaphase, ") + name + " only").c_str(), labScene,
            ClProcess::mitosis, 4, false, part)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("lab/4 pairs anaphase, frames through the still face", labFrames)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    for (const char* token : {"bio-karyotype", "bio-mitosis-stages", "bio-meiosis-stages"})
        benchmark::RegisterBenchmark(
            (std::string(token) + ", repainted through the still face").c_str(), tokenFrames,
            QString::fromLatin1(token))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("lab/4 pairs prophase I with marks", labScene, ClProcess::meiosis,
                                 2, true, Part::all)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::paintAsTheApp();
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
