#pragma once
// The snow cap on cards and sticker buttons: a lumpy band of snow along the box's top edge,
// generated from the box's size and the control's seed, with icicles, a crystal or (in the
// new-year season) a fir sprig for some seeds.
#include "platform/ui/paint/resize_settle.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <optional>

class QGraphicsItem;
class QPainter;

namespace zirvel {

struct SnowCapShape {
    QPainterPath snow;
    QPainterPath glaze;
    QPainterPath ice;
    QPainterPath iceShine;
    QPainterPath crystalPath;
    // The outline points before smoothing (tops left to right, then bottoms right to left).
    std::vector<QPointF> outline;
    std::optional<double> icicleCentre;
};

struct SprigCorner {
    QPointF offset;
    bool mirror = false;
    double scale = 1;
    bool operator==(const SprigCorner&) const = default;
};

SnowCapShape buildSnowCap(QSizeF size, int seed, double radius, double headroom);
std::optional<SprigCorner> sprigCorner(QSizeF size, int seed, double headroom);

// The decoration a control wears: equal values keep the painter and its cached shape.
struct SnowCapDecoration {
    int seed = 0;
    double radius = 0;
    double headroom = 0;
    double stroke = 2.5;
    bool newYear = false;
    bool operator==(const SnowCapDecoration&) const = default;

    // The cap for a place, or nothing where snow is not drawn (or where a NoSnowCap marker sits
    // while new-year effects are on).
    static std::optional<SnowCapDecoration> of(const QGraphicsItem* place, int seed, double radius,
                                               double headroom, double stroke = 2.5);
};

// Paints the cap over a box, rebuilding the shape only when the size changes; while the window
// is being resized, a size a few pixels off is drawn from the last cap stretched (the call then
// says so, and the box should repaint once the resize settles).
class SnowCapPainter {
public:
    explicit SnowCapPainter(SnowCapDecoration decoration) : m_decoration(decoration) {}
    const SnowCapDecoration& decoration() const { return m_decoration; }
    // Wears another decoration; the last cap stands in for it while a resize is under way.
    void setDecoration(const SnowCapDecoration& decoration);
    bool paint(QPainter& painter, QPointF offset, QSizeF size);
    int shapeBuilds() const { return m_builds; }
    // Draws the cap's paths directly (what the cached picture holds).
    void paintShapes(QPainter& painter, QSizeF size);

private:
    SnowCapDecoration m_decoration;
    QSizeF m_size;
    SnowCapShape m_shape;
    int m_builds = 0;
    // The cap drawn once at the device scale it is shown at; antialiased paths of a few hundred
    // segments are too slow to fill and stroke on every frame for a page of cards.
    platform::ui::SizedPicture m_picture;
};

// The process-wide counter that gives every card and sticker button its seed: 1, 2, 3, …
int nextSnowSeed();

}  // namespace zirvel
