#pragma once
// The lungs lab's modes and scenes, where a catalogue slug opens it, the hint for what is on
// view, and its five tasks with their texts, checks and success words.
#include "app/features/simulators/sims/lungs/model/ln_breath.h"
#include "app/features/simulators/sims/lungs/model/ln_smoke.h"
#include "app/features/simulators/sims/lungs/model/ln_spiro.h"

#include <QString>
#include <optional>

namespace zirvel::lungs {

enum class LnMode { model, spiro, smoke };
enum class LnScene { jar, chest };
enum class LnTask { jarOrder, jarHole, chestRibs, vitalCapacity, minuteAir };
inline constexpr int kLnTaskCount = 5;

QString lnModeName(LnMode mode);
QString lnSceneName(LnScene scene);

LnMode lnModeForSlug(const QString& slug);
LnScene lnSceneForSlug(const QString& slug);

QString lnJarHint(const LnJar& jar);
QString lnChestHint(const LnChest& chest);
QString lnSpiroHint(const LnSpiro& spiro);
QString lnSmokeHint(const LnSmoke& smoke);

QString lnTaskText(LnTask task);
QString lnTaskSuccess(LnTask task, const LnSpiro& spiro);
LnMode lnTaskMode(LnTask task);

struct LnCheck {
    bool ok = false;
    QString hint;
};

// `chainPick`: the chain link (0 to 3) the learner tapped in the jar's chain card, if any.
LnCheck lnCheckTask(LnTask task, std::optional<int> chainPick, const LnChest& chest, const LnJar& jar,
                    const LnSpiro& spiro);

}  // namespace zirvel::lungs
