#pragma once
// The small texts the homeostasis panels print from the models: the glucose graph's note line,
// the value chips, the delay, the hormone bars' fill, and the rule that keeps a number on the
// same line as its unit in the narrow layout.
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"

#include <QString>

namespace zirvel::homeostasis {

// "өлсөж байна {0}/12 ц" during a fast day, "сүүлийн 4 цаг" without a meal, else the time since
// the meal ("хоолноос 59 мин", "хоолноос 1 ц 15 мин").
QString hsGlucoseNote(const HsGlucose& glucose, double fastingLeftMin);
// A glycogen fill in whole percent, halves away from zero.
int hsGlycogenPercent(double fill);
QString hsLiverChip(double liverGlycogen);
QString hsMuscleChip(double muscleGlycogen);
QString hsBloodChip(double bloodGlucose);
QString hsCoreChip(double coreC);
QString hsEnvChip(double envC);
// "5 мин", "0,5 мин" in Mongolian: whole delays without decimals.
QString hsDelayText(double minutes);
// The hormone bar's fill: a sliver shows even at 0.
double hsHormoneFill(double level);
// Every space between a digit and a unit ("1 ц", "15 мин", in the table's own pattern for the
// language) becomes a no-break space. A translated pattern that does not compile falls back to
// the Mongolian one.
QString hsKeepUnitsWithNumbers(const QString& text);

}  // namespace zirvel::homeostasis
