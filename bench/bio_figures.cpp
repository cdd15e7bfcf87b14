// Each code-drawn biology figure painted through the figure view's painter into a 1280 × 720
// image, anti-aliased, as a full-window diagram shows it. Goal: under 2 ms a figure. Then the
// same at a size that changes on every paint, and repainted through the figure view in a
// graphics view. Timed by the clock: a figure may paint on Qt's fill thread.
#include "app/features/bio_figures/bio_fig_antibody_actions.h"
#include "app/features/bio_figures/bio_fig_atp.h"
#include "app/features/bio_figures/bio_fig_capillary_bed.h"
#include "app/features/bio_figures/bio_fig_cell_cycle.h"
#include "app/features/bio_figures/bio_fig_graticule.h"
#include "app/features/bio_figures/bio_fig_herd_immunity.h"
#include "app/features/bio_figures/bio_figure_view.h"
#include "app_setup.h"
#include "frame_times.h"
#include "platform/app/assets.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace zirvel;

void paintFigure(benchmark::State& state, std::shared_ptr<const BioFigureBase> figure,
                 QString variant)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const BioFigurePainter painter(figure.get(), variant);
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paint(p, QSizeF(1280, 720));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
}

// The same with the size changing on every paint (1280 × 720, then a pixel less each way, so the
// figure's box changes whichever side limits it): what a figure keeps for the last size (its
// stamps, say) is made again each time, as on a first paint.
void paintFigureNewSize(benchmark::State& state, std::shared_ptr<const BioFigureBase> figure,
                        QString variant)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const BioFigurePainter painter(figure.get(), variant);
    bool shorter = false;
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paint(p, shorter ? QSizeF(1279, 719) : QSizeF(1280, 720));
        p.end();
        shorter = !shorter;
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
}

// The figure view in a graphics view, as the app shows it, painted again and again: the
// view's still face keeps the unchanged drawing as an image, so this is the cost of a repaint
// after the first (something over the figure moving), not of a first paint.
void viewRepaint(benchmark::State& state, std::shared_ptr<const BioFigureBase> figure,
                 QString variant)
{
    QGraphicsScene scene(0, 0, 1280, 720);
    QGraphicsView window(&scene);
    window.setFrameShape(QFrame::NoFrame);
    window.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.resize(1280, 720);
    // Shown, so the viewport takes the window's size (an unshown one keeps its first size).
    window.show();
    QCoreApplication::processEvents();
    auto* view = new BioFigureView(figure.get(), variant);
    view->resize(1280, 720);
    scene.addItem(view);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        window.render(&p);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
}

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
    const std::vector<std::shared_ptr<const BioFigureBase>> figures = {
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
        for (const QString& v : f->variants()) {
            const QString name = f->id() + QLatin1Char('@') + v;
            benchmark::RegisterBenchmark(name.toStdString().c_str(), paintFigure, f, v)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(
                QString(name + QStringLiteral("/new-size")).toStdString().c_str(),
                paintFigureNewSize, f, v)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(
                QString(name + QStringLiteral("/view")).toStdString().c_str(), viewRepaint, f, v)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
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
