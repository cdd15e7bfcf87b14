#include "app/features/tournament/tour_page_rules.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/state/duel/duel_state.h"
#include "app/state/race/race_state.h"
#include "platform/router/location.h"

#include <algorithm>

namespace zirvel {

using namespace tour_colors;

bool tourPageWide(double width, const Tournament* t)
{
    const bool bigRunning = t && t->status == TourStatus::running && t->isBig();
    return width >= (bigRunning ? 1100 : 720);
}

bool tourChatShown(std::optional<bool> choice, bool wide)
{
    return choice.value_or(wide);
}

TourPageBody tourPageBody(const Tournament& t)
{
    if (t.status == TourStatus::registration)
        return t.isNewFormat() ? TourPageBody::bigRegistration : TourPageBody::registration;
    if (t.matches.empty())
        return TourPageBody::empty;
    if (t.kind == TourKind::race)
        return TourPageBody::raceBracket;
    return t.isBig() ? TourPageBody::bigRunning : TourPageBody::duelBracket;
}

QString tourEmptyBodyText(const Tournament& t)
{
    return t.status == TourStatus::cancelled ? QStringLiteral("Тэмцээн цуцлагдсан.")
                                             : QStringLiteral("Оролцогч хүрэлцээгүй.");
}

QString tourPageSubtitle(const Tournament& t, const std::optional<QString>& myId)
{
    QStringList parts;
    const auto n = [](int v) { return QString::number(v); };
    if (!t.isNewFormat() && !t.isBig()) {
        parts << tr(t.gameLabel());
        if (t.kind == TourKind::race) {
            parts << tr(QStringLiteral("5-аар бүлэг"));
            if (t.goal)
                parts << trArgs(QStringLiteral("{0} нүд"), {n(*t.goal)});
        }
        switch (t.status) {
        case TourStatus::registration:
            parts << trArgs(QStringLiteral("{0}/{1} бүртгүүлсэн"), {n(t.participantCount), n(t.maxPlayers)});
            break;
        case TourStatus::running:
            if (t.kind == TourKind::duel) {
                parts << trCount(QStringLiteral("{0} тоглогч үлдсэн"), t.remainingPlayers());
                if (const auto label = t.currentRoundLabel())
                    parts << *label;
            }
            break;
        case TourStatus::finished: parts << trCount(QStringLiteral("{0} тоглогч"), t.participantCount); break;
        case TourStatus::cancelled: break;
        }
        return parts.join(QStringLiteral(" · "));
    }
    const QString game = t.gameCount() < 2 ? tr(t.gameLabel()) : trCount(QStringLiteral("{0} тоглоом"), t.gameCount());
    switch (t.status) {
    case TourStatus::registration:
        if (t.hasCheckIn() && t.isRegistered(myId))
            return trArgs(QStringLiteral("{0} · {1} бүртгүүлсэн · {2} цагт эхэлнэ"),
                          {game, n(t.participantCount), tourTimeText(t.startAt)});
        return trArgs(QStringLiteral("{0} · {1} / {2} бүртгүүлсэн"), {game, n(t.participantCount), n(t.maxPlayers)});
    case TourStatus::running:
        parts << trCount(QStringLiteral("{0} оролцогч"), t.bracketPlayerCount())
              << trArgs(QStringLiteral("{0} үлдсэн"), {n(t.remainingPlayers())});
        if (const auto label = t.currentRoundLabel())
            parts << trArgs(QStringLiteral("одоо {0}"), {tr(*label)});
        return parts.join(QStringLiteral(" · "));
    case TourStatus::finished:
        return trCount(QStringLiteral("{0} · {1} тоглогч"), t.bracketPlayerCount(), {game, n(t.bracketPlayerCount())});
    case TourStatus::cancelled: return game;
    }
    return game;
}

QString tourMyMatchLine(const Tournament& t, const TourMatch& match, const std::optional<QString>& myId)
{
    QStringList parts{tr(match.label)};
    QStringList others;
    for (const TourPlayer& p : match.realPlayers())
        if (!myId || p.id != *myId)
            others << p.name;
    if (!others.isEmpty()) {
        if (t.kind == TourKind::race)
            parts << trCount(QStringLiteral("{0} тоглогч"), others.size() + 1);
        else
            parts << trArgs(QStringLiteral("Өрсөлдөгч: {0}"), {others.join(QStringLiteral(", "))});
    }
    if (t.kind == TourKind::duel) {
        parts << t.gameLabelOf(t.matchModeWire(match));
        if (const auto mode = t.matchMode(match))
            parts << mode->durationLabel();
    }
    return parts.join(QStringLiteral(" · "));
}

std::optional<TourNextStrip> tourNextStrip(const Tournament& t, const std::optional<QString>& myId)
{
    if (!myId || t.myOpenMatch(myId))
        return std::nullopt;
    const TourMatch* won = tourAwaitingNext(t, myId);
    if (!won)
        return std::nullopt;
    TourNextStrip strip;
    strip.wonIdx = won->idx;
    strip.headline = won->status == TourMatchStatus::bye
                         ? tr(QStringLiteral("Шууд дараагийн шатанд гарлаа. Өрсөлдөгчөө хүлээж байна."))
                         : tr(QStringLiteral("Яллаа! Дараагийн өрсөлдөгчөө хүлээж байна."));
    QStringList parts;
    if (const TourMatch* sibling = t.siblingFeederOf(won->idx))
        parts << trArgs(QStringLiteral("«{0}» тоглолтын ялагчтай"), {tr(sibling->label)});
    if (const TourMatch* next = t.parentOf(won->idx))
        parts << t.gameLabelOf(t.matchModeWire(*next));
    strip.line = parts.join(QStringLiteral(" · "));
    return strip;
}

std::optional<QString> tourChampionText(const Tournament& t, const std::optional<QString>& myId,
                                        const QString& myName)
{
    if (t.status != TourStatus::finished || !t.champion)
        return std::nullopt;
    const QString name = myId && t.champion->id == *myId ? trArgs(QStringLiteral("{0} (та)"), {myName})
                                                        : t.champion->name;
    return trArgs(QStringLiteral("Аварга: {0}"), {name});
}

QString tourPlayTarget(const Tournament& t, const TourMatch& match, const DuelState& duel, const RaceState& race)
{
    const TournamentTag tag{t.id, match.idx, match.label, t.name};
    if (t.kind == TourKind::duel) {
        if (tag.same(duel.tournament) && (duel.phase == DuelPhase::countdown || duel.phase == DuelPhase::playing))
            return QStringLiteral("/duel/play");
    } else if (tag.same(race.tournament)
               && (race.phase == RacePhase::lobby || race.phase == RacePhase::countdown
                   || race.phase == RacePhase::playing)) {
        return QStringLiteral("/race/play");
    }
    return platform::router::Location::fromSegments(
               {QStringLiteral("tournament"), t.id, QStringLiteral("match"), QString::number(match.idx)})
        .format();
}

QString tourStageProgressText(const TourRoundStats& s)
{
    // Byes are not counted in the total: a round of byes only is over once it has one.
    const bool allDone = s.total == 0 ? s.byes > 0 : s.finished >= s.total;
    if (allDone)
        return tr(QStringLiteral("дууссан"));
    if (s.finished == 0 && s.live == 0 && s.ready == 0 && s.byes == 0)
        return tr(QStringLiteral("эхлээгүй"));
    if (s.live == 0)
        return QStringLiteral("%1/%2").arg(s.finished).arg(s.total);
    return trArgs(QStringLiteral("{0}/{1} · {2} LIVE"), {QString::number(s.finished), QString::number(s.total),
                                                       QString::number(s.live)});
}

TourStageMe tourStageMe(const Tournament& t, int round, const std::optional<QString>& myId)
{
    const TourMatch* m = t.myMatchIn(round, myId);
    if (!m)
        return {};
    switch (m->status) {
    case TourMatchStatus::bye: return {QStringLiteral("ШУУД"), green};
    case TourMatchStatus::ready:
    case TourMatchStatus::live: return {QStringLiteral("ОДОО"), 0xFFE05A24};
    case TourMatchStatus::done:
    case TourMatchStatus::walkover:
    case TourMatchStatus::voided:
        if (myId && m->winnerId == *myId)
            return {QStringLiteral("ХОЖСОН"), green};
        return {QStringLiteral("ХАСАГДСАН"), red};
    case TourMatchStatus::pending: return {};
    }
    return {};
}

std::vector<TourMatch> tourFeaturedLive(const Tournament& t, const QMap<int, TourLiveSnap>& live)
{
    std::vector<TourMatch> out;
    for (const TourMatch& m : t.matches)
        if (m.status == TourMatchStatus::live)
            out.push_back(m);
    std::stable_sort(out.begin(), out.end(), [&](const TourMatch& a, const TourMatch& b) {
        const bool sa = live.contains(a.idx);
        const bool sb = live.contains(b.idx);
        if (sa != sb)
            return sa;
        if (a.round != b.round)
            return a.round > b.round;
        return a.pos < b.pos;
    });
    return out;
}

int tourFeaturedRoom(double height)
{
    return std::max(0, int(std::floor((height - 22 + 6) / 64)));
}

}  // namespace zirvel
