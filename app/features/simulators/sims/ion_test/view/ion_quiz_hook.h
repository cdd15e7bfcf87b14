#pragma once
// The seam between the ion lab's screen and its quiz: the screen enters and leaves the quiz and
// shows what the quiz builds in place of the lab's panels; the quiz reaches the screen's
// animation controllers and asks it to rebuild. The lab's own state is never touched by it.
#include <functional>
#include <memory>

class QGraphicsWidget;

namespace zirvel::ion {

class IonTestSimulator;

class IonQuizMode {
public:
    virtual ~IonQuizMode() = default;
    // A new quiz: drawn afresh, score 0. The screen replays its reveal after it.
    virtual void start() = 0;
    // The quiz body in place of the three lab panels; built on every rebuild of the screen.
    virtual QGraphicsWidget* body() = 0;
    // The quiz's score pill in the header, in place of the lab's.
    virtual QGraphicsWidget* scorePill(bool compact) = 0;
};

using IonQuizFactory = std::function<std::unique_ptr<IonQuizMode>(IonTestSimulator&)>;

// The quiz the screen builds when none is given: the scored quiz of ten (ion_quiz_screen.h).
IonQuizFactory ionDefaultQuiz();

}  // namespace zirvel::ion
