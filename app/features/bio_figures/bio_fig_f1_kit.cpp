#include "app/features/bio_figures/bio_fig_f1_kit.h"

#include "platform/ui/paint/pens.h"
#include "platform/ui/text/text_box.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

DiagramRegion region(const QString& id, const QString& label, QPointF pin,
                     std::shared_ptr<const DiagramShape> shape, std::optional<QString> color)
{
    DiagramRegion r;
    r.key = id;
    r.label = label;
    r.pin = pin;
    r.shape = std::move(shape);
    r.color = std::move(color);
    return r;
}

}  // namespace

double F1Box::scaleFor(QSizeF size) const
{
    return std::min(size.width() / width, size.height() / height);
}

DiagramRegion F1Box::rect(const QString& id, const QString& label, const QRectF& rect,
                          const F1RegionOptions& options) const
{
    std::vector<QPointF> points = {norm(rect.topLeft()), norm(rect.topRight()),
                                   norm(rect.bottomRight()), norm(rect.bottomLeft())};
    return region(id, label, norm(options.pin.value_or(rect.center())),
                  std::make_shared<PolyShape>(std::move(points)), options.color);
}

DiagramRegion F1Box::ellipse(const QString& id, const QString& label, const QRectF& rect,
                             const F1RegionOptions& options) const
{
    const QPointF c = norm(rect.center());
    return region(
        id, label, options.pin ? norm(*options.pin) : c,
        std::make_shared<EllipseShape>(c, rect.width() / 2 / width, rect.height() / 2 / height),
        options.color);
}

DiagramRegion F1Box::circle(const QString& id, const QString& label, QPointF centre,
                            const QString& color, double radius) const
{
    const QPointF c = norm(centre);
    return region(id, label, c, std::make_shared<CircleShape>(c, radius / width), color);
}

DiagramRegion F1Box::poly(const QString& id, const QString& label,
                          const std::vector<QPointF>& points, const QString& color,
                          QPointF pin) const
{
    std::vector<QPointF> normed;
    normed.reserve(points.size());
    for (const QPointF& p : points)
        normed.push_back(norm(p));
    return region(id, label, norm(pin), std::make_shared<PolyShape>(std::move(normed)), color);
}

void f1Paint(QPainter& painter, QSizeF size, const F1Box& box,
             const std::function<void(QPainter&, double)>& draw)
{
    const double s = box.scaleFor(size);
    if (!(s > 0))
        return;
    painter.save();
    painter.translate((size.width() - box.width * s) / 2, (size.height() - box.height * s) / 2);
    painter.scale(s, s);
    draw(painter, s);
    painter.restore();
}

double f1Stroke(double px, double scale, double minPx)
{
    return std::max(px, minPx / scale);
}

QBrush f1Fill(const QColor& color)
{
    return QBrush(color);
}

QPen f1Line(const QColor& color, double width, Qt::PenCapStyle cap)
{
    return platform::ui::strokePen(color, width, cap, Qt::RoundJoin);
}

