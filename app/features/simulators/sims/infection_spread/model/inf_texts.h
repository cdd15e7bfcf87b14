#pragma once
// What the infection outbreak lab says: a condition's name in the results table, the progress of
// the outbreak on the stage, the note under the controls, and the five tasks with their checks
// and hints. The task checks count only runs recorded since the task was entered, and speak of
// means only for conditions with at least five such runs.
#include "app/features/simulators/sims/infection_spread/model/inf_outbreak.h"

#include <QString>

namespace zirvel::infection {

// One decimal, a decimal comma in Mongolian.
QString infNum(double value);

// "Хамгаалалтгүй", "Салхивчлах", "Гар угаах + амны хаалт", "Дөрвөн арга · вакцин 20%",
// "R₀ = 4 · вакцин 50%": the measures' words translated before they are joined and capitalised.
QString infLabel(const InfConfig& config);

// The vaccinated share above which spread stops: 1 − 1/R₀ in percent, 0 for R₀ ≤ 1.
double infThreshold(int r0);
// "Босго: 1 − 1/4 = 75%".
QString infThresholdText(int r0);

// The progress of the lab's current outbreak.
QString infInfo(const InfLab& lab);
// The note under the controls.
QString infNote(const InfConfig& config);

QString infTaskText(InfTask task);
QString infTaskSuccess(InfTask task);

struct InfCheck {
    bool ok = false;
    QString hint;  // what to do next; empty once met
};

// Whether the task is met by the runs recorded from run number `since` on.
InfCheck infCheckTask(InfTask task, const InfLab& lab, int since);

}  // namespace zirvel::infection
