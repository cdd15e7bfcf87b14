#include "app/features/tournament/tour_waiting_rules.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

#include <algorithm>

namespace zirvel {

using namespace tour_colors;

TourWaitPlan tourWaitPlan(const std::optional<Tournament>& t, int idx, const std::optional<QString>& myId)
{
    TourWaitPlan plan;
    if (!t)
        return plan;
    const TourMatch* match = t->matchAt(idx);
    if (!match || !myId || !match->hasPlayer(myId)) {
        plan.kind = TourWaitPlan::Kind::notInMatch;
        return plan;
    }
    if (match->finished()) {
        plan.kind = TourWaitPlan::Kind::finished;
        return plan;
    }
    plan.tag = TournamentTag{t->id, match->idx, match->label, t->name};
    if (t->kind == TourKind::race) {
        plan.kind = TourWaitPlan::Kind::expectRace;
        return plan;
    }
    plan.mode = t->matchMode(*match);
    plan.kind = plan.mode ? TourWaitPlan::Kind::expectDuel : TourWaitPlan::Kind::unknownGame;
    return plan;
}

TourWaitExpect tourWaitAfterExpect(bool duel, bool accepted, const TournamentTag& tag,
                                   const std::optional<TournamentTag>& running)
{
    if (accepted)
        return {TourWaitExpect::Kind::join, {}};
    if (tag.same(running))
        return {TourWaitExpect::Kind::toPlay, {}};
    return {TourWaitExpect::Kind::busyElsewhere,
            duel ? QStringLiteral("Та өөр дуэлд тоглож байна. Дуусгаад дахин ороорой.")
                 : QStringLiteral("Та өөр уралдаанд тоглож байна. Дуусгаад дахин ороорой.")};
}

QString tourWaitNoticeText(TourWaitPlan::Kind kind)
{
    switch (kind) {
    case TourWaitPlan::Kind::notInMatch: return QStringLiteral("Та энэ тоглолтод байхгүй.");
    case TourWaitPlan::Kind::finished: return QStringLiteral("Энэ тоглолт дууссан.");
    case TourWaitPlan::Kind::unknownGame:
        return QStringLiteral("Энэ тоглоомыг тань апп дэмжихгүй байна. Аппаа шинэчилнэ үү.");
    default: return {};
    }
}

QString tourDurationLong(int seconds)
{
    if (seconds < 100)
        return trCount(QStringLiteral("{0} секунд"), seconds);
    const QString minutes = seconds % 60 == 0 ? QString::number(seconds / 60)
                                              : numTextMnPoint(seconds / 60.0, 1);
    return trArgs(QStringLiteral("{0} минут"), {minutes});
}

TourWaitPlayers tourWaitPlayers(const TourWaitState& wait, const TourMatch* match,
                                const std::optional<QString>& myId)
{
    TourWaitPlayers out;
    out.players = wait.players;
    // The room lists only who came; the bracket names the others, who have not come yet.
    if (match)
        for (const TourPlayer& p : match->realPlayers())
            if (std::none_of(out.players.begin(), out.players.end(),
                             [&](const TourWaitingPlayer& w) { return w.id == p.id; }))
                out.players.push_back(TourWaitingPlayer{p.id, p.name, p.joined, false});
    for (const TourWaitingPlayer& p : out.players)
        if (!myId || p.id != *myId)
            out.opponents.push_back(p);
    return out;
}

bool tourWaitAllIn(const TourWaitState& wait, const std::vector<TourWaitingPlayer>& opponents, bool done)
{
    if (done || opponents.empty() || !wait.joined)
        return false;
    return std::all_of(opponents.begin(), opponents.end(), [](const TourWaitingPlayer& p) { return p.present; });
}

TourRingFace tourWaitRing(std::chrono::milliseconds left, qint64 windowMs, bool done, bool starting)
{
    TourRingFace face;
    const double fraction = windowMs > 0 ? std::clamp(double(left.count()) / double(windowMs), 0.0, 1.0) : 0.0;
    const bool start = !done && starting;
    face.fraction = start ? 1.0 : fraction;
    face.red = face.fraction < 0.2;
    if (done) {
        face.centre = QStringLiteral("✓");
        face.caption = QStringLiteral("ДУУССАН");
    } else if (start) {
        face.centre = QStringLiteral("…");
        face.caption = QStringLiteral("ЭХЭЛЖ БАЙНА");
    } else {
        face.centre = tourClockText(left);
        face.caption = QStringLiteral("ҮЛДСЭН");
    }
    return face;
}

TourChipFace tourOpponentChip(const TourWaitingPlayer* player)
{
    if (!player)
        return {QStringLiteral("ТОДРООГҮЙ"), cream, body};
    if (player->present)
        return {QStringLiteral("ӨРӨӨНД БАЙНА"), green, 0xFFFFFFFF, true};
    if (player->joined)
        return {QStringLiteral("ОРООД ГАРСАН"), yellow, ink};
    return {QStringLiteral("ХАРААХАН ОРООГҮЙ"), cream, body};
}

TourChipFace tourOwnChip(const TourWaitState& wait)
{
    if (wait.joined)
        return {QStringLiteral("ОРСОН"), green, 0xFFFFFFFF, true};
    if (wait.joining)
        return {QStringLiteral("ОРЖ БАЙНА…"), cream, body};
    return {QStringLiteral("ОРООГҮЙ"), cream, body};
}

QString tourWaitResultText(const TourMatch& match, const std::optional<QString>& myId, const QString& myName)
{
    QString winner;
    if (match.winnerId) {
        if (const auto p = match.playerOf(*match.winnerId))
            winner = myId && p->id == *myId ? trArgs(QStringLiteral("{0} (та)"), {myName}) : p->name;
    }
    if (match.status == TourMatchStatus::voided)
        return tr(QStringLiteral("Хэн ч ирээгүй тул хоёулаа хасагдлаа."));
    if (match.status == TourMatchStatus::walkover && match.endReason == QStringLiteral("no_show"))
        return trArgs(QStringLiteral("{0} ялсан — өрсөлдөгч ирээгүй."), {winner});
    if (!match.winnerId)
        return tr(QStringLiteral("Тоглолт дууслаа."));
    return trArgs(QStringLiteral("Тоглолт дууслаа · Ялагч: {0}"), {winner});
}

TourInfoFace tourWaitInfo(const TourInfoInputs& in)
{
    if (in.advanced)
        return {trCount(QStringLiteral("Тоглолт бэлэн болоход мэдэгдэл ирнэ. Тэр хүртэл аппаас гарч болно — {0} "
                                       "минутын дотор буцаж ороорой."),
                        in.tournament ? in.tournament->windowMin() : 15),
                false};
    if (in.notice)
        return {*in.notice, true};
    if (in.done && in.match)
        return {tourWaitResultText(*in.match, in.myId, in.myName), false};
    if (in.waitError)
        return {*in.waitError, true};  // the server's words or the controller's translated text
    if (in.starting)
        return {tr(QStringLiteral("Бүгд орлоо — тоглолт эхэлж байна…")), false};
    if (in.tournament && in.tournament->kind == TourKind::race)
        return {tr(QStringLiteral("Бусдыгаа хүлээж байна. Бүгд ормогц уралдаан эхэлнэ; цаг дуусахад өрөөнд байгаа "
                                  "хүмүүсээр эхэлнэ, ганцаараа бол шууд ялна.")),
                false};
    return {tr(QStringLiteral("Өрсөлдөгчөө хүлээж байна. Цаг дуустал өрсөлдөгч орохгүй бол та автоматаар ялна. Энэ "
                              "дэлгэцээс гарсан ч «орсон» тэмдэг тань хадгалагдана.")),
            false};
}

QString tourNextWonHeadline(const TourMatch& match, const std::optional<QString>& myId)
{
    if (match.status == TourMatchStatus::bye)
        return tr(QStringLiteral("Шууд дараагийн шатанд гарлаа"));
    QString score;
    if (match.status == TourMatchStatus::done && myId) {
        std::optional<int> mine;
        std::optional<int> theirs;
        for (const TourPlayer& p : match.realPlayers()) {
            if (p.id == *myId)
                mine = p.score;
            else if (!theirs)
                theirs = p.score;
        }
        if (mine && theirs)
            score = QStringLiteral(" %1 : %2").arg(*mine).arg(*theirs);
    }
    return trArgs(QStringLiteral("{0}{1}"), {tr(QStringLiteral("Яллаа!")), score});
}

QString tourSiblingSentence(const Tournament& t, const TourMatch* sibling, const std::optional<QString>& myId)
{
    if (!sibling)
        return {};
    const QString first = trArgs(QStringLiteral("«{0}» тоглолтын ялагч."), {tr(sibling->label)});
    QString second;
    if (sibling->status == TourMatchStatus::live) {
        second = tr(QStringLiteral("Тэр тоглолт одоо явагдаж байна:"));
    } else if (sibling->status == TourMatchStatus::ready) {
        second = tr(QStringLiteral("Тэр тоглолт удахгүй эхэлнэ."));
    } else if (sibling->finished()) {
        std::optional<TourPlayer> winner;
        if (sibling->winnerId)
            winner = sibling->playerOf(*sibling->winnerId);
        second = winner ? trArgs(QStringLiteral("Өрсөлдөгч тодорлоо: {0}"), {tourNameOf(*winner, myId)})
                        : tr(QStringLiteral("Тэр тоглолт дууссан."));
    } else {
        second = tr(QStringLiteral("Тэр тоглолт хараахан эхлээгүй."));
    }
    (void)t;
    return first + QLatin1Char(' ') + second;
}

}  // namespace zirvel
