// Any JSON value through the tournament, chat, assistant, leaderboard, poll and notice readers
// and the values derived from their records. Lenient readers must never throw; strict record
// readers may only fail with DataTypeError.
#include "app/core/json/json_errors.h"
#include "app/data/models/assistant_records.h"
#include "app/data/models/chat_records.h"
#include "app/data/models/leaderboard.h"
#include "app/data/models/moderation.h"
#include "app/data/models/tour_live.h"
#include "app/data/models/tournament.h"

#include <boost/json/parse.hpp>
#include <cstddef>
#include <cstdint>

namespace {

using namespace zirvel;
namespace json = boost::json;

void readTournament(const Tournament& t)
{
    const std::optional<QString> user = QStringLiteral("u");
    (void)t.isRegistered(user);
    (void)t.missedCheckIn(user);
    (void)t.remainingPlayers();
    (void)t.bracketPlayerCount();
    (void)t.currentRoundLabel();
    (void)t.checkInPhase();
    (void)t.registrationOpen();
    (void)t.gameLabel();
    (void)t.typeLabel();
    (void)t.isNewFormat();
    (void)t.isBig();
    (void)t.stageSchedule();
    (void)t.myOpenMatch(user);
    for (const TourMatch& m : t.matches) {
        (void)t.parentOf(m.idx);
        (void)t.siblingFeederOf(m.idx);
        (void)t.roundStats(m.round);
        (void)t.matchMode(m);
        (void)tourWinnerOf(m.label);
        for (const TourPlayer& p : m.realPlayers())
            (void)m.absent(p);
    }
    (void)t.applyPatch(json::value(json::object{}));
}

template <typename F> void strict(F&& read)
{
    try {
        read();
    } catch (const DataTypeError&) {
    }
}

void readObject(const json::object& m)
{
    strict([&] { (void)RoomsSnapshot::fromJson(m); });
    strict([&] { (void)RoomInfo::fromJson(m).label(); });
    strict([&] { (void)RoomMember::fromJson(m).statusLabel(); });
    strict([&] { (void)RoomMessage::fromJson(m); });
    strict([&] { (void)ChatMessage::fromJson(m); });
    strict([&] { (void)AssistantMessage::fromJson(m); });
    strict([&] { (void)LeaderboardSnapshot::fromJson(m).scopeKey(); });
    strict([&] { (void)BlockedUser::fromJson(m); });
    (void)AssistantStatus::fromJson(&m).limitReached();
    (void)TourMatch::fromJson(m);
    (void)TourWaitingPlayer::fromJson(m);
}

void readValue(const json::value& v)
{
    if (auto t = Tournament::fromJson(v)) {
        readTournament(*t);
        readTournament(t->applyPatch(v));
    }
    if (auto mine = MyTournament::fromJson(v); mine && mine->match)
        (void)mine->match->actionable();
    (void)TournamentTag::fromJson(v);
    if (auto ready = TourMatchReady::fromJson(v))
        (void)TourClock::until(ready->deadline);
    if (auto snap = TourLiveSnap::fromJson(1, &v, v)) {
        // Against a start where nobody had scored, answered or connected yet.
        TourLiveSnap before = *snap;
        before.status = QStringLiteral("countdown");
        before.last.reset();
        for (TourSnapPlayer& p : before.players)
            p = TourSnapPlayer{p.id, p.name, 0, 0, false, 1, false};
        (void)tourDuelDiff(before, *snap);
        (void)tourRaceDiff(before, *snap);
    }
    (void)parseReactionCounts(&v);
    (void)parseMyReaction(&v);
    (void)ChatReward::fromJson(&v);
    if (auto mute = ChatMute::fromJson(&v))
        (void)mute->bannerText();
    strict([&] { (void)RoomExamRef::fromJson(&v); });
    strict([&] { (void)RoomEeshRef::fromJson(&v); });
    strict([&] { (void)RoomChallenge::fromJson(&v); });
    strict([&] {
        if (auto riddle = RoomRiddle::fromJson(&v))
            (void)riddle->answerLabel();
    });
    (void)Poll::fromJson(&v);
    strict([&] {
        for (const ModNotice& n : ModNotice::listFrom(&v))
            (void)n.periodLabel();
    });
    if (v.is_object())
        readObject(v.as_object());
    if (v.is_array())
        for (const json::value& item : v.as_array())
            if (item.is_object())
                readObject(item.as_object());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    json::error_code ec;
    const json::value v =
        json::parse(json::string_view(reinterpret_cast<const char*>(data), size), ec);
    if (!ec)
        readValue(v);
    return 0;
}
