#pragma once
// An offscreen engine with a root of overlay host over screen host, fake time, and mouse input
// sent to the view's viewport at scene coordinates.
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>
#include <functional>

// A plain item with a preferred size that records presses and runs an action on a tap.
class TapItem : public QGraphicsWidget {
public:
    explicit TapItem(QSizeF preferred = {100, 40}, QGraphicsItem* parent = nullptr,
                     QString key = {})
        : QGraphicsWidget(parent)
    {
        setPreferredSize(preferred);
        setObjectName(key);
    }
    std::function<void()> onTap;
    QList<QPointF> presses; // local coordinates

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        presses.append(event->pos());
        event->accept();
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (rect().contains(event->pos()) && onTap)
            onTap();
    }
};

class SceneFixture {
public:
    explicit SceneFixture(QSize viewSize = {800, 600}, double zoom = 1.0)
    {
        overlays = new platform::ui::OverlayHost;
        screens = new platform::ui::ScreenHost;
        overlays->setContent(screens);
        engine.setRoot(overlays);
        engine.setZoom(zoom);
        engine.view()->resize(viewSize);
        engine.view()->show();
        (void)QTest::qWaitForWindowExposed(engine.view());
    }
    QWidget* viewport() const { return engine.view()->viewport(); }
    QPoint toView(QPointF scenePos) const { return engine.view()->mapFromScene(scenePos); }
    QPoint toView(const QGraphicsItem* item, QPointF local) const
    {
        return toView(item->mapToScene(local));
    }
    void click(QPointF scenePos)
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, toView(scenePos));
    }
    void click(const QGraphicsItem* item, QPointF local) { click(item->mapToScene(local)); }
    void press(QPointF scenePos)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, toView(scenePos));
    }
    void release(QPointF scenePos)
    {
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, toView(scenePos));
    }
    void moveHeld(QPointF scenePos)
    {
        const QPoint p = toView(scenePos);
        QMouseEvent move(QEvent::MouseMove, p, viewport()->mapToGlobal(p), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &move);
    }
    // Deferred deletions are how removed screens and closed overlays go.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The item's box as the user sees it, in view pixels.
    QRectF inView(const QGraphicsItem* item) const
    {
        return engine.view()->viewportTransform().mapRect(item->sceneBoundingRect());
    }

    platform::time::FakeTime time;
    platform::ui::Engine engine;
    platform::ui::OverlayHost* overlays = nullptr;
    platform::ui::ScreenHost* screens = nullptr;
};
