#pragma once
// A scheduled tournament as the API server and the realtime channel describe it, with the values
// the tournament screens derive from it. Tolerant readers: nothing throws, a mistyped value takes
// its default.
#include "app/data/models/duel_mode.h"
#include "app/data/models/tour_records.h"

#include <QDateTime>
#include <QString>
#include <boost/json/value.hpp>
#include <chrono>
#include <optional>
#include <vector>

namespace zirvel {

enum class TourKind { duel, race };
enum class TourStatus { registration, running, finished, cancelled };
enum class TourMatchStatus { pending, ready, live, done, walkover, voided, bye };
enum class TourCheckInPhase { none, before, open, closed };

TourKind tourKindFromWire(const boost::json::value* value);
TourStatus tourStatusFromWire(const boost::json::value* value);
TourMatchStatus tourMatchStatusFromWire(const boost::json::value* value);
// Done, walkover, voided or bye.
bool isFinished(TourMatchStatus status);

struct TourPlayer {
    QString id;
    QString name;
    std::optional<int> score = std::nullopt;
    std::optional<int> place = std::nullopt;
    bool joined = false;

    bool operator==(const TourPlayer&) const = default;

    // None unless an object with a text `id`.
    static std::optional<TourPlayer> fromJson(const boost::json::value& value);
};

struct TourRound {
    int round = 0;
    QString label;
    std::optional<QString> mode;  // a duel mode's wire name

    bool operator==(const TourRound&) const = default;
    static TourRound fromJson(const boost::json::object& map);
};

struct TourMatch {
    int idx = 0;
    int round = 0;
    int pos = 0;
    QString label = {};
    std::vector<int> feeders = {};  // the matches whose winners fill this one
    TourMatchStatus status = TourMatchStatus::pending;
    std::vector<std::optional<TourPlayer>> players = {};  // none: an empty slot
    std::optional<QString> winnerId = std::nullopt;
    std::optional<QDateTime> deadline = std::nullopt;
    std::optional<QString> endReason = std::nullopt;
    std::optional<QString> mode = std::nullopt;

    bool operator==(const TourMatch&) const = default;
    static TourMatch fromJson(const boost::json::object& map);

    bool hasPlayer(const std::optional<QString>& userId) const;
    bool finished() const { return isFinished(status); }
    std::vector<TourPlayer> realPlayers() const;
    std::optional<TourPlayer> playerOf(const QString& userId) const;
    // Lost by not showing up, or both players were absent.
    bool absent(const TourPlayer& player) const;
};

struct TourStage {
    QString label;  // source text, translated where shown
    std::optional<QString> mode;
    bool operator==(const TourStage&) const = default;
};

struct TourRoundStats {
    int total = 0;
    int finished = 0;
    int live = 0;
    int ready = 0;
    int byes = 0;
    bool operator==(const TourRoundStats&) const = default;
};

struct Tournament {
    QString id;
    QString name = {};
    QString description = {};
    TourKind kind = TourKind::duel;
    std::optional<QString> modeWire;
    std::optional<int> goal = std::nullopt;
    int maxPlayers = 0;
    std::optional<QDateTime> registerUntil = std::nullopt;
    std::optional<QDateTime> startAt = std::nullopt;
    TourStatus status = TourStatus::registration;
    int participantCount = 0;
    std::vector<TourPerson> participants = {};
    bool registered = false;
    std::optional<TourPerson> champion = std::nullopt;
    std::vector<TourRound> rounds;
    std::vector<TourMatch> matches;
    int windowMs = 15 * 60000;
    std::optional<QDateTime> startedAt = std::nullopt;
    std::optional<QDateTime> finishedAt = std::nullopt;
    int liveCount = 0;
    int checkInMin = 0;
    std::optional<QDateTime> checkInOpensAt = std::nullopt;
    int checkedInCount = 0;
    bool checkedIn = false;
    // Counted back from the final: entry 0 is the final, 1 the semi-final.
    std::vector<std::optional<QString>> stageModes;

    bool operator==(const Tournament&) const = default;
    // None unless an object with a text `id`.
    static std::optional<Tournament> fromJson(const boost::json::value& value);

    const TourMatch* matchAt(int idx) const;
    int roundCount() const;
    // The round numbers below roundCount() that have matches, ascending; a round without
    // matches has no open match, so the round walks need only these.
    std::vector<int> playedRounds() const;
    // The rounds known so far, else those a knock-out bracket for maxPlayers needs.
    int plannedRounds() const;
    std::optional<QString> roundModeWire(int round) const;
    std::optional<QString> matchModeWire(const TourMatch& match) const;
    // None for race tournaments and unknown names.
    std::optional<DuelMode> matchMode(const TourMatch& match) const;

    bool isRegistered(const std::optional<QString>& userId) const;
    bool inBracket(const std::optional<QString>& userId) const;
    // Registered for a duel tournament with check-in, but left out of the drawn bracket.
    bool missedCheckIn(const std::optional<QString>& userId) const;
    std::vector<TourMatch> matchesOf(int round) const;
    int remainingPlayers() const;
    int bracketPlayerCount() const;
    std::optional<int> currentRound() const;
    std::optional<QString> currentRoundLabel() const;
    QString roundLabel(int round) const;
    bool hasCheckIn() const;
    TourCheckInPhase checkInPhase() const;
    bool registrationOpen() const;
    std::optional<DuelMode> mode() const;
    QString gameLabel() const;
    QString gameLabelOf(const std::optional<QString>& wire) const;
    int gameCount() const;
    QString typeLabel() const;
    bool isNewFormat() const;
    int windowMin() const;
    bool isBig() const;
    const TourMatch* parentOf(int idx) const;
    const TourMatch* siblingFeederOf(int idx) const;
    const TourMatch* myOpenMatch(const std::optional<QString>& userId) const;
    const TourMatch* myMatchIn(int round, const std::optional<QString>& userId) const;
    TourRoundStats roundStats(int round) const;
    std::vector<TourStage> stageSchedule() const;

    struct Changes {
        std::optional<TourStatus> status = std::nullopt;
        std::optional<int> participantCount = std::nullopt;
        std::optional<bool> registered = std::nullopt;
        std::optional<TourPerson> champion = std::nullopt;
        bool clearChampion = false;
        std::optional<std::vector<TourMatch>> matches = std::nullopt;
        std::optional<QDateTime> startedAt = std::nullopt;
        std::optional<QDateTime> finishedAt = std::nullopt;
        std::optional<int> liveCount = std::nullopt;
        std::optional<int> checkedInCount = std::nullopt;
        std::optional<bool> checkedIn = std::nullopt;
    };
    Tournament copyWith(const Changes& changes) const;
    // A copy updated by a tour:patch message.
    Tournament applyPatch(const boost::json::value& patch) const;
};

// One entry of the user's own tournaments.
struct MyTournamentMatch {
    int idx = 0;
    QString label;
    TourMatchStatus status = TourMatchStatus::pending;
    std::optional<QDateTime> deadline;

    static std::optional<MyTournamentMatch> fromJson(const boost::json::value& value);
    // Live, or ready with time left on the server clock.
    bool actionable() const;
};

struct MyTournament {
    QString id;
    QString name;
    std::optional<MyTournamentMatch> match;

    static std::optional<MyTournament> fromJson(const boost::json::value& value);
};

// m:ss below an hour, else h:mm:ss.
QString tourClockText(std::chrono::milliseconds duration);
// Names the winner of the match or group with that label (Mongolian genitive endings).
QString tourWinnerOf(const QString& label);

}  // namespace zirvel
