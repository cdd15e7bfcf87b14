#include "app/features/duel/areas/duel_board_geometry.h"

#include <algorithm>

namespace zirvel {

int duelBoardRows(const std::vector<QuizElement>& elements, int max)
{
    int rows = 1;
    for (const QuizElement& e : elements)
        if (e.number <= max)
            rows = std::max(rows, e.row);
    return rows;
}

double duelBoardHeight(const std::vector<QuizElement>& elements, int max)
{
    return QuizGrid::heightFor(duelBoardRows(elements, max));
}

double duelBoardAspect(const std::vector<QuizElement>& elements, int max)
{
    return QuizGrid::width / duelBoardHeight(elements, max);
}

std::optional<int> duelBoardTapAt(const std::vector<QuizElement>& elements, int max,
                                  const DuelCellLookFn& look, bool hasTap, QPointF point)
{
    if (!hasTap || !look)
        return std::nullopt;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->number > max || !QuizGrid::cellRect(it->row, it->col).contains(point))
            continue;
        // The cell on top decides, even when it takes no taps.
        if (look(*it).tappable)
            return it->number;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace zirvel
