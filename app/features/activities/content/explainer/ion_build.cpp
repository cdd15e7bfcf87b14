#include "app/features/activities/content/explainer/ion_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kBlue = 0xFF5B8DEF;

int electronsOn(int step)
{
    return step <= 1 ? 3 : step == 2 ? 2 : 4;
}

void drawElectron(QPainter& painter, QPointF centre, double r, double opacity)
{
    if (opacity <= 0.01)
        return;
    painter.setPen(QPen(withOpacity(AppColors::ink, opacity), 2.2));
    painter.setBrush(withOpacity(kBlue, opacity));
    painter.drawEllipse(centre, r, r);
    chargeSign(painter, centre, 1.35 * r, false, withOpacity(0xFFFFFFFF, opacity));
}

double orbitOf(QSizeF size)
{
    return 0.34 * std::min(size.width(), size.height());
}

void paintIon(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double m = std::min(size.width(), size.height());
    const QPointF o(size.width() / 2, size.height() / 2);
    const double theta = 2 * M_PI * t;
    const double big = orbitOf(size);
    const double l = 0.05 * m;
    const IonChange change = ionChange(step, e);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(AppColors::ink, 0.4), 3));
    painter.drawEllipse(o, big, big);
    for (int k = 0; k < kIonProtons; ++k) {
        const double phi = 2 * M_PI * k / 3 - M_PI / 2;
        const QPointF c = o + 0.95 * l * QPointF(std::cos(phi), std::sin(phi));
        painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        painter.setBrush(QColor::fromRgba(kRed));
        painter.drawEllipse(c, l, l);
        chargeSign(painter, c, 1.1 * l, true, Qt::white);
    }
    const double r = 0.072 * m;
    // The electrons that arrive or leave are drawn by paintMovingElectrons.
    for (int k = 0; k < std::min(change.now, change.before); ++k)
        drawElectron(painter, ionElectronAt(size, change, k, t), r, 1.0);
    if (change.now != kIonProtons) {
        const bool minus = change.now > kIonProtons;
        const QPointF at = o + QPointF(0.78 * big, -0.78 * big);
        const double p = change.progress;
        painter.setPen(QPen(withOpacity(AppColors::ink, p), 2.5));
        painter.setBrush(withOpacity(minus ? kBlue : kRed, p));
        painter.drawEllipse(at, 0.1 * m, 0.1 * m);
        chargeSign(painter, at, 0.15 * m, !minus, withOpacity(0xFFFFFFFF, p));
    }
    if (step > 3)
        starRing(painter, {.centre = o, .theta = theta, .distance = big, .base = 1.35,
                           .swing = 0.12, .squash = 0.75, .colours = {0xFFFFD166, kRed, kBlue},
                           .size = 0.8 * r});
}

// The electrons coming in from 2.5 orbits or leaving for 2.6: far past the box, so drawn apart
// from the rest of the picture.
void paintMovingElectrons(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double r = 0.072 * std::min(size.width(), size.height());
    const IonChange change = ionChange(step, e);
    for (int k = change.before; k < change.now; ++k)
        drawElectron(painter, ionElectronAt(size, change, k, t), r, change.progress);
    if (change.now < change.before)
        drawElectron(painter, ionLeavingAt(size, change, t), r, 1 - change.progress);
}

}  // namespace

IonChange ionChange(int step, double e)
{
    return {electronsOn(std::max(step - 1, 1)), electronsOn(std::max(step, 1)),
            step <= 1 ? 1.0 : ease(e)};
}

QPointF ionElectronAt(QSizeF size, const IonChange& change, int k, double t)
{
    const QPointF o(size.width() / 2, size.height() / 2);
    const double big = orbitOf(size);
    const double phi = 2 * M_PI * k / change.now + 0.6 * 2 * M_PI * t;
    const QPointF u(std::cos(phi), std::sin(phi));
    if (change.before >= change.now || k < change.before)
        return o + big * u;
    return o + (2.5 + (1 - 2.5) * change.progress) * big * u;
}

QPointF ionLeavingAt(QSizeF size, const IonChange& change, double t)
{
    const QPointF o(size.width() / 2, size.height() / 2);
    const double phi = 0.6 * 2 * M_PI * t + 2 * M_PI * (change.before - 1) / change.before;
    return o + (1 + 1.6 * change.progress) * orbitOf(size) * QPointF(std::cos(phi), std::sin(phi));
}

platform::ui::PainterPtr ionPainter(double t, double e, int step)
{
    // The leaving and arriving electrons fly far past the box; the rest stays near it.
    return pictureOf(paintIon, t, e, step, 0.15, paintMovingElectrons);
}

}  // namespace zirvel::explainer
