#pragma once
// The periodic-table duel's play area: the element asked in this round over a periodic table
// whose empty cells show only their numbers; a tap on a cell answers the round. After each
// answer the right cell pops, a wrong cell flashes red for a moment and a pill gives the verdict.
#include "app/features/duel/duel_frame_views.h"
#include "app/data/elements/periodic_quiz.h"

#include <QSet>
#include <QSizeF>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

class DuelController;

// What the area shows for a duel state and the element list.
struct PeriodicAreaPlan {
    bool ready = false;  // a setup with rounds: otherwise only a wait sign
    int rows = 1;        // table rows drawn: the largest among the elements in scope
    QSet<int> inScope;
    QSet<int> found;     // the elements of the rounds already closed
    bool finished = false;
    std::optional<int> reveal;  // the right cell of the round that has just closed
    std::optional<int> asked;   // the element of the open round
    bool locked = false;        // awaiting an answer's acknowledgement, or finished
    std::optional<bool> verdict;  // the last answer was right
};

PeriodicAreaPlan periodicAreaPlan(const DuelState& state, const QuizElements& elements);
// The board and its prompt as one picture in board units: 1256 wide, the rows' height and 8.
QSizeF periodicSceneSize(int rows);
// How high the area draws the scene in the space it is given: all of a low space, and no more
// than the scene's proportions in a taller one.
double periodicAreaHeight(QSizeF given, QSizeF scene);

inline constexpr std::chrono::milliseconds kPeriodicWrongFlash{500};

DuelLiveView* makePeriodicArea(const QuizElements& elements, const DuelState& state,
                               std::function<void(int)> onAnswer);
// Behind the element gate (a failed load offers a retry), answering through the controller.
QGraphicsWidget* makePeriodicArea(const DuelState& state,
                                  const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
