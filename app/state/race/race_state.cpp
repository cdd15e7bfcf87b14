#include "app/state/race/race_state.h"

namespace zirvel {

namespace {

template <typename T> void keepOr(T& field, const std::optional<T>& given)
{
    if (given)
        field = *given;
}

template <typename T> void keepOr(std::optional<T>& field, const std::optional<T>& given)
{
    if (given)
        field = *given;
}

}  // namespace

bool isActive(RacePhase phase)
{
    return phase == RacePhase::lobby || phase == RacePhase::countdown
           || phase == RacePhase::playing;
}

RaceState RaceState::copyWith(const RaceChanges& c) const
{
    RaceState out = *this;
    keepOr(out.phase, c.phase);
    keepOr(out.roomId, c.roomId);
    keepOr(out.goal, c.goal);
    if (c.theme)
        out.theme = *c.theme;
    keepOr(out.hostId, c.hostId);
    keepOr(out.players, c.players);
    keepOr(out.tiles, c.tiles);
    keepOr(out.turnUserId, c.turnUserId);
    keepOr(out.turnSeq, c.turnSeq);
    keepOr(out.turnDeadlineLocal, c.turnDeadlineLocal);
    keepOr(out.playStartsLocal, c.playStartsLocal);
    keepOr(out.turnRemaining, c.turnRemaining);
    keepOr(out.awaitingRoll, c.awaitingRoll);
    keepOr(out.awaitingAnswer, c.awaitingAnswer);
    keepOr(out.lastRoll, c.lastRoll);
    keepOr(out.eventText, c.eventText);
    keepOr(out.eventSeq, c.eventSeq);
    keepOr(out.pendingChoice, c.pendingChoice);
    keepOr(out.pendingQuestion, c.pendingQuestion);
    keepOr(out.winnerUserId, c.winnerUserId);
    keepOr(out.ranking, c.ranking);
    keepOr(out.endReason, c.endReason);
    keepOr(out.incomingInvite, c.incomingInvite);
    keepOr(out.tournament, c.tournament);
    out.notice = c.notice;
    if (c.clearIncomingInvite)
        out.incomingInvite.reset();
    if (c.clearPendingChoice)
        out.pendingChoice.reset();
    if (c.clearPendingQuestion)
        out.pendingQuestion.reset();
    if (c.clearTurnDeadline)
        out.turnDeadlineLocal.reset();
    return out;
}

const RacePlayer* RaceState::playerOf(const QString& userId) const
{
    if (userId.isEmpty())
        return nullptr;
    for (const RacePlayer& p : players)
        if (p.id == userId)
            return &p;
    return nullptr;
}

}  // namespace zirvel
