#include "app/features/labs/bio_roots/view/bio_roots_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/raster_threads.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel::labs::bio_roots {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kDarkInk = 0xFFE9DDD0;
constexpr quint32 kDarkBox = 0xFF3B3431;

QColor c(quint32 argb)
{
    return QColor::fromRgba(argb);
}

QPen stroke(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void polyline(QPainter& p, const std::vector<QPointF>& points, const QPen& pen)
{
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points.data(), int(points.size()));
}

void leaf(QPainter& p, QPointF base, const QColor& fill, const QColor& outline, double angle, double size, double k)
{
    if (size <= 0.5)
        return;
    const QPointF e(std::cos(angle), std::sin(angle));
    const QPointF n = QPointF(-std::sin(angle), std::cos(angle)) * (0.38 * size);
    const QPointF m = base + e * (size / 2);
    QPainterPath path(base);
    path.quadTo(m + n, base + e * size);
    path.quadTo(m - n, base);
    p.setPen(stroke(outline, 1.4 * k));
    p.setBrush(fill);
    p.drawPath(path);
}

const QPainterPath& beanPath()
{
    static const QPainterPath path = [] {
        QPainterPath b(QPointF(-16, 4));
        b.quadTo(QPointF(-18, -10), QPointF(-4, -13));
        b.quadTo(QPointF(8, -15), QPointF(14, -6));
        b.quadTo(QPointF(20, 4), QPointF(10, 10));
        b.quadTo(QPointF(2, 14), QPointF(-4, 10));
        b.quadTo(QPointF(-12, 12), QPointF(-16, 4));
        b.closeSubpath();
        return b;
    }();
    return path;
}

}  // namespace

RootsPlantLook rootsPlantLook(const BioRootsLab& lab)
{
    const RootsState& s = lab.state;
    return {.planted = s.planted,
            .dark = lab.dark,
            .swell = lab.swell(),
            .root = s.root.polyline(),
            .shoot = s.shoot.polyline(),
            .rootLength = s.root.length,
            .shootLength = s.shoot.length,
            .shootAngle = s.shoot.angle};
}

double rootsLeafSize(double shootLength, bool dark)
{
    return std::clamp((shootLength - 6) * 0.45 + 3, 0.0, 12.0) * (dark ? 0.75 : 1.0);
}

double rootsBeanScale(double swell)
{
    return (1 + 0.12 * swell) * 0.8;
}

void paintRootsPlant(QPainter& p, const RootsPlantLook& plant, double k)
{
    if (!plant.planted)
        return;
    if (plant.rootLength > 0.3) {
        polyline(p, plant.root, stroke(c(0xFFB9A57C), 6.5 * k));
        polyline(p, plant.root, stroke(c(0xFFF7F1E3), 4 * k));
        p.setPen(Qt::NoPen);
        p.setBrush(c(0xFFE3D2AE));
        p.drawEllipse(plant.root.back(), 2.4 * k, 2.4 * k);
    }
    if (plant.shootLength > 0.3) {
        // A shoot grown without light stays pale.
        const QColor green = c(plant.dark ? 0xFFE3D58A : 0xFF4F9E53);
        polyline(p, plant.shoot, stroke(green, 4.5 * k));
        if (plant.shootLength > 6) {
            const double size = rootsLeafSize(plant.shootLength, plant.dark);
            const QColor edge = c(plant.dark ? 0xFFA8902A : 0xFF2F6E34);
            leaf(p, plant.shoot.back(), green, edge, plant.shootAngle - 0.95, size, k);
            leaf(p, plant.shoot.back(), green, edge, plant.shootAngle + 0.95, size, k);
        }
    }
    p.save();
    const double s = rootsBeanScale(plant.swell);
    p.scale(s, s);
    p.setPen(stroke(c(0xFF6E2F25), 2 * k));
    p.setBrush(c(0xFFA4503F));
    p.drawPath(beanPath());
    QPainterPath glint(QPointF(-9, -5));
    glint.quadTo(QPointF(-2, -9), QPointF(6, -7));
    p.setPen(stroke(c(0xFFC97A68), 2 * k));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glint);
    p.restore();
}

