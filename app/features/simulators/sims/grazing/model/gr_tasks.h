#pragma once
// The grazing lab's five tasks and their checks. A check looks only at the runs that count for the
// task (made after it started) and gives success or what to try next.
#include "app/features/simulators/sims/grazing/model/gr_runs.h"

#include <vector>

namespace zirvel::grazing {

enum class GrTask { capacity, droughtZud, carry, zudLoss, rotation };
constexpr int kGrTaskCount = 5;

// What a failed check suggests; the texts are in gr_texts.h.
enum class GrHint {
    none,
    capacityNoRun,       // no normal-rain year yet
    capacityThinned,     // the last one thinned: fewer animals
    capacityTooFew,      // it did not thin: more animals
    droughtNoRun,        // no zud year yet
    droughtNowDry,       // a normal summer is done: now a dry one
    droughtFirstNormal,  // start with a normal summer
    carryNoYear,
    carryRestart,        // a year among the first ten broke the rules
    carryProgress,       // years run of 10
    carryCoverFell,      // the kept cover fell below 60%
    carryMore,           // the cover held: try more animals
    zudNoYear,
    zudContinue,         // no zud winter yet
    zudLost,             // the last zud took this share
    zudNeedHerd,         // the last zud found 100 animals or fewer
    rotationBoth,
};

struct GrTaskCheck {
    bool ok = false;
    GrHint hint = GrHint::none;
    int years = 0;     // carryProgress: years run
    double share = 0;  // carryCoverFell: the kept cover; zudLost: the loss share
};

GrMode grTaskMode(GrTask task);

GrTaskCheck grCheckTask(GrTask task, const std::vector<GrOneYearRun>& oneRuns,
                        const std::vector<GrRotationRow>& rotRows, const GrYearsRun& run);

}  // namespace zirvel::grazing
