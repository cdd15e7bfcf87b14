// The chromosome and DNA figures and the chromosome lab's scene painter. The figures are timed
// on the figure view's path, as the app shows their tokens (figure_view.h): the view's painter at
// 1280 × 720, at a new size on every paint, and the view in a graphics view, repainted and at a
// new size on every render. The lab's scene goes through the scene painter its view calls on
// every frame, at 600 × 400, and through the still face that view keeps. Timed by the clock: the
// painting may run on Qt's fill thread, so the calling thread's CPU time leaves it out.
#include "app/features/bio_figures/bio_figure.h"
#include "app/features/bio_figures/bio_figures.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_layout.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_paint.h"
#include "app_setup.h"
#include "figure_view.h"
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
    // Each figure as the app shows a token: through the figure view (figure_view.h).
    for (const char* token : {"bio-karyotype", "bio-mitosis-stages", "bio-meiosis-stages",
                              "bio-bivalent", "bio-interphase", "bio-anaphase", "bio-gametes-four",
                              "bio-dna-zoom", "bio-sticky-ends", "bio-double-helix"}) {
        const auto match = bioFigureForToken(QString::fromLatin1(token));
        bench::registerFigure(token, match->figure, match->variant);
    }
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
