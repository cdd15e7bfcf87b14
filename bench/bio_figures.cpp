// Each code-drawn biology figure on the figure view's path (figure_view.h): its painter into a
// 1280 × 720 image, the same at a new size on every paint, and the view in a graphics view,
// repainted and at a new size on every render.
#include "app/features/bio_figures/bio_fig_antibody_actions.h"
#include "app/features/bio_figures/bio_fig_atp.h"
#include "app/features/bio_figures/bio_fig_capillary_bed.h"
#include "app/features/bio_figures/bio_fig_cell_cycle.h"
#include "app/features/bio_figures/bio_fig_graticule.h"
#include "app/features/bio_figures/bio_fig_herd_immunity.h"
#include "app_setup.h"
#include "figure_view.h"
#include "platform/app/assets.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace zirvel;

// What filling the image and opening a painter cost by themselves.
void blank(benchmark::State& state)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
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
    benchmark::RegisterBenchmark("blank", blank)->Unit(benchmark::kMillisecond);
    // Kept for the whole run, as the app's registry keeps its figures.
    static const std::vector<std::shared_ptr<const BioFigureBase>> figures = {
        std::make_shared<CellCycleFigure>(),
        std::make_shared<GraticuleFigure>(),
        std::make_shared<AtpFigure>(QStringLiteral("bio-atp")),
        std::make_shared<AtpHydrolysisFigure>(),
        std::make_shared<CapillaryBedFigure>(),
        std::make_shared<AbBlockFigure>(),
        std::make_shared<AbMarkFigure>(),
        std::make_shared<HerdImmunityFigure>(),
    };
    for (const auto& f : figures) {
        for (const QString& v : f->variants())
            bench::registerFigure(QString(f->id() + QLatin1Char('@') + v).toStdString(), f.get(),
                                  v);
    }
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
