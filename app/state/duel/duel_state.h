#pragma once
// The one live duel as the client sees it. A state is an immutable value replaced as a whole on
// every change (the clock alone publishes five a second), so its lists are implicitly shared Qt
// containers and its larger set-ups are shared pointers: a copy costs reference counts, never a
// deep copy.
#include "app/data/models/duel_mode.h"
#include "app/data/models/duel_records.h"
#include "app/data/models/eesh_attempt.h"
#include "app/data/models/tour_records.h"
#include "app/state/duel/duel_mode_hooks.h"

#include <QList>
#include <QSet>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace zirvel {

enum class DuelPhase { idle, searching, inviteSent, waitingStart, countdown, playing, ended };

struct LastAnswer {
    int round = 0;
    int choice = 0;
    int correct = -1;  // -1 when the server did not say
    bool isCorrect = false;
};

struct RpsRoundResult {
    int round = 0;
    std::optional<QString> yourPick;
    std::optional<QString> oppPick;
    QString winner = QStringLiteral("draw");
};

// Local times are milliseconds since the epoch on this device's clock.
struct DuelState {
    DuelPhase phase = DuelPhase::idle;
    std::optional<DuelMode> mode;
    QString subject = QStringLiteral("chem");
    std::optional<QString> activityId;
    std::optional<QString> duelId;
    std::optional<DuelOpponent> opponent;
    std::optional<qint64> startAtLocal;
    std::optional<qint64> endsAtLocal;
    std::chrono::milliseconds duration{0};
    std::chrono::milliseconds remaining{0};
    QList<DuelRound> rounds;
    int index = 0;
    bool awaitingAck = false;
    std::optional<LastAnswer> lastAnswer;
    QList<LastAnswer> answerLog;
    QList<EeshDuelRow> eeshReview;
    int myScore = 0;
    int oppScore = 0;
    int oppProgress = 0;
    std::optional<RpsConfig> rps;
    std::optional<QString> rpsMyPick;
    std::optional<RpsRoundResult> rpsLast;
    // The round whose pick came too late to count (the server had closed it, or the window
    // closed as it was tapped).
    std::optional<int> rpsLateRound;
    std::shared_ptr<const GuessWhoData> guessWho;
    QList<QaEntry> qaLog;
    std::optional<QString> turnUserId;
    std::optional<qint64> turnEndsLocal;
    int wrongMine = 0;
    int wrongTheirs = 0;
    QSet<QString> askedByMe;
    std::optional<QString> imageId;
    QList<int> arrangement;
    std::optional<int> selectedTile;
    std::shared_ptr<const PeriodicDuelData> periodic;
    std::optional<TugConfig> tug;
    std::optional<TugRound> tugRound;
    std::optional<qint64> tugRoundEndsLocal;
    std::optional<int> tugMyChoice;
    std::optional<bool> tugMyCorrect;
    bool tugOppWrong = false;
    std::optional<TugResult> tugResult;
    std::optional<MemoryConfig> memory;
    int memBoard = -1;
    int memBoardCount = 0;
    QString memTitle;
    QList<std::optional<MemoryFace>> memFaces;
    QList<std::optional<QString>> memOwners;
    QList<int> memMismatch;
    bool memAwaitingFlip = false;
    int memTurn = 0;
    DuelExtPtr ext;
    std::optional<QString> result;
    std::optional<QString> endReason;
    // The side that lost by "left" did not leave: it stayed away past the grace time.
    bool leaverAway = false;
    std::optional<DuelStats> stats;
    bool rematchMine = false;
    bool rematchTheirs = false;
    bool rematchDead = false;
    std::optional<DuelInvite> incomingInvite;
    bool opponentOffline = false;
    // A one-shot message: never carried over by copyWith.
    std::optional<QString> notice;
    std::optional<qint64> waitStartedLocal;
    std::optional<QString> inviteeName;
    bool vsBot = false;
    std::optional<std::chrono::milliseconds> queueOfferAfter;
    std::optional<std::chrono::milliseconds> queueMaxAfter;
    bool queueWaitMore = false;
    std::optional<int> xpGained;
    std::optional<TournamentTag> tournament;
    bool tourReplayReady = false;

    // Searching, inviting, waiting for a start, counting down or playing.
    bool inDuelFlow() const
    {
        return phase == DuelPhase::searching || phase == DuelPhase::inviteSent
               || phase == DuelPhase::waitingStart || phase == DuelPhase::countdown
               || phase == DuelPhase::playing;
    }
    // Puzzle positions that hold their own tile.
    int myPlaced() const;

    // The next state: a copy without the notice, changed by `edit`. The duel's identity (id,
    // opponent, times, set-ups, tournament) is set only when a whole new state is built; edits
    // leave it alone.
    template <typename F> DuelState copyWith(F&& edit) const
    {
        DuelState next = *this;
        next.notice.reset();
        edit(next);
        return next;
    }
    DuelState copyWith() const
    {
        return copyWith([](DuelState&) {});
    }
};

}  // namespace zirvel
