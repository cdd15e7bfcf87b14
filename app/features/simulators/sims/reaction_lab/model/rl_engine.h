#pragma once
// The reaction engine: what happens when two substances meet, or one is heated alone.
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

namespace zirvel::rl {

// Never fails: a pair no rule covers gets a non-reacting outcome with a general note.
RlOutcome rlReact(const RlSub& a, const RlSub& b);
RlOutcome rlDecompose(const RlSub& s);

// The rule cascade for one order of the pair; nothing when no rule covers it.
std::optional<RlOutcome> rlApply(const RlSub& a, const RlSub& b);

}  // namespace zirvel::rl
