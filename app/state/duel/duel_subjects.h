#pragma once
// Which subjects the duel lobby and the chat challenges offer, which one is preselected, and the
// won duel activities remembered per user and activity.
#include "app/core/subjects/subject.h"
#include "platform/state/providers.h"

#include <QCoroTask>
#include <QHash>
#include <optional>
#include <vector>

namespace zirvel {

// The remote configuration's duel subject ids.
extern const platform::state::Provider<QStringList> serverDuelSubjectsProvider;
extern const platform::state::Provider<std::vector<Subject>> duelSubjectsProvider;
extern const platform::state::Provider<Subject> defaultDuelSubjectProvider;

// The languages in which a subject's duels are offered; none for every language.
std::optional<QStringList> duelSubjectLanguages(const QString& subject);

struct DuelActivityWin {
    int myScore = 0;
    int oppScore = 0;
    bool operator==(const DuelActivityWin&) const = default;
};

// Stored in the preferences as "7:4" under duel_act_won_<userId>_<activityId>.
class DuelActivityWins {
public:
    // Completes once the write has been tried; a failed write is lost silently.
    static QCoro::Task<void> mark(QString userId, QString activityId, int myScore, int oppScore);
    static QCoro::Task<std::optional<DuelActivityWin>> read(QString userId, QString activityId);

    static QString key(const QString& userId, const QString& activityId);
    static std::optional<DuelActivityWin> parse(const std::optional<QString>& text);

private:
    // Values whose write has not finished, so a read meanwhile sees them.
    static QHash<QString, QString>& pending();
};

// None while nobody is signed in.
extern const platform::state::Family<
    platform::state::FutureProvider<std::optional<DuelActivityWin>>, QString>
    duelActivityWonProvider;

}  // namespace zirvel
