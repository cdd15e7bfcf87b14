#pragma once
// What the reaction controls of the chats show and give, without any view: the chips of a
// message's counts and the outcome of a choice in the reaction sheet.
#include "app/data/models/chat_reactions.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

struct ReactionChip {
    QString kind;
    QString emoji;
    int count = 0;
    bool mine = false;  // drawn in orange
};

// One chip per kind with a positive count, always in the kinds' fixed order whatever the order
// of the counts; the user's own kind without a count has no chip.
std::vector<ReactionChip> reactionChips(const ReactionCounts& counts,
                                        const std::optional<QString>& mine);

// The outcome of the reaction sheet; a dismissed sheet gives none at all.
struct ReactionSheetResult {
    std::optional<QString> kind;  // none clears the user's own reaction
    bool report = false;
    bool operator==(const ReactionSheetResult&) const = default;
};

// A kind chosen in the sheet: choosing the current kind again clears it.
ReactionSheetResult reactionPicked(const QString& kind, const std::optional<QString>& current);
// The sheet opens only when it offers something.
bool reactionSheetOffered(bool canReact, bool canReport);
// The label under a kind's button in the sheet, translated.
QString reactionLabel(const QString& kind);

}  // namespace zirvel
