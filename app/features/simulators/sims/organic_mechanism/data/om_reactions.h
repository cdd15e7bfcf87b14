#pragma once
// The reaction catalogue of the organic mechanism simulator, in the order the screen lists it
// (tools/om_reactions.py holds the rows and generates om_reactions.cpp).
#include "app/features/simulators/sims/organic_mechanism/model/om_model.h"

#include <vector>

namespace zirvel::om {

const std::vector<OmReaction>& omReactions();

}  // namespace zirvel::om
