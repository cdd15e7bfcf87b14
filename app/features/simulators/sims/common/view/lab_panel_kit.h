#pragma once
// What the beaker labs' side panels are built from (the reaction lab and the titration
// lab): a wrapped label, a box style, a card around a child and a keyed, described tap area.
#include "platform/ui/paint/box_painter.h"

#include <QMarginsF>
#include <QString>
#include <functional>

class QGraphicsWidget;

namespace platform::ui {
class GestureArea;
class TextBlock;
}

namespace zirvel {

class DecoratedBox;

namespace lab_panel {

// Body text of `size` and `weight` in `color`; `maxLines` 0 wraps without a limit. A hyphen that
// ties a short ending to its word never ends a line.
platform::ui::TextBlock* label(const QString& text, double size, int weight, quint32 color,
                               int maxLines = 0);
platform::ui::BoxStyle box(quint32 fill, quint32 border, double width, double radius);
DecoratedBox* card(QGraphicsWidget* child, const platform::ui::BoxStyle& style,
                   const QMarginsF& padding);
// A tap area holding `face`, found by `key` and read as the button `name`.
platform::ui::GestureArea* tappable(QGraphicsWidget* face, const QString& key, const QString& name,
                                    std::function<void()> onTap, bool selected = false);

}  // namespace lab_panel
}  // namespace zirvel
