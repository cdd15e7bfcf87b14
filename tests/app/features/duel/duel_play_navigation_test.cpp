#include "app/features/duel/duel_play_navigation.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

// A stack of paths, the play screen on top.
class FakeNav : public DuelNavigator {
public:
    explicit FakeNav(QStringList stack)
        : pages(std::move(stack))
    {
    }
    bool canPop() const override { return pages.size() > 1; }
    std::optional<QString> pathBelow() const override
    {
        if (pages.size() < 2)
            return std::nullopt;
        return pages[pages.size() - 2];
    }
    void pop() override
    {
        pages.removeLast();
        log << QStringLiteral("pop");
    }
    void go(const QString& l) override
    {
        pages = {l};
        log << QStringLiteral("go ") + l;
    }
    void replace(const QString& l) override
    {
        pages.last() = l;
        log << QStringLiteral("replace ") + l;
    }
    QStringList pages;
    QStringList log;
};

const QString kPlay = QStringLiteral("/duel/play");

}  // namespace

TEST(DuelPlayNavigation, LeavingFollowsTheTable)
{
    struct Row {
        const char* name;
        QStringList stack;
        void (*action)(DuelNavigator&);
        QStringList log;
        QStringList after;
    };
    const Row rows[] = {
        {"exit after the lobby pops both", {"/", "/duel", kPlay}, duelLeaveBack,
         {"pop", "pop"}, {"/"}},
        {"exit with the lobby at the bottom goes home", {"/duel", kPlay}, duelLeaveBack,
         {"pop", "go /"}, {"/"}},
        {"exit from a chat pops once", {"/", "/chat/r1", kPlay}, duelLeaveBack, {"pop"},
         {"/", "/chat/r1"}},
        {"exit alone goes home", {kPlay}, duelLeaveBack, {"go /"}, {"/"}},
        {"other after the lobby pops to it", {"/", "/duel", kPlay}, duelLeaveToLobby, {"pop"},
         {"/", "/duel"}},
        {"other from elsewhere replaces by the lobby", {"/", "/chat/r1", kPlay},
         duelLeaveToLobby, {"replace /duel"}, {"/", "/chat/r1", "/duel"}},
        {"other alone goes to the lobby", {kPlay}, duelLeaveToLobby, {"go /duel"}, {"/duel"}},
        {"confirmed leave pops", {"/", kPlay}, duelLeaveRunning, {"pop"}, {"/"}},
        {"confirmed leave alone goes to the lobby", {kPlay}, duelLeaveRunning, {"go /duel"},
         {"/duel"}},
    };
    for (const Row& r : rows) {
        FakeNav nav(r.stack);
        r.action(nav);
        EXPECT_EQ(nav.log, r.log) << r.name;
        EXPECT_EQ(nav.pages, r.after) << r.name;
    }
}

TEST(DuelPlayNavigation, TournamentTargetsArePercentEncoded)
{
    const TournamentTag tag{QStringLiteral("cup/7 a?"), 3, QString(), QString()};
    EXPECT_EQ(duelTournamentLocation(tag), QStringLiteral("/tournament/cup%2F7%20a%3F"));
    EXPECT_EQ(duelTournamentMatchLocation(tag),
              QStringLiteral("/tournament/cup%2F7%20a%3F/match/3"));

    const QString target = duelTournamentLocation(tag);
    FakeNav below({"/", target, kPlay});
    duelToTournament(below, tag);
    EXPECT_EQ(below.log, QStringList{"pop"});
    FakeNav elsewhere({"/", kPlay});
    duelToTournament(elsewhere, tag);
    EXPECT_EQ(elsewhere.log, QStringList{"replace " + target});
    FakeNav alone({kPlay});
    duelToTournament(alone, tag);
    EXPECT_EQ(alone.log, QStringList{"go " + target});
    FakeNav untagged({"/", kPlay});
    duelToTournament(untagged, std::nullopt);
    EXPECT_EQ(untagged.log, QStringList{"pop"});
    FakeNav room({"/", target, kPlay});
    duelToMatchRoom(room, tag);
    EXPECT_EQ(room.log, QStringList{"replace /tournament/cup%2F7%20a%3F/match/3"});
}

