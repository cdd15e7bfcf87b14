#pragma once
// Where the play screen goes when a duel is left, and what a phase allows: the back press, the
// connection veil, and the reactions to phase changes. The navigation runs over a small face of
// the router, so a test drives it with a fake.
#include "app/state/duel/duel_state.h"

#include <QString>
#include <optional>

namespace platform::router {
class Router;
}

namespace zirvel {

class DuelNavigator {
public:
    virtual ~DuelNavigator() = default;
    virtual bool canPop() const = 0;
    // The path of the page beneath the top one, none with fewer than two pages.
    virtual std::optional<QString> pathBelow() const = 0;
    virtual void pop() = 0;
    virtual void go(const QString& location) = 0;
    virtual void replace(const QString& location) = 0;
};

// The router's face.
class RouterDuelNavigator : public DuelNavigator {
public:
    explicit RouterDuelNavigator(platform::router::Router& router)
        : m_router(router)
    {
    }
    bool canPop() const override;
    std::optional<QString> pathBelow() const override;
    void pop() override;
    void go(const QString& location) override;
    void replace(const QString& location) override;

private:
    platform::router::Router& m_router;
};

// "/tournament/<id>" and "/tournament/<id>/match/<idx>", the id percent-encoded.
QString duelTournamentLocation(const TournamentTag& tag);
QString duelTournamentMatchLocation(const TournamentTag& tag);

// After `exit`: back out of the play screen, and out of the lobby beneath it too.
void duelLeaveBack(DuelNavigator& nav);
// After `exit`: to the lobby, by popping when it lies beneath, else by replacing.
void duelLeaveToLobby(DuelNavigator& nav);
// After `exit`: to the tournament's page, or back without a tournament.
void duelToTournament(DuelNavigator& nav, const std::optional<TournamentTag>& tag);
// After `exit`: to the match waiting room.
void duelToMatchRoom(DuelNavigator& nav, const TournamentTag& tag);
// After a confirmed leave in the middle of a duel.
void duelLeaveRunning(DuelNavigator& nav);

// What a back press does in a phase.
enum class DuelBackAfter { nothing, cancelSearch, exit };
struct DuelBackRule {
    bool pops = true;       // false: the leave confirmation opens instead
    DuelBackAfter after = DuelBackAfter::nothing;
};
DuelBackRule duelBackRule(DuelPhase phase);

// The connection veil covers the screen only while a duel counts down or runs offline.
bool duelVeilShown(DuelPhase phase, bool connected);

// The screen's memory of a duel it saw end.
struct DuelEndMemory {
    std::optional<QString> endedHereDuelId;
    std::optional<QString> timeUpDuelId;
};
// Reactions to a change of the duel state.
struct DuelPhaseReaction {
    bool popScreen = false;    // a search or invitation ended without a duel
    bool toLobby = false;      // the server called the running duel off (a notice says why)
    bool toMatchRoom = false;  // the tournament replay became ready
};
DuelPhaseReaction duelPhaseChange(const DuelState& before, const DuelState& after,
                                  DuelEndMemory& memory);

// What the ended duel's view plays: the intro only for a duel seen ending here, after the
// stamp's second when it ended by time.
struct DuelEndIntro {
    bool play = false;
    int delayMs = 0;
    bool stamp = false;
};
DuelEndIntro duelEndIntro(const DuelState& state, const DuelEndMemory& memory);

}  // namespace zirvel
