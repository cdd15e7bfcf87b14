#pragma once
// The box a figure lays its gradient over: the outline's end points and, on curves, points at
// steps of 1/12, so a curved outline's box may lie a little inside its exact bounds. Figures keep
// it with the step, worked out once, so the gradient cache sees one rectangle per step.
#include <QPainterPath>
#include <QRectF>

namespace zirvel::bio {

QRectF bkOutlineBox(const QPainterPath& path);

}  // namespace zirvel::bio
