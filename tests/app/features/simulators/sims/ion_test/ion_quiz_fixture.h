#pragma once
// What the ion quiz's view and screen tests share: the text an item shows and a tap on it.
#include "app/core/widgets/fit_text.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QTest>

namespace zirvel::ion {

// The first fitted text at or under `item` (a pill's label, a card's line); empty without one.
inline QString firstTextIn(const QGraphicsItem* item)
{
    if (!item)
        return {};
    if (auto* t = dynamic_cast<const FitText*>(item))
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

}  // namespace zirvel::ion
