#include "app/features/duel/duel_play_navigation.h"

#include "platform/router/location.h"
#include "platform/router/router.h"

namespace zirvel {

namespace {

const QString kLobby = QStringLiteral("/duel");

}  // namespace

bool RouterDuelNavigator::canPop() const
{
    return m_router.canPop();
}

std::optional<QString> RouterDuelNavigator::pathBelow() const
{
    const auto* below = m_router.routeBelow();
    if (!below)
        return std::nullopt;
    return below->location().path();
}

void RouterDuelNavigator::pop()
{
    m_router.pop();
}

void RouterDuelNavigator::go(const QString& location)
{
    m_router.go(location);
}

void RouterDuelNavigator::replace(const QString& location)
{
    m_router.replace(location);
}

QString duelTournamentLocation(const TournamentTag& tag)
{
    return platform::router::Location::fromSegments({QStringLiteral("tournament"), tag.id})
        .format();
}

QString duelTournamentMatchLocation(const TournamentTag& tag)
{
    return platform::router::Location::fromSegments({QStringLiteral("tournament"), tag.id,
                                                     QStringLiteral("match"),
                                                     QString::number(tag.idx)})
        .format();
}

void duelLeaveBack(DuelNavigator& nav)
{
    if (!nav.canPop()) {
        nav.go(QStringLiteral("/"));
        return;
    }
    const bool lobbyBelow = nav.pathBelow() == kLobby;
    nav.pop();
    if (lobbyBelow) {
        if (nav.canPop())
            nav.pop();
        else
            nav.go(QStringLiteral("/"));
    }
}

void duelLeaveToLobby(DuelNavigator& nav)
{
    if (nav.pathBelow() == kLobby)
        nav.pop();
    else if (nav.canPop())
        nav.replace(kLobby);
    else
        nav.go(kLobby);
}

void duelToTournament(DuelNavigator& nav, const std::optional<TournamentTag>& tag)
{
    if (!tag) {
        if (nav.canPop())
            nav.pop();
        else
            nav.go(QStringLiteral("/"));
        return;
    }
    const QString target = duelTournamentLocation(*tag);
    if (nav.pathBelow() == target)
        nav.pop();
    else if (nav.canPop())
        nav.replace(target);
    else
        nav.go(target);
}

void duelToMatchRoom(DuelNavigator& nav, const TournamentTag& tag)
{
    nav.replace(duelTournamentMatchLocation(tag));
}

void duelLeaveRunning(DuelNavigator& nav)
{
    if (nav.canPop())
        nav.pop();
    else
        nav.go(kLobby);
}

DuelBackRule duelBackRule(DuelPhase phase)
{
    switch (phase) {
    case DuelPhase::countdown:
    case DuelPhase::playing:
        return {false, DuelBackAfter::nothing};
    case DuelPhase::searching:
    case DuelPhase::inviteSent:
        return {true, DuelBackAfter::cancelSearch};
    case DuelPhase::ended:
        return {true, DuelBackAfter::exit};
    case DuelPhase::idle:
    case DuelPhase::waitingStart:
        // Leaving while the start is awaited keeps the controller's state as it is.
        return {true, DuelBackAfter::nothing};
    }
    return {};
}

bool duelVeilShown(DuelPhase phase, bool connected)
{
    return !connected && (phase == DuelPhase::countdown || phase == DuelPhase::playing);
}

DuelPhaseReaction duelPhaseChange(const DuelState& before, const DuelState& after,
                                  DuelEndMemory& memory)
{
    DuelPhaseReaction r;
    if (before.phase == DuelPhase::playing && after.phase == DuelPhase::ended) {
        memory.endedHereDuelId = after.duelId;
        if (after.endReason == QStringLiteral("time"))
            memory.timeUpDuelId = after.duelId;
        else
            memory.timeUpDuelId.reset();
    }
    const bool waited = before.phase == DuelPhase::searching
                        || before.phase == DuelPhase::inviteSent
                        || before.phase == DuelPhase::waitingStart;
    // A duel that the server called off under the player (it says why in a notice) leaves the
    // play screen for the lobby, instead of a waiting face whose cancel has nothing left to
    // cancel; the player's own exit resets without a notice and navigates by itself.
    const bool calledOff = (before.phase == DuelPhase::countdown || before.phase == DuelPhase::playing)
                           && after.notice && !after.notice->isEmpty();
    r.popScreen = waited && after.phase == DuelPhase::idle;
    r.toLobby = calledOff && after.phase == DuelPhase::idle;
    r.toMatchRoom = !before.tourReplayReady && after.tourReplayReady && after.tournament;
    return r;
}

DuelEndIntro duelEndIntro(const DuelState& state, const DuelEndMemory& memory)
{
    DuelEndIntro intro;
    if (state.phase != DuelPhase::ended || !state.duelId)
        return intro;
    intro.play = memory.endedHereDuelId == state.duelId;
    intro.stamp = memory.timeUpDuelId == state.duelId;
    intro.delayMs = intro.stamp ? 1000 : 0;
    return intro;
}

}  // namespace zirvel
