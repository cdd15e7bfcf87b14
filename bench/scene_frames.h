#pragma once
// A scene drawn frame after frame as the app's view draws it: a 1280×720 view over the scene,
// rendered into an image each iteration after `step` moves the scene on, each frame timed.
#include "frame_times.h"
#include "platform/ui/paint/painter_view.h"

#include <QApplication>
#include <QColor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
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
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    auto render = [&] {
        QPainter painter(&frame);
        painter.setRenderHints(view.renderHints());
        view.render(&painter, QRectF(0, 0, 1280, 720), QRect(0, 0, 1280, 720));
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    };
    step(0);
    render();  // caches are built here
    FrameTimes frames;
    int i = 0;
    for (auto _ : state) {
        frames.time([&] {
            step(++i);
            QApplication::processEvents();
            render();
        });
    }
    frames.report(state);
}

}  // namespace bench
