#pragma once
// Where an arrow map's nodes, arrows, knobs and label tags go on a stage of a given size. Pure
// geometry: the same map, size and frame variant always give the same places.
#include "app/features/activities/content/arrow_map/arrow_map_model.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <map>
#include <optional>
#include <vector>

namespace zirvel {

struct AmEdgeGeo {
    QPointF start;                // where the arrow leaves its tail node
    QPointF end;                  // where it meets its head node
    std::optional<QPointF> ctrl;  // quadratic control point of a bent arrow
    QPointF mid;                  // the knob's place
    QPointF dir;                  // unit vector from start toward end
    double length() const;
};

struct AmGeometry {
    std::vector<QRectF> nodeRects;
    std::vector<AmEdgeGeo> edges;
    std::optional<QRectF> center;
    double headSize = 14;
    double knobRadius = 17;
    std::map<int, QRectF> tagRects;  // arrow index → label tag
};

// `leastNodeWidth`: the width under which a node's label would break a word at its least size;
// the nodes take it where their columns have the room.
AmGeometry amLayout(const ArrowMapDef& def, const QSizeF& size, bool wide, double leastNodeWidth = 0);
// Grid cell (column, row) of every node of a flow map; rows may be halves so short columns
// centre against the tallest.
std::vector<QPointF> amFlowGrid(const ArrowMapDef& def);
QSizeF amTagSize(int length, bool wide, int word);
// Side of the square species figure in a node of this height, at this text scale.
double amFigureSide(double height, bool wide, double textScale = 1);
// Where the line from `from` toward `toward` leaves `box`, never beyond `toward`.
QPointF amExit(const QPointF& from, const QPointF& toward, const QRectF& box);
// An arrow with a knob: one whose direction or sign is asked, or that shows a sign.
bool amIsKnob(const AmEdge& edge);

}  // namespace zirvel
