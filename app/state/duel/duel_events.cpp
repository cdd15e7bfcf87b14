// How the server's duel messages change the state, the answer to an incoming invitation and the
// texts of refused requests.
#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/services/error_reporter.h"
#include "app/core/services/refusal_text.h"
#include "app/core/services/socket_service.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/duel/rps_round.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::lenient;

namespace {

// Applies `scores` {you, opp}; each side stays when missing.
void applyScores(DuelState& s, const json::object& data)
{
    if (const json::object* scores = object(data, "scores")) {
        s.myScore = intOf(*scores, "you").value_or(s.myScore);
        s.oppScore = intOf(*scores, "opp").value_or(s.oppScore);
    }
}

}  // namespace

QString DuelController::picturesMissingText()
{
    return tr(QStringLiteral(
        "Эвлүүлгийн зураг татагдаж дуусаагүй байна. Түр хүлээгээд дахин оролдоорой."));
}

QString DuelController::ackError(const DuelAck& ack)
{
    if (!ack)
        return tr(QStringLiteral("Интернэт холболтоо шалгаад дахин оролдоно уу."));
    static constexpr KnownRefusal table[] = {
        {"TARGET_BUSY", u"Найз чинь одоо завгүй байна."},
        {"ALREADY_IN_DUEL", u"Та дуэлд орчихсон байна."},
        {"ALREADY_IN_RACE", u"Та шоо уралдаанд байна."},
        {"ALREADY_IN_QUEUE", u"Та аль хэдийн хүлээлгэнд байна."},
        {"ALREADY_INVITED", u"Өмнөх урилга хүлээгдэж байна."},
        {"CHALLENGE_CLOSED", u"Энэ урилга хаагдсан байна."},
        {"NOT_FRIENDS", u"Эхлээд найз болох хэрэгтэй."},
        {"EESH_DUEL_NOT_ELIGIBLE",
         u"ЭЕШ-ийн дуэлийг зөвхөн монгол хэлээр, 13-аас дээш насны хоёр хэрэглэгч тоглоно."},
        {"OFFLINE", u"Найз тань одоо холбогдоогүй байна."},
        {"INVITE_GONE", u"Урилга хүчингүй болсон байна."},
        {"REMATCH_GONE", u"Урилга хүчингүй болсон байна."},
        {"BAD_MODE", u"Энэ тоглоом одоогоор боломжгүй байна."},
        {"DUEL_OVER", u"Энэ дуэл дууссан байна."},
        {"DUEL_GONE", u"Энэ дуэл дууссан байна."},
        {"NO_DUEL", u"Энэ дуэл дууссан байна."},
        {"NOT_STARTED", u"Түр хүлээгээд дахин оролдоорой."},
        {"LOCKED", u"Түр хүлээгээд дахин оролдоорой."},
        {"NOT_YOUR_TURN", u"Одоо таны ээлж биш байна."},
        {"BAD_ROUND", u"Энэ нүүдэл тооцогдсонгүй."},
        {"BAD_CELL", u"Энэ нүүдэл тооцогдсонгүй."},
        {"BAD_MOVE", u"Энэ нүүдэл тооцогдсонгүй."},
        {"BAD_CARD", u"Энэ нүүдэл тооцогдсонгүй."},
        {"BAD_PICK", u"Энэ нүүдэл тооцогдсонгүй."},
        {"BAD_ARRANGEMENT", u"Энэ нүүдэл тооцогдсонгүй."},
        {"BAD_QUESTION", u"Энэ нүүдэл тооцогдсонгүй."},
        {"PICKED", u"Энэ нүүдэл тооцогдсонгүй."},
        {"NO_TRIES", u"Энэ нүүдэл тооцогдсонгүй."},
        {"GONE", u"Энэ нүүдэл тооцогдсонгүй."},
    };
    if (auto text = refusalText(string(*ack, "code"), string(*ack, "message"), table))
        return *text;
    return tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоорой."));
}

bool DuelController::byMe(const json::object& data) const
{
    const auto me = myId();
    return me && string(data, "byUserId") == me;
}