TEST(DuelPlayNavigation, BackPressAndVeilByPhase)
{
    const std::tuple<DuelPhase, bool, DuelBackAfter> rows[] = {
        {DuelPhase::idle, true, DuelBackAfter::nothing},
        {DuelPhase::searching, true, DuelBackAfter::cancelSearch},
        {DuelPhase::inviteSent, true, DuelBackAfter::cancelSearch},
        // Kept as designed: leaving while the start is awaited calls nothing.
        {DuelPhase::waitingStart, true, DuelBackAfter::nothing},
        {DuelPhase::countdown, false, DuelBackAfter::nothing},
        {DuelPhase::playing, false, DuelBackAfter::nothing},
        {DuelPhase::ended, true, DuelBackAfter::exit},
    };
    for (const auto& [phase, pops, after] : rows) {
        EXPECT_EQ(duelBackRule(phase).pops, pops) << int(phase);
        EXPECT_EQ(duelBackRule(phase).after, after) << int(phase);
        const bool running = phase == DuelPhase::countdown || phase == DuelPhase::playing;
        EXPECT_EQ(duelVeilShown(phase, false), running) << int(phase);
        EXPECT_FALSE(duelVeilShown(phase, true)) << int(phase);
    }
}

TEST(DuelPlayNavigation, EndedDuelsShowTheStampAndIntroOnlyWhenSeenEnding)
{
    DuelState playing;
    playing.phase = DuelPhase::playing;
    playing.duelId = QStringLiteral("d9");
    DuelState byTime = playing;
    byTime.phase = DuelPhase::ended;
    byTime.endReason = QStringLiteral("time");

    // Opened on an already ended duel: no intro, no stamp.
    DuelEndMemory fresh;
    EXPECT_FALSE(duelEndIntro(byTime, fresh).play);
    EXPECT_FALSE(duelEndIntro(byTime, fresh).stamp);

    DuelEndMemory memory;
    duelPhaseChange(playing, byTime, memory);
    DuelEndIntro intro = duelEndIntro(byTime, memory);
    EXPECT_TRUE(intro.play && intro.stamp);
    EXPECT_EQ(intro.delayMs, 1000);
    EXPECT_EQ(QStringLiteral("duel-time-up-") + *memory.timeUpDuelId,
              QStringLiteral("duel-time-up-d9"));

    DuelState byRounds = byTime;
    byRounds.endReason = QStringLiteral("rounds_done");
    DuelEndMemory other;
    duelPhaseChange(playing, byRounds, other);
    intro = duelEndIntro(byRounds, other);
    EXPECT_TRUE(intro.play);
    EXPECT_FALSE(intro.stamp);
    EXPECT_EQ(intro.delayMs, 0);

    // A search that falls back to idle pops the screen; a duel called off while it is played
    // (idle with a notice) goes to the lobby; an ended duel going idle, or one the player left
    // (idle without a notice), does neither.
    DuelState search;
    search.phase = DuelPhase::searching;
    DuelState idle;
    DuelState calledOff;
    calledOff.notice = QStringLiteral("Дуэл цуцлагдлаа.");
    DuelEndMemory m;
    EXPECT_TRUE(duelPhaseChange(search, idle, m).popScreen);
    EXPECT_FALSE(duelPhaseChange(playing, calledOff, m).popScreen);
    EXPECT_TRUE(duelPhaseChange(playing, calledOff, m).toLobby);
    EXPECT_FALSE(duelPhaseChange(search, idle, m).toLobby);
    EXPECT_FALSE(duelPhaseChange(playing, idle, m).popScreen);
    EXPECT_FALSE(duelPhaseChange(byTime, idle, m).popScreen);
    EXPECT_FALSE(duelPhaseChange(byTime, calledOff, m).popScreen);
    DuelState ready = byTime;
    ready.tournament = TournamentTag{QStringLiteral("t"), 1, QString(), QString()};
    DuelState readyNow = ready;
    readyNow.tourReplayReady = true;
    EXPECT_TRUE(duelPhaseChange(ready, readyNow, m).toMatchRoom);
    EXPECT_FALSE(duelPhaseChange(readyNow, readyNow, m).toMatchRoom);
}
