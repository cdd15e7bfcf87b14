#include "app/features/activities/content/explainer/crystal_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kSodium = 0xFF5B8DEF;
constexpr quint32 kChloride = 0xFF2BB673;

double levelOf(int k)
{
    return k <= 1 ? 0.0 : k == 2 ? 0.55 : 1.0;
}

QPointF loosePos(QPointF o, double c, int i, double theta)
{
    return o + QPointF((fixedRandom(i + 1) - 0.5) * 2.3 * c, (fixedRandom(i + 7) - 0.5) * 1.9 * c)
        + QPointF(3 * std::sin(theta + i), 3 * std::cos(theta + 1.3 * i));
}

void paintCrystal(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double m = std::min(size.width(), size.height());
    const QPointF o(size.width() / 2, size.height() / 2);
    const double theta = 2 * M_PI * t;
    const double q = crystalOrder(step, e);
    std::array<QPointF, 9> at;
    for (int i = 0; i < 9; ++i)
        at[size_t(i)] = crystalIon(size, i, q, t);
    if (q > 0.35) {
        painter.setPen(QPen(withOpacity(AppColors::ink, crystalLineOpacity(q)), 3));
        for (int i = 0; i < 9; ++i) {
            if (i % 3 != 2)
                painter.drawLine(at[size_t(i)], at[size_t(i + 1)]);
            if (i / 3 != 2)
                painter.drawLine(at[size_t(i)], at[size_t(i + 3)]);
        }
    }
    for (int i = 0; i < 9; ++i) {
        const bool plus = crystalPositive(i);
        const double rho = (plus ? 0.072 : 0.11) * m;
        ball(painter, at[size_t(i)], rho, plus ? kSodium : kChloride, 1,
             {.outline = 2.8, .highlight = 0.4});
        chargeSign(painter, at[size_t(i)], rho, plus, Qt::white);
    }
    if (step > 3)
        starRing(painter, {.centre = o, .theta = theta, .distance = 0.28 * m, .base = 1.6,
                           .swing = 0.12, .colours = {0xFFFFD166, kSodium, kChloride},
                           .size = 0.7 * 0.072 * m});
}

}  // namespace

double crystalOrder(int step, double e)
{
    return easedLevel(levelOf, step, e);
}

QPointF crystalIon(QSizeF size, int i, double q, double t)
{
    const double c = 0.28 * std::min(size.width(), size.height());
    const QPointF o(size.width() / 2, size.height() / 2);
    const QPointF loose = loosePos(o, c, i, 2 * M_PI * t);
    const QPointF place = o + QPointF((i % 3 - 1) * c, (i / 3 - 1) * c);
    return loose + (place - loose) * q;
}

bool crystalPositive(int i)
{
    return (i / 3 + i % 3) % 2 == 0;
}

double crystalLineOpacity(double q)
{
    return q > 0.35 ? 0.22 * std::clamp((q - 0.35) / 0.65, 0.0, 1.0) : 0.0;
}

platform::ui::PainterPtr crystalPainter(double t, double e, int step)
{
    return pictureOf(paintCrystal, t, e, step);
}

}  // namespace zirvel::explainer
