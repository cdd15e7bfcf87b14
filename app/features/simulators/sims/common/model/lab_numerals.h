#pragma once
// Numerals beside graduated scales. They are redrawn every frame, so laid-out numerals are kept
// in a small cache. A scale paints all of its numerals or none: they are never shrunk, shifted
// or thinned out to fit.
//
// Placing: size from labNumeralSize, a box per numeral from labNumeralBox, the whole list
// tested with labNumeralsFit against the room the scale leaves, then each numeral painted at
// its box's top-left corner.
#include "platform/ui/text/text_box.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

struct LabNumeralText {
    platform::ui::TextBox box;
    QColor color;
};
// Shared with the cache: a caller may keep one past its eviction and it stays valid.
using LabNumeral = std::shared_ptr<const LabNumeralText>;

// The laid-out numeral (display face, weight 800, no letter spacing) at the size to hundredths.
LabNumeral labNumeral(const QString& text, quint32 argb, double size);
// 0 for a wanted size that is not positive and finite, else at least 12.5.
double labNumeralSize(double want);
// The box the numeral occupies. `x` is its left edge, or its right edge with `alignEnd`; the
// top comes from the baseline when given, else from the box's centre height. A size that is not
// positive gives the empty rectangle at the origin.
QRectF labNumeralBox(const QString& text, quint32 argb, double size, double x, bool alignEnd,
                     std::optional<double> baseline, std::optional<double> centerY = std::nullopt);
// All boxes non-empty, within left…right and none overlapping another (shared edges allowed).
bool labNumeralsFit(const std::vector<QRectF>& boxes, double left, double right);

int labNumeralCacheSize();
// Forgets every cached layout (also run when the system fonts change).
void dropLabNumerals();

}  // namespace zirvel
