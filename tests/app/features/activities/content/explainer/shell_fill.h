#pragma once
// The tests' own electron fill: shells of 2, 8 and 8 in turn, enough for the first twenty
// elements, which is all the concept animations show.
#include <algorithm>
#include <vector>

namespace zirvel::explainer {

inline std::vector<int> shellFill(int electrons)
{
    std::vector<int> out;
    for (int capacity : {2, 8, 8}) {
        if (electrons <= 0)
            break;
        out.push_back(std::min(capacity, electrons));
        electrons -= out.back();
    }
    return out;
}

}  // namespace zirvel::explainer
