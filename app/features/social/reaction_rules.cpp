#include "app/features/social/reaction_rules.h"

#include "app/core/l10n/l10n_string.h"

namespace zirvel {

std::vector<ReactionChip> reactionChips(const ReactionCounts& counts,
                                        const std::optional<QString>& mine)
{
    std::vector<ReactionChip> chips;
    for (const QString& kind : reactionKinds()) {
        for (const auto& [k, count] : counts) {
            if (k == kind && count > 0) {
                chips.push_back({kind, reactionEmoji(kind), count, mine == kind});
                break;
            }
        }
    }
    return chips;
}

ReactionSheetResult reactionPicked(const QString& kind, const std::optional<QString>& current)
{
    if (current == kind)
        return {};
    return {kind, false};
}

bool reactionSheetOffered(bool canReact, bool canReport)
{
    return canReact || canReport;
}

QString reactionLabel(const QString& kind)
{
    if (kind == QLatin1String("heart"))
        return tr(QStringLiteral("Зүрх"));
    if (kind == QLatin1String("like"))
        return tr(QStringLiteral("Лайк"));
    if (kind == QLatin1String("haha"))
        return tr(QStringLiteral("Хаха"));
    if (kind == QLatin1String("angry"))
        return tr(QStringLiteral("Уурласан"));
    if (kind == QLatin1String("sad"))
        return tr(QStringLiteral("Гунигтай"));
    return {};
}

}  // namespace zirvel
