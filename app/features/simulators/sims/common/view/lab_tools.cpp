#include "app/features/simulators/sims/common/view/lab_tools.h"

#include "app/features/simulators/sims/common/model/lab_tools.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/pens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

QColor argb(quint32 v)
{
    return QColor::fromRgba(v);
}

QColor white(double alpha)
{
    return platform::ui::scaleAlpha(Qt::white, alpha);
}

QColor at(quint32 v, double alpha)
{
    QColor c = argb(v);
    c.setAlphaF(alpha);
    return c;
}

// Unit-square gradients, stretched over the box they fill.
const QBrush& steelUnit()
{
    static const QBrush b = [] {
        QLinearGradient g(0, 0, 1, 0);
        g.setStops({{0, argb(0xFFE3E7EB)}, {0.45, argb(0xFFAEB6BE)}, {1, argb(0xFF59626A)}});
        return QBrush(g);
    }();
    return b;
}

const QBrush& woodUnit()
{
    static const QBrush b = [] {
        QLinearGradient g(0, 0, 0, 1);
        g.setStops({{0, argb(0xFFE7BE86)}, {1, argb(0xFFC99A5E)}});
        return QBrush(g);
    }();
    return b;
}

void seg(QPainter* p, QPointF a, QPointF b, const QColor& color, double width)
{
    p->setPen(platform::ui::roundPen(color, width));
    p->drawLine(a, b);
}

void line(QPainter* p, const QPainterPath& path, const QColor& color, double width)
{
    p->setPen(platform::ui::roundPen(color, width));
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
}

void fill(QPainter* p, const QPainterPath& path, const QBrush& brush)
{
    p->setPen(Qt::NoPen);
    p->setBrush(brush);
    p->drawPath(path);
}

void gradRRect(QPainter* p, const QRectF& r, const QBrush& unit, double radius)
{
    if (!(r.width() > 0) || !(r.height() > 0))
        return;
    p->save();
    p->translate(r.topLeft());
    p->scale(r.width(), r.height());
    p->setPen(Qt::NoPen);
    p->setBrush(unit);
    p->drawRoundedRect(QRectF(0, 0, 1, 1), radius / r.width(), radius / r.height());
    p->restore();
}

// The look keeps widths to hundredths; in a scaled unit space that error would grow with the
// scale, so the exact width is set on the look's pen.
QPen inkPen(const LabLook& look, double width, double opacity = 1)
{
    QPen pen = look.ink(1, opacity);
    pen.setWidthF(width);
    return pen;
}

// A rounded box filled flat (color) or with a unit gradient (grad), outlined in ink.
void box(QPainter* p, const LabLook& look, const QRectF& r, double radius, double ink,
         const QColor* color, const QBrush* grad)
{
    if (grad) {
        gradRRect(p, r, *grad, radius);
    } else {
        p->setPen(Qt::NoPen);
        p->setBrush(*color);
        p->drawRoundedRect(r, radius, radius);
    }
    p->setPen(inkPen(look, ink));
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(r, radius, radius);
}

// Drawing in a tool's unit space: geometry scales with s, outline widths come out as w × k.
struct Units {
    QPainter* p;
    LabLook look;
    double s, k;

    void ink(const QPainterPath& path, double w, double opacity = 1) const
    {
        p->setPen(inkPen(look, w * k / s, opacity));
        p->setBrush(Qt::NoBrush);
        p->drawPath(path);
    }
    void line(const QPainterPath& path, const QColor& color, double w) const
    {
        zirvel::line(p, path, color, w * k / s);
    }
    void box(const QRectF& r, double radius, double w, const QColor& color) const
    {
        zirvel::box(p, look, r, radius, w * k / s, &color, nullptr);
    }
    void box(const QRectF& r, double radius, double w, const QBrush& grad) const
    {
        zirvel::box(p, look, r, radius, w * k / s, nullptr, &grad);
    }
};

template <class Draw>
void inUnits(QPainter* p, const LabLook& look, QPointF origin, double s, Draw draw)
{
    p->save();
    p->translate(origin);
    p->scale(s, s);
    draw(Units{p, look, s, labToolK(s)});
    p->restore();
}

QRectF fromTo(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

}  // namespace

