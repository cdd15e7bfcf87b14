#pragma once
// The five tasks of the heart and circulation lab and the check that decides from the models
// whether the current one is met, and which hint to show when it is not.
#include "app/features/simulators/sims/heart_circulation/model/hc_heart.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_loop.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_pulse.h"

#include <QString>
#include <optional>

namespace zirvel::heartcirc {

enum class HcMode { heart, loop, pulse };
enum class HcTask { semilunar, leftVentricle, oxygen, slowest, pulse };
inline constexpr int kHcTaskCount = 5;

// A slug ending in "-sim" opens the heart; one holding "tsohilt" or "pulse" the pulse; one
// holding "ergelt" or "sudas" the loop; any other the heart.
HcMode hcModeForSlug(const QString& slug);
HcMode hcTaskMode(HcTask task);

// Why a task is not met yet (the texts are hcHintText).
enum class HcHint {
    chooseValve,
    avNotArtery,
    watchBackflow,
    waitForRelax,
    tapVentricle,
    rightVentricle,
    atrium,
    followDrop,
    pickOxygen,
    bodyGivesOxygen,
    oxygenUnchanged,
    watchThenPick,
    veinModerate,
    arteryFastest,
    heartPumps,
    restCountOff,
    startCounting,
    runCountOff,
    runThenCount,
};

struct HcCheck {
    bool ok = false;
    std::optional<HcHint> hint;
    // The segments entered so far, for the follow-the-drop hint ("{0}/10").
    int visited = 0;

    bool operator==(const HcCheck&) const = default;
};

// Reads the models only.
HcCheck hcCheckTask(HcTask task, std::optional<HcSeg> pickedSeg, const HcHeart& heart,
                    const HcLoop& loop, const HcPulse& pulse,
                    std::optional<HcChamber> tappedChamber);

}  // namespace zirvel::heartcirc
