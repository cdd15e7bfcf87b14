#include "app/features/people/leaderboard_rules.h"

#include "app/core/l10n/l10n_string.h"

namespace zirvel {

QString currentScopeKey(const std::optional<QString>& chosen, const LeaderboardSnapshot* snapshot,
                        const std::vector<LeaderboardClass>& classes)
{
    if (chosen)
        return *chosen;
    if (snapshot)
        return snapshot->scopeKey();
    if (!classes.empty())
        return classes.front().scopeKey();
    return QStringLiteral("friends");
}

const LeaderboardClass* classOfKey(const std::vector<LeaderboardClass>& classes, const QString& key)
{
    for (const LeaderboardClass& c : classes) {
        if (c.scopeKey() == key)
            return &c;
    }
    return nullptr;
}

QString leaderboardHeaderLine(const std::vector<LeaderboardClass>& classes, const QString& key)
{
    const LeaderboardClass* c = classOfKey(classes, key);
    if (!c)
        return tr(QStringLiteral("ХЭН ТЭРГҮҮЛЖ БАЙНА?"));
    if (c->school && !c->school->isEmpty())
        return trArgs(QStringLiteral("{0} · {1} анги"), {*c->school, c->name}).toUpper();
    return trArgs(QStringLiteral("{0} анги"), {c->name}).toUpper();
}

std::optional<QString> rankMedal(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("🥇");
    case 2: return QStringLiteral("🥈");
    case 3: return QStringLiteral("🥉");
    default: return std::nullopt;
    }
}

QString leaderboardRowName(const LeaderboardEntry& e)
{
    return e.isMe ? trArgs(QStringLiteral("{0} (би)"), {e.name}) : e.displayName();
}

QString leaderboardEmptyText(const QString& scope, bool hasClasses)
{
    if (scope == u"friends")
        return tr(QStringLiteral("Найз нэмээд өрсөлдөөрэй! 🤝"));
    if (scope == u"class" && !hasClasses)
        return tr(QStringLiteral("Та ангид бүртгэлгүй байна."));
    return tr(QStringLiteral("Хоосон байна."));
}

}  // namespace zirvel
