#include "app/features/activities/content/explainer/reaction_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kHydrogen = 0xFF5B8DEF;
constexpr quint32 kOxygen = 0xFFD94B3D;

double levelOf(int k)
{
    return k <= 1 ? 0.0 : k == 2 ? 0.45 : 1.0;
}

void paintReaction(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double w = size.width(), h = size.height();
    const double m = std::min(w, h);
    const QPointF c(w / 2, h / 2);
    const double theta = 2 * M_PI * t;
    const double rH = 0.075 * m, rO = 0.11 * m;
    const double mix = reactionMix(step, e);
    std::array<QPointF, 6> at;
    for (size_t i = 0; i < 6; ++i) {
        const ReactionAtom& a = reactionAtoms()[i];
        const QPointF p = a.before + (a.after - a.before) * mix;
        at[i] = c + QPointF(p.x() * 0.3 * w, p.y() * 0.34 * h)
            + QPointF(2 * std::sin(theta + double(i)), 2 * std::cos(theta + 1.3 * double(i)));
    }
    const auto bond = [&](std::pair<int, int> b, double strength) {
        if (strength <= 0.01)
            return;
        QPen pen(withOpacity(AppColors::ink, 0.45 * strength), 0.9 * rH);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(at[size_t(b.first)], at[size_t(b.second)]);
    };
    for (const auto& b : reactionOldBonds())
        bond(b, reactionOldStrength(mix));
    for (const auto& b : reactionNewBonds())
        bond(b, reactionNewStrength(mix));
    for (size_t i = 0; i < 6; ++i) {
        const bool oxygen = reactionAtoms()[i].element == 'O';
        const double r = oxygen ? rO : rH;
        ball(painter, at[i], r, oxygen ? kOxygen : kHydrogen, 1);
        centredText(painter, at[i], 0.95 * r, oxygen ? QStringLiteral("O") : QStringLiteral("H"),
                    Qt::white);
    }
    if (step == 4)
        starRing(painter, {.centre = c, .theta = theta, .distance = m, .base = 0.42, .swing = 0.04,
                           .colours = {0xFFFFD166, 0xFF17B6A6, kOxygen}, .size = 0.7 * rH});
}

}  // namespace

const std::array<ReactionAtom, 6>& reactionAtoms()
{
    static const std::array<ReactionAtom, 6> atoms = {{
        {'H', {-1.05, -0.55}, {-0.92, -0.66}},
        {'H', {-0.62, -0.55}, {-0.88, -0.16}},
        {'H', {-1.05, 0.55}, {0.06, 0.26}},
        {'H', {-0.62, 0.55}, {0.12, 0.76}},
        {'O', {0.9, -0.3}, {-0.52, -0.42}},
        {'O', {0.9, 0.3}, {0.46, 0.5}},
    }};
    return atoms;
}

const std::array<std::pair<int, int>, 3>& reactionOldBonds()
{
    static const std::array<std::pair<int, int>, 3> bonds = {{{0, 1}, {2, 3}, {4, 5}}};
    return bonds;
}

const std::array<std::pair<int, int>, 4>& reactionNewBonds()
{
    static const std::array<std::pair<int, int>, 4> bonds = {{{4, 0}, {4, 1}, {5, 2}, {5, 3}}};
    return bonds;
}

double reactionMix(int step, double e)
{
    return easedLevel(levelOf, step, e);
}

double reactionOldStrength(double mix)
{
    return std::clamp(1 - mix / 0.5, 0.0, 1.0);
}

double reactionNewStrength(double mix)
{
    return std::clamp((mix - 0.5) / 0.5, 0.0, 1.0);
}

platform::ui::PainterPtr reactionPainter(double t, double e, int step)
{
    return pictureOf(paintReaction, t, e, step);
}

}  // namespace zirvel::explainer
