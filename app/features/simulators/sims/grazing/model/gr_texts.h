#pragma once
// The grazing lab's words and sentences, in the interface language.
#include "app/features/simulators/sims/grazing/model/gr_tasks.h"

#include <QString>

namespace zirvel::grazing {

class GrController;

QString grModeName(GrMode mode);
QString grRainName(GrRain rain);
QString grWinterName(GrWinter winter);
QString grGoatsName(GrGoats goats);
QString grPlanName(GrPlan plan, bool shortForm = false);
QString grPolicyName(GrHerdPolicy policy);
QString grPredictionName(GrPrediction prediction);
QString grStageName(GrStage stage);
// "good" from 0.9, "medium" from 0.6, "poor" below.
QString grConditionName(double condition);
// The screen title, on two lines when the frame leaves less than 660 points.
QString grTitleFor(double width);

QString grTaskText(GrTask task);
QString grTaskSuccess(GrTask task);
// The hint of a failed check; empty for a passed one.
QString grHintText(const GrTaskCheck& check);

// The reading text of a rotation table row.
QString grRowText(const GrRotationRow& row);
// What the current mode is doing, for the bottom bar's panel.
QString grInfoText(const GrController& lab);

}  // namespace zirvel::grazing
