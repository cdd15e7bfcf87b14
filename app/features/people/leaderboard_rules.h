#pragma once
// The leaderboard's rules apart from its view: which scope is current, the header line, medals
// and the rows' names, and the empty texts.
#include "app/data/models/leaderboard.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

// The key the provider is watched with: the chosen one, else "auto" (the server picks).
inline QString watchedScopeKey(const std::optional<QString>& chosen)
{
    return chosen.value_or(QStringLiteral("auto"));
}
// The chosen key; else the snapshot's; else the first known class's; else "friends".
QString currentScopeKey(const std::optional<QString>& chosen, const LeaderboardSnapshot* snapshot,
                        const std::vector<LeaderboardClass>& classes);

const LeaderboardClass* classOfKey(const std::vector<LeaderboardClass>& classes, const QString& key);
// "{0} анги", or "{0} · {1} анги" with the school, upper-cased; "ХЭН ТЭРГҮҮЛЖ БАЙНА?" without a class.
QString leaderboardHeaderLine(const std::vector<LeaderboardClass>& classes, const QString& key);

// "🥇", "🥈", "🥉" by rank; none for other ranks (the number is shown).
std::optional<QString> rankMedal(int rank);
QString leaderboardRowName(const LeaderboardEntry& entry);
// Only other users' rows open a profile.
inline bool leaderboardRowTappable(const LeaderboardEntry& entry) { return !entry.isMe; }
inline bool leaderboardShowsMeStrip(const LeaderboardMe& me) { return me.rank > 0; }
QString leaderboardEmptyText(const QString& scope, bool hasClasses);

}  // namespace zirvel
