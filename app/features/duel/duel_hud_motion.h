#pragma once
// The head-up display's motion as numbers: how the score badges swell, how the time bar looks
// and pulses, how a wrong answer shakes the pill, how a score chip floats, and which effects a
// new duel state sets off. The view only reads these.
#include "app/state/duel/duel_state.h"

#include <QColor>

namespace zirvel {

inline constexpr quint32 kDuelMeColor = 0xFFF0662B;
// The opponent's blue in its readable form, the frame's text and chip colour.
inline constexpr quint32 kDuelOppColor = 0xFF2B6CA8;
inline constexpr quint32 kDuelRight = 0xFF1A936F;
inline constexpr quint32 kDuelWrong = 0xFFD94B3D;

// Lengths of the display's animations, in milliseconds.
inline constexpr int kDuelScoreFxMs = 800;
inline constexpr int kDuelSlowPulseMs = 1000;
inline constexpr int kDuelFastPulseMs = 500;

// A badge's scale for an effect value v (0..1 over the 800 ms effect): it swells to 1 + peak by
// 40 % of `end` and is back at 1 from `end` on.
double duelPopScale(double v, double end, double peak);
// My badge and the opponent's.
double duelMyBadgeScale(double v);
double duelOppBadgeScale(double v);

struct DuelTimeBar {
    double fraction = 0;  // filled share of the track, 0..1
    bool danger = false;  // fewer than 10 whole seconds left
    bool urgent = false;  // in danger, fewer than 5 whole seconds left and time above 0
    // The period of the danger pulse; 0 when it does not run.
    int pulseMs = 0;
    bool glow = false;
};
DuelTimeBar duelTimeBar(std::chrono::milliseconds remaining, std::chrono::milliseconds total,
                        bool playing, bool reduceMotion);
// The bar's fill for a pulse value: yellow outside danger, else red blended toward light red by
// (1 − cos 2πv) / 2.
QColor duelTimeBarFill(const DuelTimeBar& bar, double pulseValue);

// Horizontal shake of my pill for an effect value (0..1 over 320 ms); 0 once done.
double duelShakeOffset(double v);

// A floating score chip at effect value x (0..1 over 800 ms).
struct DuelChipMotion {
    double opacity = 0;
    double dy = 0;
    double scale = 1;
};
DuelChipMotion duelChipMotion(double x);
// "+2" or "−1" (U+2212).
QString duelDeltaText(int delta);

// What a new state sets off in the display; compared with the state it showed before.
struct DuelHudReaction {
    bool haptic = false;
    bool meFx = false;
    bool oppFx = false;
    bool ping = false;
    bool shake = false;
    bool crown = false;
    bool clockPop = false;
    int meDelta = 0;
    int oppDelta = 0;
};
DuelHudReaction duelHudReaction(const DuelState& before, const DuelState& after, bool reduceMotion);

// 1, 0 or −1 as my score leads, equals or trails.
int duelLead(const DuelState& state);

}  // namespace zirvel
