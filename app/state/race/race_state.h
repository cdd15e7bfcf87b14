#pragma once
// The one dice race as the client sees it. An immutable value replaced as a whole; its lists are
// implicitly shared Qt lists, so the state published on every tick copies no players or tiles.
#include "app/data/models/race_records.h"
#include "app/data/models/tour_records.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <chrono>
#include <optional>

namespace zirvel {

enum class RacePhase { idle, lobby, countdown, playing, ended };

// Lobby, countdown and playing.
bool isActive(RacePhase phase);

struct RaceState;

// The arguments of RaceState::copyWith: an absent field keeps the old value; a clear flag empties
// its field even when a value is given. A notice is never carried over.
struct RaceChanges {
    std::optional<RacePhase> phase = std::nullopt;
    std::optional<QString> roomId = std::nullopt;
    std::optional<int> goal = std::nullopt;
    std::optional<RaceTheme> theme = std::nullopt;
    std::optional<QString> hostId = std::nullopt;
    std::optional<QList<RacePlayer>> players = std::nullopt;
    std::optional<QList<RaceTile>> tiles = std::nullopt;
    std::optional<QString> turnUserId = std::nullopt;
    std::optional<int> turnSeq = std::nullopt;
    std::optional<QDateTime> turnDeadlineLocal = std::nullopt;
    std::optional<QDateTime> playStartsLocal = std::nullopt;
    std::optional<std::chrono::milliseconds> turnRemaining = std::nullopt;
    std::optional<bool> awaitingRoll = std::nullopt;
    std::optional<bool> awaitingAnswer = std::nullopt;
    std::optional<RaceRoll> lastRoll = std::nullopt;
    std::optional<QString> eventText = std::nullopt;
    std::optional<int> eventSeq = std::nullopt;
    std::optional<RaceChoice> pendingChoice = std::nullopt;
    std::optional<RaceQuestion> pendingQuestion = std::nullopt;
    std::optional<QString> winnerUserId = std::nullopt;
    std::optional<QList<RaceRankEntry>> ranking = std::nullopt;
    std::optional<QString> endReason = std::nullopt;
    std::optional<RaceInvite> incomingInvite = std::nullopt;
    std::optional<QString> notice = std::nullopt;
    std::optional<TournamentTag> tournament = std::nullopt;
    bool clearIncomingInvite = false;
    bool clearPendingChoice = false;
    bool clearPendingQuestion = false;
    bool clearTurnDeadline = false;
};

struct RaceState {
    RacePhase phase = RacePhase::idle;
    std::optional<QString> roomId;
    int goal = 50;
    RaceTheme theme = RaceTheme::lab;
    std::optional<QString> hostId;
    QList<RacePlayer> players;
    QList<RaceTile> tiles;
    std::optional<QString> turnUserId;
    int turnSeq = 0;
    std::optional<QDateTime> turnDeadlineLocal;
    std::optional<QDateTime> playStartsLocal;
    std::chrono::milliseconds turnRemaining{0};
    bool awaitingRoll = false;
    bool awaitingAnswer = false;
    std::optional<RaceRoll> lastRoll;
    std::optional<QString> eventText;
    int eventSeq = 0;
    std::optional<RaceChoice> pendingChoice;
    std::optional<RaceQuestion> pendingQuestion;
    std::optional<QString> winnerUserId;
    QList<RaceRankEntry> ranking;
    std::optional<QString> endReason;
    std::optional<RaceInvite> incomingInvite;
    std::optional<QString> notice;
    std::optional<TournamentTag> tournament;

    RaceState copyWith(const RaceChanges& changes) const;
    // The first player with that id; none for an empty id.
    const RacePlayer* playerOf(const QString& userId) const;
};

}  // namespace zirvel
