#include "app/features/simulators/sims/membrane_transport/view/mt_drawings.h"

#include "app/features/simulators/sims/common/model/lab_look.h"
#include "platform/ui/paint/pens.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::membrane_transport {

namespace {

const LabLook& look()
{
    return kLabLook;
}

QColor faded(QRgb colour, double opacity)
{
    QColor c = QColor::fromRgba(colour);
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0) * c.alphaF()));
    return c;
}

QBrush fill(QRgb colour, double opacity = 1)
{
    return LabLook::fill(opacity >= 1 ? QColor::fromRgba(colour) : faded(colour, opacity));
}

// A white highlight.
QBrush shine(double alpha = 0.55)
{
    return fill(0xFFFFFFFF, alpha);
}

void fillPath(QPainter& p, const QPainterPath& path, const QBrush& brush)
{
    p.fillPath(path, brush);
}

void inkPath(QPainter& p, const QPainterPath& path, double width, double opacity = 1)
{
    p.strokePath(path, look().ink(width, opacity));
}

QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath rounded(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A ball: the colour, a highlight up and to the left, and the ink rim.
void ball(QPainter& p, QPointF c, double rho, QRgb colour, double outline)
{
    const QPainterPath body = circle(c, rho);
    fillPath(p, body, fill(colour));
    fillPath(p, circle(c + QPointF(-0.32 * rho, -0.32 * rho), 0.34 * rho), shine());
    inkPath(p, body, outline);
}

}  // namespace

void mtPaintBilayer(QPainter& p, const QRectF& rect, const std::vector<MtSpan>& gaps)
{
    const double r = std::clamp(0.17 * rect.height(), 2.2, 7.0);
    const double top = rect.top();
    const double bottom = rect.bottom();
    const double cy = rect.center().y();
    const std::vector<MtSpan> spans = mtFreeSpans(rect.left(), rect.right(), gaps);
    if (spans.empty())
        return;

    QPainterPath core;
    for (const auto& [from, to] : spans)
        core.addRect(QRectF(QPointF(from, top + r), QPointF(to, bottom - r)));
    fillPath(p, core, fill(0xFFF2DF8A));

    const std::vector<double> places = mtLipidPositions(rect.left(), rect.right(), r, gaps);
    QPainterPath tails;
    QPainterPath heads;
    QPainterPath lights;
    heads.setFillRule(Qt::WindingFill);
    lights.setFillRule(Qt::WindingFill);
    const double rows[2][2] = {{top + r, cy - 0.3 * r}, {bottom - r, cy + 0.3 * r}};
    for (double l : places) {
        for (const auto& row : rows) {
            const double head = row[0];
            const double end = row[1];
            for (double offset : {-0.38 * r, 0.38 * r}) {
                tails.moveTo(l + offset, head);
                tails.quadTo(l + 1.8 * offset, (head + end) / 2, l + offset, end);
            }
            heads.addEllipse(QPointF(l, head), r, r);
            lights.addEllipse(QPointF(l - 0.3 * r, head - 0.3 * r), 0.36 * r, 0.36 * r);
        }
    }
    p.strokePath(tails,
                 platform::ui::roundPen(QColor::fromRgba(0xFFC9A64A), std::max(0.8, 0.28 * r)));
    fillPath(p, heads, fill(0xFF3D84C6));
    fillPath(p, lights, fill(0xFF8DBDE6));
    inkPath(p, heads, std::max(0.9, 0.32 * r));

    QPainterPath edges;
    for (const auto& [from, to] : spans) {
        edges.moveTo(from, top);
        edges.lineTo(to, top);
        edges.moveTo(from, bottom);
        edges.lineTo(to, bottom);
    }
    inkPath(p, edges, 0.6, 0.35);
}

