#pragma once
// Where the cells of the per-task grid go: ten choice cells or four open cells to a line, 3 px
// apart, with a row height that fills the area but stays readable.
#include <cstddef>

namespace zirvel::eesh_grid {

struct Layout {
    int rows = 0;
    bool hint = false;  // the "tap a number" hint fits under the grid
    double cellHeight = 28;
    double choiceWidth = 0;
    double openWidth = 0;
};

inline constexpr double kGap = 3;

// `width` × `height` is the cell area, legend included.
Layout fit(size_t choiceTasks, size_t openTasks, double width, double height, bool wantHint);

}  // namespace zirvel::eesh_grid
