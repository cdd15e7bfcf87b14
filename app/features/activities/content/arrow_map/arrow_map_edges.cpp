#include "app/features/activities/content/arrow_map/arrow_map_edges.h"

#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/raster_target.h"

#include <QDataStream>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <limits>

namespace zirvel {

namespace {

double len(const QPointF& p)
{
    return std::hypot(p.x(), p.y());
}

// Moves p toward `toward` by min(by, half their distance).
QPointF pulledBack(const QPointF& p, const QPointF& toward, double by)
{
    const QPointF d = toward - p;
    const double l = len(d);
    if (l < 1e-9)
        return p;
    return p + d / l * std::min(by, l / 2);
}

void head(QPainter& painter, const QPointF& tip, const QPointF& direction, const QColor& colour,
          double size)
{
    const double l = len(direction);
    if (l < 1e-9)
        return;
    const QPointF u = direction / l, n(-u.y(), u.x());
    const QPointF base = tip - u * size;
    QPainterPath triangle;
    triangle.moveTo(tip);
    triangle.lineTo(base + 0.55 * size * n);
    triangle.lineTo(base - 0.55 * size * n);
    triangle.closeSubpath();
    painter.fillPath(triangle, colour);
}

// A dot of radius r on both ends of every contour: what round caps add to a flat-capped stroke.
QPainterPath roundEnds(const QPainterPath& path, double r)
{
    // At a few pixels across an octagon is as round as a circle and much cheaper to fill.
    static const std::array<QPointF, 8> ring = [] {
        std::array<QPointF, 8> out;
        for (int k = 0; k < 8; ++k)
            out[k] = QPointF(std::cos(k * M_PI / 4 + M_PI / 8), std::sin(k * M_PI / 4 + M_PI / 8));
        return out;
    }();
    const double R = r * 1.0539;  // an octagon as large as the circle
    QPainterPath dots;
    dots.setFillRule(Qt::WindingFill);  // the dots of a very short dash overlap
    auto dot = [&](const QPointF& p) {
        dots.moveTo(p + ring[0] * R);
        for (int k = 1; k < 8; ++k)
            dots.lineTo(p + ring[k] * R);
        dots.closeSubpath();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            dot(e);
            if (i > 0)
                dot(path.elementAt(i - 1));
        }
    }
    if (path.elementCount() > 0)
        dot(path.elementAt(path.elementCount() - 1));
    return dots;
}

}  // namespace

QPointF amExitRect(const QPointF& p, const QRectF& box)
{
    const QPointF v = box.center() - p;
    double t = 0;
    if (std::abs(v.x()) > 1e-9)
        t = std::max(0.0, ((v.x() > 0 ? box.left() : box.right()) - p.x()) / v.x());
    if (std::abs(v.y()) > 1e-9)
        t = std::max(t, ((v.y() > 0 ? box.top() : box.bottom()) - p.y()) / v.y());
    return p + v * std::clamp(t, 0.0, 1.0);
}

void paintArrowMapEdges(QPainter& painter, const AmEdgeLook& look)
{
    const AmGeometry& geo = look.geometry;
    const double width = geo.headSize > 15 ? 3.5 : 3.0;
    const double pull = 0.8 * geo.headSize;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < look.def.edges.size() && i < geo.edges.size(); ++i) {
        const AmEdge& e = look.def.edges[i];
        const AmEdgeGeo& g = geo.edges[i];
        const int index = int(i);
        const bool wrong = look.wrong.contains(AmItem{false, index});
        const auto answer = look.dirs.find(index);
        const bool unset =
            e.ask == AmAsk::dir && (answer == look.dirs.end() || !answer->second.has_value());
        const QColor colour(wrong         ? amcolour::kWrong
                            : unset       ? amcolour::kUnset
                            : look.solved ? amcolour::kSolved
                                          : amcolour::kInk);
        enum class Point { none, forward, backward } pointing = Point::forward;
        if (e.ask == AmAsk::dir)
            pointing = unset                     ? Point::none
                       : *answer->second == e.to ? Point::forward
                                                 : Point::backward;

        QPointF from = g.start, to = g.end;
        if (pointing == Point::forward)
            to = pulledBack(g.end, g.ctrl.value_or(g.start), pull);
        else if (pointing == Point::backward)
            from = pulledBack(g.start, g.ctrl.value_or(g.end), pull);
        QPainterPath line(from);
        if (g.ctrl)
            line.quadTo(*g.ctrl, to);
        else
            line.lineTo(to);
        if (unset || e.dash)
            line = platform::ui::dashPath(line, {8, 6});
        // Qt strokes round caps through its general outliner, several times slower than flat
        // ones on a raster: the line goes flat and its round ends are filled in as dots.
        QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        painter.fillPath(roundEnds(line, width / 2), colour);

        if (const auto tag = geo.tagRects.find(index); tag != geo.tagRects.end()) {
            const QRectF grown = tag->second.adjusted(-2, -2, 2, 2);
            const QPointF m = g.mid;
            const bool inside = m.x() >= grown.left() && m.x() < grown.right()
                                && m.y() >= grown.top() && m.y() < grown.bottom();
            if (!inside) {
                QPen leader(QColor(amcolour::kUnset), 1.6);
                leader.setDashPattern({4 / 1.6, 3 / 1.6});
                painter.setPen(leader);
                painter.drawLine(m, amExitRect(m, tag->second));
            }
        }

        if (pointing != Point::none) {
            const QPointF tip = pointing == Point::forward ? g.end : g.start;
            const QPointF back = g.ctrl ? *g.ctrl : (pointing == Point::forward ? g.start : g.end);
            head(painter, tip, tip - back, colour, geo.headSize);
        }
    }
    painter.restore();
}

