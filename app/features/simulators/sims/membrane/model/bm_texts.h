#pragma once
// The translated names of the two cells' states and the sentence under the salt control.
#include "app/features/simulators/sims/membrane/model/bm_osmosis.h"

#include <QString>

namespace zirvel::membrane {

// `refilling` is true while a plasmolysed cell takes water up again (its rate above 0.004/s).
QString bmPlantStateName(BmPlantState state, bool refilling);
QString bmRbcStateName(BmRbcState state);
// Pure water (0.001 % and below) has a sentence of its own.
QString bmTonicityText(BmTonicity tonicity, double pct);
inline constexpr double kBmRefillRate = 0.004;

}  // namespace zirvel::membrane
