#pragma once
// The lab's chips in the corners of a stage: 6 px in from both edges, no wider than the stage.
#include <QRectF>
#include <Qt>

class QGraphicsWidget;

namespace platform::ui {
class PositionedStack;
}

namespace zirvel::sm {

// Where `part` sits in `corner` of an area of the given size.
QRectF cornerRect(QGraphicsWidget* part, Qt::Alignment corner, QSizeF area);
// Places `part` in a corner of `stack`, measured again whenever the stack is laid out.
void placeCorner(platform::ui::PositionedStack* stack, QGraphicsWidget* part, Qt::Alignment corner);
// For a chip whose text is renewed in place: when the text grows or shrinks, only the chip is
// placed again; the stack and the page around it are not laid out again.
void placeRenewedCorner(platform::ui::PositionedStack* stack, QGraphicsWidget* part, Qt::Alignment corner);

}  // namespace zirvel::sm
