#pragma once
// The homeostasis simulator's five guided tasks: the mode each is done in, the check that decides
// it (or says what step is still missing), and the task and success texts.
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"

#include <QString>
#include <optional>

namespace zirvel::homeostasis {

enum class HsTask { coldDay, meal, noInsulin, delay, positive };
inline constexpr int kHsTaskCount = 5;

struct HsCheck {
    bool ok = false;
    std::optional<QString> hint;
};

HsMode hsTaskMode(HsTask task);
// `glucose` is the glucose model, `loopLab` the loop-mode model, `thermo` the body-temperature one.
HsCheck hsCheckTask(HsTask task, const HsGlucose& glucose, const HsThermo& loopLab,
                    const HsThermo& thermo);
QString hsTaskText(HsTask task);
QString hsTaskSuccess(HsTask task);

// Whole minutes as the waiting hints count them.
int hsWholeMinutes(double minutes);

}  // namespace zirvel::homeostasis
