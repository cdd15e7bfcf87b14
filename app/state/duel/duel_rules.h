#pragma once
// What each duel mode asks of the players, in one sentence: the general rule of every mode and
// the biology wording of the modes whose play differs there. Texts are translated when asked.
#include "app/data/models/duel_mode.h"

#include <QString>
#include <optional>

namespace zirvel {

// The subject's own wording of the mode's rule; none where the general rule applies.
std::optional<QString> duelRuleFor(DuelMode mode, const QString& subject);
// The general rule of the mode: as source text (for an item that translates what it shows) and
// translated.
QString duelModeRuleSource(DuelMode mode);
QString duelModeRule(DuelMode mode);
// The subject's wording when it has one, else the general rule.
QString duelRuleText(DuelMode mode, const QString& subject);

}  // namespace zirvel
