#include "app/features/simulators/sims/lewis_dots/model/lewis_elements.h"

#include "app/features/simulators/sims/common/model/lewis_rule.h"

#include <cstring>

namespace zirvel {

bool LewisElement::isTransition() const
{
    const size_t n = std::strlen(group);
    return n > 0 && group[n - 1] == 'B';
}

bool lewisElementCanonical(const LewisElement& element, const std::array<int, 4>& sides)
{
    return lewisIsCanonical(element.valence, sides, element.z == 2);
}

}  // namespace zirvel
