#pragma once
// The kit of figures laid out in a fixed design frame (1024 × 1024 units, say) and scaled
// uniformly into whatever size they are shown at. Regions are fractions of the frame, so they
// hold at any size; line widths are in design units but never thinner than a set number of
// screen pixels.
#include "app/data/catalogue/diagram.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel {

// Outlines of both figure kits, unless a caller gives another colour.
inline constexpr QRgb kFigureInk = 0xFF2A1F1D;

struct F1RegionOptions {
    std::optional<QString> color;  // "#RRGGBB"
    std::optional<QPointF> pin;    // design units; the shape's centre when absent
};

class F1Box {
public:
    constexpr F1Box(double width, double height)
        : width(width)
        , height(height)
    {
    }

    QPointF norm(QPointF p) const { return {p.x() / width, p.y() / height}; }
    // The uniform scale that fits the frame into `size`.
    double scaleFor(QSizeF size) const;

    // Labels are Mongolian source texts or empty; colours "#RRGGBB", passed through.
    DiagramRegion rect(const QString& id, const QString& label, const QRectF& rect,
                       const F1RegionOptions& options = {}) const;
    DiagramRegion ellipse(const QString& id, const QString& label, const QRectF& rect,
                          const F1RegionOptions& options = {}) const;
    // The radius becomes a fraction of the frame's width.
    DiagramRegion circle(const QString& id, const QString& label, QPointF centre,
                         const QString& color, double radius) const;
    DiagramRegion poly(const QString& id, const QString& label, const std::vector<QPointF>& points,
                       const QString& color, QPointF pin) const;

    double width;
    double height;
};

// Draws `draw` (in design units, given the scale) centred in `size` at the fitting scale;
// nothing for an empty size.
void f1Paint(QPainter& painter, QSizeF size, const F1Box& box,
             const std::function<void(QPainter&, double scale)>& draw);

// A line width in design units that is at least `minPx` screen pixels at `scale`.
double f1Stroke(double px, double scale, double minPx = 0.8);

// Fill and stroke of the figures' common look (round joins, miter limit 4); the second kit
// offers them as f2Fill and f2Stroke.
QBrush f1Fill(const QColor& color);
QPen f1Line(const QColor& color, double width, Qt::PenCapStyle cap = Qt::RoundCap);

// The path's outline drawn with the pen. QPainter::strokePath builds the stroke's outline as a
// path and fills that, several times slower on a figure's long wide strokes.
void f1StrokePath(QPainter& painter, const QPainterPath& path, const QPen& pen);

// Fills the path, then outlines it in the ink colour.
void f1Shape(QPainter& painter, const QPainterPath& path, const QColor& color, double width);

// Whether a pen of `width` is at most one pixel wide on the device. Qt draws such a pen as a
// one-pixel line, darker than the area it covers, so only a pen keeps those pixels.
bool f1Hairline(const QPainter& painter, double width);

// A filled and outlined disc, ellipse or rounded box as two fills: the shape grown by half the
// outline in `edge`, then the shape shrunk by half in `color`. For an opaque fill that gives the
// pixels of a fill under a round-joined stroke; Qt's stroker makes an outline several times dearer
// to rasterise. A translucent fill and a hairline outline are drawn the slow way: the ink would
// show through the one, and the other needs the pen.
void f1InkedEllipse(QPainter& painter, QPointF centre, double rx, double ry, const QColor& color,
                    double width, const QColor& edge = QColor::fromRgba(kFigureInk));
void f1InkedBox(QPainter& painter, const QRectF& rect, const platform::ui::CornerRadii& radii,
                const QColor& color, double width,
                const QColor& edge = QColor::fromRgba(kFigureInk));

// The outline and the inside of f1InkedEllipse and f1InkedBox as two paths, for a batch.
struct F1Inked {
    QPainterPath outer;
    QPainterPath inner;
};
F1Inked f1InkedEllipsePaths(QPointF centre, double rx, double ry, double width);
F1Inked f1InkedBoxPaths(const QRectF& rect, const platform::ui::CornerRadii& radii, double width);

// What a round-joined line of `width` along a gently turning polyline covers, without its
// round ends: both sides offset by half the width, each corner mitred, which is the stroke
// within a hair's breadth as long as no corner turns by more than a few tens of degrees and
// the line bends no tighter than half its width.
QPainterPath f1RibbonPath(const std::vector<QPointF>& points, double width);

