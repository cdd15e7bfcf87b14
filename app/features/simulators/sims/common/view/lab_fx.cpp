#include "app/features/simulators/sims/common/view/lab_fx.h"

#include "app/features/simulators/sims/common/model/lab_bubbles.h"
#include "app/features/simulators/sims/common/view/lab_fx_paint.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/path_data.h"
#include "platform/ui/paint/pens.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/round_strokes.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace zirvel {

namespace {

constexpr double kPi = std::numbers::pi;
const QColor kInk = QColor::fromRgba(0xFF2A1F1D);

QColor op(const QColor& color, double opacity)
{
    return labOp(color, opacity);
}

void line(QPainter* painter, const QColor& color, double width)
{
    labLine(painter, color, width);
}

void fill(QPainter* painter, const QColor& color)
{
    labFill(painter, color);
}

QRectF circle(QPointF c, double r)
{
    return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
}

void bubble(QPainter* painter, QPointF c, const QColor& color, double r, double a)
{
    fill(painter, op(color, 0.25 * a));
    painter->drawEllipse(c, r, r);
    const double w1 = std::clamp(0.22 * r, 0.6, 1.2);
    if (r > 2 * w1) {
        line(painter, op(Qt::white, 0.55 * a), w1);
        painter->drawEllipse(c, r - 0.8 * w1, r - 0.8 * w1);
    }
    line(painter, op(kInk, 0.38 * a), std::clamp(0.2 * r, 0.6, 1.0));
    painter->drawEllipse(c, r, r);
    if (r >= 1.8) {
        line(painter, op(Qt::white, a), std::clamp(0.27 * r, 0.7, 1.6));
        platform::ui::drawArc(painter, circle(c, 0.62 * r), 1.13 * kPi, 0.37 * kPi);
    }
}

const QPainterPath& dropUnit()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        p.moveTo(0, -13);
        p.cubicTo(QPointF(3, -8), QPointF(5, -5), QPointF(5, -2));
        platform::ui::appendEndpointArc(p, QPointF(-5, -2), 5, 5, 0, false, true);
        p.cubicTo(QPointF(-5, -5), QPointF(-3, -8), QPointF(0, -13));
        p.closeSubpath();
        return p;
    }();
    return path;
}

const QPainterPath& dropShine()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        p.moveTo(-2.4, -3);
        platform::ui::appendEndpointArc(p, QPointF(-1, 0), 3, 3, 0, false, false);
        return p;
    }();
    return path;
}

}  // namespace

void paintLabBubbles(QPainter* painter, const QRectF& box, double t, const LabBubbleStyle& style)
{
    if (!(box.height() > 2) || !(box.width() > 0) || !std::isfinite(t))
        return;
    const int count = labBubbleCount(style.vigor);
    // A stage draws dozens of bubbles of four small rings each, which cost Qt far more to
    // outline than their pixels; on an image they are written straight into its pixels.
    std::vector<LabBubble> bubbles;
    bubbles.reserve(size_t(std::max(count, 0)));
    QRectF reach;  // a burst's rings reach 1.7 radii and their strokes a pixel and more past them
    for (int i = 0; i < count; ++i) {
        const LabBubble b = labBubbleAt(box, i, style.origin, style.vigor, t);
        if (!(b.alpha > 0.01))
            continue;
        bubbles.push_back(b);
        reach |= circle(b.center, 1.7 * b.radius + 2);
    }
    if (bubbles.empty())
        return;
    if (QImage* image = platform::ui::paintedImage(*painter, reach)) {
        const QTransform device = painter->deviceTransform();
        const double s = std::abs(device.m11());
        const double opacity = painter->opacity();
        const auto ink = [&](const QColor& color, double a) { return op(color, a * opacity); };
        using Mark = platform::ui::RoundMark;
        for (const LabBubble& b : bubbles) {
            const double r = b.radius, a = b.alpha;
            std::array<Mark, 4> marks;
            size_t n = 0;
            if (!style.burst || b.center.y() > box.top() + 0.5) {
                marks[n++] = {Mark::Kind::disc, ink(style.color, 0.25 * a), s * r};
                const double w1 = std::clamp(0.22 * r, 0.6, 1.2);
                if (r > 2 * w1)
                    marks[n++] = {Mark::Kind::circle, ink(Qt::white, 0.55 * a), s * (r - 0.8 * w1),
                                  s * w1};
                marks[n++] = {Mark::Kind::circle, ink(kInk, 0.38 * a), s * r,
                              s * std::clamp(0.2 * r, 0.6, 1.0)};
                if (r >= 1.8)
                    marks[n++] = {Mark::Kind::arc, ink(Qt::white, a),
                                  s * 0.62 * r,    s * std::clamp(0.27 * r, 0.7, 1.6),
                                  1.13 * kPi,      0.37 * kPi};
            } else {
                const double ring = r * ((1 - a) * 0.7 + 1);
                marks[n++] = {Mark::Kind::arc, ink(Qt::white, 0.9 * a),
                              s * ring,        s * std::clamp(r * 0.3, 0.7, 1.4),
                              1.08 * kPi,      0.84 * kPi};
                marks[n++] = {Mark::Kind::arc,  ink(kInk, 0.3 * a),
                              s * (ring + 0.8), s * std::clamp(r * 0.18, 0.5, 0.9),
                              1.15 * kPi,       0.7 * kPi};
            }
            platform::ui::paintRoundMarks(*image, device.map(b.center), std::span(marks.data(), n));
        }
        return;
    }
    for (const LabBubble& b : bubbles) {
        if (!style.burst || b.center.y() > box.top() + 0.5) {
            bubble(painter, b.center, style.color, b.radius, b.alpha);
            continue;
        }
        const double a = b.alpha;
        const double ring = b.radius * ((1 - a) * 0.7 + 1);
        line(painter, op(Qt::white, 0.9 * a), std::clamp(b.radius * 0.3, 0.7, 1.4));
        platform::ui::drawArc(painter, circle(b.center, ring), 1.08 * kPi, 0.84 * kPi);
        line(painter, op(kInk, 0.3 * a), std::clamp(b.radius * 0.18, 0.5, 0.9));
        platform::ui::drawArc(painter, circle(b.center, ring + 0.8), 1.15 * kPi, 0.7 * kPi);
    }
}

