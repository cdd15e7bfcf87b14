#pragma once
// What the window around an item offers: its size and its snack bar.

#include <QSizeF>
#include <QString>

class QGraphicsItem;

namespace zirvel {

// The size of the window area the item is shown in (its overlay host, else its scene).
QSizeF windowSizeOf(const QGraphicsItem* item);

// A short note in the ink snack bar of the context's messenger, if it has one.
void showSnack(const QGraphicsItem* context, const QString& text);

}  // namespace zirvel
