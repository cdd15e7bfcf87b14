#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/round_strokes.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::labs::leaf {

namespace ui = platform::ui;

namespace {

const QColor kSolvent = QColor::fromRgba(0xFFCFE6F0);
const QColor kGlass = QColor::fromRgba(0xFFEAF6FB);
const QColor kWet = QColor::fromRgba(0xFFE6F1F5);
const QColor kFrontLine = QColor::fromRgba(0xFF8DB8C8);
const QColor kPencil = QColor::fromRgba(0xFF7A6B63);
const QColor kHolder = QColor::fromRgba(0xFFF9C744);
const QColor kTable = QColor::fromRgba(0xFFFFF1DD);
const QColor kLink = QColor::fromRgba(0xFFF0662B);
const QColor kInk = QColor::fromRgba(0xFF2A1F1D);

QPen roundPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QColor alpha(const QColor& c, double a)
{
    return ui::withAlpha(c, std::clamp(a, 0.0, 1.0));
}

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

QPainterPath jarPath(const QRectF& r, double top, double bottom)
{
    return ui::roundedRectPath(r, top, bottom);
}

// Band k's centre on a strip whose pencil line is at `spotY` and whose front tops out at `topY`.
double bandCentre(double spotY, double topY, double front, LeafPigment pigment)
{
    return spotY - leafPigmentInfo(pigment).rf * front * (spotY - topY);
}

}  // namespace

LeafSeasonColours leafSeasonColours(LeafSeason season)
{
    if (season == LeafSeason::summer)
        return {QColor::fromRgba(0xFF4F9E53), QColor::fromRgba(0xFF2F5E37), QColor::fromRgba(0xFF427027)};
    return {QColor::fromRgba(0xFFFCC80E), QColor::fromRgba(0xFFA8661A), QColor::fromRgba(0xFFE3A21E)};
}

