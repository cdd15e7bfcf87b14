#pragma once
// Placing a widget makes Qt look its bounds up (QGraphicsWidget::setGeometry and LayoutBox::place
// ask for the minimum and maximum), and Qt works out the unbounded preferred size along with them.
// A box's bounds never depend on that answer, so a box that remembers which sizes its parent
// relies on leaves out what it measures during such a look-up.

namespace platform::ui {

// Whether the measuring under way is only such a bounds look-up.
bool measuringForBounds();

}  // namespace platform::ui
