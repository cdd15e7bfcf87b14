#include "app/features/simulators/sims/common/model/lewis_rule.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(LewisRule, CountsSinglesAndPairsWhateverTheirSides)
{
    struct Case {
        const char* name;
        std::array<int, 4> sides;
        int valence;
        bool helium;
        bool canonical;
    };
    const Case cases[] = {
        {"no electrons", {0, 0, 0, 0}, 0, false, true},
        {"one dot", {0, 0, 1, 0}, 1, false, true},
        {"two singles", {1, 0, 0, 1}, 2, false, true},
        {"beryllium as one pair", {2, 0, 0, 0}, 2, false, false},
        {"three singles", {0, 1, 1, 1}, 3, false, true},
        {"two pairs for four", {2, 0, 2, 0}, 4, false, false},
        {"four singles", {1, 1, 1, 1}, 4, false, true},
        {"five as four singles", {1, 1, 1, 1}, 5, false, false},
        {"five", {1, 2, 1, 1}, 5, false, true},
        {"two pairs two singles", {1, 2, 1, 2}, 6, false, true},
        {"the pairs on other sides", {2, 1, 2, 1}, 6, false, true},
        {"three pairs for six", {2, 2, 2, 0}, 6, false, false},
        {"seven", {2, 2, 1, 2}, 7, false, true},
        {"eight", {2, 2, 2, 2}, 8, false, true},
        {"nine fits nowhere", {3, 2, 2, 2}, 9, false, false},
        {"a negative side", {-1, 1, 1, 1}, 2, false, false},
        {"helium's pair", {0, 2, 0, 0}, 2, true, true},
        {"helium as two singles", {1, 0, 1, 0}, 2, true, false},
        {"helium short of a dot", {0, 1, 0, 0}, 2, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lewisIsCanonical(c.valence, c.sides, c.helium), c.canonical) << c.name;
}

}  // namespace
}  // namespace zirvel
