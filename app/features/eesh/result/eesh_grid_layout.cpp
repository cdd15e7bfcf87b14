#include "app/features/eesh/result/eesh_grid_layout.h"

#include <algorithm>

namespace zirvel::eesh_grid {

Layout fit(size_t choiceTasks, size_t openTasks, double width, double height, bool wantHint)
{
    Layout l;
    l.rows = static_cast<int>((choiceTasks + 9) / 10 + (openTasks + 3) / 4);
    l.hint = wantHint && width >= 280;
    const double gaps = kGap * std::max(l.rows - 1, 0);
    double h = l.rows == 0 ? 28.0 : (height - (l.hint ? 40.0 : 20.0) - 6.0 - gaps) / l.rows;
    if (h < 19)
        h = std::clamp((height - gaps) / std::max(l.rows, 1), 17.0, 22.0);
    else
        h = std::min(h, 30.0);
    l.cellHeight = h;
    l.choiceWidth = (width - 9 * kGap) / 10 - 0.05;
    l.openWidth = (width - 3 * kGap) / 4 - 0.05;
    return l;
}

}  // namespace zirvel::eesh_grid
