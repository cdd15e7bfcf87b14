#include "app/features/activities/content/explainer/diffuse_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kParticle = 0xFFB84DD6;

double levelOf(int k)
{
    return k <= 1 ? 0.0 : k == 2 ? 0.5 : 1.0;
}

double radiusIn(const QRectF& box)
{
    return 0.03 * box.width() + 0.02 * box.height();
}

void paintDiffuse(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const QRectF box = diffuseBox(size);
    const double theta = 2 * M_PI * t;
    const double rho = radiusIn(box);
    const double spread = diffuseSpread(step, e);
    painter.setPen(QPen(withOpacity(AppColors::ink, 0.7), 3.5));
    painter.setBrush(withOpacity(0xFFFFFFFF, 0.3));
    painter.drawRoundedRect(box, 20, 20);
    for (int i = 0; i < kDiffuseParticles; ++i) {
        const QPointF c = diffuseParticle(size, i, spread, t);
        painter.setPen(QPen(withOpacity(AppColors::ink, 0.85), 2));
        painter.setBrush(QColor::fromRgba(kParticle));
        painter.drawEllipse(c, rho, rho);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(0xFFFFFFFF, 0.4));
        painter.drawEllipse(c + QPointF(-0.3 * rho, -0.32 * rho), 0.24 * rho, 0.24 * rho);
    }
    if (step > 3)
        starRing(painter, {.centre = box.center(), .theta = theta,
                           .distance = std::min(box.width(), box.height()), .base = 0.5,
                           .swing = 0.08, .colours = {0xFFFFD166, kParticle, 0xFF17B6A6},
                           .size = 0.9 * rho});
}

}  // namespace

double diffuseSpread(int step, double e)
{
    return easedLevel(levelOf, step, e);
}

QRectF diffuseBox(QSizeF size)
{
    return {0.04 * size.width(), 0.06 * size.height(), 0.92 * size.width(), 0.88 * size.height()};
}

QPointF diffuseParticle(QSizeF size, int i, double spread, double t)
{
    const QRectF box = diffuseBox(size);
    const double w = box.width(), hb = box.height();
    const double theta = 2 * M_PI * t;
    const double rho = radiusIn(box);
    const QPointF clump(box.left() + (0.06 + 0.2 * fixedRandom(i + 1)) * w,
                        box.bottom() - (0.06 + 0.22 * fixedRandom(i + 7)) * hb);
    const QPointF spreadHome(box.left() + (0.06 + 0.88 * fixedRandom(i + 13)) * w,
                             box.top() + (0.06 + 0.88 * fixedRandom(i + 21)) * hb);
    const QPointF base = clump + (spreadHome - clump) * ease(spread);
    const double a = 0.02 * w + 0.03 * w * spread;
    const double dx =
        a * std::sin((0.7 + 0.6 * fixedRandom(i + 3)) * theta + 6.28 * fixedRandom(i + 2));
    const double dy =
        a * std::cos((0.6 + 0.6 * fixedRandom(i + 5)) * theta + 6.28 * fixedRandom(i + 4));
    return {std::clamp(base.x() + dx, box.left() + rho, box.right() - rho),
            std::clamp(base.y() + dy, box.top() + rho, box.bottom() - rho)};
}

platform::ui::PainterPtr diffusePainter(double t, double e, int step)
{
    return pictureOf(paintDiffuse, t, e, step);
}

}  // namespace zirvel::explainer
