#include "app/features/activities/content/explainer/isotope_build.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kProton = 0xFFD94B3D;
constexpr quint32 kNeutron = 0xFF8C8A99;
constexpr quint32 kElectron = 0xFF5B8DEF;
constexpr quint32 kGold = 0xFFFFD166;

QPointF slotOf(QSizeF size, int slot)
{
    const double m = std::min(size.width(), size.height());
    const double g = 0.088 * m;
    return QPointF(size.width() / 2, size.height() / 2)
        + QPointF((slot == 0 ? -0.62 : 0.62) * g, 0.55 * g);
}

void particle(QPainter& painter, QPointF centre, double radius, quint32 colour, int sign,
              double opacity)
{
    ball(painter, centre, radius, colour, opacity);
    if (sign != 0 && opacity > 0.01)
        chargeSign(painter, centre, 1.1 * radius, sign > 0, withOpacity(0xFFFFFFFF, opacity));
}

void paintIsotope(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double m = std::min(size.width(), size.height());
    const QPointF o(size.width() / 2, size.height() / 2);
    const double theta = 2 * M_PI * t;
    const double r = 0.36 * m;
    const double g = 0.088 * m;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(AppColors::ink, 0.35), 2.5));
    painter.drawEllipse(o, r, r);
    particle(painter, o + r * QPointF(std::cos(theta), std::sin(theta)), 0.058 * m, kElectron, -1,
             1);
    particle(painter, o + QPointF(0, -0.55 * g), g, kProton, 1, 1);
    // A neutron on its way in is drawn by paintIncomingNeutrons.
    for (int slot = 0; slot < 2; ++slot)
        if (step >= slot + 2 && isotopeNeutronProgress(slot, step, e) >= 1)
            particle(painter, isotopeNeutronAt(size, slot, 1), g, kNeutron, 0, 1);
    const QPointF tag = o + QPointF(0.95 * r, -0.92 * r);
    const double tagR = 0.11 * m;
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
    painter.setBrush(QColor::fromRgba(kGold));
    painter.drawEllipse(tag, tagR, tagR);
    const QColor ink = QColor::fromRgba(AppColors::ink);
    QFont caption = AppText::body(0.045 * m, {.weight = 800}).font();
    caption.setPixelSize(std::max(1, int(std::lround(0.045 * m))));
    painter.setFont(caption);
    painter.setPen(ink);
    painter.drawText(QRectF(tag.x() - tagR, tag.y() - 0.8 * tagR, 2 * tagR, 0.6 * tagR),
                     Qt::AlignCenter, tr(QStringLiteral("Масс")));
    centredText(painter, tag + QPointF(0, 0.25 * tagR), 0.1 * m, QString::number(isotopeMass(step)),
                ink);
    if (step > 3)
        starRing(painter, {.centre = o, .theta = theta, .distance = r, .base = 1.25, .swing = 0.12,
                           .squash = 0.8, .colours = {kGold, kProton, kNeutron},
                           .size = 0.7 * 0.058 * m});
}

// The neutrons still flying in come from 1.4 · min(w, h) away, far past the box, so they are
// drawn apart from the rest of the picture.
void paintIncomingNeutrons(QPainter& painter, QSizeF size, double, double e, int step)
{
    const double g = 0.088 * std::min(size.width(), size.height());
    for (int slot = 0; slot < 2; ++slot) {
        const double p = isotopeNeutronProgress(slot, step, e);
        if (step >= slot + 2 && p < 1)
            particle(painter, isotopeNeutronAt(size, slot, p), g, kNeutron, 0, p);
    }
}

}  // namespace

double isotopeNeutronProgress(int slot, int step, double e)
{
    if (step < slot + 2)
        return 0;
    return step == slot + 2 ? ease(e) : 1.0;
}

QPointF isotopeNeutronAt(QSizeF size, int slot, double p)
{
    const QPointF o(size.width() / 2, size.height() / 2);
    const QPointF home = slotOf(size, slot);
    const QPointF away = home - o;
    const double length = std::hypot(away.x(), away.y());
    const QPointF u = length > 0 ? away / length : QPointF(0, 1);
    const QPointF start = home + 1.4 * std::min(size.width(), size.height()) * u;
    return start + (home - start) * p;
}

int isotopeMass(int step)
{
    return 1 + (step <= 1 ? 0 : step == 2 ? 1 : 2);
}

platform::ui::PainterPtr isotopePainter(double t, double e, int step)
{
    // The incoming neutrons fly far past the box; the rest stays near it.
    return pictureOf(paintIsotope, t, e, step, 0.12, paintIncomingNeutrons);
}

}  // namespace zirvel::explainer
