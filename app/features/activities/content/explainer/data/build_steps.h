#pragma once
// The steps each concept build walks through: the caption, the label pill and the card's colour
// of every step (Mongolian source texts), one table per build. The builds' pictures follow the
// same step numbers.
#include "app/features/activities/content/explainer/explainer_frame.h"

#include <vector>

namespace zirvel::explainer {

const std::vector<ExplainerStep>& atomSteps();
const std::vector<ExplainerStep>& covalentSteps();
const std::vector<ExplainerStep>& metallicSteps();
const std::vector<ExplainerStep>& bondSteps();
const std::vector<ExplainerStep>& phaseSteps();
const std::vector<ExplainerStep>& neutralizeSteps();
const std::vector<ExplainerStep>& isotopeSteps();
const std::vector<ExplainerStep>& valenceSteps();
const std::vector<ExplainerStep>& ionSteps();
const std::vector<ExplainerStep>& diffuseSteps();
const std::vector<ExplainerStep>& massSteps();
const std::vector<ExplainerStep>& reactionSteps();
const std::vector<ExplainerStep>& crystalSteps();
const std::vector<ExplainerStep>& electrolysisSteps();
const std::vector<ExplainerStep>& energySteps();
const std::vector<ExplainerStep>& discoverySteps();

}  // namespace zirvel::explainer