void paintLeaf(QPainter& p, QPointF centre, const QColor& edge, const QColor& fill, double a, double b, double angle,
               double opacity, double strokeW)
{
    if (opacity <= 0)
        return;
    const double v = clamp01(opacity);
    p.save();
    p.translate(centre);
    p.rotate(angle * 180 / std::numbers::pi);
    QPainterPath outline;
    outline.moveTo(-a, 0);
    outline.cubicTo(-0.45 * a, -1.3 * b, 0.5 * a, -1.15 * b, a, 0);
    outline.cubicTo(0.5 * a, 1.15 * b, -0.45 * a, 1.3 * b, -a, 0);
    outline.closeSubpath();
    p.setPen(roundPen(alpha(edge, v), std::max(3.0, 0.09 * b)));
    p.drawLine(QPointF(-1.16 * a, 0), QPointF(-a, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(fill, v));
    p.drawPath(outline);
    QPainterPath veins;
    veins.moveTo(-a, 0);
    veins.lineTo(0.92 * a, 0);
    for (int k = 0; k < 5; ++k) {
        const double x0 = -0.62 * a + 0.3 * a * k;
        const double x1 = x0 + 0.2 * a;
        const double c = std::clamp(x1 / a, -1.0, 1.0);
        const double h = 0.756 * b * std::pow(1 - c * c, 0.85);
        for (double side : {-1.0, 1.0}) {
            veins.moveTo(x0, 0);
            veins.quadTo(x0 + 0.06 * a, 0.8 * side * h, x1, side * h);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(alpha(edge, 0.75 * v), std::max(1.2, 0.035 * b)));
    p.drawPath(veins);
    p.setPen(roundPen(alpha(edge, v), strokeW));
    p.drawPath(outline);
    p.restore();
}

void paintLeafDash(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width)
{
    const QLineF line(from, to);
    if (line.length() <= 0)
        return;
    // Qt outlines every dash with its two round caps, far more work than the few pixels a dash
    // covers; each dash's pixels follow from their distance to it instead, on a small layer the
    // size of the line (which also draws the same wherever the window repaints only a part).
    const QTransform device = p.deviceTransform();
    const double pixels = width * std::sqrt(std::abs(device.determinant()));
    const QRectF bounds = QRectF(from, to).normalized().adjusted(-width, -width, width, width);
    if (pixels > 1 && device.type() <= QTransform::TxScale
        && ui::paintOnLayerHere(p, bounds, [&](QPainter& q, const QRectF&, QImage& layer) {
               const QTransform t = q.deviceTransform();
               QColor c = colour;
               c.setAlphaF(float(c.alphaF() * q.opacity()));
               const ui::RoundStroke stroke{c, width * std::sqrt(std::abs(t.determinant()))};
               const double length = line.length();
               const QPointF u = (to - from) / length;
               for (double at = 0; at < length; at += 9) {
                   const QPointF ends[] = {t.map(from + at * u), t.map(from + std::min(at + 5, length) * u)};
                   ui::strokeRoundPolyline(layer, ends, {&stroke, 1});
               }
           }))
        return;
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ui::dashPath(path, {5, 4}));
}

void paintStripInJar(QPainter& p, const LeafGeo& geo, int i, LeafSeason season, double front, double lower,
                     double strength, double appear)
{
    if (appear <= 0)
        return;
    const double e = clamp01(appear);
    const double s = geo.scale;
    const QRectF jar = geo.jar(i);
    const QPainterPath jarShape = jarPath(jar, 4 * s, 12 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(kGlass, 0.9 * e));
    p.drawPath(jarShape);
    // The solvent fills the jar's foot: the jar's shape below the surface, square on top.
    p.setBrush(alpha(kSolvent, e));
    p.drawPath(jarPath(QRectF(jar.left(), geo.solventTop(), jar.width(), jar.bottom() - geo.solventTop()), 0, 12 * s));

    const QRectF strip = geo.strip(i, lower);
    p.setBrush(alpha(Qt::white, e));
    p.drawRect(strip);
    if (lower >= 1) {
        const double wetTop = geo.frontY(i, lower, front);
        p.setBrush(alpha(kWet, e));
        p.drawRect(QRectF(strip.left(), wetTop, strip.width(), strip.bottom() - wetTop));
        if (front > 0.02) {
            p.setPen(QPen(alpha(kFrontLine, 0.8 * e), 1.6));
            p.drawLine(QPointF(strip.left() + 2, wetTop), QPointF(strip.right() - 2, wetTop));
        }
    }
    const double spotY = geo.spotY(i, lower);
    p.setPen(QPen(alpha(kPencil, 0.9 * e), std::max(1.2, 1.3 * s)));
    p.drawLine(QPointF(strip.left() + 4 * s, spotY), QPointF(strip.right() - 4 * s, spotY));

    const double d = LeafColorsLab::bandOpacity(strength) * e;
    if (d > 0) {
        const double r = LeafColorsLab::easeOut(1.4 * front);
        const QRectF spot(strip.left() + 3 * s, spotY - 5 * s, strip.width() - 6 * s, 10 * s);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(leafSeasonColours(season).spot, (1 - 0.92 * r) * d));
        p.drawRoundedRect(spot, 3 * s, 3 * s);
        if (front > 0.03) {
            const double g = clamp01((front - 0.03) / 0.25);
            const double topY = geo.frontTopY(i, lower);
            const double h = (4 * front + 8) * s;
            for (LeafPigment pigment : kLeafPigments) {
                if (!leafPigmentIn(pigment, season))
                    continue;
                const double y = bandCentre(spotY, topY, front, pigment);
                const QRectF band(spot.left(), y - h / 2, spot.width(), h);
                p.setBrush(alpha(QColor::fromRgba(leafPigmentInfo(pigment).colour), d * g));
                if (pigment == LeafPigment::xanthophyll)
                    p.setPen(QPen(alpha(QColor::fromRgba(kXanthophyllOutline), 0.8 * d * g), 1.2));
                else
                    p.setPen(Qt::NoPen);
                p.drawRoundedRect(band, 2.5 * s, 2.5 * s);
            }
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(kInk, e), 2 * std::max(1.0, s)));
    p.drawRect(strip);
    const QRectF holder(strip.center().x() - 52 * s, strip.top() - 4 * s - 4.5 * s, 104 * s, 9 * s);
    p.setBrush(alpha(kHolder, e));
    p.setPen(QPen(alpha(kInk, e), 2));
    p.drawRoundedRect(holder, 4.5 * s, 4.5 * s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(kInk, e), 2.5 * std::max(1.0, s)));
    p.drawPath(jarShape);
    p.setPen(roundPen(alpha(Qt::white, 0.85 * e), 4 * s));
    p.drawLine(QPointF(jar.left() + 8 * s, jar.top() + 14 * s), QPointF(jar.left() + 8 * s, jar.bottom() - 20 * s));
}

void LeafStagePainter::paint(QPainter& p, QSizeF size) const
{
    (void)size;
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-m_origin);
    constexpr auto still = LeafStageLayer::still;
    constexpr auto moving = LeafStageLayer::moving;
    switch (m_lab.step) {
    case LeafStep::rub:
        if (draws(still)) {
            paintRub(p);
            paintHint(p);
        }
        break;
    case LeafStep::dip:
        if (draws(still)) {
            paintFloor(p);
            paintSideLeaf(p, m_lab.first, 0, 1);
        }
        if (draws(moving)) {
            paintFirst(p);
            paintHint(p);
        }
        break;
    case LeafStep::compare:
    case LeafStep::result:
        if (draws(still)) {
            paintFloor(p);
            paintFirst(p);
        }
        if (draws(moving))
            paintOther(p);
        break;
    }
}

