#pragma once
// Draws the arrows of an arrow map under its nodes, knobs and tags: the line, its head and the
// leader to a label tag that stands away from it. Colour and dashes show each arrow's answer.
#include "app/features/activities/content/arrow_map/arrow_map_layout.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSet>

class QPainter;

namespace zirvel {

struct AmEdgeLook {
    const ArrowMapDef& def;
    const AmGeometry& geometry;
    const std::map<int, std::optional<QString>>& dirs;
    QSet<AmItem> wrong;  // empty inside an exam attempt
    bool solved = false;
};

namespace amcolour {
inline constexpr QRgb kWrong = 0xFFD94B3D;
inline constexpr QRgb kUnset = 0xFF7A6B63;
inline constexpr QRgb kSolved = 0xFF1A936F;
inline constexpr QRgb kInk = 0xFF2A1F1D;
}  // namespace amcolour

void paintArrowMapEdges(QPainter& painter, const AmEdgeLook& look);
// Where the segment from p toward the box's centre reaches the box.
QPointF amExitRect(const QPointF& p, const QRectF& box);

// The arrows last painted, kept as an image in device pixels. The stage is rebuilt for every
// pick, hover and feedback change, and most of those leave the arrows as they were: then the
// image is blitted instead of stroking every arrow again. Anything the arrows depend on, the
// device scale and the sub-pixel position included, makes a new image.
class AmEdgeCache {
public:
    void paint(QPainter& painter, const AmEdgeLook& look);
    // For tests: how many times the arrows were drawn afresh.
    int renders() const { return m_renders; }

private:
    QByteArray m_key;
    QImage m_image;
    int m_renders = 0;
};

}  // namespace zirvel