// The outline a round-joined pen of `width` draws along `path`, as a path to fill: kept, it
// spares Qt's stroker on every paint.
QPainterPath f1StrokeOutline(const QPainterPath& path, double width);

// One value for the last size asked, worked out again only for another size: geometry a figure
// would otherwise build on every paint (or, keyed by F1StampKey, the stamps it drew).
template <class T, class Key = QSizeF> class F1SizeCache {
public:
    template <class Make> T get(const Key& key, Make make) const
    {
        const std::lock_guard lock(m_mutex);
        if (!m_value || !(m_key == key)) {
            m_value = make();
            m_key = key;
        }
        return *m_value;
    }

private:
    mutable std::mutex m_mutex;
    mutable Key m_key{};
    mutable std::optional<T> m_value;
};

// A small drawing repeated at many places (one person of a crowd): on a raster device under a
// transform that does not turn, drawn once into an image at the device's resolution and then
// blitted at each place, moved to the nearest whole device pixel; elsewhere, and when it is only
// a few pixels across, drawn at each place.
// `box` holds everything `draw` paints around the origin, in the painter's coordinates.
// What the images of a figure's stamps depend on: the size it is painted at and how the painter
// maps it to device pixels (less the move by whole pixels, which only places the stamps).
struct F1StampKey {
    QSizeF size;
    QTransform toDevice;
    QPointF phase;  // the move's fraction of a device pixel, which a layer is drawn at
    bool raster = false;
    bool antialiased = false;
    bool operator==(const F1StampKey& other) const
    {
        return size == other.size && toDevice == other.toDevice && phase == other.phase
               && raster == other.raster && antialiased == other.antialiased;
    }
};
F1StampKey f1StampKey(const QPainter& painter, QSizeF size);

class F1Stamp {
public:
    F1Stamp(const QPainter& painter, const QRectF& box, std::function<void(QPainter&)> draw);
    // A still part of a figure kept as one image (any size), for the painter's origin only: drawn
    // at that origin's fraction of a device pixel, so it gives the drawing's own pixels there.
    static F1Stamp layer(const QPainter& painter, const QRectF& box,
                         std::function<void(QPainter&)> draw);
    // Draws the drawing with its origin at each of `places` (a layer: at the origin only).
    void paint(QPainter& painter, const std::vector<QPointF>& places) const;

private:
    F1Stamp(const QPainter& painter, const QRectF& box, std::function<void(QPainter&)> draw,
            bool layer);

    std::function<void(QPainter&)> m_draw;
    QImage m_image;
    QPoint m_origin;  // device pixel of the image where the drawing's origin lies
    bool m_layer = false;
};

// A capsule from `from` to `to`: what a round-capped line of `width` covers.
QPainterPath f1CapsulePath(QPointF from, QPointF to, double width);

// A round-joined line of `width` along a gently turning polyline in `brush`, with round ends
// where asked: filled as f1RibbonPath and discs, or drawn with a pen when it is a hairline.
void f1GentleLine(QPainter& painter, const std::vector<QPointF>& points, double width,
                  const QBrush& brush, bool roundEnds = true);

// Whether f1Letter draws at all: not below 6 screen pixels.
bool f1LetterVisible(double fontSize, double scale);
// One line of text in black Nunito, in the ink colour, centred on `centre`; its box is exactly
// `fontSize` tall.
void f1Letter(QPainter& painter, const QString& text, QPointF centre, double fontSize,
              double scale);

// A group of paths as one pale silhouette: all doubled outlines first, then all fills, so only
// the outer `width` of the outline stays, common to the whole group.
void f1Silhouette(QPainter& painter, const std::vector<QPainterPath>& paths, double width);

// Dashes of `dash` from `from`, gaps of `gap`, the last dash cut at `to`; nothing when the
// points coincide. The pieces as lines, then the same drawn with `pen`.
std::vector<QLineF> f1DashPieces(QPointF from, QPointF to, double dash, double gap);
void f1Dashed(QPainter& painter, QPointF from, QPointF to, const QPen& pen, double dash,
              double gap);

// The smallest rectangle holding every rectangle; an empty rectangle for an empty list.
QRectF f1Union(const std::vector<QRectF>& rects);

}  // namespace zirvel
