#include "app/features/simulators/sims/common/model/lab_hash.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

double fractSinHash(double k, double offset)
{
    const double v = std::sin(k * 12.9898 + offset) * 43758.5453;
    return v - std::floor(v);
}

double labFract(double x)
{
    return x - std::floor(x);
}

double labSmooth(double x)
{
    const double u = std::clamp(x, 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

int labFormulaSeed(const QString& formula)
{
    quint32 h = 2166136261u;
    for (QChar c : formula) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return int(h & 0xFFu);
}

}  // namespace zirvel