QRectF rootsPlantReach(const RootsPlantLook& plant)
{
    if (!plant.planted)
        return {};
    // The bean's box holds its outline and glint at any swell; the grow is half its stroke.
    QRectF reach = QRectF(QPointF(-18, -16), QPointF(20, 14)).adjusted(-1.5, -1.5, 1.5, 1.5);
    const auto add = [&](const std::vector<QPointF>& points, double grow) {
        for (const QPointF& q : points)
            reach |= QRectF(q - QPointF(grow, grow), q + QPointF(grow, grow));
    };
    // Half the widest stroke, and one unit more for the smoothed edge.
    if (plant.rootLength > 0.3)
        add(plant.root, 6.5 / 2 + 1);
    if (plant.shootLength > 0.3) {
        add(plant.shoot, 4.5 / 2 + 1);
        // The leaves lie within their size of the tip (their curves' control points too).
        if (plant.shootLength > 6 && !plant.shoot.empty())
            add({plant.shoot.back()}, rootsLeafSize(plant.shootLength, plant.dark) + 0.7 + 1);
    }
    return reach;
}

const QImage* RootsJarImage::find(const Key& key)
{
    if (key == m_key && !m_image.isNull())
        return &m_image;
    // Asked twice in a row: worth making (a null image says so).
    if (key == m_asked) {
        static const QImage none;
        return &none;
    }
    m_asked = key;
    return nullptr;
}

void RootsJarImage::keep(const Key& key, QImage image)
{
    m_key = key;
    m_image = std::move(image);
    ++m_made;
}

