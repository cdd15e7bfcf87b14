#pragma once
// A painter value that can tell where it draws differently from the value before it. A
// PainterView handed such a value repaints only that part of its box, so a window frame where a
// small bit of a large drawing moves repaints that bit (and what lies under and over it
// there) instead of the whole box. Outside the area the two values must draw the same pixels.
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace platform::ui {

class Painter;

class ChangedArea {
public:
    virtual ~ChangedArea() = default;
    // Where in a box of `size` this value may draw differently from `old`, a value of the same
    // type that `shouldRepaint` said differs; empty when nothing shows differently. None: the
    // whole box.
    virtual std::optional<QRectF> changedArea(const Painter& old, QSizeF size) const = 0;
};

}  // namespace platform::ui
