#pragma once
// The ion lab's quiz body: the observations, the stage with the question's tubes and the
// question with its four choices; after the last question the result card and the mistakes.
// The lab screen builds it from its quiz mode on every state update and lends it the pieces it
// shares with the lab (panel cards, observation rows, the tubes' painter and side chips).
#include "app/features/simulators/sims/ion_test/model/ion_quiz_round.h"
#include "app/features/simulators/sims/ion_test/view/ion_tube_painter.h"

#include <functional>

class QGraphicsWidget;

namespace zirvel::ion {

struct IonQuizParts {
    bool compact = false;
    // A panel of the lab: white at 55 %, corner 16, ink border 2.5.
    std::function<QGraphicsWidget*(QGraphicsWidget* child)> card;
    // A lab observation row: dot, title, text and, when `withEquation`, its equation chip.
    std::function<QGraphicsWidget*(const IonObs& obs, bool withEquation)> obsRow;
    // The lab's stage painter showing `scene`, repainted on the lab's ticks.
    std::function<QGraphicsWidget*(const IonTubeScene& scene)> tube;
    // A side chip of the lab's stage: picture token and translated label.
    std::function<QGraphicsWidget*(const QString& icon, const QString& label)> sideChip;
    std::function<void(const QString& token)> answer;
    std::function<void()> next;
    std::function<void()> again;
    std::function<void()> lab;
};

// What the stage painter shows of a quiz tube: nine bubbles of the gas's colour when it has a
// gas, none otherwise.
IonTubeScene ionQuizTubeScene(const QTube& tube);
// One quiz tube with its gas and litmus chips (the gas unnamed until `answered`) and its label.
QGraphicsWidget* ionQuizTubeView(const QTube& tube, bool answered, const IonQuizParts& parts);
QGraphicsWidget* ionQuizBody(const IonQuizRound& mode, const IonQuizParts& parts);
// The header's score pill, keyed "ion-q-score".
QGraphicsWidget* ionQuizScorePill(const IonQuizRound& mode, bool compact);

}  // namespace zirvel::ion
