#pragma once
// The words of the exercise screen that follow its state: the title for the width, the main
// button, the step label over the stage and the progress line of the hint bar.
#include "app/features/simulators/sims/exercise/model/ex_controller.h"

#include <QString>

namespace zirvel::exercise {

// One line from a width of 812 on, else two.
QString exTitleFor(double width);
QString exModeName(ExMode mode);
QString exActionLabel(const ExController& c);
QString exStepLabel(const ExController& c);
// The progress line shown while task mode is off.
QString exInfoText(const ExController& c);
// The stage card's title: who is measured, the muscle cell, or the person running.
QString exStageTitle(const ExController& c);
// The counting window chip over the wrist.
QString exWindowChip(const ExController& c);
// The note under the exercise controls: body temperature as the runner shown is, sweating or
// at rest.
QString exBodyNote(const ExController& c);
// The success text of a task, with the recovered minutes of the measured person, A and B.
QString exSuccessText(const ExController& c, ExTask task);

}  // namespace zirvel::exercise
