#pragma once
// A simulator screen in a shown view of its own, for screen tests: the text an item shows, the
// shown item of a name, and a click at its centre with the events it sends handled.
#include "app/core/widgets/fit_text.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace sim_screen_test {

// The first fitted text at or under `item` (a pill's label, a card's line); empty without one.
inline QString firstTextIn(const QGraphicsItem* item)
{
    if (!item)
        return {};
    if (auto* t = dynamic_cast<const zirvel::FitText*>(item))
        return t->text();
    for (const QGraphicsItem* child : item->childItems())
        if (QString found = firstTextIn(child); !found.isEmpty())
            return found;
    return {};
}

// A click at the centre of `item` as `view` shows it, and the events it sends handled.
inline void clickCentre(QGraphicsView& view, const QGraphicsItem* item)
{
    const QPoint at = view.mapFromScene(item->mapToScene(item->boundingRect().center()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

struct SimScreenHost {
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QGraphicsScene scene;
    QGraphicsView view{&scene};

    // Shows `screen` (the scene takes it) at `size`.
    template <class W> W* show(W* screen, QSizeF size)
    {
        scene.addItem(screen);
        resize(screen, size);
        view.setFrameShape(QFrame::NoFrame);
        view.show();
        QCoreApplication::processEvents();
        return screen;
    }
    void resize(QGraphicsWidget* screen, QSizeF size)
    {
        screen->resize(size);
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        view.resize(size.toSize());
        QCoreApplication::processEvents();
    }
    template <class T = QGraphicsWidget>
    T* find(const QString& name) const
    {
        for (QGraphicsItem* item : scene.items())
            if (auto* w = dynamic_cast<T*>(item); w && w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }
    bool shown(const QString& name) const { return find(name) != nullptr; }
    void tap(const QString& key)
    {
        QCoreApplication::processEvents();
        auto* area = find<QGraphicsWidget>(key);
        ASSERT_TRUE(area) << key.toStdString();
        clickCentre(view, area);
    }
    // Frames of 10 ms, as a display gives them.
    void run(int ms)
    {
        for (int t = 0; t < ms; t += 10)
            time.advanceMs(10);
    }
};

}  // namespace sim_screen_test
