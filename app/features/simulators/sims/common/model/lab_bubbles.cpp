#include "app/features/simulators/sims/common/model/lab_bubbles.h"

#include "app/features/simulators/sims/common/model/lab_hash.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace {

double fract(double x)
{
    return labFract(x);
}

double smooth(double x)
{
    return labSmooth(x);
}

}  // namespace

int labBubbleCount(int vigor)
{
    return std::clamp(vigor, 0, 4) * 4 + 6;
}

int labBubbleSpeed(int vigor)
{
    return int(std::lround(std::clamp(vigor, 0, 4) * 0.5 + 1));
}

LabBubble labBubbleAt(const QRectF& box, int i, std::optional<QPointF> origin, int vigor, double t)
{
    if (!std::isfinite(t))
        t = 0;
    const int v = std::clamp(vigor, 0, 4);
    const int s = labBubbleSpeed(v);
    const double W = box.width(), H = box.height(), top = box.top();
    const double floorY = std::max(box.top(), box.bottom());

    const double e = t * s + fractSinHash(i);
    const double c = std::fmod(std::floor(e), double(s));
    const int cycle = int(c < 0 ? c + s : c);
    const double p = fract(e);

    const double k = std::clamp(std::min(W / 110, H / 86), 0.6, 1.8);
    const double R = (fractSinHash(i + 7) * 1.4 + 2.6) * k * (v * 0.1 + 1);
    const int n = i * 7 + cycle * 131;

    double x, y;
    if (!origin) {
        x = box.center().x() + (fractSinHash(n + 40) - 0.5) * W * 0.75;
        y = floorY - R * 0.45;
    } else {
        const double B = (v * 0.05 + 0.14) * W;
        x = origin->x() + (fractSinHash(n + 40) - 0.5) * B;
        y = origin->y() + (fractSinHash(n + 41) - 0.5) * B * 0.3;
        y = std::max(y, top + (fractSinHash(n + 42) * 0.15 + 0.2) * H);
    }
    const double y0 = std::clamp(y, top, floorY);

    const double q = std::min(p / 0.9, 1.0);
    const double travel = y0 - top;
    const double g = travel > 1 ? q : 1;
    const double cy = y0 - q * travel;
    const double wobble =
        std::sin((2.6 * p + fractSinHash(n + 3)) * 2 * std::numbers::pi) * R * 0.6 * g;
    const double r = (0.55 * g + 0.45) * R;
    const double drift = origin ? (x - origin->x()) * 0.5 * g : 0;
    const double m = std::min(r, std::max(W, 0.0) / 2);
    const double cx =
        std::clamp(x + drift + wobble, box.left() + m, std::max(box.left() + m, box.right() - m));
    return {smooth(p / 0.12) * smooth((1 - p) / 0.1), QPointF(cx, cy), r};
}

}  // namespace zirvel
