#include "app/features/simulators/sims/pollination/model/po_strip_geom.h"

#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::pollination {

QPointF poSeedStart(QSizeF strip)
{
    return {kPoParentFoot * strip.width() + 0.06 * strip.height(), 0.32 * strip.height()};
}

QPointF poSeedLanding(QSizeF strip, const PoDispersal& dispersal)
{
    return {dispersal.landX() * strip.width(), kPoGroundLine * strip.height() - 3};
}

QPointF poSeedPath(const PoDispersal& d, QPointF S, QPointF L, double H, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const double pi = std::numbers::pi;
    if (!d.matched()) {
        // The seed of a mismatch speeds up as it falls.
        const double e = platform::time::curves::easeIn(t);
        return S + (QPointF(S.x() + 0.05 * H, L.y()) - S) * e;
    }
    const double x = S.x() + (L.x() - S.x()) * t;
    switch (d.carrier()) {
    case PoCarrier::wind:
    case PoCarrier::bird: {
        const double k = d.carrier() == PoCarrier::bird ? 0.3 : 0.18;
        return {x, S.y() + (L.y() - S.y()) * t * t - std::sin(pi * t) * H * k + std::sin(9 * t) * 0.02 * H};
    }
    case PoCarrier::pod:
        return {x, S.y() + (L.y() - S.y()) * t - std::sin(pi * t) * 0.12 * H};
    case PoCarrier::wool:
    case PoCarrier::squirrel:
        break;
    }
    const QPointF ground(S.x(), L.y());
    if (t < 0.25)
        return S + (ground - S) * (t / 0.25);
    return ground + (L - ground) * ((t - 0.25) / 0.75);
}

bool poSeedRides(const PoDispersal& d, double t)
{
    return t < 1 && d.matched() && (d.carrier() == PoCarrier::wool || d.carrier() == PoCarrier::squirrel);
}

std::vector<PoSeedling> poSeedlings(QSizeF strip, const PoDispersal& d)
{
    const bool under = d.zone() == PoZone::under;
    const int n = under ? 6 : 3;
    const double spacing = (under ? 0.045 : 0.07) * strip.height();
    const double G = kPoGroundLine * strip.height();
    std::vector<PoSeedling> out;
    for (int i = 0; i < n; ++i) {
        out.push_back({{d.landX() * strip.width() + (i - (n - 1) / 2.0) * spacing, G}, !under || i == n / 2});
    }
    return out;
}

}  // namespace zirvel::pollination
