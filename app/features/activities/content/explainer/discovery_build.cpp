#include "app/features/activities/content/explainer/discovery_build.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"
#include "platform/ui/paint/round_strokes.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kAgar = 0xFFF6E7C6;
constexpr quint32 kColony = 0xFFC9873E;
constexpr quint32 kMould = 0xFF5B7FE8;
constexpr quint32 kPenicillin = 0xFF17B6A6;
constexpr quint32 kHeart = 0xFFD94B3D;
constexpr quint32 kQuestion = 0xFF8E5CD4;

using LevelTable = std::array<double, 6>;
constexpr LevelTable kMouldFor{0, 0.62, 1, 1, 1, 1};
constexpr LevelTable kHaloFor{0, 0, 1, 1, 1, 1};
constexpr LevelTable kWaveFor{0, 0, 0, 1, 1, 1};
constexpr LevelTable kPillFor{0, 0, 0, 0, 1, 0.85};
constexpr LevelTable kLensFor{0, 0, 0, 0, 0, 1};
constexpr LevelTable kYearFor{1, 1, 0, 0, 0, 0};

double blendOf(const LevelTable& f, int step, double e)
{
    const int s = std::clamp(step, 0, 5);
    const int prev = std::max(s - 1, 0);
    return f[size_t(prev)] + (f[size_t(s)] - f[size_t(prev)]) * ease(e);
}

void heart(QPainter& painter, QPointF c, const QColor& colour, double z)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() + 0.85 * z);
    path.cubicTo(c.x() - 1.5 * z, c.y() - 0.2 * z, c.x() - 0.55 * z, c.y() - 1.15 * z, c.x(),
                 c.y() - 0.35 * z);
    path.cubicTo(c.x() + 0.55 * z, c.y() - 1.15 * z, c.x() + 1.5 * z, c.y() - 0.2 * z, c.x(),
                 c.y() + 0.85 * z);
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

double fraction(double x)
{
    return x - std::floor(x);
}

// The part of the circle (a, ra) inside the dish circle (p, r), as an arc in Qt's angles (degrees,
// anticlockwise with y up): the whole circle, nothing (span 0) or the arc facing the dish's centre.
// Drawing only that part needs no clip, which costs more than the rest of a frame together.
struct InsideArc {
    double start = 0, span = 0;
};

InsideArc arcInside(QPointF a, double ra, QPointF p, double r)
{
    const double d = QLineF(a, p).length();
    if (d + ra <= r)
        return {0, 360};
    if (d >= r + ra || ra >= d + r)
        return {0, 0};
    const double phi = std::atan2(p.y() - a.y(), p.x() - a.x());
    const double alpha = std::acos(std::clamp((ra * ra + d * d - r * r) / (2 * ra * d), -1.0, 1.0));
    return {-(phi + alpha) * 180 / M_PI, 2 * alpha * 180 / M_PI};
}

