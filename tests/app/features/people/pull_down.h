#pragma once
// A pull down a list through the scene, as a finger or a mouse makes it: a press, two moves and a
// release `distance` below where it started.
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <utility>

namespace zirvel::test {

inline void pullDown(QGraphicsScene& scene, QPointF from, qreal distance)
{
    const QPointF to = from + QPointF(0, distance);
    for (const auto& [type, at] : {std::pair{QEvent::GraphicsSceneMousePress, from},
                                   std::pair{QEvent::GraphicsSceneMouseMove, from + QPointF(0, distance / 2)},
                                   std::pair{QEvent::GraphicsSceneMouseMove, to},
                                   std::pair{QEvent::GraphicsSceneMouseRelease, to}}) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setScenePos(at);
        QCoreApplication::sendEvent(&scene, &event);
    }
}

}  // namespace zirvel::test
