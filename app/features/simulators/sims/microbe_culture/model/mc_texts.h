#pragma once
// The microbe culture lab's words: its title, modes, samples, discs, verdicts and what a task
// still lacks, translated.
#include "app/features/simulators/sims/microbe_culture/model/mc_tasks.h"

#include <QString>

namespace zirvel::microbe {

QString mcTitle();
QString mcModeName(McMode mode);
QString mcSampleName(McSample sample);
QString mcFoodName(McFood food);
QString mcDiscName(McDisc disc);
QString mcVerdictName(McVerdict verdict);
// What the current task still lacks; empty when the check has no hint.
QString mcHintText(const McCheck& check);

}  // namespace zirvel::microbe