QRectF squareAround(QPointF c, double r)
{
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

// What the circle (a, ra) and the dish circle (p, r) share; a circle that leaves the dish keeps
// its outline, so the caller can draw it clear and the list of shapes stays the same.
QPainterPath lensInside(QPointF a, double ra, QPointF p, double r, bool* outside = nullptr)
{
    QPainterPath path;
    const InsideArc own = arcInside(a, ra, p, r);
    if (outside)
        *outside = own.span <= 0;
    if (own.span <= 0 || own.span >= 360) {
        path.addEllipse(a, ra, ra);
        return path;
    }
    const QRectF circle = squareAround(a, ra), dish = squareAround(p, r);
    path.arcMoveTo(circle, own.start);
    path.arcTo(circle, own.start, own.span);
    // Back along the dish's edge, through the side that faces the circle, from where the
    // circle's arc ended.
    const InsideArc back = arcInside(p, r, a, ra);
    const auto at = [&](double degrees) {
        const double q = degrees * M_PI / 180;
        return p + r * QPointF(std::cos(q), -std::sin(q));
    };
    if (QLineF(at(back.start), path.currentPosition()).length()
        <= QLineF(at(back.start + back.span), path.currentPosition()).length())
        path.arcTo(dish, back.start, back.span);
    else
        path.arcTo(dish, back.start + back.span, -back.span);
    path.closeSubpath();
    return path;
}

void drawArcInside(QPainter& painter, QPointF a, double ra, QPointF p, double r)
{
    const InsideArc arc = arcInside(a, ra, p, r);
    painter.drawArc(squareAround(a, ra), int(std::lround(arc.start * 16)),
                    int(std::lround(arc.span * 16)));
}

// Discs and rings written straight into the pixels of the image under the painter, where there is
// one: Qt outlines every disc and ring as a path before filling it, which for the agar, the many
// colonies and the lens costs more than the pixels they cover. Elsewhere (a recording device, a
// turned painter) Qt draws them.
class Rounds {
public:
    // `reach`: the bounds of all it will draw, in the painter's coordinates.
    Rounds(QPainter& painter, const QRectF& reach)
        : m_painter(painter)
        , m_image(platform::ui::paintedImage(painter, reach))
        , m_device(painter.deviceTransform())
        , m_scale(std::abs(m_device.m11()))
        , m_opacity(painter.opacity())
    {
    }
    void disc(QPointF c, double r, const QColor& colour)
    {
        if (m_image) {
            mark({Mark::Kind::disc, faded(colour), m_scale * r}, c);
            return;
        }
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(colour);
        m_painter.drawEllipse(c, r, r);
    }
    void circle(QPointF c, double r, const QColor& colour, double width)
    {
        if (m_image) {
            mark({Mark::Kind::circle, faded(colour), m_scale * r, m_scale * width}, c);
            return;
        }
        m_painter.setPen(QPen(colour, width));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawEllipse(c, r, r);
    }
    // Round-capped, from `start` through `span` in Qt's sixteenths of a degree (anticlockwise
    // with y up), as QPainter::drawArc takes them.
    void arc(QPointF c, double r, const QColor& colour, double width, int start, int span)
    {
        if (m_image) {
            const double toRadians = M_PI / (180 * 16);
            mark({Mark::Kind::arc, faded(colour), m_scale * r, m_scale * width, -start * toRadians,
                  -span * toRadians},
                 c);
            return;
        }
        QPen pen(colour, width);
        pen.setCapStyle(Qt::RoundCap);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawArc(squareAround(c, r), start, span);
    }

private:
    using Mark = platform::ui::RoundMark;
    QColor faded(const QColor& colour) const
    {
        QColor c = colour;
        c.setAlphaF(c.alphaF() * m_opacity);
        return c;
    }
    void mark(const Mark& m, QPointF c)
    {
        if (m.color.alpha() > 0)
            platform::ui::paintRoundMarks(*m_image, m_device.map(c), std::span(&m, 1));
    }
    QPainter& m_painter;
    QImage* m_image;
    QTransform m_device;
    double m_scale;
    double m_opacity;
};

void paintDiscovery(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double w = size.width(), h = size.height();
    const double m = std::min(w, h);
    const double theta = 2 * M_PI * t;
    const DiscoveryLevels lv = discoveryLevels(step, e);
    const DiscoveryDish dish = discoveryDish(size, lv.pill);
    const QPointF p = dish.centre, mould = dish.mould;
    const double r = dish.radius;
    const double zr = 0.5 * r * lv.halo;

    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(AppColors::ink, 0.1));
    painter.drawEllipse(p + QPointF(0, 1.04 * r), 0.85 * r, 0.13 * r);
    Rounds rounds(painter, QRectF(QPointF(0, 0), size));
    rounds.disc(p, r, QColor::fromRgba(kAgar));
    rounds.circle(p, 0.9 * r, withOpacity(AppColors::ink, 0.16), 2);
    if (lv.halo > 0.01) {
        // The clear ring, cut where it reaches past the dish's edge.
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(0xFFFFFFFF, 0.62 * lv.halo));
        painter.drawPath(lensInside(mould, zr, p, r));
        QPen rim(withOpacity(AppColors::ink, 0.28 * lv.halo), 2.4);
        rim.setCapStyle(Qt::FlatCap);
        painter.setPen(rim);
        painter.setBrush(Qt::NoBrush);
        drawArcInside(painter, mould, zr, p, r);
    }
    const double g = step == 0 ? ease(e) : 1.0;
    for (int i = 0; i < kDiscoveryColonies; ++i) {
        const QPointF c = discoveryColony(dish, i, t);
        const double shown = discoveryColonyShown(i, g);
        const double survives =
            lv.halo > 0.01 ? discoveryColonySurvives(QLineF(c, mould).length(), zr, r) : 1.0;
        // A colony that is not up yet or has died is drawn clear rather than left out, so the
        // list of shapes stays the same from frame to frame.
        const double a = survives * shown > 0.02 ? survives * shown : 0.0;
        const double z = (0.028 + 0.024 * fixedRandom(5.3 * i)) * r;
        rounds.disc(c, (0.6 + 0.4 * shown) * z, withOpacity(kColony, 0.85 * a));
        rounds.disc(c + QPointF(-0.28 * z, -0.3 * z), 0.3 * z, withOpacity(0xFFFFFFFF, 0.4 * a));
    }
    if (lv.mould > 0.02) {
        const double q = 0.24 * r * lv.mould;
        QPolygonF blob;
        blob.reserve(41);
        for (int k = 0; k <= 40; ++k) {
            const double gamma = 2 * M_PI * k / 40;
            const double d = q
                             * (1 + 0.16 * std::sin(5 * gamma + theta)
                                + 0.09 * std::sin(3 * gamma - 0.7 * theta));
            blob << mould + d * QPointF(std::cos(gamma), std::sin(gamma));
        }
        QPen hypha(withOpacity(kMould, 0.55), 2.2);
        hypha.setCapStyle(Qt::RoundCap);
        painter.setPen(hypha);
        for (int j = 0; j < 14; ++j) {
            const double a = 2 * M_PI * j / 14 + 0.15 * theta;
            const QPointF u(std::cos(a), std::sin(a));
            painter.drawLine(mould + 0.9 * q * u,
                             mould + (1.2 + 0.1 * std::sin(j + 2 * theta)) * q * u);
        }
        painter.setPen(QPen(withOpacity(AppColors::ink, 0.8), 2.6));
        painter.setBrush(withOpacity(kMould, 0.92));
        painter.drawPolygon(blob);
        rounds.disc(mould - QPointF(0.25 * q, 0.3 * q), 0.34 * q, withOpacity(0xFFFFFFFF, 0.28));
    }
    if (lv.wave > 0.02) {
        // Rings and dots spread from the mould; what passes the dish's edge is cut off.
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            const double ph = fraction(t + i / 3.0);
            QPen ring(withOpacity(kPenicillin, 0.65 * (1 - ph) * lv.wave), 3);
            ring.setCapStyle(Qt::FlatCap);
            painter.setPen(ring);
            drawArcInside(painter, mould, (0.45 + 1.25 * ph) * zr, p, r);
        }
        painter.setPen(Qt::NoPen);
        for (int j = 0; j < 9; ++j) {
            const double ph = fraction(1.3 * t + j / 9.0);
            const double a = 2 * M_PI * j / 9 + 0.25 * theta;
            bool outside = false;
            const QPainterPath dot =
                lensInside(mould + (0.3 + 1.05 * ph) * zr * QPointF(std::cos(a), std::sin(a)),
                           0.035 * r, p, r, &outside);
            painter.setBrush(withOpacity(kPenicillin, outside ? 0.0 : 0.9 * (1 - ph) * lv.wave));
            painter.drawPath(dot);
        }
    }
    if (lv.pill > 0.02) {
        const QPointF f(0.79 * w, 0.4 * h);
        const double len = 0.3 * m * lv.pill, thick = 0.42 * len;
        painter.save();
        painter.translate(f);
        painter.rotate((0.06 * std::sin(theta) - 0.5) * 180 / M_PI);
        const QRectF body(-len / 2, -thick / 2, len, thick);
        QPainterPath capsule;
        capsule.addRoundedRect(body, thick / 2, thick / 2);
        // Its two halves as shapes of their own, each a half with one round end: cutting two
        // rectangles by the capsule's outline would need a clip.
        const auto half = [&](double side) {
            QPainterPath path;
            path.moveTo(0, -thick / 2);
            path.lineTo(side * (len - thick) / 2, -thick / 2);
            path.arcTo(QRectF(side > 0 ? len / 2 - thick : -len / 2, -thick / 2, thick, thick), 90,
                       -side * 180);
            path.lineTo(0, thick / 2);
            path.closeSubpath();
            return path;
        };
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(kPenicillin));
        painter.drawPath(half(-1));
        painter.setBrush(Qt::white);
        painter.drawPath(half(1));
        painter.setPen(QPen(withOpacity(AppColors::ink, 0.7), 2.4));
        painter.drawLine(QPointF(0, -thick / 2), QPointF(0, thick / 2));
        painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(capsule);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(0xFFFFFFFF, 0.55));
        painter.drawEllipse(QPointF(-0.22 * len, -0.18 * thick), 0.13 * thick, 0.13 * thick);
        painter.restore();
        for (int k = 0; k < 5; ++k) {
            const double ph = fraction(0.9 * t + k / 5.0);
            heart(painter,
                  QPointF(f.x() + (k - 2) * 0.05 * m + 0.03 * m * std::sin(5 * ph + k),
                          f.y() + 0.14 * m - 0.38 * m * ph),
                  withOpacity(kHeart, 0.85 * (1 - ph) * lv.pill),
                  0.042 * m * lv.pill * (0.65 + 0.35 * (1 - ph)));
        }
    }
    if (lv.lens > 0.02) {
        const double l = 0.44 * r * lv.lens;
        const QPointF lc = mould + QPointF(0.16 * r, 0.16 * r)
                           + QPointF(3 * std::sin(theta), 3 * std::cos(0.8 * theta));
        rounds.disc(lc, l, withOpacity(0xFFFFFFFF, 0.22 * lv.lens));
        const QPointF diagonal(M_SQRT1_2, M_SQRT1_2);
        QPen handle(withOpacity(AppColors::ink, 0.85 * lv.lens), 7);
        handle.setCapStyle(Qt::RoundCap);
        painter.setPen(handle);
        painter.drawLine(lc + l * diagonal, lc + 1.75 * l * diagonal);
        rounds.circle(lc, l, withOpacity(AppColors::ink, 0.88 * lv.lens), 4);
        // Qt's angles run anticlockwise with y up: angle a on screen is −a here.
        rounds.arc(lc, 0.7 * l, withOpacity(0xFFFFFFFF, 0.75 * lv.lens), 3,
                   int(std::lround(2.5 * 180 / M_PI * 16)),
                   int(std::lround(-0.9 * 180 / M_PI * 16)));
        centredText(painter, p + QPointF(0.86 * r, -0.86 * r),
                    0.55 * r * (0.94 + 0.06 * std::sin(2 * theta)), QStringLiteral("?"),
                    withOpacity(kQuestion, 0.9 * lv.lens));
    }
    if (lv.year > 0.02) {
        const QRectF tag(0.2 * w - 0.16 * m, 0.93 * h - 0.065 * m, 0.32 * m, 0.13 * m);
        painter.setPen(QPen(withOpacity(AppColors::ink, 0.7 * lv.year), 2.6));
        painter.setBrush(withOpacity(0xFFFFFFFF, 0.75 * lv.year));
        painter.drawRoundedRect(tag, 10, 10);
        centredText(painter, tag.center(), 0.068 * m, tr(QStringLiteral("1928 он")),
                    withOpacity(AppColors::ink, 0.88 * lv.year));
    }
    if (step > 4)
        starRing(painter, {.centre = {0.5 * w, 0.45 * h},
                           .theta = theta,
                           .distance = m,
                           .base = 0.36,
                           .swing = 0.05,
                           .colours = {0xFFFFD166, kPenicillin, kMould},
                           .size = 0.035 * m});
}

}  // namespace

