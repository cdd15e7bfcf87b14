#pragma once
// A closed polygon as a path, shared by the figures and the simulators' painters.
#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace zirvel {

// Straight sides through the points in order, closed; empty for no points.
QPainterPath f2PolyPath(const std::vector<QPointF>& points);

}  // namespace zirvel
