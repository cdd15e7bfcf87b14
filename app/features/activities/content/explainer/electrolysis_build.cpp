#include "app/features/activities/content/explainer/electrolysis_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kPlusIon = 0xFF5B8DEF;
constexpr quint32 kMinusIon = 0xFF2BB673;
constexpr quint32 kGold = 0xFFFFD166;
constexpr quint32 kElectrode = 0xFF55535E;
constexpr quint32 kSolution = 0xFF17B6A6;
constexpr int kPerKind = 4;

double ionRadius(QSizeF size)
{
    return 0.058 * std::min(size.width(), size.height());
}

void electrode(QPainter& painter, const QRectF& rect, bool plus, quint32 glow, bool on,
               double migration, double theta)
{
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
    painter.setBrush(QColor::fromRgba(kElectrode));
    painter.drawRoundedRect(rect, 6, 6);
    chargeSign(painter, QPointF(rect.center().x(), rect.top() + 0.7 * rect.width()),
               0.7 * rect.width(), plus, Qt::white);
    if (!on)
        return;
    const double opacity = (0.4 + 0.4 * (0.5 + 0.5 * std::sin(2 * theta))) * migration;
    if (opacity <= 0.01)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(glow, opacity), 3));
    painter.drawRoundedRect(rect.adjusted(-3, -3, 3, 3), 8, 8);
}

void paintElectrolysis(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double w = size.width(), h = size.height();
    const double m = std::min(w, h);
    const double theta = 2 * M_PI * t;
    const double rho = ionRadius(size);
    const ElectrolysisRig rig = electrolysisRig(size);
    const double mu = electrolysisMigration(step, e);
    const bool on = step > 1;
    // The tank: top corners 6, bottom corners 22.
    const QRectF& tk = rig.tank;
    painter.setPen(QPen(withOpacity(AppColors::ink, 0.7), 3.5));
    painter.setBrush(withOpacity(kSolution, 0.14));
    painter.drawPath(platform::ui::roundedRectPath(tk, 6, 22));
    QPen wire(withOpacity(AppColors::ink, 0.75), 3);
    wire.setCapStyle(Qt::RoundCap);
    painter.setPen(wire);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(rig.leftWire.data(), 3);
    painter.drawPolyline(rig.rightWire.data(), 3);
    const QRectF battery(0.5 * w - 0.055 * w, 0.1 * h - 0.04 * h, 0.11 * w, 0.08 * h);
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
    painter.setBrush(QColor::fromRgba(kGold));
    painter.drawRoundedRect(battery, 6, 6);
    const QColor ink = QColor::fromRgba(AppColors::ink);
    chargeSign(painter, QPointF(battery.left() + 0.24 * battery.width(), battery.center().y()),
               0.5 * battery.height(), false, ink);
    chargeSign(painter, QPointF(battery.right() - 0.24 * battery.width(), battery.center().y()),
               0.5 * battery.height(), true, ink);
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(kGold));
        for (const auto* path : {&rig.leftWire, &rig.rightWire})
            for (int j = 0; j < 3; ++j)
                painter.drawEllipse(alongPath(*path, electrolysisDot(j, t)), 0.28 * rho,
                                    0.28 * rho);
    }
    electrode(painter, rig.negative, false, kPlusIon, on, mu, theta);
    electrode(painter, rig.positive, true, kMinusIon, on, mu, theta);
    for (bool positive : {true, false})
        for (int i = 0; i < kPerKind; ++i) {
            const QPointF c = electrolysisIon(size, i, positive, mu, t);
            ball(painter, c, rho, positive ? kPlusIon : kMinusIon, 1,
                 {.outline = 2.4, .highlight = 0.4});
            chargeSign(painter, c, 1.1 * rho, positive, Qt::white);
        }
    if (step > 3)
        starRing(painter, {.centre = {0.5 * w, tk.center().y()}, .theta = theta, .count = 6,
                           .distance = m, .base = 0.42, .swing = 0.05, .squash = 0.55,
                           .colours = {kGold, kPlusIon, kMinusIon}, .size = 0.6 * rho});
}

}  // namespace

double migFor(int k)
{
    return k <= 1 ? 0.0 : k == 2 ? 0.5 : 1.0;
}

double electrolysisMigration(int step, double e)
{
    if (step <= 1)
        return migFor(std::max(step, 1));
    const double from = migFor(std::max(step - 1, 1));
    return from + (migFor(step) - from) * ease(e);
}

ElectrolysisRig electrolysisRig(QSizeF size)
{
    const double w = size.width(), h = size.height();
    ElectrolysisRig rig;
    rig.tank = QRectF(QPointF(0.05 * w, 0.28 * h), QPointF(0.95 * w, 0.92 * h));
    rig.negative = QRectF(rig.tank.left(), rig.tank.top(), 0.05 * w, rig.tank.height());
    rig.positive = QRectF(rig.tank.right() - 0.05 * w, rig.tank.top(), 0.05 * w, rig.tank.height());
    rig.minusPole = QPointF(0.44 * w, 0.1 * h);
    rig.plusPole = QPointF(0.56 * w, 0.1 * h);
    const double xl = rig.negative.center().x(), xr = rig.positive.center().x();
    rig.leftWire = {rig.minusPole, QPointF(xl, 0.1 * h), QPointF(xl, rig.tank.top())};
    rig.rightWire = {QPointF(xr, rig.tank.top()), QPointF(xr, 0.1 * h), rig.plusPole};
    return rig;
}

double electrolysisDot(int j, double t)
{
    const double f = j / 3.0 + 0.12 * 2 * M_PI * t;
    return f - std::floor(f);
}

QPointF alongPath(const std::array<QPointF, 3>& path, double share)
{
    const double a = QLineF(path[0], path[1]).length();
    const double b = QLineF(path[1], path[2]).length();
    const double d = share * (a + b);
    if (d <= a)
        return a > 0 ? path[0] + (path[1] - path[0]) * (d / a) : path[0];
    return b > 0 ? path[1] + (path[2] - path[1]) * ((d - a) / b) : path[2];
}

QPointF electrolysisIon(QSizeF size, int i, bool positive, double migration, double t)
{
    const double w = size.width();
    const double theta = 2 * M_PI * t;
    const double rho = ionRadius(size);
    const QRectF tank = electrolysisRig(size).tank;
    const int a = positive ? 1 : 9, b = positive ? 5 : 13;
    const QPointF home =
        QPointF(tank.left() + tank.width() * (0.28 + 0.44 * fixedRandom(2 * i + a)),
                tank.top() + tank.height() * (0.14 + 0.72 * fixedRandom(3 * i + b)))
        + QPointF(3 * std::sin(theta + i), 3 * std::cos(theta + 1.3 * i));
    const double y = tank.top() + tank.height() * (0.16 + 0.68 * i / double(kPerKind - 1));
    const QPointF target(positive ? tank.left() + 0.05 * w + 1.5 * rho
                                  : tank.right() - 0.05 * w - 1.5 * rho,
                         y);
    return home + (target - home) * ease(migration);
}

platform::ui::PainterPtr electrolysisPainter(double t, double e, int step)
{
    return pictureOf(paintElectrolysis, t, e, step);
}

}  // namespace zirvel::explainer
