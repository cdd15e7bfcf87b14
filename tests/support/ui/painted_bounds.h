#pragma once
// Items that paint past their bounding rectangle. The view repaints only the regions that
// change, and an item is asked to paint only where its bounding rectangle meets them: whatever
// it draws beyond is left stale when something moves over it (a pale patch where a shadow was).
#include <QRectF>
#include <QStringList>

class QGraphicsItem;
class QGraphicsScene;

namespace test_support::ui {

// What the item paints itself (its children left out), in its own coordinates: the box of the
// pixels it covers when painted alone, with `reach` of room on every side of its bounding
// rectangle. Empty when it paints nothing.
QRectF paintedArea(QGraphicsItem* item, double reach = 96);

// Every shown item of the scene whose painted area goes more than a pixel past its bounding
// rectangle, as "name: painted … bounds …".
QStringList itemsPaintingOutsideBounds(QGraphicsScene& scene);

}  // namespace test_support::ui