void mtPaintChannel(QPainter& p, const QRectF& rect, QRgb colour, double glow)
{
    const double w = rect.width();
    const double h = rect.height();
    const double outline = std::max(1.2, 0.05 * w);
    const double a = (w - 0.26 * w) / 2;
    glow = std::clamp(glow, 0.0, 1.0);

    const QRectF pore(QPointF(rect.left() + a - 1, rect.top() + 0.04 * h),
                      QPointF(rect.right() - a + 1, rect.top() + 0.96 * h));
    p.fillRect(pore, fill(0xFFA9527F, 0.25 + 0.45 * glow));

    for (double x : {rect.left(), rect.right() - a}) {
        const QPainterPath wall = rounded(QRectF(x, rect.top(), a, h), 0.5 * a);
        fillPath(p, wall, fill(0xFFD97AA8));
        fillPath(p,
                 rounded(QRectF(x + 0.18 * a, rect.top() + 0.1 * h, 0.22 * a, 0.45 * h), 0.11 * a),
                 fill(0xFFFFFFFF, 0.45));
        inkPath(p, wall, outline);
    }

    const double rho = std::max(1.6, 0.42 * 0.26 * w);
    const QPainterPath marker = circle(QPointF(rect.center().x(), rect.top() + 0.14 * h), rho);
    fillPath(p, marker, fill(colour));
    inkPath(p, marker, std::max(0.8, 0.35 * rho));
}

void mtPaintCarrier(QPainter& p, const QRectF& rect, const MtHeldAt& drawHeld, double pos,
                    QRgb body, QRgb inner)
{
    const double w = rect.width();
    const double h = rect.height();
    const double cx = rect.center().x();
    const double top = rect.top();
    const double bottom = rect.bottom();
    const double k = std::clamp(pos, 0.0, 1.0);
    const double a = 0.22 * w * (1 - k);
    const double b = 0.22 * w * k;

    QPainterPath halves;
    QPainterPath lights;
    for (double s : {-1.0, 1.0}) {
        halves.moveTo(cx + s * (1 + a), top);
        halves.lineTo(cx + 0.5 * s * w, top + 0.12 * h);
        halves.lineTo(cx + 0.5 * s * w, bottom - 0.12 * h);
        halves.lineTo(cx + s * (1 + b), bottom);
        halves.lineTo(cx + s * (1 + 0.6 * b), bottom - 0.2 * h);
        halves.quadTo(cx + 0.2 * s * w, top + h / 2, cx + s * (1 + 0.6 * a), top + 0.2 * h);
        halves.closeSubpath();
        lights.moveTo(cx + 0.42 * s * w, top + 0.18 * h);
        lights.lineTo(cx + 0.42 * s * w, top + 0.42 * h);
    }
    fillPath(p, halves, fill(body));
    p.strokePath(lights, platform::ui::roundPen(faded(0xFFFFFFFF, 0.5), std::max(1.2, 0.06 * w)));
    inkPath(p, halves, std::max(1.2, 0.045 * w));

    const QPointF pocket(cx, top + h * (0.34 + 0.32 * k));
    fillPath(p, circle(pocket, 0.12 * w), fill(inner, 0.55));
    if (drawHeld)
        drawHeld(pocket, 0.13 * w);
}

QRectF mtPumpPocket(const QRectF& rect, double pos)
{
    const double w = rect.width();
    const double h = rect.height();
    const double k = std::clamp(pos, 0.0, 1.0);
    const double top = rect.top() + 0.5 * h * k + (k < 0.5 ? -0.02 * h : 0.02 * h);
    return QRectF(rect.left() + 0.22 * w, top, 0.56 * w, 0.5 * h);
}

void mtPaintPump(QPainter& p, const QRectF& rect, const MtHeldIn& drawHeld, bool powered,
                 double pos)
{
    const double w = rect.width();
    const double h = rect.height();
    const double k = std::clamp(pos, 0.0, 1.0);
    const QPainterPath body = rounded(rect, 0.3 * w);
    fillPath(p, body, fill(0xFF9C82C8));

    const QRectF pocket = mtPumpPocket(rect, k);
    QPainterPath hollow;
    hollow.setFillRule(Qt::WindingFill);
    hollow.addRoundedRect(pocket, 0.16 * w, 0.16 * w);
    const double cy = pocket.center().y();
    const double passageTo = k < 0.5 ? rect.top() : rect.bottom();
    hollow.addRect(QRectF(QPointF(pocket.left() + 0.06 * w, std::min(cy, passageTo)),
                          QPointF(pocket.right() - 0.06 * w, std::max(cy, passageTo))));
    fillPath(p, hollow, fill(0xFF6F58A0, 0.6));

    fillPath(
        p,
        rounded(QRectF(rect.left() + 0.08 * w, rect.top() + 0.12 * h, 0.08 * w, 0.3 * h), 0.04 * w),
        fill(0xFFFFFFFF, 0.5));
    inkPath(p, body, std::max(1.3, 0.04 * w));

    if (drawHeld)
        drawHeld(pocket);

    if (powered) {
        const double rc = 0.13 * w;
        const QPainterPath coin = circle(QPointF(rect.right() - 0.02 * w, rect.center().y()), rc);
        fillPath(p, coin, fill(0xFFFFD166));
        fillPath(p,
                 circle(QPointF(rect.right() - 0.02 * w - 0.3 * rc, rect.center().y() - 0.3 * rc),
                        0.35 * rc),
                 fill(0xFFFFFFFF, 0.7));
        inkPath(p, coin, std::max(1.0, 0.035 * w));
    }
}

