#include "app/features/duel/duel_mcq_layout.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/duel/duel_hud_motion.h"

#include <algorithm>

namespace zirvel {

DuelMcqSlots duelMcqSlots(int optionCount)
{
    DuelMcqSlots s;
    if (optionCount == 2) {
        s.oneRow = true;
        s.slots = {0, 1, std::nullopt, std::nullopt};
        return s;
    }
    for (int i = 0; i < 4; ++i)
        if (i < optionCount)
            s.slots[i] = i;
    return s;
}

DuelMcqHeights duelMcqHeights(double offered, int optionCount)
{
    DuelMcqHeights h;
    const bool two = optionCount == 2;
    const bool tall = offered > 400;
    h.area = tall ? std::min(offered, two ? 376.0 : 450.0) : offered;
    h.options = std::min((h.area - 12) * 4 / 9, two && tall ? 64.0 : 138.0);
    h.card = std::max(0.0, h.area - 12 - h.options);
    return h;
}

std::optional<DuelMcqPill> duelMcqPill(const DuelState& state)
{
    if (!state.lastAnswer)
        return std::nullopt;
    const LastAnswer& last = *state.lastAnswer;
    if (last.isCorrect)
        return DuelMcqPill{zirvel::tr(QStringLiteral("Зөв! ✓")), kDuelRight};
    // The question it speaks of is gone from the screen: a wrong answer names the right one.
    if (last.round >= 0 && last.round < state.rounds.size() && last.correct >= 0
        && last.correct < state.rounds[last.round].options.size())
        return DuelMcqPill{zirvel::trArgs(QStringLiteral("Буруу ✗ · зөв нь {0}"),
                                          {zirvel::tr(state.rounds[last.round].options[last.correct])}),
                           kDuelWrong};
    return DuelMcqPill{zirvel::tr(QStringLiteral("Буруу ✗")), kDuelWrong};
}

quint32 duelOptionColor(int index)
{
    static constexpr std::array<quint32, 4> colors{0xFF3D84C6, 0xFFE95A8F, 0xFFE97A2B,
                                                   0xFF0D9D88};
    return colors[std::clamp(index, 0, 3)];
}

QString duelOptionLetter(int index)
{
    return QString(QChar(65 + std::clamp(index, 0, 25)));
}

DuelMcqView duelMcqView(const DuelState& state)
{
    if (state.rounds.isEmpty())
        return DuelMcqView::nothing;
    if (state.index >= state.rounds.size())
        return DuelMcqView::finished;
    return DuelMcqView::question;
}

}  // namespace zirvel
