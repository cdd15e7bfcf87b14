#pragma once
// Shared pens. Strokes here join with a miter limit of 4 (Qt's default is 2, which bevels the
// sharp corners of drawn outlines); one pen object per look is kept and shared, so painting code
// can ask for a pen every frame without allocating.
#include <QColor>
#include <QPen>

namespace platform::ui {

constexpr double kMiterLimit = 4.0;

QPen strokePen(const QColor& color, double width, Qt::PenCapStyle cap = Qt::FlatCap,
               Qt::PenJoinStyle join = Qt::MiterJoin);
QPen roundPen(const QColor& color, double width); // round caps and joins

// Number of distinct pens kept; the cache empties itself when it grows past a bound.
int penCacheSize();
void clearPenCache();

} // namespace platform::ui
