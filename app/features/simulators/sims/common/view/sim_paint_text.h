#pragma once
// Texts painted straight onto a simulator's canvas: translated at paint time, laid out on one
// line, and placed by the middle of their box.
#include "app/core/theme/app_theme.h"

#include <QPointF>
#include <QString>

class QPainter;

namespace zirvel {

// `source` is a Mongolian source text (a symbol passes through unchanged).
void simCentredText(QPainter& painter, const QString& source, QPointF centre, const TextStyle& style);
// The same text stroked in ink `strokeWidth` wide and filled in `fill` over it.
void simOutlinedText(QPainter& painter, const QString& source, QPointF centre,
                     const TextStyle& style, double strokeWidth, const QColor& fill);

}  // namespace zirvel
