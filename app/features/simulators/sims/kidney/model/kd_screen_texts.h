#pragma once
// The words the kidney screen's panels show beside the models: the result lines of a water day,
// the hypothalamus and ADH readings, the run buttons' labels and the urine-test strip.
#include "app/features/simulators/sims/kidney/model/kd_water.h"

#include <QString>
#include <QStringList>

namespace zirvel::kidney {

// Blood, ADH and thirst, as far as the day has got (none before it starts).
QStringList kdResultLines(const KdWaterDay& day);
// What the hypothalamus reads in the blood's concentration.
QString kdHypoText(double blood);
// The word for an ADH level: beside the bar, and for the day's peak in the result line.
QString kdAdhLevel(double adh);
// What the collecting duct's pores do at this ADH: withdrawn where the bar reads low, in the
// membrane from medium up.
QString kdDuctNote(double adh);
// "Шээс" line: the urine so far and the hour, "—" before the day starts.
QString kdUrineLine(const KdWaterDay& day);
// The day button: pause, new day, continue or start.
QString kdDayButton(const KdWaterDay& day, bool running);
// The dialysis button: pause, again, continue or start.
QString kdDialysisButton(const KdDialysis& dialysis, bool running);
// The urine test finds glucose above the renal threshold.
bool kdGlucoseDetected(double glucose);

}  // namespace zirvel::kidney
