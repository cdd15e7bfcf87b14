#include "app/features/activities/content/explainer/neutralize_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kAcid = 0xFFD94B3D;
constexpr quint32 kBase = 0xFF5B8DEF;
constexpr quint32 kWater = 0xFF17B6A6;

void drawIon(QPainter& painter, QPointF centre, quint32 colour, bool plus, double radius,
             double opacity)
{
    if (opacity <= 0.01)
        return;
    ball(painter, centre, radius, colour, opacity, {.outline = 2.4, .highlight = 0.4});
    chargeSign(painter, centre, 1.1 * radius, plus, withOpacity(0xFFFFFFFF, opacity));
}

void drawWater(QPainter& painter, QPointF centre, double radius, double opacity)
{
    if (opacity <= 0.01)
        return;
    ball(painter, centre, radius, kWater, opacity,
         {.outline = 2.6, .highlight = 0.5, .highlightAt = {-0.32, -0.34}, .highlightRadius = 0.24});
    centredText(painter, centre, 0.6 * radius, QStringLiteral("H₂O"),  // l10n: source only
                withOpacity(0xFFFFFFFF, opacity));
}

void paintNeutralize(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double w = size.width(), h = size.height();
    const double m = std::min(w, h);
    const double theta = 2 * M_PI * t;
    const double l = 0.075 * m;
    const NeutralizeLevels lv = neutralizeLevels(step, e);
    for (int i = 0; i < 4; ++i) {
        const QPointF jiggle(3 * std::sin(theta + i), 3 * std::cos(1.3 * i + theta));
        const QPointF meet = neutralizeMeeting(size, i);
        const QPointF acid = neutralizeAcidHome(size, i) + jiggle;
        const QPointF base = neutralizeBaseHome(size, i) + jiggle;
        if (lv.acid > 0.01)
            drawIon(painter, acid + (meet - acid) * lv.travel, kAcid, true, l,
                    (1 - lv.water) * lv.acid);
        if (lv.base > 0.01)
            drawIon(painter, base + (meet - base) * lv.travel, kBase, false, l,
                    lv.base * (1 - lv.water));
        if (lv.water > 0.01)
            drawWater(painter, meet, 0.1 * m, lv.water);
    }
    if (step > 3)
        starRing(painter, {.centre = {w / 2, h / 2}, .theta = theta, .distance = m, .base = 0.4,
                           .swing = 0.05, .colours = {0xFFFFD166, kWater, kAcid}, .size = 0.7 * l});
}

}  // namespace

NeutralizeLevels neutralizeLevels(int step, double e)
{
    NeutralizeLevels lv;
    lv.acid = reveal(1, step, e);
    lv.base = reveal(2, step, e);
    lv.merge = step < 3 ? 0.0 : step == 3 ? ease(e) : 1.0;
    lv.water = std::clamp((lv.merge - 0.62) / 0.38, 0.0, 1.0);
    lv.travel = ease(lv.merge);
    return lv;
}

QPointF neutralizeAcidHome(QSizeF size, int i)
{
    const double w = size.width(), h = size.height();
    return {w / 2 + (fixedRandom(i + 1) - 0.5) * 0.5 * w,
            h / 2 - 0.26 * h + (fixedRandom(i + 3) - 0.5) * 0.18 * h};
}

QPointF neutralizeBaseHome(QSizeF size, int i)
{
    const double w = size.width(), h = size.height();
    return {w / 2 + (fixedRandom(i + 5) - 0.5) * 0.5 * w,
            h / 2 + 0.26 * h + (fixedRandom(i + 7) - 0.5) * 0.18 * h};
}

QPointF neutralizeMeeting(QSizeF size, int i)
{
    const double w = size.width(), h = size.height();
    return {w / 2 + (i - 1.5) * 0.15 * w, h / 2 + (fixedRandom(i + 9) - 0.5) * 0.12 * h};
}

platform::ui::PainterPtr neutralizePainter(double t, double e, int step)
{
    return pictureOf(paintNeutralize, t, e, step);
}

}  // namespace zirvel::explainer
