#pragma once
// What the population lab calls its modes, guesses and pastures, its five tasks with their texts,
// and the rule each model follows, all translated.
#include "app/features/simulators/sims/population/model/pop_models.h"

#include <QString>

namespace zirvel::population {

QString popModeName(PopMode mode);
// "500", "1 000", "1 500" (no-break spaces, as popInt writes them), or the translated words.
QString popLevelLabel(PopLevel level);
QString popPredGuessLabel(PopPredGuess guess);
QString popCompeteGuessLabel(PopCompeteGuess guess);
// A pasture by its size: small, middle, large; another size as its number.
QString popCapacityLabel(int capacity);
// A tonnage with the translated unit.
QString popTonnes(double tonnes);

PopMode popTaskMode(PopTask task);
QString popTaskText(PopTask task);
QString popTaskSuccess(PopTask task);

// The rule of the model the mode runs, shown before a run has begun.
QString popRuleText(PopMode mode, bool takhi);

// What a zud did to the takhi herd: how many there were, died and are left, each count with the
// verb in the form its number takes, then `recovery`.
QString popDzudText(double before, double after, const QString& recovery);

// The screen title, on two lines where the frame is narrow.
QString popTitleFor(double width);

}  // namespace zirvel::population
