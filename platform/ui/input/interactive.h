#pragma once
// One mark on the items that take pointer input themselves (tap, gesture, drag and slider areas,
// pressable boxes). Code that watches taps from above without taking part in them reads it to
// leave the controls their own taps.
class QGraphicsItem;

namespace platform::ui {

void markInteractive(QGraphicsItem* item, bool on = true);
// The item itself carries the mark.
bool isMarkedInteractive(const QGraphicsItem* item);
// The item or one of its ancestors carries it.
bool isInsideInteractive(const QGraphicsItem* item);

}  // namespace platform::ui
