#include "app/features/chat/chat_card_rules.h"

#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/subjects/subject.h"
#include "app/features/duel/duel_lobby_layout.h"
#include "app/features/eesh/eesh_assignment.h"
#include "app/state/duel/duel_mode_offer.h"

namespace zirvel {

QString mmss(qint64 seconds)
{
    const qint64 s = std::max<qint64>(0, seconds);
    return QString::number(s / 60) + QLatin1Char(':')
        + QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0'));
}

ChallengeLook challengeLook(const RoomChallenge& challenge, bool own, bool mayPlay,
                            const QDateTime& now)
{
    using Action = ChallengeLook::Action;
    ChallengeLook look;
    const qint64 leftMs = challenge.expiresAt ? now.msecsTo(*challenge.expiresAt) : 0;
    look.secondsLeft = leftMs / 1000;
    const bool open = challenge.isOpen();
    look.live = open && leftMs > 0;
    const QString& status = challenge.status;
    look.grey = status == QLatin1String("expired") || (open && !look.live)
        || status == QLatin1String("cancelled");
    const std::optional<RoomChallengeResult> result =
        challenge.isTaken() ? challenge.result : std::nullopt;

    if (look.live)
        look.kicker = own ? tr(QStringLiteral("ӨРСӨЛДӨГЧ ХҮЛЭЭЖ БАЙНА"))
                          : tr(QStringLiteral("ДУЭЛД УРЬЖ БАЙНА"));
    else
        look.kicker = result ? tr(QStringLiteral("ДУЭЛЬ ДУУСЛАА")) : tr(QStringLiteral("ДУЭЛД УРЬСАН"));

    if (look.live) {
        look.sideNote = trArgs(QStringLiteral("{0} үлдлээ"), {mmss(look.secondsLeft)});
    } else if (result && result->scores.size() == 2) {
        const auto& [n1, s1] = result->scores[0];
        const auto& [n2, s2] = result->scores[1];
        look.sideNote = n1 + QLatin1Char(' ') + QString::number(s1) + QStringLiteral(" : ")
            + QString::number(s2) + QLatin1Char(' ') + n2;
    }

    if (look.live) {
        look.action = own ? Action::cancel : (mayPlay ? Action::play : Action::none);
    } else if (result) {
        look.action = Action::resultChip;
        look.chipText = result->isDraw || !result->winnerName
            ? tr(QStringLiteral("Тэнцлээ"))
            : trArgs(QStringLiteral("{0} яллаа"), {*result->winnerName});
    } else if (challenge.isTaken()) {
        look.action = Action::takenChip;
        look.chipText = trArgs(QStringLiteral("{0} хүлээж авсан"),
                               {challenge.takenByName.value_or(QString())});
    } else {
        look.action = Action::closedChip;
        look.chipText = status == QLatin1String("cancelled") ? tr(QStringLiteral("Цуцалсан"))
                                                             : tr(QStringLiteral("Хугацаа дууссан"));
    }
    return look;
}

QList<DuelMode> challengePickerModes(const QString& subject, bool examPracticeVisible)
{
    QList<DuelMode> out;
    for (const DuelLobbyGroup& group : duelVisibleGroups(examPracticeVisible))
        for (DuelMode mode : group.modes)
            if (subject == QLatin1String("chem") || duelModeHasSubject(mode, subject))
                out.append(mode);
    return out;
}

namespace {

QString joined(const QStringList& facts)
{
    return facts.join(QStringLiteral(" · "));
}

void addTimeFact(QStringList& facts, bool notStarted, const std::optional<QDateTime>& start,
                 const std::optional<QDateTime>& deadline)
{
    if (notStarted)
        facts << trArgs(QStringLiteral("Эхлэх: {0}"), {dateTimeShort(start->toLocalTime())});
    else if (deadline)
        facts << trArgs(QStringLiteral("{0} хүртэл"), {dateShort(deadline->toLocalTime())});
}

}  // namespace

TaskCardLook examCardLook(const RoomExamRef& ref, const std::optional<TeacherExam>& record,
                          const QDateTime& now)
{
    TaskCardLook look;
    if (record) {
        if (record->totalCount >= 1 && record->doneCount >= record->totalCount)
            look.state = TaskCardState::finished;
        else if (!record->open)
            look.state = TaskCardState::closed;
        else if (record->doneCount > 0)
            look.state = TaskCardState::inProgress;
    }
    look.notStarted = !record && ref.startsAt && *ref.startsAt > now;
    look.title = record && !record->title.isEmpty() ? record->shownTitle()
                                                    : examShownTitle(ref.title, ref.titles);
    const int parts = record ? record->totalCount : ref.itemCount.value_or(0);
    const std::optional<QDateTime> deadline = record && record->endsAt ? record->endsAt : ref.endsAt;
    QStringList facts;
    if (parts > 0)
        facts << trCount(QStringLiteral("{0} хэсэг"), parts);
    addTimeFact(facts, look.notStarted, ref.startsAt, deadline);
    look.facts = joined(facts);
    return look;
}

QString eeshShareSubject(const RoomEeshRef& ref)
{
    return ref.subject.value_or(QStringLiteral("chem"));
}

TaskCardLook eeshCardLook(const RoomEeshRef& ref, const std::optional<EeshAssignment>& record,
                          const QDateTime& now)
{
    TaskCardLook look;
    const std::optional<QDateTime> start = record && record->startsAt ? record->startsAt
                                                                      : ref.startsAt;
    const std::optional<QDateTime> deadline = record && record->endsAt ? record->endsAt
                                                                       : ref.endsAt;
    if (record && record->done())
        look.state = TaskCardState::finished;
    else if ((record && record->closed()) || (deadline && !(*deadline > now)))
        look.state = TaskCardState::closed;
    else if (record && record->inProgress())
        look.state = TaskCardState::inProgress;
    look.notStarted = start && *start > now;
    look.title = eeshAssignmentTitle(ref.kind, ref.years, ref.year, ref.variant);

    QStringList facts;
    const Subject subject = subjectById(eeshShareSubject(ref));
    if (subject.idPrefix)
        facts << tr(subject.title);
    if (ref.kind == QLatin1String("full"))
        facts << tr(QStringLiteral("Бүтэн"));
    const int tasks = record && record->taskCount ? *record->taskCount : ref.taskCount.value_or(0);
    if (tasks > 0)
        facts << trCount(QStringLiteral("{0} даалгавар"), tasks);
    const std::optional<int> minutes =
        eeshMinutes(record && record->timeLimitSec ? record->timeLimitSec : ref.timeLimitSec);
    if (minutes)
        facts << trArgs(QStringLiteral("{0} мин"), {QString::number(*minutes)});
    addTimeFact(facts, look.notStarted, start, deadline);
    look.facts = joined(facts);
    return look;
}

}  // namespace zirvel