bool LeafStagePainter::shouldRepaint(const Painter& old) const
{
    if (m_layer != LeafStageLayer::still)
        return true;
    const auto& o = static_cast<const LeafStagePainter&>(old);
    const LeafColorsLab& a = m_lab;
    const LeafColorsLab& b = o.m_lab;
    return o.m_layer != m_layer || o.m_origin != m_origin || o.m_geo.size != m_geo.size || a.step != b.step || a.first != b.first
           || (a.step == LeafStep::rub && (a.rubbed != b.rubbed || o.m_hint != m_hint))
           || (a.step != LeafStep::dip && a.step != LeafStep::rub
               && (a.strip.strength != b.strip.strength || a.strip.startAt != b.strip.startAt));
}

LeafStagePainter::Motion LeafStagePainter::motion() const
{
    Motion m;
    const auto eased = [this](const std::optional<double>& startAt) {
        return platform::time::curves::easeInOut(LeafColorsLab::lowerOf(startAt, m_now));
    };
    if (m_lab.step == LeafStep::dip) {
        m.strip = 0;
        m.front = m_lab.front(m_now);
        m.lower = eased(m_lab.strip.startAt);
        m.strength = m_lab.strip.startAt ? m_lab.strip.strength : m_lab.spot();
        m.appear = 1;
        return m;
    }
    if (m_lab.step != LeafStep::compare && m_lab.step != LeafStep::result)
        return m;
    // As paintOther draws them.
    const double appear = m_lab.other.startAt ? clamp01((m_now - *m_lab.other.startAt) / 0.35) : 0;
    if (appear < 1) {
        m.leafTurn = m_lab.turnOf(m_now);
        m.leafOpacity = 1 - appear;
    }
    if (!m_lab.other.startAt)
        return m;
    m.strip = 1;
    m.front = m_lab.otherFront(m_now);
    m.lower = eased(m_lab.other.startAt);
    m.strength = 1;
    m.appear = appear;
    m.links = clamp01((m.front - 0.5) / 0.5);
    if (m.links > 0) {
        const double f0 = m_lab.front(m_now);
        const auto link = [&](LeafPigment pigment) {
            return QLineF(QPointF(m_geo.strip(0, 1).right() + 2, m_geo.bandY(0, f0, pigment)),
                          QPointF(m_geo.strip(1, 1).left() - 2, m_geo.bandY(1, m.front, pigment)));
        };
        m.carotene = link(LeafPigment::carotene);
        m.xanthophyll = link(LeafPigment::xanthophyll);
    }
    return m;
}

QRectF LeafStagePainter::jarReach(int i) const
{
    const double s = m_geo.scale;
    const QRectF hanging = m_geo.strip(i, 0);
    // The holder bar, 104 wide, lies 8.5 above the strip's top; strokes are at most 2.5 s wide.
    QRectF reach = m_geo.jar(i) | m_geo.strip(i, 1)
                   | QRectF(hanging.center().x() - 52 * s, hanging.top() - 8.5 * s, 104 * s, 9 * s);
    const double grow = 1.25 * std::max(1.0, s) + 2;
    return reach.adjusted(-grow, -grow, grow, grow);
}

QRectF LeafStagePainter::sideLeafReach() const
{
    // Standing upright: 1.16 a up and down with the stem, at most 1.3 b to either side.
    const double s = m_geo.scale;
    const QPointF half(1.3 * 30 * s + 4, 1.16 * 80 * s + 4);
    return QRectF(m_geo.sideLeafCenter() - half, m_geo.sideLeafCenter() + half);
}

