#include "app/features/tournament/tour_live_rules.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/race/race_rules.h"

#include <algorithm>

namespace zirvel {

bool tourSideLeads(const TourSnapPlayer& player, const TourSnapPlayer* other)
{
    return other && other->score < player.score;
}

QString tourSideStatus(const TourSnapPlayer& player, const TourSnapPlayer* other)
{
    if (!player.connected)
        return tr(QStringLiteral("ХОЛБОЛТ ТАСАРСАН"));
    if (tourSideLeads(player, other))
        return tr(QStringLiteral("ТЭРГҮҮЛЖ БАЙНА"));
    const int behind = other ? other->score - player.score : 0;
    if (behind < 1)
        return tr(QStringLiteral("ТЭНЦҮҮ"));
    return trCount(QStringLiteral("{0} ОНОО ДУТУУ"), behind);
}

int tourCurrentQuestion(const TourLiveSnap& snap, int rounds)
{
    int most = 0;
    for (const TourSnapPlayer& p : snap.players)
        most = std::max(most, p.answered);
    return std::clamp(most + 1, 1, std::max(1, rounds));
}

int tourScorerChipCount(double width)
{
    return std::clamp(int(std::floor((width + 6) / 32)), 1, 40);
}

QStringList tourShownScorers(const QStringList& scorers, int count)
{
    return scorers.mid(std::max<qsizetype>(0, scorers.size() - count));
}

QString tourFeedText(const TourFeedEntry& e)
{
    const QString n = e.detail ? QString::number(*e.detail) : QString();
    if (e.kind == QLatin1String("score"))
        return e.detail ? trArgs(QStringLiteral("{0} {1}-р асуултад зөв хариуллаа"), {e.name, n})
                        : trArgs(QStringLiteral("{0} оноо авлаа"), {e.name});
    if (e.kind == QLatin1String("wrong"))
        return e.detail ? trArgs(QStringLiteral("{0} {1}-р асуултад буруу хариуллаа"), {e.name, n})
                        : trArgs(QStringLiteral("{0} буруу хариуллаа"), {e.name});
    if (e.kind == QLatin1String("offline"))
        return trArgs(QStringLiteral("{0}: холболт тасарлаа"), {e.name});
    if (e.kind == QLatin1String("online"))
        return trArgs(QStringLiteral("{0}: дахин холбогдлоо"), {e.name});
    if (e.kind == QLatin1String("start"))
        return tr(QStringLiteral("Тоглолт эхэллээ"));
    if (e.kind == QLatin1String("end"))
        return tr(QStringLiteral("Тоглолт дууслаа"));
    if (e.kind == QLatin1String("left"))
        return trArgs(QStringLiteral("{0} уралдаанаас гарлаа"), {e.name});
    if (e.kind == QLatin1String("roll"))
        return trArgs(QStringLiteral("{0}: шоо {1} → {2}-р нүд"),
                      {e.name, QString::number(e.count), e.detail ? n : QStringLiteral("1")});
    return e.name;
}

QString tourFeedAge(const QDateTime& at, const QDateTime& now)
{
    const qint64 seconds = std::max<qint64>(0, at.msecsTo(now) / 1000);
    if (seconds <= 4)
        return tr(QStringLiteral("саяхан"));
    return trArgs(QStringLiteral("{0} өмнө"), {tourClockText(std::chrono::seconds(seconds))});
}

int tourRaceGoal(const TourLiveSnap& snap)
{
    return snap.goal <= 1 ? 25 : snap.goal;
}

quint32 tourLaneColor(int index)
{
    return kRacePlayerColors[((index % 5) + 5) % 5];
}

}  // namespace zirvel
