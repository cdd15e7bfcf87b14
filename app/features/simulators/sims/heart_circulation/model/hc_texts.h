#pragma once
// The texts of the heart and circulation lab's models, translated when asked for: valves,
// phases and steps of the beat, the segments of the loop, the tasks and their hints.
#include "app/features/simulators/sims/heart_circulation/model/hc_tasks.h"

#include <QString>

namespace zirvel::heartcirc {

QString hcValveName(HcValve valve);
QString hcPhaseName(HcPhase phase);
// Steps 0..4 of the step view (anything else reads as step 4).
QString hcStepTitle(int step);
QString hcStepText(int step);

QString hcSegName(HcSeg seg);
QString hcSegPressure(HcSeg seg);
QString hcSegSpeedText(HcSeg seg);
// The bottom bar's hint while the drop is in the segment.
QString hcSegHint(HcSeg seg);

QString hcTaskText(HcTask task);
QString hcTaskSuccess(HcTask task);
// The hint of an unsolved check; empty when it has none.
QString hcCheckHint(const HcCheck& check);

// The bottom bar's hint in heart mode: the step's text in step view, the leak's consequence with
// a leaking valve, else what the rate shows.
QString hcHeartHint(const HcHeart& heart);
// Under the valve buttons: all normal, or which way blood leaks back.
QString hcValveCaption(std::optional<HcValve> faulty);
// The bottom bar's hint in pulse mode: running, counting, no count yet, or the last count's
// result (with the real beats when it was off).
QString hcPulseHint(const HcPulse& pulse);
// Under the timer: the rule while counting or before a count, else the last count worked out.
QString hcPulseFormula(const HcPulse& pulse);

}  // namespace zirvel::heartcirc
