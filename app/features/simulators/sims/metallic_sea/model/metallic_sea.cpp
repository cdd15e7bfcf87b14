#include "app/features/simulators/sims/metallic_sea/model/metallic_sea.h"

namespace zirvel::sea {

std::vector<QPointF> seaIons()
{
    std::vector<QPointF> ions;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            ions.emplace_back(0.18 + 0.21 * j, 0.24 + 0.26 * i);
    return ions;
}

}  // namespace zirvel::sea
