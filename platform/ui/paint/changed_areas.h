#pragma once
// A painter value that knows where it draws differently from the one before it. A PainterView
// given such a value repaints only those areas (and what lies under and over them in the scene)
// instead of its whole box: a stage where a bottle and a lens move over a still floor repaints
// the bottle and the lens. The areas must hold every pixel the two values draw differently.
#include <QRectF>
#include <optional>
#include <vector>

namespace platform::ui {

class Painter;

class ChangedAreas {
public:
    virtual ~ChangedAreas() = default;
    // Where, in the item's coordinates, this value draws differently from `old` (asked only when
    // the view would repaint); none repaints the whole box.
    virtual std::optional<std::vector<QRectF>> changedAreas(const Painter& old) const = 0;
};

}  // namespace platform::ui