void f1StrokePath(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void f1Shape(QPainter& painter, const QPainterPath& path, const QColor& color, double width)
{
    // One draw fills and then outlines.
    painter.setPen(f1Line(QColor::fromRgba(kFigureInk), width));
    painter.setBrush(f1Fill(color));
    painter.drawPath(path);
}

bool f1Hairline(const QPainter& painter, double width)
{
    const QTransform& t = painter.worldTransform();
    return width * std::sqrt(std::abs(t.determinant())) <= 1;
}

namespace {

// A shape reaching well past the clip cut down to it first: Qt works through all of an outline,
// the hidden part too, and a cut costs less than that.
void fillClipped(QPainter& painter, const QPainterPath& path, const QColor& color)
{
    if (painter.hasClipping()) {
        const QRectF shown = painter.clipBoundingRect().adjusted(-2, -2, 2, 2);
        const QRectF bounds = path.controlPointRect();
        if (!shown.contains(bounds)) {
            QPainterPath box;
            box.addRect(shown);
            painter.fillPath(path.intersected(box), f1Fill(color));
            return;
        }
    }
    painter.fillPath(path, f1Fill(color));
}

}  // namespace

F1Inked f1InkedEllipsePaths(QPointF centre, double rx, double ry, double width)
{
    const double half = width / 2;
    F1Inked out;
    out.outer.addEllipse(centre, rx + half, ry + half);
    if (rx > half && ry > half)
        out.inner.addEllipse(centre, rx - half, ry - half);
    return out;
}

F1Inked f1InkedBoxPaths(const QRectF& rect, const platform::ui::CornerRadii& radii, double width)
{
    const double h = width / 2;
    const auto grown = [&](double d) {
        return platform::ui::CornerRadii{radii.topLeft + d, radii.topRight + d,
                                         radii.bottomRight + d, radii.bottomLeft + d};
    };
    return {platform::ui::roundedRectPath(rect.adjusted(-h, -h, h, h), grown(h)),
            platform::ui::roundedRectPath(rect.adjusted(h, h, -h, -h), grown(-h))};
}

QPainterPath f1RibbonPath(const std::vector<QPointF>& points, double width)
{
    QPainterPath path;
    const int n = int(points.size());
    if (n < 2)
        return path;
    const auto unit = [](QPointF v) {
        const double length = std::hypot(v.x(), v.y());
        return length > 0 ? v / length : QPointF();
    };
    std::vector<QPointF> offsets(n);
    for (int i = 0; i < n; ++i) {
        const QPointF in = unit(points[i] - points[std::max(i - 1, 0)]);
        const QPointF out = unit(points[std::min(i + 1, n - 1)] - points[i]);
        const QPointF a(-in.y(), in.x()), b(-out.y(), out.x());
        // The sides of the two segments meet at half the width over the cosine of half the turn.
        const QPointF mid = unit(i == 0 ? b : i == n - 1 ? a : a + b);
        const double cosHalf = QPointF::dotProduct(mid, i == 0 ? b : a);
        offsets[i] = mid * (width / 2 / std::max(cosHalf, 0.5));
    }
    path.moveTo(points[0] + offsets[0]);
    for (int i = 1; i < n; ++i)
        path.lineTo(points[i] + offsets[i]);
    for (int i = n - 1; i >= 0; --i)
        path.lineTo(points[i] - offsets[i]);
    path.closeSubpath();
    return path;
}

QPainterPath f1StrokeOutline(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker(f1Line(QColor::fromRgba(kFigureInk), width));
    return stroker.createStroke(path);
}

namespace {

// Larger than this a stamp is no longer small, and its image would cost more than it saves.
constexpr int kMaxStampPixels = 256 * 256;
// A layer is kept up to the largest image a view keeps.
constexpr qint64 kMaxLayerPixels = 4096 * 4096;
// Smaller than this a stamp saves little, and moving it to a whole pixel would show.
constexpr int kMinStampPx = 16;

}  // namespace

F1StampKey f1StampKey(const QPainter& painter, QSizeF size)
{
    const QPaintDevice* device = painter.device();
    const double ratio = device ? device->devicePixelRatio() : 1.0;
    const QTransform& w = painter.worldTransform();
    const QPaintEngine* engine = painter.paintEngine();
    const QPointF move(w.dx() * ratio, w.dy() * ratio);
    return {size,
            QTransform(w.m11() * ratio, w.m12() * ratio, w.m13(), w.m21() * ratio, w.m22() * ratio,
                       w.m23(), 0, 0, w.m33()),
            move - QPointF(std::floor(move.x()), std::floor(move.y())),
            engine && engine->type() == QPaintEngine::Raster,
            painter.testRenderHint(QPainter::Antialiasing)};
}

F1Stamp::F1Stamp(const QPainter& painter, const QRectF& box, std::function<void(QPainter&)> draw)
    : F1Stamp(painter, box, std::move(draw), false)
{
}

F1Stamp F1Stamp::layer(const QPainter& painter, const QRectF& box,
                       std::function<void(QPainter&)> draw)
{
    return F1Stamp(painter, box, std::move(draw), true);
}

F1Stamp::F1Stamp(const QPainter& painter, const QRectF& box, std::function<void(QPainter&)> draw,
                 bool layer)
    : m_draw(std::move(draw))
    , m_layer(layer)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    const QTransform& world = painter.worldTransform();
    if (!engine || engine->type() != QPaintEngine::Raster || !device
        || world.type() > QTransform::TxScale || box.isEmpty())
        return;
    const double ratio = device->devicePixelRatio();
    const double sx = world.m11() * ratio, sy = world.m22() * ratio;
    if (!(sx > 0 && sy > 0))
        return;
    // A pixel of room on each side for the antialiased edge (and one for a layer's fraction).
    const QPointF move(world.dx() * ratio, world.dy() * ratio);
    const QPointF phase =
        layer ? move - QPointF(std::floor(move.x()), std::floor(move.y())) : QPointF();
    const QPoint origin(int(std::ceil(-box.left() * sx)) + 1, int(std::ceil(-box.top() * sy)) + 1);
    const QSize size(origin.x() + int(std::ceil(box.right() * sx)) + 2,
                     origin.y() + int(std::ceil(box.bottom() * sy)) + 2);
    const qint64 pixels = qint64(size.width()) * size.height();
    if (size.width() < kMinStampPx || size.height() < kMinStampPx
        || pixels > (layer ? kMaxLayerPixels : kMaxStampPixels))
        return;
    m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    {
        QPainter p(&m_image);
        p.setRenderHints(painter.renderHints());
        p.translate(QPointF(origin) + phase);
        p.scale(sx, sy);
        m_draw(p);
    }
    m_image.setDevicePixelRatio(ratio);
    m_origin = origin;
}

