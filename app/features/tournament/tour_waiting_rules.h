#pragma once
// What a match's waiting room shows and decides, worked out from the tournament record, the
// room's state and the clock: how the wait starts, the ring, the chips, the texts of the bar and
// of the next-opponent panel. The screen only paints these and runs the navigation they ask for.
#include "app/data/models/tournament.h"
#include "app/features/tournament/tour_rules.h"
#include "app/state/tournament/tour_match_controller.h"

#include <QString>
#include <chrono>
#include <optional>
#include <vector>

namespace zirvel {

// The first step of a wait, before the duel or race controller is asked.
struct TourWaitPlan {
    enum class Kind {
        notLoaded,    // nothing to do yet; the next record runs it again
        notInMatch,   // the soft notice (also for an index that names no match)
        finished,     // notice: the match is over
        unknownGame,  // notice: this build does not know the duel mode
        expectDuel,
        expectRace,
    } kind = Kind::notLoaded;
    std::optional<DuelMode> mode;
    std::optional<TournamentTag> tag;
};
TourWaitPlan tourWaitPlan(const std::optional<Tournament>& t, int idx, const std::optional<QString>& myId);

// After the controller was asked to expect the match.
struct TourWaitExpect {
    enum class Kind { join, toPlay, busyElsewhere } kind = Kind::join;
    QString notice;  // source text, for busyElsewhere
};
// `accepted`: what expectTournamentMatch returned; `running`: the controller's current match.
TourWaitExpect tourWaitAfterExpect(bool duel, bool accepted, const TournamentTag& tag,
                                   const std::optional<TournamentTag>& running);

// Source texts of the notices.
QString tourWaitNoticeText(TourWaitPlan::Kind kind);

// "60 секунд", "2 минут", "2.5 минут" (translated).
QString tourDurationLong(int seconds);

struct TourWaitPlayers {
    std::vector<TourWaitingPlayer> players;
    std::vector<TourWaitingPlayer> opponents;
};
TourWaitPlayers tourWaitPlayers(const TourWaitState& wait, const TourMatch* match,
                                const std::optional<QString>& myId);
// Not done, at least one opponent, all of them present, and the user joined.
bool tourWaitAllIn(const TourWaitState& wait, const std::vector<TourWaitingPlayer>& opponents, bool done);

struct TourRingFace {
    double fraction = 0;  // the painter's
    bool red = false;
    QString centre;   // "✓", "…" or m:ss
    QString caption;  // source text
};
// `window` in ms (900000 while the record is missing); `left` is zero when done.
TourRingFace tourWaitRing(std::chrono::milliseconds left, qint64 windowMs, bool done, bool starting);

struct TourChipFace {
    QString text;  // source text
    quint32 fill;
    quint32 textColor;
    bool check = false;
};
TourChipFace tourOpponentChip(const TourWaitingPlayer* player);
TourChipFace tourOwnChip(const TourWaitState& wait);

// The result of a finished match (translated).
QString tourWaitResultText(const TourMatch& match, const std::optional<QString>& myId, const QString& myName);

struct TourInfoFace {
    QString text;  // translated
    bool red = false;
};
struct TourInfoInputs {
    const Tournament* tournament = nullptr;
    const TourMatch* match = nullptr;
    bool advanced = false;
    std::optional<QString> notice;  // translated
    bool done = false;
    std::optional<QString> waitError;
    bool starting = false;
    std::optional<QString> myId;
    QString myName;
};
TourInfoFace tourWaitInfo(const TourInfoInputs& in);

// The headline of the next-opponent panel: "Яллаа! 5 : 3", "Яллаа!" or, for a bye, the
// advance line (translated).
QString tourNextWonHeadline(const TourMatch& match, const std::optional<QString>& myId);
// The sentence about the sibling match on the next-opponent card (translated).
QString tourSiblingSentence(const Tournament& t, const TourMatch* sibling, const std::optional<QString>& myId);

}  // namespace zirvel