void mtPaintParticle(QPainter& p, QPointF c, MtShape shape, QRgb colour, std::optional<QRgb> second,
                     double r)
{
    const double outline = std::max(0.9, 0.26 * r);
    switch (shape) {
    case MtShape::ion:
        ball(p, c, r, colour, outline);
        return;
    case MtShape::twin:
        ball(p, c + QPointF(-0.5 * r, 0), 0.72 * r, colour, outline);
        ball(p, c + QPointF(0.5 * r, 0), 0.72 * r, colour, outline);
        return;
    case MtShape::triple: {
        const QRgb ends = second.value_or(colour);
        ball(p, c + QPointF(-0.78 * r, 0), 0.58 * r, ends, outline);
        ball(p, c + QPointF(0.78 * r, 0), 0.58 * r, ends, outline);
        ball(p, c, 0.66 * r, colour, outline);
        return;
    }
    case MtShape::hexagon:
    case MtShape::triangle: {
        QPolygonF corners;
        QPointF light;
        double lightR = 0;
        if (shape == MtShape::hexagon) {
            for (int k = 0; k < 6; ++k) {
                const double angle = std::numbers::pi / 6 + k * std::numbers::pi / 3;
                corners << c + QPointF(1.08 * r * std::cos(angle), 1.08 * r * std::sin(angle));
            }
            light = c + QPointF(-0.32 * r, -0.32 * r);
            lightR = 0.3 * r;
        } else {
            corners << c + QPointF(0, -1.1 * r) << c + QPointF(1.05 * r, 0.75 * r)
                    << c + QPointF(-1.05 * r, 0.75 * r);
            light = c + QPointF(-0.2 * r, -0.05 * r);
            lightR = 0.26 * r;
        }
        QPainterPath body;
        body.addPolygon(corners);
        body.closeSubpath();
        fillPath(p, body, fill(colour));
        fillPath(p, circle(light, lightR), shine());
        inkPath(p, body, outline);
        return;
    }
    }
}

void mtPaintArrow(QPainter& p, QPointF from, QPointF to, QRgb colour, double width, double opacity)
{
    const QColor c = faded(colour, opacity);
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    p.strokePath(line, platform::ui::roundPen(c, width));
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1)
        return;
    const QPointF along = d / length;
    const QPointF across(-along.y(), along.x());
    const double back = 2.6 * width;
    const QPointF base = to - along * back;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(base + across * (0.7 * back));
    head.lineTo(base - across * (0.7 * back));
    head.closeSubpath();
    fillPath(p, head, LabLook::fill(c));
}