void paintLabRipple(QPainter* painter, QPointF center, double width, double t, const QColor& color)
{
    if (!(width > 0) || !std::isfinite(t))
        return;
    const double k = std::clamp(width / 28, 0.6, 1.6);
    struct Ring {
        double e, opacity, width;
    };
    std::vector<Ring> rings;
    for (double offset : {0.5, 0.9}) {
        const double v = offset + t;
        const double d = v - std::floor(v);
        const double e = (width / 2) * d / 0.9;
        if (e < 0.5)
            continue;
        double f;
        if (d < 0.15)
            f = 0.9 * d / 0.15;
        else if (d <= 0.5)
            f = 0.9;
        else if (d <= 0.9)
            f = 0.9 - (d - 0.5) * 0.35 / 0.4;
        else
            f = (1 - d) * 0.55 / 0.1;
        rings.push_back({e, f, (1.25 - 0.3 * d) * k});
    }
    const auto draw = [&](QPainter* p) {
        for (const Ring& r : rings) {
            line(p, op(color, r.opacity), r.width);
            p->drawEllipse(QRectF(center.x() - r.e, center.y() - 0.22 * r.e, 2 * r.e, 0.44 * r.e));
        }
    };
    // A flat ring's smooth edge is many short spans a row, which Qt fills on its pool in several
    // hand-offs; on a layer both rings fill inline in one.
    const double reach = width / 2 + 2 * k + 1;
    const QRectF bounds(center.x() - reach, center.y() - 0.22 * reach - 2 * k - 1, 2 * reach,
                        0.44 * reach + 4 * k + 2);
    if (rings.empty()
        || !platform::ui::paintOnLayer(*painter, bounds,
                                       [&](QPainter& q, const QRectF&) { draw(&q); }))
        draw(painter);
}

void paintLabGlow(QPainter* painter, QPointF center, const QColor& color, double radius,
                  double opacity)
{
    if (!(radius > 0) || !(opacity > 0))
        return;
    paintSoftDot(painter, center, color, radius, radius, opacity);
    paintSoftDot(painter, center, color, 0.45 * radius, 0.45 * radius, 0.8 * opacity);
}

void paintLabDrop(QPainter* painter, const LabLook& look, QPointF point, const QColor& color,
                  double size)
{
    if (!(size > 0) || !std::isfinite(size))
        return;
    const double z = size / 5;
    painter->save();
    painter->translate(point);
    painter->scale(z, z);
    fill(painter, color);
    painter->drawPath(dropUnit());
    line(painter, op(QColor::fromRgba(look.inkColor), 0.5), std::clamp(z, 0.7, 1.3) / z);
    painter->drawPath(dropUnit());
    line(painter, op(Qt::white, 0.8), std::clamp(1.1 * z, 0.6, 1.6) / z);
    painter->drawPath(dropShine());
    painter->restore();
}

void paintLabPour(QPainter* painter, QPointF from, QPointF to, const QColor& color, double width)
{
    if (!(width > 0) || !(QLineF(from, to).length() >= 1))
        return;
    const QPointF ctrl(from.x() + 0.9 * (to.x() - from.x()), from.y() + 0.1 * (to.y() - from.y()));
    static QPainterPath path;
    auto side = [&](double sigma, bool forwards, double f, bool start) {
        for (int s = 0; s <= 14; ++s) {
            const double u = (forwards ? s : 14 - s) / 14.0;
            const QPointF b = (1 - u) * (1 - u) * from + 2 * (1 - u) * u * ctrl + u * u * to;
            QPointF tan = 2 * (1 - u) * (ctrl - from) + 2 * u * (to - ctrl);
            if (std::hypot(tan.x(), tan.y()) < 0.000001)
                tan = to - from;
            const double m = std::max(std::hypot(tan.x(), tan.y()), 0.000001);
            const double hw = width / 2 * (1 - 0.45 * u) * f;
            const QPointF pt(b.x() - tan.y() / m * hw * sigma, b.y() + tan.x() / m * hw * sigma);
            if (s == 0 && start)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
    };
    path.clear();
    side(1, true, 1, true);
    side(-1, false, 1, false);
    path.closeSubpath();
    QPainterPath shine;
    std::swap(shine, path);
    side(1, true, 0.45, true);
    std::swap(shine, path);
    const auto draw = [&](QPainter* p) {
        fill(p, op(color, 0.85));
        p->drawPath(path);
        line(p, op(Qt::white, 0.6), std::max(width * 0.16, 0.7));
        p->drawPath(shine);
    };
    // A long smooth stream is filled on Qt's pool in several hand-offs; on a layer, in one.
    const double margin = width + 2;
    if (!platform::ui::paintOnLayer(*painter,
                                    path.boundingRect().adjusted(-margin, -margin, margin, margin),
                                    [&](QPainter& q, const QRectF&) { draw(&q); }))
        draw(painter);
}

}  // namespace zirvel
