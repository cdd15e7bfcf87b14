#pragma once
// A scene drawn frame after frame as the app's window draws it: a shown 1280×720 view over the
// scene repaints what changed each iteration after `step` moves the scene on, each frame timed.
#include "frame_times.h"
#include "platform/ui/paint/painter_view.h"
#include "replaced_parts.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace bench {

// A 1280×720 scene without an item index, as the app's, and one painter view over all of it: a
// simulator's stage as its screen shows it.
struct StageScene {
    QGraphicsScene scene{0, 0, 1280, 720};
    platform::ui::PainterView* stage = new platform::ui::PainterView;

    StageScene()
    {
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        stage->setGeometry(QRectF(0, 0, 1280, 720));
        scene.addItem(stage);
    }
};

// Counts the paint events of the widget it filters.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

template <class Step>
void renderSceneFrames(benchmark::State& state, QGraphicsScene& scene, QRgb background, Step step)
{
    scene.setBackgroundBrush(QColor::fromRgba(background));
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(1280, 720);
    // Painted as the app paints: the shown window repaints what changed (the view's minimal
    // update), through a painter on its viewport that Qt redirects to the window's backing image,
    // and flushes it to the screen.
    view.show();
    for (int i = 0; i < 100 && !(view.windowHandle() && view.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    PaintCounter paints;
    view.viewport()->installEventFilter(&paints);
    auto render = [&] {
        const int before = paints.count;
        QApplication::processEvents();
        freeReplacedParts();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        if (paints.count == before)  // nothing was scheduled: paint it all, the worst a frame does
            view.viewport()->repaint();
        benchmark::DoNotOptimize(&view);
    };
    step(0);
    view.viewport()->repaint();
    render();  // caches are built here
    FrameTimes frames;
    int i = 0;
    for (auto _ : state) {
        frames.time([&] {
            step(++i);
            render();
        });
    }
    frames.report(state);
}

}  // namespace bench
