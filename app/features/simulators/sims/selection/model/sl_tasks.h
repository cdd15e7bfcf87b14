#pragma once
// The selection lab's five guided tasks: their texts and modes, the check that reads the three
// populations, and the mode a lesson opens in.
#include "app/features/simulators/sims/selection/model/sl_models.h"

#include <QString>

namespace zirvel::selection {

enum class SlTask { darkRise, noVariation, reversal, earlyStop, breeding };
inline constexpr int kSlTaskCount = 5;

struct SlCheck {
    bool ok = false;
    QString hint;     // shown while the task is not done
    QString success;  // shown once it is
};

QString slTaskText(SlTask task);
SlMode slTaskMode(SlTask task);
SlMode slModeForSlug(const QString& slug);
// Reads the models only; it may be called at any time.
SlCheck slCheckTask(SlTask task, const SlDish& dish, const SlHerd& herd, const SlMothPop& pop);

// A share as a whole percentage, halves away from zero ("24%").
QString slPct(double share);

}  // namespace zirvel::selection
