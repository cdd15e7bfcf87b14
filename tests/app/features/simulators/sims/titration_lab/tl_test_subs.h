#pragma once
// The lab's substance with this formula, as the burette's picker offers it.
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"

#include <stdexcept>

namespace zirvel::tl::test {

inline rl::RlSub sub(const char* formula)
{
    for (const rl::RlSub& s : vl::vlSubs())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    throw std::runtime_error(formula);
}

}  // namespace zirvel::tl::test
