#pragma once
// The words of the exercise lab's models, translated when asked for.
#include "app/features/simulators/sims/exercise/model/ex_run.h"
#include "app/features/simulators/sims/exercise/model/ex_tasks.h"

#include <QString>
#include <optional>

namespace zirvel::exercise {

QString exActivityName(ExActivity activity);
QString exPersonName(ExPerson person);
// How much the person sweats (0..1) and how much lactic acid (percent of the limit) there is.
QString exSweatWord(double sweat);
QString exLacticWord(double percent);
QString exGuessWhichName(ExGuessWhich which);
QString exGuessWhyName(ExGuessWhy why);
QString exTaskText(ExTask task);
// A minute that is not known yet reads "?".
QString exTaskSuccess(ExTask task, std::optional<int> whoMinute, std::optional<int> aMinute,
                      std::optional<int> bMinute);
// Appended to the exercise progress text once the breathing 2 minutes on is known.
QString exGuessResult(ExGuessOutcome outcome);
// A count that was off by 3 or more beats.
QString exMissText(const ExCount& count);
// The next step a task's check asks for; empty when the task is solved.
QString exCheckHint(const ExCheck& check);
// Simulated seconds as m:ss, rounded down to the second.
QString exClock(double seconds);

}  // namespace zirvel::exercise