void DuelController::onEvent(const SocketEvent& event)
{
    // A malformed message leaves the published state as it was.
    try {
        handleEvent(event);
    } catch (const std::exception& error) {
        ErrorReporter::report(error, QString(), QStringLiteral("duel"));
    }
}

void DuelController::handleEvent(const SocketEvent& event)
{
    if (!event.name.startsWith(QLatin1String("duel:"))
        && event.name != QLatin1String("tour:match_ready"))
        return;
    const json::object& data = event.data;
    const QString& name = event.name;
    const DuelState& s = state();
    const bool current = string(data, "duelId") == s.duelId;
    const qint64 now = platform::time::nowMs();

    if (name == QLatin1String("duel:invited")) {
        onInvited(data);
    } else if (name == QLatin1String("duel:invite_result")) {
        if (s.phase == DuelPhase::inviteSent) {
            const auto status = string(data, "status");
            setState(s.copyWith([&status](DuelState& n) {
                n.phase = DuelPhase::idle;
                n.notice = status == QStringLiteral("declined")
                               ? tr(QStringLiteral("Урилгыг хүлээж авсангүй."))
                           : status == QStringLiteral("busy")
                               ? tr(QStringLiteral("Найз чинь одоо завгүй байна."))
                               : tr(QStringLiteral("Урилгын хугацаа дууслаа."));
            }));
        }
    } else if (name == QLatin1String("duel:queue_timeout")) {
        if (s.phase == DuelPhase::searching) {
            setState(s.copyWith([](DuelState& n) {
                n.phase = DuelPhase::idle;
                n.notice = tr(QStringLiteral("Өрсөлдөгч олдсонгүй. Дахин оролдоорой."));
            }));
        }
    } else if (name == QLatin1String("duel:cancelled")) {
        const auto inviteId = string(data, "inviteId");
        if (inviteId && s.incomingInvite && *inviteId == s.incomingInvite->inviteId) {
            setState(s.copyWith([](DuelState& n) { n.incomingInvite.reset(); }));
        } else if (s.inDuelFlow()) {
            setState(s.copyWith([](DuelState& n) {
                n.phase = DuelPhase::idle;
                n.notice = tr(QStringLiteral("Дуэл цуцлагдлаа."));
            }));
        }
    } else if (name == QLatin1String("duel:start")) {
        onStartMessage(data);
    } else if (name == QLatin1String("duel:resume")) {
        const auto duelId = string(data, "duelId");
        // The end of a duel already on screen is not shown twice.
        const bool shown = s.phase == DuelPhase::ended && duelId == s.duelId;
        if ((!duelId || duelId != m_leftDuelId) && !shown) {
            onStart(data, true);
            opened();
        }
    } else if (!current) {
        // Every other duel message concerns the current duel only.
    } else if (name == QLatin1String("duel:opponent_progress")) {
        const auto score = intOf(data, "score");
        auto progress = intOf(data, "answered");
        if (!jsonf::present(data, "answered"))
            progress = intOf(data, "placed");
        setState(s.copyWith([&](DuelState& n) {
            n.oppScore = score.value_or(n.oppScore);
            n.oppProgress = progress.value_or(n.oppProgress);
        }));
    } else if (name == QLatin1String("duel:round_result")) {
        const std::optional<RpsRoundResult> result = rpsRoundResultFrom(data);
        if (!result)
            throw DataTypeError("duel:round_result without a round");
        setState(s.copyWith([&](DuelState& n) {
            n.rpsLast = result;
            applyScores(n, data);
            n.rpsMyPick.reset();
        }));
    } else if (name == QLatin1String("duel:turn")) {
        const qint64 turnMs =
            epochMs(data, "turnMs").value_or(s.guessWho ? s.guessWho->turnMs : 12'000);
        setState(s.copyWith([&](DuelState& n) {
            n.turnUserId = string(data, "turnUserId");
            n.turnEndsLocal = now + turnMs;
            if (n.mode == DuelMode::memory) {
                for (qsizetype i = 0; i < n.memFaces.size(); ++i) {
                    const bool owned = i < n.memOwners.size() && n.memOwners[i].has_value();
                    if (!owned && n.memFaces[i])
                        n.memFaces[i].reset();
                }
                n.memMismatch.clear();
                n.memTurn = intOf(data, "turn").value_or(n.memTurn + 1);
            }
        }));
    } else if (name == QLatin1String("duel:tug_round")) {
        const TugRound round = TugRound::fromJson(data);
        const qint64 roundMs = epochMs(data, "roundMs").value_or(s.tug ? s.tug->roundMs : 15'000);
        setState(s.copyWith([&](DuelState& n) {
            n.tugRound = round;
            n.tugRoundEndsLocal = now + roundMs;
            n.tugMyChoice.reset();
            n.tugMyCorrect.reset();
            n.tugOppWrong = false;
        }));
    } else if (name == QLatin1String("duel:tug_opp")) {
        if (s.tugRound && intOf(data, "round") == s.tugRound->round)
            setState(s.copyWith([](DuelState& n) { n.tugOppWrong = true; }));
    } else if (name == QLatin1String("duel:tug_result")) {
        const TugResult result = TugResult::fromJson(data);
        setState(s.copyWith([&](DuelState& n) {
            n.tugResult = result;
            applyScores(n, data);
        }));
    } else if (name == QLatin1String("duel:memory_board")) {
        const int cards = std::max(0, intOf(data, "cardCount").value_or(0));
        setState(s.copyWith([&](DuelState& n) {
            n.memBoard = intOf(data, "board").value_or(0);
            n.memBoardCount = intOf(data, "boardCount").value_or(n.memBoardCount);
            n.memTitle = string(data, "title").value_or(QString());
            n.memFaces = QList<std::optional<MemoryFace>>(cards);
            n.memOwners = QList<std::optional<QString>>(cards);
            n.memMismatch.clear();
        }));
    } else if (name == QLatin1String("duel:memory_flip")) {
        const int index = intOf(data, "index").value_or(-1);
        const json::object* card = object(data, "card");
        if (intOf(data, "board") == s.memBoard && index >= 0 && index < s.memFaces.size()
            && card) {
            const MemoryFace face = MemoryFace::fromJson(*card);
            setState(s.copyWith([&](DuelState& n) { n.memFaces[index] = face; }));
        }
    } else if (name == QLatin1String("duel:memory_resolve")) {
        if (intOf(data, "board") != s.memBoard)
            return;
        QList<int> cards;
        if (const json::array* indices = array(data, "indices")) {
            for (const json::value& v : *indices) {
                const auto i = intOf(&v);
                if (i && *i >= 0 && *i < s.memOwners.size())
                    cards.append(*i);
            }
        }
        const bool match = flag(data, "match");
        const QString owner = byMe(data) ? QStringLiteral("you") : QStringLiteral("opp");
        setState(s.copyWith([&](DuelState& n) {
            if (match) {
                for (int i : cards)
                    n.memOwners[i] = owner;
                n.memMismatch.clear();
            } else {
                n.memMismatch = cards;
            }
            applyScores(n, data);
        }));
    } else if (name == QLatin1String("duel:qa")) {
        const QaEntry entry = QaEntry::fromJson(data);
        const bool mine = byMe(data);
        setState(s.copyWith([&](DuelState& n) {
            n.qaLog.append(entry);
            if (mine)
                n.askedByMe.insert(entry.qid);
        }));
    } else if (name == QLatin1String("duel:guess_result")) {
        if (flag(data, "correct"))
            return;
        const int wrong = intOf(data, "wrongCount").value_or(0);
        const bool mine = byMe(data);
        setState(s.copyWith([&](DuelState& n) {
            if (mine) {
                n.wrongMine = wrong;
                n.notice = tr(QStringLiteral("Буруу таалт!"));
            } else {
                n.wrongTheirs = wrong;
            }
        }));
    } else if (name == QLatin1String("duel:opponent_disconnected")) {
        setState(s.copyWith([](DuelState& n) { n.opponentOffline = true; }));
    } else if (name == QLatin1String("duel:opponent_reconnected")) {
        setState(s.copyWith([](DuelState& n) { n.opponentOffline = false; }));
    } else if (name == QLatin1String("duel:end")) {
        onEnd(data);
    } else if (name == QLatin1String("duel:rematch_offer")) {
        setState(s.copyWith([](DuelState& n) { n.rematchTheirs = true; }));
    } else if (name == QLatin1String("duel:rematch_decline")) {
        setState(s.copyWith([](DuelState& n) { n.rematchDead = true; }));
    }

    if (name == QLatin1String("tour:match_ready")) {
        const auto ready = TourMatchReady::fromJson(json::value(data));
        const DuelState& now_ = state();
        if (ready && ready->replay && now_.phase == DuelPhase::ended && now_.tournament
            && now_.tournament->id == ready->id && now_.tournament->idx == ready->idx)
            setState(now_.copyWith([](DuelState& n) { n.tourReplayReady = true; }));
        return;
    }
    if (state().ext) {
        if (auto next = duelExtOnEvent(state(), event, myId()))
            setState(std::move(*next));
    }
}

void DuelController::onInvited(const json::object& data)
{
    const DuelInvite invite = DuelInvite::fromJson(data);
    if (state().phase == DuelPhase::ended && m_screenCount == 0)
        exit();
    const DuelState& s = state();
    // A result on screen is no match in play: the invitation shows over it. Idle or ended here,
    // so a match that runs is another feature's (a race).
    const bool free = s.phase == DuelPhase::idle || s.phase == DuelPhase::ended;
    if (free && !s.incomingInvite && !socket().matchActive()) {
        setState(s.copyWith([&](DuelState& n) { n.incomingInvite = invite; }));
        return;
    }
    // Declined on the user's behalf only while they are busy (in a match, a search, another
    // invitation), and said so to the inviter.
    json::object decline{{"inviteId", jsonf::jstr(invite.inviteId)}, {"accept", false}, {"busy", true}};
    auto reply = socket().emitAck(QStringLiteral("duel:invite_respond"), std::move(decline));
    Q_UNUSED(reply);
}

void DuelController::onStartMessage(const json::object& data)
{
    const DuelState& s = state();
    const bool fromChallenge = (openChallengeId || m_closedChallengeId)
                               && string(data, "matchedBy") == QStringLiteral("challenge");
    if (!s.inDuelFlow() && !(s.phase == DuelPhase::ended && s.rematchMine) && !fromChallenge)
        return;
    // Only the server that started the left duel sends its start again; after a reconnection
    // the same id may name a new duel of a restarted server. A resume of it is refused anywhere.
    const auto duelId = string(data, "duelId");
    if (duelId && duelId == m_leftDuelId && m_leftConnection == m_connectionCount)
        return;
    if (s.phase == DuelPhase::waitingStart && s.tournament) {
        const json::value* tag = jsonf::present(data, "tournament");
        if (!s.tournament->same(tag ? TournamentTag::fromJson(*tag) : std::nullopt))
            return;
    }
    onStart(data, false);
    if (fromChallenge) {
        openChallengeId.reset();
        m_closedChallengeId.reset();
        challengeStarts.setValue(challengeStarts.value() + 1);
    }
}

void DuelController::onEnd(const json::object& data)
{
    m_clock.cancel();
    const DuelState& s = state();
    const json::object* you = object(data, "you");
    const json::object* opponent = object(data, "opponent");
    std::optional<QList<EeshDuelRow>> review;
    if (s.mode == DuelMode::eesh) {
        const json::value* rows = jsonf::present(data, "review");
        if (!rows) {
            if (const json::object* eesh = object(data, "eesh"))
                rows = jsonf::present(*eesh, "rounds");
            else if (array(data, "rounds"))
                rows = jsonf::present(data, "rounds");
        }
        const std::vector<EeshDuelRow> list = EeshDuelRow::listFrom(rows);
        review = QList<EeshDuelRow>(list.begin(), list.end());
    }
    const json::value* stats = jsonf::present(data, "stats");
    setState(s.copyWith([&](DuelState& n) {
        n.phase = DuelPhase::ended;
        n.result = string(data, "result").has_value() ? string(data, "result") : n.result;
        n.endReason = string(data, "endReason").has_value() ? string(data, "endReason") : n.endReason;
        n.leaverAway = flag(jsonf::present(data, "leaverAway"));
        n.xpGained = intOf(data, "xpGained").has_value() ? intOf(data, "xpGained") : n.xpGained;
        if (you)
            n.myScore = intOf(*you, "score").value_or(n.myScore);
        if (opponent)
            n.oppScore = intOf(*opponent, "score").value_or(n.oppScore);
        if (stats)
            n.stats = DuelStats::fromJson(stats->is_object() ? &stats->get_object() : nullptr);
        if (review)
            n.eeshReview = *review;
        // A duel that one side left is not played again.
        if (n.endReason == QStringLiteral("left") || n.endReason == QStringLiteral("forfeit"))
            n.rematchDead = true;
    }));

    // The lobby's counts and recent duels follow every ended match.
    try {
        ref().invalidate(duelHistoryProvider);
    } catch (const platform::state::StaleRefError&) {
        // The container is going away; there is no lobby left to show them.
    }

    const DuelState& e = state();
    const auto user = myId();
    if (e.result == QStringLiteral("win") && e.activityId
        && string(data, "activityId") == e.activityId && user) {
        auto stored = storeActivityWin(*user, *e.activityId, e.myScore, e.oppScore);
        Q_UNUSED(stored);
    }
    json::object props{
        {"mode", e.mode ? json::value(jsonf::jstr(e.mode->wire())) : json::value()},
        {"result", e.result ? json::value(jsonf::jstr(*e.result)) : json::value()},
        {"my_score", e.myScore},
        {"opp_score", e.oppScore},
        {"end_reason", e.endReason ? json::value(jsonf::jstr(*e.endReason)) : json::value()}};
    if (e.activityId)
        props["activity_id"] = jsonf::jstr(*e.activityId);
    service(analyticsProvider).log(QStringLiteral("duel_end"), props);
}

QCoro::Task<void> DuelController::respondInvite(bool accept)
{
    const platform::state::AliveToken alive = this->alive();
    const std::optional<DuelInvite> invite = state().incomingInvite;
    if (!invite)
        co_return;
    const QString event = QStringLiteral("duel:invite_respond");
    if (accept && invite->mode && !assetsReady(*invite->mode, invite->subject)) {
        fetchDuelAssets(invite->subject);
        setState(state().copyWith([](DuelState& n) {
            n.incomingInvite.reset();
            n.notice = picturesMissingText();
        }));
        json::object decline{{"inviteId", jsonf::jstr(invite->inviteId)}, {"accept", false}};
        auto task = socket().emitAck(event, std::move(decline));
        const DuelAck ignored = co_await std::move(task);
        Q_UNUSED(ignored);
        co_return;
    }
    if (accept && state().phase == DuelPhase::ended) {
        // Accepted over a result: that duel is let go (its rematch declined) for the new one.
        const DuelState ended = state();
        m_clock.cancel();
        if (ended.duelId && !ended.rematchDead && !ended.tournament)
            socket().emit(QStringLiteral("duel:rematch_decline"),
                          json::object{{"duelId", jsonf::jstr(*ended.duelId)}});
        setState(DuelState{});
    }
    setState(state().copyWith([&](DuelState& n) {
        n.incomingInvite.reset();
        if (accept) {
            n.phase = DuelPhase::waitingStart;
            n.mode = invite->mode;
            n.subject = invite->subject;
        }
    }));
    json::object answer{{"inviteId", jsonf::jstr(invite->inviteId)}, {"accept", accept}};
    auto task = socket().emitAck(event, std::move(answer));
    const DuelAck ack = co_await std::move(task);
    if (!alive)
        co_return;
    const bool ok = ack && flag(*ack, "ok");
    if (accept && !ok && state().phase == DuelPhase::waitingStart) {
        const QString text = ackError(ack);
        setState(state().copyWith([&](DuelState& n) {
            n.phase = DuelPhase::idle;
            n.notice = text;
        }));
    }
}

}  // namespace zirvel
