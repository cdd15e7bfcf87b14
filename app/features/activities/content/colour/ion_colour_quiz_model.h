#pragma once
// The rules of the ion colour quiz: eleven fixed rounds of four swatches. Outside an exam a
// right answer is praised and locks the round until the praise ends, a wrong one is reported
// until the learner picks again or it times out; inside an exam DONE only moves on and counts.
#include "app/features/activities/content/colour/ion_colours.h"
#include "app/features/activities/content/kit/activity_feedback.h"

#include <array>
#include <optional>

namespace zirvel {

struct IonQuizRound {
    QString ion;
    std::array<IonColour, 4> options;  // `ion` unused; shown in this order
    int right = 0;
};

class IonColourQuizModel {
public:
    static constexpr int kRounds = 11;

    static const QList<IonQuizRound>& rounds();

    // What a DONE press asks of the screen.
    enum class Press { nothing, praise, finishAfterPraise, wrong, examReport };

    int round() const { return m_round; }
    std::optional<int> choice() const { return m_choice; }
    // The swatch the last check found wrong; it stays marked until the learner picks again.
    std::optional<int> markedWrong() const { return m_markedWrong; }
    FeedbackState feedback() const { return m_feedback; }
    int examCorrect() const { return m_examCorrect; }
    // The score an exam report carries (valid after a press answered `examReport`).
    int reportedCorrect() const { return m_reported; }
    const IonQuizRound& current() const { return rounds()[m_round]; }

    // False when ignored (during praise).
    bool pick(int option);
    Press pressDone(bool inExam);
    // The praise has run its time: the next round, or on the last one the feedback clears.
    void praiseOver();
    void wrongOver();

private:
    int m_round = 0;
    std::optional<int> m_choice;
    std::optional<int> m_markedWrong;
    FeedbackState m_feedback = FeedbackState::none;
    int m_examCorrect = 0;
    int m_reported = 0;
};

}  // namespace zirvel
