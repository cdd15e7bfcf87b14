#pragma once
// A simulator screen in a shown view of its own, for the screen tests: finding its parts by
// name, the text a part shows, and taps on them as a learner's clicks.
#include "app/core/widgets/fit_text.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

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

template <class Screen>
struct SimScreenHost {
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    Screen* screen = nullptr;

    void open(QSizeF size, const std::function<Screen*()>& make = [] { return new Screen; })
    {
        screen = make();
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
    QString textOf(const QString& name) const { return firstTextIn(find(name)); }
    void tap(const QString& key)
    {
        QCoreApplication::processEvents();
        auto* area = find<QGraphicsWidget>(key);
        ASSERT_TRUE(area) << key.toStdString();
        clickCentre(view, area);
    }
};

}  // namespace sim_screen_test