std::optional<QRectF> LeafStagePainter::changedArea(const Painter& old, QSizeF) const
{
    const auto& o = static_cast<const LeafStagePainter&>(old);
    if (m_layer != LeafStageLayer::moving || o.m_layer != m_layer || o.m_origin != m_origin
        || o.m_geo.size != m_geo.size || o.m_lab.step != m_lab.step || o.m_lab.first != m_lab.first
        || o.m_hint != m_hint)
        return std::nullopt;
    const Motion a = o.motion(), b = motion();
    if (a.strip != b.strip)
        return std::nullopt;
    QRectF area;
    if (a.leafOpacity != b.leafOpacity || a.leafTurn != b.leafTurn)
        area |= sideLeafReach();
    if (b.strip >= 0) {
        if (a.lower != b.lower || a.appear != b.appear || a.strength != b.strength) {
            area |= jarReach(b.strip);
        } else if (a.front != b.front) {
            // Standing and shown whole, only what is inside the strip climbs: the wet paper, the
            // front line, the spot and the bands.
            area |= m_geo.strip(b.strip, b.lower).adjusted(-2, -2, 2, 2);
        }
    }
    if (a.links != b.links || a.carotene != b.carotene || a.xanthophyll != b.xanthophyll) {
        for (const Motion* m : {&a, &b}) {
            if (m->links <= 0)
                continue;
            for (const QLineF& line : {m->carotene, m->xanthophyll})
                area |= QRectF(line.p1(), line.p2()).normalized().adjusted(-3, -3, 3, 3);
        }
    }
    return area.translated(-m_origin);
}

void LeafStagePainter::paintHint(QPainter& p) const
{
    if (!m_hint)
        return;
    const double radius = std::max(20.0, 22 * m_geo.scale);
    QPainterPath ring;
    ring.addEllipse(*m_hint, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kLink, 3));
    p.drawPath(ui::dashPath(ring, {6, 5}));
}

void LeafStagePainter::paintRub(QPainter& p) const
{
    const double s = m_geo.scale;
    QPainterPath table;
    table.addRoundedRect(QRectF(QPointF(), m_geo.size), kLabStageCorner, kLabStageCorner);
    p.setPen(Qt::NoPen);
    p.setBrush(kTable);
    p.drawPath(table);
    const QRectF strip = m_geo.tableStrip();
    p.setBrush(Qt::white);
    p.drawRect(strip);
    const double lineY = m_geo.tableLineY();
    p.setPen(QPen(kPencil, std::max(1.4, 1.5 * s)));
    p.drawLine(QPointF(strip.left() + 6 * s, lineY), QPointF(strip.right() - 6 * s, lineY));
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(strip);
    const LeafSeasonColours c = leafSeasonColours(m_lab.first);
    paintLeaf(p, m_geo.rubLeafCenter(), c.edge, c.fill, 165 * s, 50 * s, 0, 0.9);
    const double spot = m_lab.spot();
    if (spot > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(c.spot, 0.2 + 0.75 * spot));
        p.drawRoundedRect(QRectF(strip.left() + 2, lineY - 8 * s, strip.width() - 4, 16 * s), 4 * s, 4 * s);
    }
}

void LeafStagePainter::paintFloor(QPainter& p) const
{
    const double y = m_geo.floorY();
    p.setPen(Qt::NoPen);
    p.setBrush(kTable);
    p.drawPath(labFloorShape(QRectF(0, y, m_geo.size.width(), m_geo.size.height() - y)));
    p.setPen(QPen(kInk, 2.5));
    p.drawLine(QPointF(0, y), QPointF(m_geo.size.width(), y));
}

void LeafStagePainter::paintSideLeaf(QPainter& p, LeafSeason season, double turn, double opacity) const
{
    const double s = m_geo.scale;
    const LeafSeasonColours autumn = leafSeasonColours(LeafSeason::autumn);
    LeafSeasonColours c = leafSeasonColours(season);
    if (season == LeafSeason::summer) {
        c.fill = ui::lerpColor(c.fill, autumn.fill, turn);
        c.edge = ui::lerpColor(c.edge, autumn.edge, turn);
    }
    paintLeaf(p, m_geo.sideLeafCenter(), c.edge, c.fill, 80 * s, 30 * s, -std::numbers::pi / 2, opacity);
}

void LeafStagePainter::paintFirst(QPainter& p) const
{
    const double lower = platform::time::curves::easeInOut(LeafColorsLab::lowerOf(m_lab.strip.startAt, m_now));
    const double strength = m_lab.strip.startAt ? m_lab.strip.strength : m_lab.spot();
    paintStripInJar(p, m_geo, 0, m_lab.first, m_lab.front(m_now), lower, strength);
}

