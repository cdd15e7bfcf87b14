#pragma once
// Rounded corners for a picture that fills a rounded card: the picture is clipped to the rounded
// box only where a paint reaches a corner. A running picture repaints its middle many times a
// second, and a rounded clip costs on every paint it is set for (the raster engine fills a mask
// of the whole box), so those paints go unclipped.
#include <QRectF>

class QPainter;

namespace platform::ui {

class PainterView;

// Rounds the view's corners to `radius` (0: square again).
void setRoundedCorners(PainterView* view, double radius);
double roundedCornersOf(const PainterView* view);

// Whether a paint of `part` (in the box's coordinates) keeps clear of the corners of `box`
// rounded to `radius`, a pixel of smoothing around them included.
bool clearOfRoundedCorners(const QRectF& box, double radius, const QRectF& part);

// Clips `painter` to `box` rounded to `radius` unless what it paints now keeps clear of the
// corners; whether it clipped.
bool clipToRoundedCorners(QPainter& painter, const QRectF& box, double radius);

}  // namespace platform::ui
