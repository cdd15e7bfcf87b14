#pragma once
// The senses lab's five tasks: their texts, the set-up on entering one, the ordered checks with
// their hints, and the summaries the strip shows of each mode while the tasks are closed.
#include "app/features/simulators/sims/senses/model/sn_lab.h"

#include <QString>
#include <optional>

namespace zirvel::senses {

SnMode snTaskMode(SnTask task);
QString snTaskText(SnTask task);
QString snTaskSuccess(SnTask task);

// Switches to the task's mode and resets the model the task uses; the others keep their state.
void snEnterTask(SnLab& lab, SnTask task);
SnCheck snCheckTask(SnTask task, const SnEar& ear, const SnEye& eye, const SnPupil& pupil, const SnSkinLog& log);

QString snEyeSummary(const SnEye& eye);
QString snPupilSummary(const SnPupil& pupil);
QString snSkinSummary(const SnSkinLog& log, SnSkin part, std::optional<int> touchedMm);
QString snEarSummary(const SnEar& ear);
// The summary of the mode shown, and whether that mode's goal is reached (never in pupil mode).
QString snModeHint(const SnLab& lab);
bool snModeGoalReached(const SnLab& lab);

}  // namespace zirvel::senses
