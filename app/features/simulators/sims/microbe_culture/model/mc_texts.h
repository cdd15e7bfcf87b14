#pragma once
// The microbe culture lab's words: its title, modes, samples, discs, verdicts and what a task
// still lacks, translated.
#include "app/features/simulators/sims/microbe_culture/model/mc_tasks.h"

#include <QString>
#include <QStringList>

namespace zirvel::microbe {

QString mcTitle();
QString mcModeName(McMode mode);
QString mcSampleName(McSample sample);
QString mcFoodName(McFood food);
QString mcDiscName(McDisc disc);
QString mcVerdictName(McVerdict verdict);
// What the current task still lacks; empty when the check has no hint.
QString mcHintText(const McCheck& check);

// The culture mode: what a sample is, what a temperature does, a dish's one-line caption, and
// the bar's hint at each stage (at the end, what the dishes show).
QString mcTempText(double tempC);  // "25 °C"
QString mcSampleNote(McSample sample);
QString mcTempNote(double tempC);
QString mcPlateCaption(const McPlate& plate);
QString mcCultureHint(const McCulture& culture);
QString mcCultureSummary(const McCulture& culture);

// The curve mode: phase names (full and short for the legend), what a phase means, how fast the
// bacteria double with these settings, and whole hours.
QString mcPhaseName(McPhase phase);
QString mcPhaseShort(McPhase phase);
QString mcPhaseNote(McPhase phase);
QString mcDoublingText(const McCurveParams& params);
QString mcHours(double hours);

// The disc mode: the bar's hint at each stage and what each disc's zone says.
QString mcDiscNote(McDisc disc);
QString mcDiscHint(const McDiscLab& lab);

QString mcTaskText(McTask task);
QString mcTaskSuccess(McTask task);

// The bottom bar's action button of each mode, as its lab stands.
QString mcCultureActionLabel(const McCulture& culture);
QString mcCurveActionLabel(const McCurveLab& lab);
QString mcDiscActionLabel(const McDiscLab& lab);
// The culture card's button that gives every dish the chosen dish's temperature and agar.
QString mcSameForAllLabel();
// "×4 хурдан", ticked while the mode runs four times faster.
QString mcFastLabel(bool on);

// The culture mode's cards: the chosen dish's title and its note (what its sample and
// temperature mean, or that the sealed dishes keep their settings), each dish's count, the
// warning once dishes above 25 °C are sealed, the steps, and the notice after a new experiment.
QString mcPlateTitle(int plateIndex);
QString mcCultureNote(const McCulture& culture, int plateIndex);
QString mcPlateCount(const McCulture& culture, int plateIndex);
QString mcSchoolWarning();
QStringList mcCultureSteps();
QString mcDisposedNotice();

// The curve mode's cards: generation times, the axis, what the temperature does, the phase
// chip and note of the run shown, and the legend of the current and previous runs.
QString mcGenName(McGen gen);
QString mcScaleName(bool log);
QString mcScaleNote(bool log);
QString mcCurveNote(double tempC);
QString mcPhaseChip(const McCurveLab& lab);
QString mcCurvePhaseNote(const McCurveLab& lab);
QString mcLegendNow(const McCurveLab& lab);
QString mcLegendPrev(const McCurveLab& lab);  // empty without a previous run

// The disc mode's cards: the pick row of each disc, the card's note at each stage, the steps
// and the table's footnote (the measured zone's area, or how zones are measured).
QString mcDiscPickName(McDisc disc);
QString mcDiscCaption(const McDiscLab& lab);
QStringList mcDiscSteps();
QString mcDiscFootnote(const McDiscLab& lab);

}  // namespace zirvel::microbe
