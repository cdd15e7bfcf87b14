#include "app/features/simulators/sims/common/model/lab_hash.h"

#include <cmath>

namespace zirvel {

double fractSinHash(double k, double offset)
{
    const double v = std::sin(k * 12.9898 + offset) * 43758.5453;
    return v - std::floor(v);
}

}  // namespace zirvel