DiscoveryLevels discoveryLevels(int step, double e)
{
    return {blendOf(kMouldFor, step, e), blendOf(kHaloFor, step, e), blendOf(kWaveFor, step, e),
            blendOf(kPillFor, step, e),  blendOf(kLensFor, step, e), blendOf(kYearFor, step, e)};
}

DiscoveryDish discoveryDish(QSizeF size, double pill)
{
    const double w = size.width(), h = size.height();
    const double c = std::clamp(pill, 0.0, 1.0);
    const QPointF p((0.5 - 0.15 * c) * w, (0.47 - 0.03 * c) * h);
    const double r = 0.36 * std::min(w, h) * (1 - 0.32 * c);
    return {p, r, p + QPointF(-0.5 * r, -0.42 * r)};
}

double discoveryColonyShown(int i, double g)
{
    return std::clamp(1.6 * g - 0.6 * i / double(kDiscoveryColonies), 0.0, 1.0);
}

double discoveryColonySurvives(double distance, double halo, double dishRadius)
{
    return std::clamp((distance - halo) / (0.13 * dishRadius), 0.0, 1.0);
}

QPointF discoveryColony(const DiscoveryDish& dish, int i, double t)
{
    const double theta = 2 * M_PI * t;
    const double phi = 2 * M_PI * fixedRandom(1.7 * i);
    const double d = std::sqrt(fixedRandom(3.1 * i)) * 0.82 * dish.radius;
    return dish.centre + d * QPointF(std::cos(phi), std::sin(phi))
           + QPointF(1.2 * std::sin(theta + i), 1.2 * std::cos(0.7 * i + 1.1 * theta));
}

platform::ui::PainterPtr discoveryPainter(double t, double e, int step)
{
    return pictureOf(paintDiscovery, t, e, step);
}

}  // namespace zirvel::explainer
