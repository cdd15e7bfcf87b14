#pragma once
// The ion lab's scored quiz: the nine reagent steps it asks about, what a sample shows after a
// step (its observation row and its test tube, worked out from the lab's cation and anion
// tables), the bank of 22 questions and the draw of one quiz of ten. Plain data and rules; the
// bank is built in the current language at every draw.
#include "app/features/simulators/sims/ion_test/model/ion_model.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel::ion {

// The reagent steps of the quiz, in the order of its step table.
enum class QStep { flame, naoh, exNaOH, exNH3, heat, bacl2, hcl, agno3, nh3 };
inline constexpr int kQStepCount = 9;
const std::vector<QStep>& qSteps();

// The member's name, a part of choice tokens and control keys ("exNH3").
QString qStepName(QStep step);
// The label (translated), the second line (translated, but "NH₃" as it is) and the picture token.
QString qStepTitle(QStep step);
QString qStepSub(QStep step);
QString qStepIcon(QStep step);

// The choice token of a step: "r:" and the member's name.
QString qR(QStep step);
// The step a choice token names; none for an ion symbol or an unknown name.
std::optional<QStep> qStepOfToken(const QString& token);

inline constexpr quint32 kQuizPale = 0xFFBFE3F5;   // a colourless solution
inline constexpr quint32 kQuizWhite = 0xFFF4F4F0;  // a white precipitate

// What one test tube of a quiz scene shows.
struct QTube {
    quint32 liquid = kQuizPale;
    std::optional<quint32> precipitate = std::nullopt;
    std::optional<quint32> flameColor = std::nullopt;  // set: the burner scene with this flame
    std::optional<QString> gas = std::nullopt;         // "NH3", "CO2" or "SO2"
    bool litmus = false;                               // a wet red litmus strip turned blue
    std::optional<QString> label = std::nullopt;       // shown under the tube
    friend bool operator==(const QTube&, const QTube&) = default;
};

// The quiz's own observation of `ion` (a key of the cation or anion table) after `step`, titled
// with the step's title; none where the step says nothing about that ion.
std::optional<IonObs> quizObs(const QString& ion, QStep step);
// The tube that shows `ion` after `step`, in `liquid` unless the step changes it.
QTube sceneTube(const QString& ion, QStep step, quint32 liquid);
// The text with its first UTF-16 unit upper-cased.
QString capFirst(const QString& text);

enum class QKind { cation, anion, reagent };

struct Question {
    QKind kind = QKind::cation;
    QString answer;               // the right choice token
    std::vector<QString> wrong;   // 3 to 6 wrong tokens; three of them reach a quiz
    std::optional<QStep> scene;   // the step the stage shows; none for reagent questions
    std::vector<QString> ions;    // ion tags over the observations; empty for ion questions
    std::vector<IonObs> obs;      // numbered rows, in the order shown
    std::optional<QString> note;  // a line under the rows (translated)
    std::vector<QTube> tubes;     // left to right
    QString explain;              // translated
    std::optional<QString> equation;
    QString ask;  // translated
};

struct QItem {
    Question question;
    std::vector<QString> choices;  // four tokens: the answer and three wrong ones, shuffled
};

// The flame ions of the quiz, in the order the flame questions offer them.
const std::vector<QString>& quizFlameIons();

// The 22 questions in bank order, built now in the current language.
std::vector<Question> ionQuizBank();
// One quiz of ten: three ion questions on the cations (the flame ones aside), one flame
// question, three on the anions and three reagent questions, in random order, each with four
// choices.
inline constexpr int kQuizItems = 10;
std::vector<QItem> drawQuiz(platform::app::RandomSource& random);

}  // namespace zirvel::ion
