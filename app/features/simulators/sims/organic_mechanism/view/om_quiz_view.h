#pragma once
// The mechanism quiz as the screen shows it: the score, the question card with the equation and
// the starting substances drawn, four answer pills, and the end card once every question is
// answered. The screen owns the state and the timing; the view draws it and reports taps.
#include "app/features/simulators/sims/organic_mechanism/model/om_quiz.h"

#include <QColor>
#include <functional>
#include <optional>
#include <vector>

class QGraphicsWidget;

namespace zirvel::om {

struct OmQuizDef {
    const std::vector<OmQuestion>* questions = nullptr;
    int index = 0;
    int score = 0;
    std::optional<int> picked = std::nullopt;
    bool answered = false;
    QColor accent = QColor::fromRgba(0xFF3D84C6);
    bool tall = true;  // at least 600 high: the question card draws the starting substances
    std::function<void(int)> onAnswer = {};
    std::function<void()> onRestart = {};
};

// The end card's picture and message for a score: all right, at least seven tenths (rounded
// half away from zero), or less.
struct OmQuizEnd {
    QString picture;
    QString message;  // a source text
    bool good = false;
};
OmQuizEnd omQuizEnd(int score, int total);

// Nothing (an empty widget) for a quiz without questions.
QGraphicsWidget* omQuizView(const OmQuizDef& def);

}  // namespace zirvel::om
