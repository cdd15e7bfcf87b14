#pragma once
// A biology figure timed on the path the app shows it on: the figure view's painter (the box of
// the figure's aspect, its clip, anti-aliasing) into a 1280 × 720 image, or the figure view
// itself in a graphics view, rendered in the software raster as a window shows it. Timed by the
// clock: a figure may fill on Qt's fill thread.
#include "app/features/bio_figures/bio_figure_view.h"
#include "frame_times.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <optional>

namespace bench {

// The figure view's painter at 1280 × 720; with `newSize`, a pixel less each way on every other
// paint, so what the figure keeps for the last size is made again each time, as on a first paint.
inline void figurePainter(benchmark::State& state, const zirvel::BioFigureBase* figure,
                          std::optional<QString> variant, bool newSize)
{
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const zirvel::BioFigurePainter painter(figure, std::move(variant));
    bool shorter = false;
    const ProcessCpu cpu;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paint(p, shorter ? QSizeF(1279, 719) : QSizeF(1280, 720));
        p.end();
        shorter = newSize && !shorter;
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
}

// The figure view in a graphics view of 1280 × 720, as a full-window diagram shows it, rendered
// again and again. Unchanged, the view's still face keeps the drawing as an image, so that is
// the cost of a repaint (something over the figure moving). With `newSize` the window and the
// view are a pixel smaller or larger on every render: a first paint at a new size, as while the
// window is resized.
inline void figureView(benchmark::State& state, const zirvel::BioFigureBase* figure,
                       std::optional<QString> variant, bool newSize)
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
    auto* view = new zirvel::BioFigureView(figure, std::move(variant));
    view->resize(1280, 720);
    scene.addItem(view);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    bool shorter = false;
    const ProcessCpu cpu;
    for (auto _ : state) {
        if (newSize) {
            shorter = !shorter;
            view->resize(shorter ? QSizeF(1279, 719) : QSizeF(1280, 720));
        }
        image.fill(Qt::white);
        QPainter p(&image);
        window.render(&p);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    cpu.report(state);
}

// Registers the four rows of one figure under `name`: the painter, the painter at a new size,
// the view repainted and the view's first paint at a new size.
inline void registerFigure(const std::string& name, const zirvel::BioFigureBase* figure,
                           std::optional<QString> variant)
{
    const auto add = [&](const std::string& row, auto&& run, bool newSize) {
        benchmark::RegisterBenchmark(row.c_str(), run, figure, variant, newSize)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    add(name, &figurePainter, false);
    add(name + "/new-size", &figurePainter, true);
    add(name + "/view", &figureView, false);
    add(name + "/view, new size", &figureView, true);
}

}  // namespace bench