void paintLabSpiritLamp(QPainter* painter, QPointF foot, double size)
{
    if (!labToolSizeOk(size))
        return;
    const LabToolPaths& tp = labToolPaths();
    inUnits(painter, kLabLook, foot, size / 88, [&](const Units& u) {
        QPainter* p = u.p;
        paintLabShadow(p, QPointF(0, 2), 86);
        fill(p, tp.lampBody, at(0xFFCFE6F1, 0.34));
        p->save();
        p->setClipPath(tp.lampClip);
        p->fillRect(fromTo(-50, -26, 50, 14), at(0xFFB9D7F0, 0.8));
        p->restore();
        fill(p, tp.lampSurface, argb(0xFFDCEBF7));
        u.ink(tp.lampSurface, 1, 0.3);
        u.line(tp.lampWick, argb(0xFFF3EAD8), 5);
        static const QBrush round = [] {
            QLinearGradient g(-38, 0, 38, 0);
            g.setStops({{0, white(0.18)},
                        {0.18, white(0.048)},
                        {0.62, at(0xFF1B3A4B, 0)},
                        {1, at(0xFF1B3A4B, 0.12)}});
            return QBrush(g);
        }();
        fill(p, tp.lampShade, round);
        u.line(tp.lampShine, white(0.85), 4);
        u.ink(tp.lampOutline, 2.6);
        u.box(fromTo(-21, -52, 21, -44), 3, 2.2, steelUnit());
        u.box(fromTo(-7, -61, 7, -51), 2, 2, steelUnit());
        u.box(fromTo(-3.5, -67, 3.5, -60), 1.5, 1.6, argb(0xFFF3EAD8));
    });
}

void paintLabClamp(QPainter* painter, const LabLook& look, QPointF hold, double reach)
{
    if (!labToolSizeOk(reach))
        return;
    inUnits(painter, look, hold, reach / 52, [&](const Units& u) {
        u.box(fromTo(-44, -3, -10, 3), 2, 1.8, steelUnit());
        u.box(fromTo(-61, -9, -43, 9), 3.5, 2, argb(0xFF59626A));
        QPainterPath screw;
        screw.addEllipse(QPointF(-52, 0), 2.6, 2.6);
        fill(u.p, screw, argb(0xFFC9CED3));
        u.ink(screw, 1.2);
        u.box(fromTo(-13, -5.5, 13, 5.5), 5.5, 2, steelUnit());
    });
}

void paintLabSpoon(QPainter* painter, const LabLook& look, QPointF bowl, double width,
                   double handleTopY)
{
    if (!labToolSizeOk(width))
        return;
    const double s = width / 30, k = labToolK(s);
    const double y0 = bowl.y() - 4.2 * s;
    if (handleTopY < y0) {
        const QPointF a(bowl.x(), y0), b(bowl.x(), handleTopY);
        painter->setPen(look.ink(4.4 * k));
        painter->drawLine(a, b);
        seg(painter, a, b, argb(0xFFAEB6BE), 2 * k);
    }
    const LabToolPaths& tp = labToolPaths();
    inUnits(painter, look, bowl, s, [&](const Units& u) {
        static const QBrush steel = [] {
            QLinearGradient g(-15, 0, 15, 0);
            g.setStops({{0, argb(0xFFE3E7EB)}, {0.45, argb(0xFFAEB6BE)}, {1, argb(0xFF59626A)}});
            return QBrush(g);
        }();
        fill(u.p, tp.spoonBowl, steel);
        u.ink(tp.spoonBowl, 2);
        fill(u.p, tp.spoonRim, argb(0xFF59626A));
        u.ink(tp.spoonRim, 1.8);
        u.line(tp.spoonShine, white(0.6), 1.4);
    });
}

void paintLabCrystal(QPainter* painter, const LabLook& look, QPointF center, const QColor& color,
                     double size, double angle)
{
    if (!labToolSizeOk(size))
        return;
    const LabToolPaths& tp = labToolPaths();
    const double s = size / 11;
    painter->save();
    painter->translate(center);
    if (angle != 0)
        painter->rotate(angle * 180 / M_PI);
    painter->scale(s, s);
    const Units u{painter, look, s, labToolK(s)};
    fill(painter, tp.crystalBody, color);
    u.ink(tp.crystalBody, 1, 0.6);
    u.ink(tp.crystalFacets, 0.7, 0.25);
    u.line(tp.crystalShine, Qt::white, 1.2);
    painter->restore();
}

void paintLabHeap(QPainter* painter, const LabLook& look, QPointF base, const QColor& color,
                  double width, int seed)
{
    if (!labToolSizeOk(width))
        return;
    const std::shared_ptr<const LabHeap> heap = labHeap(seed);
    inUnits(painter, look, base, width / 44, [&](const Units& u) {
        fill(u.p, heap->body, color);
        u.ink(heap->body, 1.6);
        u.line(heap->shine, white(0.6), 1.4);
        u.p->setPen(Qt::NoPen);
        u.p->setBrush(at(0xFF2A1F1D, 0.2));
        for (const auto& [c, r] : heap->dots)
            u.p->drawEllipse(c, r, r);
    });
}

