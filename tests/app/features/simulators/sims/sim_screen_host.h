#pragma once
// What the simulator screen tests share: the text an item shows, a click on it, and a screen in
// a shown view of its own size, found and tapped by its items' keys.
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel {

// The first fitted or readable text at or under `item` (a pill's label, a card's line), whole;
// empty without one.
inline QString firstTextIn(const QGraphicsItem* item)
{
    if (!item)
        return {};
    if (auto* t = dynamic_cast<const FitText*>(item))
        return t->text();
    if (auto* t = dynamic_cast<const SimFullText*>(item))
        return t->fullText();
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

// A screen in a shown view of its size, on the test environment's fake time.
struct SimScreenHost {
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QGraphicsScene scene;
    QGraphicsView view{&scene};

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
    void tap(const QString& key)
    {
        QCoreApplication::processEvents();
        auto* area = find<QGraphicsWidget>(key);
        ASSERT_TRUE(area) << key.toStdString();
        clickCentre(view, area);
    }
};

}  // namespace zirvel
