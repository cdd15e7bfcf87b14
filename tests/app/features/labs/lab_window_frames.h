#pragma once
// A stage painter shown in a window, frame after frame, as the app shows it: the window repaints
// only what each new value says changed. The window's pixels after the last frame against the
// scene drawn whole: the largest difference of a colour channel.
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/raster_target.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace lab_kit_test {

inline int windowAgainstWhole(const std::function<platform::ui::PainterPtr(int frame)>& make, QSize size, int frames)
{
    // On top of the stage, keeping the window's pixels as each repaint leaves them.
    struct Probe : QGraphicsRectItem {
        using QGraphicsRectItem::QGraphicsRectItem;
        QImage shown;
        QSize size;
        void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
        {
            if (const QImage* image = platform::ui::rasterImage(*painter))
                shown = image->copy(painter->deviceTransform().mapRect(QRectF(QPointF(), QSizeF(size))).toRect());
        }
    };
    QGraphicsScene scene(0, 0, size.width(), size.height());
    QGraphicsView view(&scene);
    view.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(size + QSize(4, 4));
    auto* stage = new platform::ui::PainterView(make(0));
    stage->setGeometry(QRectF(QPointF(), QSizeF(size)));
    scene.addItem(stage);
    auto* probe = new Probe(QRectF(QPointF(), QSizeF(size)));
    probe->size = size;
    probe->setZValue(1);
    scene.addItem(probe);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 256;
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    settle();
    for (int i = 1; i <= frames; ++i) {
        stage->setPainter(make(i));
        settle();
    }
    const QImage window = probe->shown;  // drawing the scene whole below paints the probe again
    if (window.size() != size)
        return 256;
    QImage whole(size, QImage::Format_RGB32);
    whole.fill(view.palette().color(QPalette::Base));
    QPainter p(&whole);
    scene.render(&p, QRectF(whole.rect()), QRectF(QPointF(), QSizeF(size)));
    p.end();
    int worst = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = window.pixel(x, y), b = whole.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

}  // namespace lab_kit_test
