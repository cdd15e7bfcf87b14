#pragma once
// An offscreen window of overlay host over screen host with fake time and the click sound in
// its test mode; mouse input at scene coordinates and lookups by key.
#include "app/core/services/click_sound.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTest>

namespace kit_test {

inline QGraphicsWidget* findKey(QGraphicsItem* root, const QString& key)
{
    if (!root)
        return nullptr;
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key && root->isVisible())
        return qobject_cast<QGraphicsWidget*>(o);
    for (auto* child : root->childItems()) {
        if (auto* found = findKey(child, key))
            return found;
    }
    return nullptr;
}

// A plain area that takes presses.
class Tappable : public QGraphicsWidget {
public:
    explicit Tappable(QSizeF size) { setPreferredSize(size); }
    int presses = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

class Window {
    // Fresh services (a click sound with an empty log) for each window.
    platform::state::ServiceScope m_services;

public:
    explicit Window(QSize size = {800, 600})
    {
        service(zirvel::clickSoundProvider).init();
        overlays = new platform::ui::OverlayHost;
        screens = new platform::ui::ScreenHost;
        overlays->setContent(screens);
        page = new QGraphicsWidget;
        screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
        engine.setRoot(overlays);
        engine.view()->resize(size);
        engine.view()->show();
        (void)QTest::qWaitForWindowExposed(engine.view());
        time->advanceMs(50);
    }
    QWidget* viewport() const { return engine.view()->viewport(); }
    QPoint toView(QPointF scenePos) const { return engine.view()->mapFromScene(scenePos); }
    void click(QPointF scenePos)
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, toView(scenePos));
    }
    void tap(const QString& key)
    {
        auto* item = key.isEmpty() ? nullptr : findKey(overlays, key);
        if (!item)
            throw std::runtime_error("no item " + key.toStdString());
        click(item->mapToScene(item->rect().center()));
        settle(250);
    }
    // Advances fake time and runs what was deferred through the event loop.
    void settle(qint64 ms = 300)
    {
        time->advanceMs(ms);
        QCoreApplication::processEvents();
        time->advanceMs(1);
        flushDeletes();
    }
    QGraphicsWidget* find(const QString& key) const { return findKey(overlays, key); }
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::time::FakeTime time;
    platform::ui::Engine engine;
    platform::ui::OverlayHost* overlays = nullptr;
    platform::ui::ScreenHost* screens = nullptr;
    QGraphicsWidget* page = nullptr;
};

// Runs the task in the background and keeps what it gave.
template <typename T> QCoro::Task<void> capture(QCoro::Task<T> task, std::optional<T>* out)
{
    *out = co_await std::move(task);
}

}  // namespace kit_test