void mtPaintVilli(QPainter& p, const QRectF& rect, const std::vector<MtSpan>& gaps)
{
    const double u = rect.width() / 16;
    const double top = rect.top();
    const double bottom = rect.bottom();
    QPainterPath bodies;
    QPainterPath lights;
    QPainterPath rims;
    for (int i = 0; i < 16; ++i) {
        const double x = rect.left() + (i + 0.5) * u;
        const bool below = std::any_of(gaps.begin(), gaps.end(), [&](const MtSpan& g) {
            return g.first < x + 0.4 * u && g.second > x - 0.4 * u;
        });
        if (below)
            continue;
        const auto villus = [&](double inset) {
            const double l = x - 0.3 * u + inset;
            const double rr = x + 0.3 * u - inset;
            const double t = top + inset;
            const double b = bottom + 2 - inset;
            const double rad = std::max(0.0, 0.3 * u - inset);
            QPainterPath path;
            path.moveTo(l, b);
            path.lineTo(l, t + rad);
            path.arcTo(QRectF(l, t, 2 * rad, 2 * rad), 180, -90);
            path.lineTo(rr - rad, t);
            path.arcTo(QRectF(rr - 2 * rad, t, 2 * rad, 2 * rad), 90, -90);
            path.lineTo(rr, b);
            path.closeSubpath();
            return path;
        };
        bodies.addPath(villus(0));
        rims.addPath(villus(0.1));
        lights.moveTo(x - 0.14 * u, top + 0.4 * u);
        lights.lineTo(x - 0.14 * u, bottom - 0.2 * u);
    }
    fillPath(p, bodies, fill(0xFFF3E7D3));
    p.strokePath(lights, platform::ui::roundPen(faded(0xFFFFFFFF, 0.6), std::max(1.0, 0.08 * u)));
    inkPath(p, bodies, std::max(1.0, 0.06 * u));
    p.strokePath(rims, platform::ui::roundPen(faded(0xFF3D84C6, 0.55), std::max(1.0, 0.08 * u)));
    QPainterPath base;
    base.moveTo(rect.left(), bottom);
    base.lineTo(rect.right(), bottom);
    inkPath(p, base, std::max(1.0, 0.06 * u));
}

void mtPaintMito(QPainter& p, const QRectF& rect, bool off)
{
    const double h = rect.height();
    const QPainterPath outer = rounded(rect, h / 2);
    fillPath(p, outer, fill(0xFFE8833A, off ? 0.4 : 1));
    const QRectF in = rect.adjusted(0.18 * h, 0.18 * h, -0.18 * h, -0.18 * h);
    fillPath(p, rounded(in, in.height() / 2), fill(0xFFF6C08C));
    QPainterPath crista;
    const double mid = in.center().y();
    crista.moveTo(in.left(), mid);
    for (int i = 0; i < 5; ++i) {
        const double from = in.left() + i * in.width() / 5;
        const double to = in.left() + (i + 1) * in.width() / 5;
        crista.quadTo((from + to) / 2, i % 2 == 0 ? in.top() : in.bottom(), to, mid);
    }
    p.strokePath(crista,
                 platform::ui::roundPen(QColor::fromRgba(0xFFE8833A), std::max(1.0, 0.1 * h)));
    inkPath(p, outer, std::max(1.0, 0.1 * h));
}

void mtPaintCellWall(QPainter& p, const QRectF& rect)
{
    const double h = rect.height();
    p.fillRect(rect, fill(0xFFB88A4E, 0.55));
    QPainterPath fibres;
    for (double x = rect.left() + 4; x < rect.right(); x += 1.4 * h) {
        fibres.moveTo(x, rect.top() + 0.25 * h);
        fibres.lineTo(x + 0.8 * h, rect.bottom() - 0.25 * h);
    }
    p.strokePath(fibres,
                 platform::ui::roundPen(QColor::fromRgba(0xFFB88A4E), std::max(1.0, 0.12 * h)));
    QPainterPath edges;
    edges.moveTo(rect.left(), rect.top());
    edges.lineTo(rect.right(), rect.top());
    edges.moveTo(rect.left(), rect.bottom());
    edges.lineTo(rect.right(), rect.bottom());
    inkPath(p, edges, 1, 0.6);
}

void mtPaintRbc(QPainter& p, QPointF c, double s)
{
    QPainterPath outer;
    outer.addEllipse(c, 1.1 * s, 0.75 * s);
    fillPath(p, outer, fill(0xFFD9363A));
    QPainterPath centre;
    centre.addEllipse(c, 0.5 * s, 0.3 * s);
    fillPath(p, centre, fill(0xFFB52A2E));
    QPainterPath light;
    light.addEllipse(c + QPointF(-0.6 * s, -0.35 * s), 0.25 * s, 0.11 * s);
    fillPath(p, light, fill(0xFFFFFFFF, 0.5));
    inkPath(p, outer, std::max(1.0, 0.14 * s));
}

}  // namespace zirvel::membrane_transport
