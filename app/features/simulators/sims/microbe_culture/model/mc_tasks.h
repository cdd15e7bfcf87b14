#pragma once
// The microbe culture lab's modes and its five tasks, checked against the three experiments.
#include "app/features/simulators/sims/microbe_culture/model/mc_culture.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_curve.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_discs.h"

#include <QString>
#include <optional>

namespace zirvel::microbe {

enum class McMode { culture, curve, discs };
inline constexpr int kMcModeCount = 3;
// "muruj", "osolt" or "curve" open the curve, "dugui", "disk", "antibiotik" or "disc" the discs,
// anything else the plates; letter case does not matter.
McMode mcModeForSlug(const QString& slug);

// The frame's two side margins; the screen is compact below a content width of 640.
inline constexpr double kMcSideMargins = 152;
inline bool mcCompactFor(double width)
{
    return width - kMcSideMargins < 640;
}

enum class McTask { handwash, temperature, phases, food, discs };
inline constexpr int kMcTaskCount = 5;
McMode mcTaskMode(McTask task);

// What a task still lacks; the screen turns it into words (mcHintText).
enum class McHint {
    addControl,
    needUnwashedAndSoap,
    sameTemperature,
    schoolTemperature,
    allMoist,
    sealAndIncubate,
    threeTemperatures,
    pressStart,
    noDeathPhase,
    waiting,
    lowThenHigh,
    onlyFood,
    moreFood,
    previousNotStationary,
    placeAllDiscs,
    incubateDiscs,
    measureZones,
};

struct McCheck {
    bool ok = false;
    // None when the task is done, and when a finished experiment simply shows the wrong result.
    std::optional<McHint> hint;
    int measuredZones = 0;  // for measureZones
};

McCheck mcCheckTask(McTask task, const McCulture& culture, const McCurveLab& curve,
                    const McDiscLab& discs);

}  // namespace zirvel::microbe
