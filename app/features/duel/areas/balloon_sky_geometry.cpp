#include "app/features/duel/areas/balloon_sky_geometry.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

double balloonBaseSize(double skyHeight)
{
    return std::clamp(0.26 * skyHeight, 48.0, 92.0);
}

double balloonLabelScale(int characters)
{
    return std::clamp(0.82 + 0.08 * std::max(0, characters), 1.0, 1.4);
}

double BalloonGeom::top(double progress) const
{
    return skyHeight - progress * (height() + skyHeight);
}

QPointF BalloonGeom::center(double progress) const
{
    return {left + width / 2, top(progress) + bodyHeight / 2};
}

BalloonGeom balloonGeom(int characters, double x, double base, double skyWidth, double skyHeight)
{
    BalloonGeom g;
    g.width = balloonLabelScale(characters) * base;
    const double usable = std::max(0.0, skyWidth - 2 * (6 + g.width / 2));
    g.bodyHeight = std::max(1.12 * base, 0.98 * g.width);
    g.stringLength = 0.42 * base;
    g.left = 6 + (std::isfinite(x) ? std::clamp(x, 0.0, 1.0) : 0.5) * usable;
    g.skyHeight = skyHeight;
    return g;
}

BubblesBands bubblesBands(double areaHeight)
{
    if (!std::isfinite(areaHeight))
        areaHeight = 320;
    BubblesBands b;
    b.banner = areaHeight > 400 ? 58 : areaHeight >= 250 ? 48 : 42;
    b.gap = areaHeight > 400 ? 10 : 6;
    b.sky = std::max(0.0, areaHeight - b.banner - b.gap);
    return b;
}

}  // namespace zirvel