void paintLabStand(QPainter* painter, const LabLook& look, QPointF base, double width,
                   double height)
{
    if (!labToolSizeOk(height) || !labToolSizeOk(width))
        return;
    const double s = width / 160, k = labToolK(s);
    const double x = base.x(), y = base.y();
    paintLabShadow(painter, base + QPointF(0, 2 * s), width);
    box(painter, look, fromTo(x - 55 * s, y - height, x - 49 * s, y - 8 * s), 2 * s, 2 * k, nullptr,
        &steelUnit());
    const QColor plate = argb(0xFF59626A);
    box(painter, look, fromTo(x - 80 * s, y - 10 * s, x + 80 * s, y), 3 * s, 2.4 * k, &plate,
        nullptr);
    seg(painter, QPointF(x - 74 * s, y - 7 * s), QPointF(x + 74 * s, y - 7 * s), white(0.28),
        1.6 * k);
}

void paintLabRack(QPainter* painter, const LabLook& look, const QRectF& rect, bool front)
{
    if (!labToolSizeOk(rect.width()) || !labToolSizeOk(rect.height()) || !std::isfinite(rect.left())
        || !std::isfinite(rect.top()))
        return;
    const double sx = rect.width() / 152, sy = rect.height() / 78, k = labToolK(sx);
    const double cx = rect.center().x(), b = rect.bottom();
    if (!front) {
        paintLabShadow(painter, QPointF(cx, b + 2 * sy), 150 * sx);
        box(painter, look, fromTo(cx - 74 * sx, b - 10 * sy, cx + 74 * sx, b), 3 * k, 2.2 * k,
            nullptr, &woodUnit());
        box(painter, look, fromTo(cx - 70 * sx, b - 74 * sy, cx - 62 * sx, b - 8 * sy), 0, 2 * k,
            nullptr, &woodUnit());
        box(painter, look, fromTo(cx + 62 * sx, b - 74 * sy, cx + 70 * sx, b - 8 * sy), 0, 2 * k,
            nullptr, &woodUnit());
        return;
    }
    box(painter, look, fromTo(cx - 76 * sx, b - 78 * sy, cx + 76 * sx, b - 67 * sy), 3 * k, 2.2 * k,
        nullptr, &woodUnit());
    seg(painter, QPointF(cx - 70 * sx, b - 73 * sy), QPointF(cx + 70 * sx, b - 73 * sy),
        white(0.45), 2 * k);
}

void paintLabTripod(QPainter* painter, const LabLook& look, QPointF base, double width,
                    double height)
{
    if (!labToolSizeOk(width) || !labToolSizeOk(height))
        return;
    const double sx = width / 130, sy = height / 96, k = labToolK(sx);
    const auto P = [&](double x, double y) {
        return QPointF(base.x() + x * sx, base.y() + y * sy);
    };
    paintLabShadow(painter, base + QPointF(0, 2 * sy), 122 * sx);
    painter->setPen(look.ink(5 * k, 0.5));
    painter->drawLine(P(0, -92), P(0, -8));
    for (double sigma : {-1.0, 1.0}) {
        painter->setPen(look.ink(6.5 * k));
        painter->drawLine(P(46 * sigma, -94), P(60 * sigma, 0));
        seg(painter, P(46 * sigma, -94), P(60 * sigma, 0), argb(0xFF9AA3AB), 3 * k);
    }
    const QPointF ring = P(0, -94);
    painter->setPen(look.ink(2.4 * k));
    painter->setBrush(argb(0xFFC9CED3));
    painter->drawEllipse(ring, 52 * sx, 6 * sy);
    painter->setPen(look.ink(0.9 * k, 0.35));
    static constexpr double wires[8][4] = {
        {-44, -96, 44, -96},   {-48, -94, 48, -94}, {-44, -92, 44, -92}, {-30, -99, -30, -89},
        {-15, -100, -15, -88}, {0, -100, 0, -88},   {15, -100, 15, -88}, {30, -99, 30, -89}};
    for (const auto& w : wires)
        painter->drawLine(P(w[0], w[1]), P(w[2], w[3]));
    painter->setPen(Qt::NoPen);
    painter->setBrush(at(0xFFF3F1EC, 0.9));
    painter->drawEllipse(ring, 24 * sx, 3 * sy);
}

