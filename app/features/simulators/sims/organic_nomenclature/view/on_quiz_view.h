#pragma once
// The quiz body of the organic nomenclature screen: score, place and streak over the prompt card
// and four options in a square; after the last question the result card. It keeps nothing; the
// screen rebuilds it after every answer and advance.
#include "app/features/simulators/sims/organic_nomenclature/model/on_quiz.h"

#include <QColor>
#include <functional>
#include <optional>
#include <vector>

class QGraphicsWidget;

namespace zirvel::on {

struct OnQuizDef {
    std::vector<OnQuestion> questions;
    int index = 0;
    int score = 0;
    int streak = 0;
    std::optional<int> picked;
    bool answered = false;
    bool done = false;
    QColor accent;
    std::function<void(int)> onAnswer;
    std::function<void()> onRestart;
};

QGraphicsWidget* onQuizView(const OnQuizDef& def);

}  // namespace zirvel::on