void F1Stamp::paint(QPainter& painter, const std::vector<QPointF>& places) const
{
    if (m_image.isNull()) {
        for (QPointF at : places) {
            painter.save();
            painter.translate(at);
            m_draw(painter);
            painter.restore();
        }
        return;
    }
    const QTransform world = painter.worldTransform();
    const double ratio = m_image.devicePixelRatio();
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(QTransform());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (QPointF at : places) {
        const QPointF device = world.map(at) * ratio;
        const QPoint whole =
            m_layer ? QPoint(int(std::floor(device.x())), int(std::floor(device.y())))
                    : QPoint(int(std::lround(device.x())), int(std::lround(device.y())));
        const QPoint corner = whole - m_origin;
        painter.drawImage(QPointF(corner) / ratio, m_image);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.setWorldTransform(world);
}

QPainterPath f1CapsulePath(QPointF from, QPointF to, double width)
{
    const double r = width / 2;
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    QPainterPath local;
    local.addRoundedRect(QRectF(-r, -r, length + width, width), r, r);
    QTransform toLine;
    toLine.translate(from.x(), from.y());
    toLine.rotateRadians(std::atan2(d.y(), d.x()));
    return toLine.map(local);
}

void f1GentleLine(QPainter& painter, const std::vector<QPointF>& points, double width,
                  const QBrush& brush, bool roundEnds)
{
    if (points.size() < 2)
        return;
    if (f1Hairline(painter, width)) {
        QPen pen = f1Line(brush.color(), width, roundEnds ? Qt::RoundCap : Qt::FlatCap);
        pen.setBrush(brush);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points.data(), int(points.size()));
        return;
    }
    if (points.size() == 2 && roundEnds) {
        painter.fillPath(f1CapsulePath(points.front(), points.back(), width), brush);
        return;
    }
    painter.fillPath(f1RibbonPath(points, width), brush);
    if (roundEnds) {
        for (QPointF end : {points.front(), points.back()}) {
            QPainterPath disc;
            disc.addEllipse(end, width / 2, width / 2);
            painter.fillPath(disc, brush);
        }
    }
}

