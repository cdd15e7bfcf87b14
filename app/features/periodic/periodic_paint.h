#pragma once
// Drawing helpers shared by the periodic table and the quiz board: a text shrunk to fit its box
// and the sticker-style rounded cell.
#include "app/core/theme/app_theme.h"

#include <QPainter>
#include <QRectF>

namespace zirvel::periodic {

// Draws a one-line text in the box, shrinking the size (down to 40 %) until it fits the width;
// with `elide` a text still too long ends with an ellipsis.
void drawFitText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style,
                 Qt::Alignment align = Qt::AlignCenter, bool elide = false);
// The same, shrinking no further than `minSize` (a size still easy to read).
void drawFitTextDownTo(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style,
                       double minSize, Qt::Alignment align = Qt::AlignCenter, bool elide = false);

// A rounded box with an ink border and an optional hard shadow below it.
void drawStickerBox(QPainter& p, const QRectF& box, QColor fill, QColor border, double borderWidth,
                    double radius, double shadowDown);

// Draws an emoji glyph centred in the box.
void drawEmoji(QPainter& p, const QRectF& box, const QString& emoji, double glyphSize);

// `colour` at `alpha` over white.
QColor tintOverWhite(QRgb colour, double alpha);

}  // namespace zirvel::periodic
