#include "app/state/duel/duel_state.h"

namespace zirvel {

int DuelState::myPlaced() const
{
    int placed = 0;
    for (qsizetype i = 0; i < arrangement.size(); ++i) {
        if (arrangement[i] == i)
            ++placed;
    }
    return placed;
}

}  // namespace zirvel