void LeafStagePainter::paintOther(QPainter& p) const
{
    const double turn = m_lab.turnOf(m_now);
    const double appear = m_lab.other.startAt ? clamp01((m_now - *m_lab.other.startAt) / 0.35) : 0;
    if (appear < 1)
        paintSideLeaf(p, m_lab.first, turn, 1 - appear);
    if (!m_lab.other.startAt)
        return;
    const LeafSeason second = otherSeason(m_lab.first);
    const double f1 = m_lab.otherFront(m_now);
    const double lower = platform::time::curves::easeInOut(LeafColorsLab::lowerOf(m_lab.other.startAt, m_now));
    paintStripInJar(p, m_geo, 1, second, f1, lower, 1, appear);
    const double k = clamp01((f1 - 0.5) / 0.5);
    if (k <= 0)
        return;
    const double f0 = m_lab.front(m_now);
    for (LeafPigment pigment : kLeafPigments) {
        if (!leafPigmentInfo(pigment).inAutumn)
            continue;
        paintLeafDash(p, QPointF(m_geo.strip(0, 1).right() + 2, m_geo.bandY(0, f0, pigment)),
                      QPointF(m_geo.strip(1, 1).left() - 2, m_geo.bandY(1, f1, pigment)), alpha(kLink, k), 2.4);
    }
}

void LeafLeaderPainter::paint(QPainter& p, QSizeF) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-m_origin);
    for (const auto& [from, to] : m_pairs)
        paintLeafDash(p, from, to, kPencil, 1.4);
}

bool LeafLeaderPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const LeafLeaderPainter&>(old);
    return o.m_pairs != m_pairs || o.m_origin != m_origin;
}

std::optional<QRectF> LeafLeaderPainter::changedArea(const Painter& old, QSizeF) const
{
    const auto& o = static_cast<const LeafLeaderPainter&>(old);
    if (o.m_origin != m_origin)
        return std::nullopt;
    QRectF area;
    for (const auto* pairs : {&o.m_pairs, &m_pairs})
        for (const auto& [from, to] : *pairs)
            area |= QRectF(from, to).normalized().adjusted(-2.5, -2.5, 2.5, 2.5);
    return area.translated(-m_origin);
}

void LeafGlyphPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const LeafSeasonColours c = leafSeasonColours(m_season);
    paintLeaf(p, QPointF(0.55 * size.width(), 0.5 * size.height()), c.edge, c.fill, 0.4 * size.width(),
              0.3 * size.height(), -0.5, 1, 1.4);
}

bool LeafGlyphPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const LeafGlyphPainter&>(old).m_season != m_season;
}

void LeafResultPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double W = size.width(), H = size.height();
    const double a = std::min(W, 1.05 * H);
    const double x0 = (W - a) / 2;
    const double m = std::min(0.16 * H, 26.0);
    struct Strip {
        QRectF rect;
        LeafSeason season;
        double strength;
    };
    const Strip strips[2] = {{QRectF(x0 + 0.14 * a, m, 0.26 * a, H - 2 - m), m_lab.first, m_lab.strip.strength},
                             {QRectF(x0 + 0.6 * a, m, 0.26 * a, H - 2 - m), otherSeason(m_lab.first), 1}};
    double bandY[2][4] = {};
    for (int i = 0; i < 2; ++i) {
        const Strip& st = strips[i];
        const LeafSeasonColours c = leafSeasonColours(st.season);
        paintLeaf(p, QPointF(st.rect.center().x() + 0.15 * m, 0.48 * m), c.edge, c.fill, 0.62 * m, 0.26 * m, -0.35, 1,
                  1.4);
        const QRectF r = st.rect;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(r);
        const double yp = r.bottom() - 0.12 * r.height();
        const double yf = r.top() + 0.06 * r.height();
        p.setPen(QPen(kPencil, 1.2));
        p.drawLine(QPointF(r.left() + 3, yp), QPointF(r.right() - 3, yp));
        const double o = LeafColorsLab::bandOpacity(st.strength);
        const double h = std::max(5.0, 0.05 * H);
        for (LeafPigment pigment : kLeafPigments) {
            if (!leafPigmentIn(pigment, st.season))
                continue;
            const double y = bandCentre(yp, yf, 1, pigment);
            bandY[i][int(pigment)] = y;
            p.setBrush(alpha(QColor::fromRgba(leafPigmentInfo(pigment).colour), o));
            if (pigment == LeafPigment::xanthophyll)
                p.setPen(QPen(alpha(QColor::fromRgba(kXanthophyllOutline), o), 1));
            else
                p.setPen(Qt::NoPen);
            p.drawRect(QRectF(r.left() + 2, y - h / 2, r.width() - 4, h));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 2));
        p.drawRect(r);
    }
    for (LeafPigment pigment : kLeafPigments) {
        if (!leafPigmentInfo(pigment).inAutumn)
            continue;
        paintLeafDash(p, QPointF(strips[0].rect.right() + 2, bandY[0][int(pigment)]),
                      QPointF(strips[1].rect.left() - 2, bandY[1][int(pigment)]), kLink, 2);
    }
}

}  // namespace zirvel::labs::leaf