void f1InkedEllipse(QPainter& painter, QPointF centre, double rx, double ry, const QColor& color,
                    double width, const QColor& edge)
{
    if (!color.isValid() || color.alpha() < 255 || f1Hairline(painter, width)) {
        QPainterPath path;
        path.addEllipse(centre, rx, ry);
        painter.setPen(f1Line(edge, width));
        painter.setBrush(f1Fill(color));
        painter.drawPath(path);
        return;
    }
    const F1Inked paths = f1InkedEllipsePaths(centre, rx, ry, width);
    fillClipped(painter, paths.outer, edge);
    if (!paths.inner.isEmpty())
        fillClipped(painter, paths.inner, color);
}

void f1InkedBox(QPainter& painter, const QRectF& rect, const platform::ui::CornerRadii& radii,
                const QColor& color, double width, const QColor& edge)
{
    if (!color.isValid() || color.alpha() < 255 || f1Hairline(painter, width)) {
        painter.setPen(f1Line(edge, width));
        painter.setBrush(f1Fill(color));
        painter.drawPath(platform::ui::roundedRectPath(rect, radii));
        return;
    }
    const F1Inked paths = f1InkedBoxPaths(rect, radii, width);
    painter.fillPath(paths.outer, f1Fill(edge));
    painter.fillPath(paths.inner, f1Fill(color));
}

bool f1LetterVisible(double fontSize, double scale)
{
    return fontSize * scale >= 6;
}

void f1Letter(QPainter& painter, const QString& text, QPointF centre, double fontSize, double scale)
{
    if (!f1LetterVisible(fontSize, scale))
        return;
    QFont font;
    font.setFamilies({QStringLiteral("Nunito")});
    font.setWeight(QFont::Black);
    platform::ui::TextStyle style;
    style.font = font;
    style.size = fontSize;
    style.lineHeight = 1.0;
    const platform::ui::TextBox box(text, style);
    const QSizeF laid = box.size();
    box.paint(&painter, centre - QPointF(laid.width() / 2, laid.height() / 2),
              QColor::fromRgba(kFigureInk));
}

void f1Silhouette(QPainter& painter, const std::vector<QPainterPath>& paths, double width)
{
    const QPen outline = f1Line(QColor::fromRgba(kFigureInk), 2 * width);
    for (const QPainterPath& p : paths)
        f1StrokePath(painter, p, outline);
    const QBrush fill = f1Fill(QColor::fromRgba(0xFFCBD6E2));
    for (const QPainterPath& p : paths)
        painter.fillPath(p, fill);
}

std::vector<QLineF> f1DashPieces(QPointF from, QPointF to, double dash, double gap)
{
    std::vector<QLineF> out;
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    // A non-positive dash and gap would never advance.
    if (!(length > 0) || !(dash + gap > 0))
        return out;
    const QPointF u = delta / length;
    for (double d = 0; d < length;) {
        const double end = std::min(d + dash, length);
        out.emplace_back(from + u * d, from + u * end);
        if (end >= length)
            break;
        d = end + gap;
    }
    return out;
}

void f1Dashed(QPainter& painter, QPointF from, QPointF to, const QPen& pen, double dash, double gap)
{
    const std::vector<QLineF> pieces = f1DashPieces(from, to, dash, gap);
    if (pieces.empty())
        return;
    painter.save();
    painter.setPen(pen);
    painter.drawLines(pieces.data(), int(pieces.size()));
    painter.restore();
}

QRectF f1Union(const std::vector<QRectF>& rects)
{
    if (rects.empty())
        return {};
    // QRectF::united skips rectangles of zero width or height; a line's box still counts here.
    double left = rects.front().left(), top = rects.front().top();
    double right = rects.front().right(), bottom = rects.front().bottom();
    for (const QRectF& r : rects) {
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace zirvel
