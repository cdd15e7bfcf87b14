#include "app/features/simulators/sims/common/model/lewis_rule.h"

#include <algorithm>

namespace zirvel {

bool lewisIsCanonical(int valence, const std::array<int, 4>& sides, bool helium)
{
    if (valence < 0 || valence > 8)
        return false;
    int sum = 0;
    for (int s : sides)
        sum += s;
    if (sum != valence)
        return false;
    std::array<int, 4> expected{};
    if (helium) {
        expected = {0, 0, 0, 2};
    } else {
        for (int i = 0; i < 4; ++i)
            expected[size_t(i)] =
                valence <= 4 ? (i >= 4 - valence ? 1 : 0) : (i >= 8 - valence ? 2 : 1);
    }
    std::array<int, 4> given = sides;
    std::sort(given.begin(), given.end());
    return given == expected;
}

}  // namespace zirvel