void paintLabDish(QPainter* painter, const LabLook& look, const QRectF& rect, bool front)
{
    const std::shared_ptr<const LabDish> dish = labDish(rect);
    if (!dish)
        return;
    const double k = dish->k;
    if (!front) {
        paintLabShadow(painter, QPointF(rect.center().x(), rect.bottom() + 2 * dish->sy),
                       95 * dish->sx);
        fill(painter, dish->bowl, dish->porcelain);
        painter->setPen(look.ink(2.6 * k));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(dish->bowl);
        fill(painter, dish->rim, Qt::white);
        painter->setPen(look.ink(2.4 * k));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(dish->rim);
        fill(painter, dish->interior, argb(0xFFE9E7E1));
        fill(painter, dish->crescent, argb(0xFFF7F6F2));
        return;
    }
    line(painter, dish->shine, white(0.9), 3 * k);
    fill(painter, dish->spout, Qt::white);
    painter->setPen(look.ink(2.2 * k));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(dish->spout);
}

void paintLabSplint(QPainter* painter, const LabLook& look, QPointF from, QPointF to)
{
    const double L = QLineF(from, to).length();
    if (!labToolSizeOk(L))
        return;
    const double s = L / 89.6, k = labToolK(s);
    const QPointF d = (to - from) / L, n = labUpNormal(d);
    painter->setPen(look.ink(7 * k));
    painter->drawLine(from, to);
    seg(painter, from, to, argb(0xFFDDB07A), 4 * k);
    seg(painter, from + d * 8.6 * s + n * 1.3 * k, from + d * 80 * s + n * 1.3 * k, white(0.35),
        1.2 * k);
    seg(painter, from, from + d * std::min(10.3 * k, L / 4), argb(0xFF3A2E28), 4 * k);
}

void paintLabRod(QPainter* painter, QPointF from, QPointF to)
{
    const double L = QLineF(from, to).length();
    if (!labToolSizeOk(L))
        return;
    const double k = labToolK(L / 150);
    const QPointF d = (to - from) / L, n = labUpNormal(d);
    painter->setPen(kLabLook.ink(7 * k));
    painter->drawLine(from, to);
    seg(painter, from, to, argb(0xFFDCEEF6), 3.6 * k);
    seg(painter, from + d * 0.04 * L + n * 1.2 * k, from + d * 0.97 * L + n * 1.2 * k, white(0.9),
        1.2 * k);
}

void paintLabThermometer(QPainter* painter, const QRectF& rect, double fraction)
{
    const double w = rect.width(), H = rect.height();
    if (!(w > 0) || !(H > 0) || !std::isfinite(w) || !std::isfinite(H)
        || !std::isfinite(rect.left()) || !std::isfinite(rect.top()))
        return;
    const double k = labToolK(w / 9), u = w / 9;
    const double R = std::min(8 * w / 9, H / 2);
    const QPointF C(rect.center().x(), rect.bottom() - R);
    const QRectF tube = fromTo(rect.left(), rect.top(), rect.right(), rect.bottom() - R);
    painter->setPen(Qt::NoPen);
    painter->setBrush(argb(0xFFF4FAFD));
    painter->drawRoundedRect(tube, w / 2, w / 2);
    const double f = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    const double y0 = rect.bottom() - 2 * R, yt = rect.top() + w;
    const QColor red = argb(0xFFD94B3D);
    if (yt < y0)
        seg(painter, C, QPointF(C.x(), y0 + (yt - y0) * f), red, 0.34 * w);
    painter->setPen(kLabLook.ink(1.2 * k, 0.55));
    for (int i = 0; i <= 6; ++i) {
        const double y = rect.bottom() + H / 132 * (14 * i - 120);
        if (!(y < y0))
            break;
        painter->drawLine(QPointF(rect.right() + 0.5 * u, y),
                          QPointF(rect.right() + (i % 2 ? 4 : 5.5) * u, y));
    }
    painter->setPen(kLabLook.ink(2 * k));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(tube, w / 2, w / 2);
    painter->setPen(kLabLook.ink(2 * k));
    painter->setBrush(red);
    painter->drawEllipse(C, R, R);
    painter->setPen(Qt::NoPen);
    painter->setBrush(white(0.7));
    painter->drawEllipse(C + QPointF(-0.31 * R, -0.31 * R), 0.25 * R, 0.25 * R);
}

}  // namespace zirvel