void BioRootsStagePainter::paintJar(QPainter& p, QSizeF size) const
{
    const bool dark = m_plant.dark;
    // The dark box fills the card's rounded inside (the stage is not clipped to its corners).
    if (dark) {
        p.setPen(Qt::NoPen);
        p.setBrush(c(kDarkBox));
        p.drawRoundedRect(QRectF(QPointF(0, 0), size), kLabStageCorner, kLabStageCorner);
    }
    const QColor ink = c(dark ? kDarkInk : kInk);
    const RootsGeo geo(size);
    p.save();
    p.translate(geo.center);
    p.rotate(m_jarRad * 180 / kPi);
    p.scale(geo.u, geo.u);
    p.setPen(stroke(ink, 3));
    p.setBrush(c(0xFFC9B8A6));
    p.drawRoundedRect(QRectF(QPointF(-15, -113), QPointF(15, -97)), 4, 4);
    const QColor glass = dark ? platform::ui::blendToward(c(kDarkBox), c(0xFFEEF6FA), 0.3) : c(0xFFEEF6FA);
    const QColor inside = dark ? platform::ui::blendToward(c(kDarkBox), c(0xFFE7F1F6), 0.42) : c(0xFFE7F1F6);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    p.setPen(stroke(c(0xFFB9C9D1), 1.5));
    p.setBrush(inside);
    p.drawEllipse(QPointF(0, 0), 90, 90);
    p.setPen(stroke(ink, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    QColor white(Qt::white);
    white.setAlphaF(dark ? 0.35 : 0.85);
    p.setPen(stroke(white, 4));
    // Qt's arcs run counter-clockwise for positive angles in degrees × 16; 194.4° on, 54° on, clockwise.
    p.drawArc(QRectF(-94, -94, 188, 188), int(-194.4 * 16), int(-54 * 16));
    p.restore();
}

void BioRootsStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QTransform device = p.deviceTransform();
    bool drawn = false;
    // Kept as an image where the stage is only moved and scaled on its way to the device.
    if (m_kept && device.type() <= QTransform::TxScale && qFuzzyCompare(device.m11(), device.m22())) {
        const double k = device.m11();
        // In the light only the jar's square is kept (the rest is the card's paper); in the dark
        // the whole box.
        const RootsGeo geo(size);
        const QRectF stage(QPointF(0, 0), size);
        const QRectF part = m_plant.dark ? stage
                                         : QRectF(geo.center - QPointF(116 * geo.u, 116 * geo.u),
                                                  QSizeF(232 * geo.u, 232 * geo.u))
                                               .intersected(stage);
        const QPointF origin = device.map(part.topLeft());
        const QPoint at(int(std::floor(origin.x())), int(std::floor(origin.y())));
        const RootsJarImage::Key key{.stage = size,
                                     .pixels = QSize(int(std::ceil(part.width() * k)) + 2,
                                                     int(std::ceil(part.height() * k)) + 2),
                                     .scale = k,
                                     .dx = origin.x() - at.x(),
                                     .dy = origin.y() - at.y(),
                                     .jarRad = m_jarRad,
                                     .dark = m_plant.dark};
        if (const QImage* image = m_kept->find(key)) {
            if (image->isNull()) {
                QImage made(key.pixels, QImage::Format_ARGB32_Premultiplied);
                made.fill(Qt::transparent);
                QPainter q(&made);
                q.setRenderHint(QPainter::Antialiasing);
                q.translate(key.dx, key.dy);
                q.scale(k, k);
                q.translate(-part.topLeft());
                paintJar(q, size);
                q.end();
                m_kept->keep(key, std::move(made));
                image = m_kept->find(key);
            }
            p.save();
            p.setTransform(QTransform());
            // One to one, in bands Qt fills on this thread (no hand-off to its pool).
            platform::ui::drawImageInBands(p, QPointF(at), *image);
            p.restore();
            drawn = true;
        }
    }
    if (!drawn)
        paintJar(p, size);
    const RootsGeo geo(size);
    p.save();
    p.translate(geo.center);
    p.rotate(m_jarRad * 180 / kPi);
    p.scale(geo.u, geo.u);
    paintRootsPlant(p, m_plant, 1);
    p.restore();
}

std::optional<QRectF> BioRootsStagePainter::changedArea(const Painter& old, QSizeF size) const
{
    const auto& o = static_cast<const BioRootsStagePainter&>(old);
    if (o.m_jarRad != m_jarRad || o.m_plant.dark != m_plant.dark)
        return std::nullopt;
    const RootsGeo geo(size);
    QTransform jar;
    jar.translate(geo.center.x(), geo.center.y());
    jar.rotate(m_jarRad * 180 / kPi);
    jar.scale(geo.u, geo.u);
    const QRectF both = rootsPlantReach(o.m_plant) | rootsPlantReach(m_plant);
    if (both.isEmpty())
        return QRectF();
    // A device pixel more on each side, at any zoom the card is shown at.
    return jar.mapRect(both).adjusted(-1, -1, 1, 1).intersected(QRectF(QPointF(0, 0), size));
}

QRectF BioRootsPathPainter::turnedBounds() const
{
    std::vector<QPointF> pts{QPointF(-18, -16), QPointF(20, 14)};  // the bean's box
    pts.insert(pts.end(), m_plant.root.begin(), m_plant.root.end());
    pts.insert(pts.end(), m_plant.shoot.begin(), m_plant.shoot.end());
    const double ca = std::cos(m_finalRad), sa = std::sin(m_finalRad);
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const QPointF& q : pts) {
        const double x = q.x() * ca - q.y() * sa, y = q.x() * sa + q.y() * ca;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

double BioRootsPathPainter::scaleFor(QSizeF size) const
{
    const QRectF b = turnedBounds();
    return std::min({size.width() / (b.width() + 28), size.height() / (b.height() + 28), 1.6});
}

void BioRootsPathPainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const QRectF b = turnedBounds();
    const double f = scaleFor(size);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(size.width() / 2, size.height() / 2);
    p.scale(f, f);
    p.translate(-b.center());
    p.rotate(m_finalRad * 180 / kPi);
    // Lines never look thinner than 0.9 of their width in jar units.
    paintRootsPlant(p, m_plant, std::max(0.9 / f, 1.0));
    p.restore();
}

void BioRootsDownPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double m = std::min(size.width(), size.height());
    const QPointF centre(size.width() / 2, size.height() / 2);
    p.setPen(stroke(c(kInk), 2.5));
    p.setBrush(c(0xFFFFF1DD));
    p.drawEllipse(centre, m / 2 - 1.5, m / 2 - 1.5);
    const double d = m / 2 / 22;
    p.save();
    p.translate(centre);
    p.rotate(m_angle * 180 / kPi);
    p.setPen(stroke(c(kInk), 3.2 * d));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, -12 * d), QPointF(0, 11 * d));
    const QPointF head[] = {QPointF(-7 * d, 4 * d), QPointF(0, 12 * d), QPointF(7 * d, 4 * d)};
    p.drawPolyline(head, 3);
    p.restore();
}

bool BioRootsDownPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const BioRootsDownPainter*>(&old);
    return !o || o->m_angle != m_angle;
}

double BioRootsClockPainter::handAngle(double days)
{
    return days * 2 * kPi - kPi / 2;
}

void BioRootsClockPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double m = std::min(size.width(), size.height());
    const double r = m / 2 - 1.5;
    const QPointF centre(size.width() / 2, size.height() / 2);
    p.setPen(stroke(c(kInk), 2.5));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, r, r);
    const double a = handAngle(m_days);
    p.setPen(stroke(c(0xFFF0662B), 2.5));
    p.drawLine(centre, centre + QPointF(std::cos(a), std::sin(a)) * (0.68 * r));
    p.setPen(Qt::NoPen);
    p.setBrush(c(kInk));
    p.drawEllipse(centre, 2, 2);
}

bool BioRootsClockPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const BioRootsClockPainter*>(&old);
    return !o || o->m_days != m_days;
}

}  // namespace zirvel::labs::bio_roots
