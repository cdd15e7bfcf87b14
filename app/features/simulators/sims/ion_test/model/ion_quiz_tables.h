#pragma once
// The ion quiz's tables as written (source texts, untranslated), read by its rules.
#include "app/features/simulators/sims/ion_test/model/ion_quiz.h"

#include <array>

namespace zirvel::ion {

struct QStepLabel {
    QStep step;
    QString name;
    QString title;
    QString sub;
    QString icon;
};
const std::array<QStepLabel, kQStepCount>& qStepLabels();

// The result texts of the quiz's own observations.
struct QuizObsTexts {
    QString flameColoured;  // {0} the flame colour's name
    QString flameNone;
    QString noPrecipitate;
    QString colouredPrecipitate;  // {0} the precipitate's colour name
    QString someColour;           // stands in for a colour without a name
    QString noChange;
    QString dissolvesColourless;
    QString dissolvesDeepBlue;
    QString ammoniaGiven;
    QString noGas;
    QString ammoniumEquation;
    QString whitePrecipitate;
    QString acidCo2;
    QString acidSo2;
    QString acidStays;
    QString ammoniaCl;
    QString ammoniaBr;
    QString ammoniaI;
};
const QuizObsTexts& quizObsTexts();

// Where a question's equation comes from.
struct IonQuizEquation {
    enum class From { none, scene, text, obs, acid } from = From::none;
    QString text = {};  // the equation, or the ion the observation or acid test reads
    QStep step = QStep::flame;

    static IonQuizEquation none() { return {}; }
    static IonQuizEquation scene() { return {From::scene}; }
    static IonQuizEquation literal(const QString& equation) { return {From::text, equation}; }
    static IonQuizEquation ofObs(const QString& ion, QStep step) { return {From::obs, ion, step}; }
    static IonQuizEquation ofAcid(const QString& anion) { return {From::acid, anion}; }
};

// An ion question: the sample's observations after `steps`, its tube after `scene`.
struct IonQuizRow {
    QString key;  // labels the row only
    QString ion;
    std::vector<QStep> steps;
    QStep scene;
    std::optional<QString> liquid;  // a salt whose solution colours the tube; none: colourless
    std::vector<QString> wrong;
    IonQuizEquation equation;
    QString explain;
};
// Rows 1 to 7 and 12 to 17 of the bank; the flame rows are built from the flame ions.
const std::vector<IonQuizRow>& ionQuizIonRows();
const std::vector<QString>& ionQuizFlameIons();
extern const QString kIonQuizFlameExplain;  // {0} the ion, {1} its flame colour's name
extern const QString kIonQuizAskCation;
extern const QString kIonQuizAskAnion;

struct ReagentQuizObs {
    QStep step;
    QString text;
    bool whiteDot;
};
struct ReagentQuizTube {
    bool whitePrecipitate;
    std::optional<QString> label;
};
// A reagent question: which step tells the ions apart or checks for one.
struct ReagentQuizRow {
    QStep answer;
    std::vector<QStep> wrong;
    std::vector<ReagentQuizObs> obs;
    std::vector<ReagentQuizTube> tubes;
    std::vector<QString> ions;
    std::optional<QString> note;
    QString ask;
    QString explain;
    IonQuizEquation equation;
};
const std::vector<ReagentQuizRow>& ionQuizReagentRows();

}  // namespace zirvel::ion
