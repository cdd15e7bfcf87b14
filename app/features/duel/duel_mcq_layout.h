#pragma once
// The multiple-choice area's layout and texts: which option sits in which slot, the heights of
// the question card and the options block, and the pill about the previous answer.
#include "app/state/duel/duel_state.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zirvel {

// The four slots of the two-by-two grid: the option index shown, or none for an empty slot.
// Two options sit side by side in one row instead (`oneRow`).
struct DuelMcqSlots {
    bool oneRow = false;
    std::array<std::optional<int>, 4> slots{};
};
DuelMcqSlots duelMcqSlots(int optionCount);

struct DuelMcqHeights {
    double area = 0;
    double options = 0;
    double card = 0;
};
// For the height offered and the round's number of options.
DuelMcqHeights duelMcqHeights(double offered, int optionCount);

// "Зөв! ✓" or "Буруу ✗" about the previous answer; none before the first.
struct DuelMcqPill {
    QString text;
    quint32 color = 0;
};
std::optional<DuelMcqPill> duelMcqPill(const DuelState& state);

// The colours and letters of the four positions.
quint32 duelOptionColor(int index);
QString duelOptionLetter(int index);

// What the area shows: the question of the current round, the finished view, or nothing.
enum class DuelMcqView { question, finished, nothing };
DuelMcqView duelMcqView(const DuelState& state);

}  // namespace zirvel
