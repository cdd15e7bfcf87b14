#pragma once
// The texts and colours of the result view, chosen once per build from the ended duel, and the
// time-up stamp's fade.
#include "app/state/duel/duel_state.h"

#include <QString>
#include <optional>

namespace zirvel {

struct DuelResultLine {
    QString text;
    quint32 color = 0;
};

// The opponent's name, or "Өрсөлдөгч".
QString duelOpponentName(const DuelState& state);
// "Та хожлоо!", "<name> хожлоо" or "Тэнцлээ" in the outcome's colour.
DuelResultLine duelOutcomeTitle(const DuelState& state);
// Why the duel ended; none for a reason without a line (the clock running out among them).
std::optional<QString> duelEndReasonLine(const DuelState& state);
// The server's value when it sent one; else the 15 of a win over a human outside the measuring
// duel, else 0. The 15 is a guess at what the server grants.
int duelResultXp(const DuelState& state);
QString duelXpText(const DuelState& state);
std::optional<DuelResultLine> duelRematchLine(const DuelState& state);
bool duelRematchLocked(const DuelState& state);
// The tournament match's outcome; `replayReady` once the replay match can be joined.
QString duelTournamentLine(const DuelState& state, bool replayReady);

// The result's intro at t (0..1 over 900 ms; 1 when none plays): the title shrinks in over the
// first 180 ms, the scores count up over 585 ms, my avatar hops once on a win between 540 and
// 810 ms, and a gained XP chip pops in between 585 and 855 ms.
struct DuelIntroLook {
    double titleOpacity = 1;
    double titleScale = 1;
    double countShare = 1;  // of each final score
    double hop = 0;         // px up
    double popOpacity = 1;
    double popScale = 1;
};
inline constexpr int kDuelIntroMs = 900;
DuelIntroLook duelIntroLook(double t, bool win);
// A score as it reads at that share: rounded to the nearest whole number. A final score below 0
// (the balloons' wrong pops) reads 0, as the duel's history keeps it.
int duelIntroCount(int score, double share);

// The time-up stamp at t (0..1 over 1300 ms).
struct DuelStampLook {
    double veilOpacity = 0;
    double stampOpacity = 0;
    double scale = 1;
};
inline constexpr int kDuelStampMs = 1300;
DuelStampLook duelStampLook(double t, bool reduceMotion);

}  // namespace zirvel