namespace {

// Everything the arrows' pixels depend on, in a comparable form.
QByteArray edgeKey(const AmEdgeLook& look, double scale, const QPointF& fraction)
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    const AmGeometry& geo = look.geometry;
    out << scale << fraction << geo.headSize << look.solved;
    for (size_t i = 0; i < look.def.edges.size() && i < geo.edges.size(); ++i) {
        const AmEdge& e = look.def.edges[i];
        const AmEdgeGeo& g = geo.edges[i];
        const auto answer = look.dirs.find(int(i));
        out << int(e.ask) << e.dash << e.to << g.start << g.end << g.ctrl.has_value()
            << g.ctrl.value_or(QPointF()) << g.mid << look.wrong.contains(AmItem{false, int(i)})
            << (answer != look.dirs.end() && answer->second.has_value())
            << (answer != look.dirs.end() ? answer->second.value_or(QString()) : QString());
    }
    for (const auto& [index, box] : geo.tagRects)
        out << index << box;
    return key;
}

// Where the arrows may draw: every end, bend and tag, grown by a head.
QRectF edgeBounds(const AmEdgeLook& look)
{
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    auto add = [&](const QPointF& p) {
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    };
    for (const AmEdgeGeo& g : look.geometry.edges) {
        add(g.start);
        add(g.end);
        add(g.mid);
        if (g.ctrl)
            add(*g.ctrl);
    }
    for (const auto& [index, box] : look.geometry.tagRects) {
        add(box.topLeft());
        add(box.bottomRight());
    }
    const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    const double grow = look.geometry.headSize + 4;
    return bounds.adjusted(-grow, -grow, grow, grow);
}

}  // namespace

void AmEdgeCache::paint(QPainter& painter, const AmEdgeLook& look)
{
    const QTransform t = painter.deviceTransform();
    // Only straight, evenly scaled raster painting (an image, or a window's backing image) keeps
    // pixels that can be blitted back.
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || !qFuzzyCompare(t.m11(), t.m22())
        || !platform::ui::rasterImage(painter) || look.geometry.edges.empty()) {
        paintArrowMapEdges(painter, look);
        return;
    }
    const double scale = t.m11();
    const QRectF bounds = edgeBounds(look);
    const QPointF corner = t.map(bounds.topLeft());
    const QPoint whole(int(std::floor(corner.x())), int(std::floor(corner.y())));
    const QPointF fraction = corner - QPointF(whole);
    const QByteArray key = edgeKey(look, scale, fraction);
    if (key != m_key || m_image.isNull()) {
        const QSize pixels(int(std::ceil(bounds.width() * scale + fraction.x())) + 1,
                           int(std::ceil(bounds.height() * scale + fraction.y())) + 1);
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        QPainter layer(&m_image);
        layer.translate(fraction);
        layer.scale(scale, scale);
        layer.translate(-bounds.topLeft());
        paintArrowMapEdges(layer, look);
        m_key = key;
        ++m_renders;
    }
    // Back to the painter's coordinates: the image's corner lands on the whole device pixel.
    painter.save();
    painter.setTransform(QTransform::fromTranslate(whole.x(), whole.y()) * t.inverted()
                         * painter.worldTransform());
    painter.drawImage(QPoint(0, 0), m_image);
    painter.restore();
}

}  // namespace zirvel
