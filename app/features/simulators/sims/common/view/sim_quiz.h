#pragma once
// What the simulators' quizzes share: the rounded pill with an icon and a text (filled orange
// with white text when active, white with ink text when not), the looks of an answer choice on
// `ChoicePill` before and after the answer, the verdict a score earns, and the result card that
// ends a quiz (title, score in large type, verdict, and the again and back pills).
#include "app/features/activities/content/kit/answer_game_parts.h"

#include <QString>
#include <functional>
#include <optional>

class QGraphicsWidget;

namespace zirvel {

struct SimPillDef {
    QString key = {};
    QString icon = {};   // an icon token or emoji; empty shows none
    QString label = {};  // a source text, or a text already filled in
    bool active = false;
    std::function<void()> onTap = {};
    double height = 36;
    double textSize = 13;
    std::optional<double> iconSize = std::nullopt;  // else min(20, height − 12)
    double activeBorderWidth = 2;                   // the rim of an active pill
};
// A fully rounded pill, the whole of it the tap target, read as a button named by its label.
QGraphicsWidget* simIconPill(const SimPillDef& def);

inline constexpr quint32 kSimQuizRight = 0xFF1A936F;
inline constexpr quint32 kSimQuizWrong = 0xFFD94B3D;
inline constexpr quint32 kSimQuizMuted = 0xFF7A6B63;
inline constexpr quint32 kSimQuizAccent = 0xFFF0662B;

// How a choice shows: open before the answer; after it the right one green, a wrong pick red and
// the rest faded.
enum class SimChoiceState { open, right, wrong, faded };
SimChoiceState simChoiceState(bool answered, bool isTarget, bool isPicked);
ChoicePill::Look simChoiceLook(SimChoiceState state);

// The verdict (a source text) for `score` of `total`: nine tenths or more, seven, five, below.
QString simQuizVerdict(int score, int total);

struct SimQuizResultDef {
    QString title = {};      // a source text
    QString scoreLine = {};  // already filled in and translated
    QString verdict = {};    // a source text; empty shows none
    QString picture = {};    // an icon token above the title; empty shows none
    SimPillDef again = {};
    std::optional<SimPillDef> back = std::nullopt;
};
// The white card that ends a quiz, everything centred; keyed "sim-quiz-result", its score
// "sim-quiz-score" and its verdict "sim-quiz-verdict".
QGraphicsWidget* simQuizResultCard(const SimQuizResultDef& def);

}  // namespace zirvel
