#include "app/state/duel/duel_subjects.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/remote_config.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/duel/duel_mode_offer.h"
#include "app/state/duel/duel_providers.h"
#include "platform/storage/preferences.h"

namespace zirvel {

using namespace platform::state;

namespace {

const QString kChem = QStringLiteral("chem");
const QString kBio = QStringLiteral("bio");

QCoro::Task<std::optional<DuelActivityWin>> wonFor(std::optional<QString> user, QString activityId)
{
    if (!user)
        co_return std::nullopt;
    const std::optional<DuelActivityWin> win = co_await DuelActivityWins::read(*user, activityId);
    co_return win;
}

}  // namespace

std::optional<QStringList> duelSubjectLanguages(const QString& subject)
{
    if (subject == kBio)
        return QStringList{QStringLiteral("mn")};
    return std::nullopt;
}

const Provider<QStringList> serverDuelSubjectsProvider("serverDuelSubjects", [](Ref& ref) {
    return ref.watchNotifier(service(remoteConfigProvider).duelSubjects);
});

const Provider<std::vector<Subject>> duelSubjectsProvider("duelSubjects", [](Ref& ref) {
    const std::vector<Subject> visible = ref.watch(visibleSubjectsProvider);
    if (visible.size() < 2)
        return std::vector<Subject>{subjectById(kChem)};
    const QStringList server = ref.watch(serverDuelSubjectsProvider);
    ref.watchSignal(&service(appLocaleProvider), &AppLocale::codeChanged);
    const QString language = service(appLocaleProvider).current();
    std::vector<Subject> offered;
    for (const Subject& subject : visible) {
        if (subject.id == kChem) {
            offered.push_back(subject);
            continue;
        }
        const auto languages = duelSubjectLanguages(subject.id);
        if (server.contains(subject.id) && subject.id == kBio
            && duelTableSubjects().contains(subject.id)
            && (!languages || languages->contains(language)))
            offered.push_back(subject);
    }
    return offered;
});

const Provider<Subject> defaultDuelSubjectProvider("defaultDuelSubject", [](Ref& ref) {
    const Subject current = ref.watch(currentSubjectProvider);
    for (const Subject& subject : ref.watch(duelSubjectsProvider)) {
        if (subject.id == current.id)
            return current;
    }
    return subjectById(kChem);
});

QHash<QString, QString>& DuelActivityWins::pending()
{
    static QHash<QString, QString> values;
    return values;
}

QString DuelActivityWins::key(const QString& userId, const QString& activityId)
{
    return QStringLiteral("duel_act_won_") + userId + QLatin1Char('_') + activityId;
}

std::optional<DuelActivityWin> DuelActivityWins::parse(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool okMine = false;
    bool okTheirs = false;
    const int mine = parts[0].toInt(&okMine);
    const int theirs = parts[1].toInt(&okTheirs);
    if (!okMine || !okTheirs)
        return std::nullopt;
    return DuelActivityWin{mine, theirs};
}

QCoro::Task<void> DuelActivityWins::mark(QString userId, QString activityId, int myScore,
                                         int oppScore)
{
    const QString k = key(userId, activityId);
    const QString value = QString::number(myScore) + QLatin1Char(':') + QString::number(oppScore);
    pending().insert(k, value);
    try {
        co_await platform::storage::preferences().setString(k, value);
    } catch (...) {
        // The win is lost; the activity simply does not show as won.
    }
    if (pending().value(k) == value)
        pending().remove(k);
}

QCoro::Task<std::optional<DuelActivityWin>> DuelActivityWins::read(QString userId,
                                                                   QString activityId)
{
    const QString k = key(userId, activityId);
    if (pending().contains(k))
        co_return parse(pending().value(k));
    std::optional<QString> stored;
    try {
        stored = co_await platform::storage::preferences().getString(k);
    } catch (...) {
        co_return std::nullopt;
    }
    if (pending().contains(k))
        co_return parse(pending().value(k));
    co_return parse(stored);
}

const Family<FutureProvider<std::optional<DuelActivityWin>>, QString> duelActivityWonProvider =
    FutureProvider<std::optional<DuelActivityWin>>::family<QString>(
        "duelActivityWon", [](Ref& ref, const QString& activityId) {
            return wonFor(ref.watch(duelUserIdProvider), activityId);
        });

}  // namespace zirvel
