#include "app/features/activities/content/explainer/mass_build.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kBlue = 0xFF5B8DEF;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kGreen = 0xFF4F9E53;

struct Scale {
    QRectF body;
    QRectF pan;
};

Scale scaleOf(QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double bw = 0.56 * w;
    const QRectF body(0.5 * w - bw / 2, 0.72 * h - 0.15 * h, bw, 0.3 * h);
    const QRectF pan(body.left() + 0.08 * bw, body.top() - 0.02 * h, 0.84 * bw, 0.028 * h);
    return {body, pan};
}

// 6 % of the shorter side, but never so large that the two molecules on the pan touch: after
// the reaction they stand 0.34 of the pan apart less a bond of 2.05 radii, which leaves half a
// radius between them at most 0.34 / 4.6 of the pan.
double atomRadius(QSizeF size, double panWidth)
{
    return std::min(0.06 * std::min(size.width(), size.height()), 0.34 * panWidth / 4.6);
}

double levelOf(int k)
{
    return k <= 1 ? 0.0 : k == 2 ? 0.5 : 1.0;
}

void paintMass(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double w = size.width(), h = size.height();
    const double m = std::min(w, h);
    const double theta = 2 * M_PI * t;
    const Scale sc = scaleOf(size);
    const double r = atomRadius(size, sc.pan.width());
    const double bw = sc.body.width();
    painter.setPen(QPen(withOpacity(AppColors::ink, 0.75), 3.5));
    painter.setBrush(withOpacity(0xFFFFFFFF, 0.55));
    painter.drawRoundedRect(sc.body, 16, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(AppColors::ink, 0.8));
    painter.drawRoundedRect(sc.pan, 8, 8);
    painter.setBrush(withOpacity(AppColors::ink, 0.55));
    for (double at : {0.22, 0.78}) {
        const double x = sc.body.left() + at * bw;
        painter.drawRect(QRectF(QPointF(x - 3, sc.pan.bottom()), QPointF(x + 3, sc.body.top())));
    }
    const QRectF display = massDisplay(size);
    painter.setBrush(QColor::fromRgba(0xFF1E1B2E));
    painter.drawRoundedRect(display, 10, 10);
    if (step >= 3) {
        const double glow = 0.5 + 0.5 * std::sin(3 * theta);
        if (glow > 0) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withOpacity(kGreen, 0.5 + 0.4 * glow), 3));
            painter.drawRoundedRect(display.adjusted(-3, -3, 3, 3), 12, 12);
        }
    }
    centredText(painter, display.center(), 0.075 * h, tr(QStringLiteral("36 г")),
                QColor::fromRgba(0xFF7DF9A6));
    const double nu = massReaction(step, e);
    QPointF atoms[4];
    for (int i = 0; i < 4; ++i) {
        const QPointF from = massReactant(size, i), to = massProduct(size, i);
        atoms[i] = from + (to - from) * ease(nu) + QPointF(0, 1.5 * std::sin(theta + i));
    }
    const auto bond = [&](int i, int j, double opacity) {
        if (opacity <= 0.01)
            return;
        QPen pen(withOpacity(AppColors::ink, 0.4 * opacity), 0.7 * r);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(atoms[i], atoms[j]);
    };
    bond(0, 1, massOldBond(nu));
    bond(2, 3, massOldBond(nu));
    bond(0, 3, massNewBond(nu));
    bond(1, 2, massNewBond(nu));
    for (int i = 0; i < 4; ++i)
        ball(painter, atoms[i], r, i % 2 == 0 ? kBlue : kRed, 1, {.outline = 2.4, .highlight = 0.4});
    if (step > 3)
        starRing(painter, {.centre = {0.5 * w, 0.4 * h}, .theta = theta, .distance = m,
                           .base = 0.34, .swing = 0.05, .colours = {0xFFFFD166, kBlue, kRed},
                           .size = 0.6 * r});
}

}  // namespace

double massAtomRadius(QSizeF size)
{
    return atomRadius(size, scaleOf(size).pan.width());
}

double massReaction(int step, double e)
{
    return easedLevel(levelOf, step, e);
}

QPointF massReactant(QSizeF size, int i)
{
    const Scale sc = scaleOf(size);
    const double wp = sc.pan.width();
    const double r = atomRadius(size, wp);
    static constexpr double at[4] = {0.24, 0.24, 0.62, 0.62};
    return {sc.pan.left() + at[i] * wp + (i % 2 == 1 ? 2.05 * r : 0.0), sc.pan.top() - r - 2};
}

QPointF massProduct(QSizeF size, int i)
{
    const Scale sc = scaleOf(size);
    const double wp = sc.pan.width();
    const double r = atomRadius(size, wp);
    static constexpr double at[4] = {0.26, 0.6, 0.6, 0.26};
    return {sc.pan.left() + at[i] * wp + (i >= 2 ? 2.05 * r : 0.0), sc.pan.top() - r - 2};
}

double massOldBond(double reaction)
{
    return std::clamp(1 - reaction / 0.5, 0.0, 1.0);
}

double massNewBond(double reaction)
{
    return std::clamp((reaction - 0.5) / 0.5, 0.0, 1.0);
}

QRectF massDisplay(QSizeF size)
{
    const Scale sc = scaleOf(size);
    const double bw = sc.body.width(), h = size.height();
    const QPointF c = sc.body.center() + QPointF(0, 0.02 * h);
    return {c.x() - 0.25 * bw, c.y() - 0.055 * h, 0.5 * bw, 0.11 * h};
}

platform::ui::PainterPtr massPainter(double t, double e, int step)
{
    return pictureOf(paintMass, t, e, step);
}

}  // namespace zirvel::explainer
