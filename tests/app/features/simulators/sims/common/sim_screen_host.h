#pragma once
// A simulator screen in a shown view of its own, for the screen tests of the simulator folders:
// the text an item shows, a tap on an item found by its key, and fake time.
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

    // Shows `screen` (the scene takes it) in a view of `size`.
    void show(QGraphicsWidget* screen, QSizeF size)
    {
        scene.addItem(screen);
        screen->resize(size);
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
        view.setFrameShape(QFrame::NoFrame);
        view.resize(size.toSize());
        view.show();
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
    // Presses on the item keyed `from`, moves in steps to the centre of the item keyed `to` and
    // releases there.
    void drag(const QString& from, const QString& to)
    {
        QCoreApplication::processEvents();
        auto* a = find<QGraphicsWidget>(from);
        auto* b = find<QGraphicsWidget>(to);
        ASSERT_TRUE(a) << from.toStdString();
        ASSERT_TRUE(b) << to.toStdString();
        const QPoint p = view.mapFromScene(a->mapToScene(a->boundingRect().center()));
        const QPoint q = view.mapFromScene(b->mapToScene(b->boundingRect().center()));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, p);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(view.viewport(), p + (q - p) * i / 8);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, q);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void tap(const QString& key)
    {
        QCoreApplication::processEvents();
        auto* area = find<QGraphicsWidget>(key);
        ASSERT_TRUE(area) << key.toStdString();
        clickCentre(view, area);
    }
};

}  // namespace sim_screen_test
