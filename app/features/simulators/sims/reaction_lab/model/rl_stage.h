#pragma once
// What the reaction stage shows, worked out without painting: the colours of a gas, a solid
// product and the liquid, and the choices the stage drawing makes from its inputs (spatula,
// thermometer reading, molten metal, splash).
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"

#include <QColor>
#include <optional>
#include <vector>

namespace zirvel::rl {

// The kit knows a colour for the formula and it is not colourless.
bool rlGasColoured(const QString& formula);
// The first product, not a gas and not water, that the kit shows as something other than gas.
std::optional<quint32> rlSolidProductColor(const RlOutcome& outcome);
// The outcome's liquid when it reacts; else the even mix of the coloured solutions and liquids
// among a and b, plain water when there are none.
quint32 rlLiquidBase(const RlOutcome& outcome, const std::optional<RlSub>& a,
                     const std::optional<RlSub>& b);

// The stage's thermometer: 0.4 for no heat, 0.25 a step, within 0.08..0.92.
double rlStageThermometer(const RlOutcome& outcome);
// A dry pair holding a solid sits on a spatula held into the jar.
bool rlStageSpoon(const std::vector<RlSub>& subs, bool heating);
// The colour a dry jar's gas fills it with (drawn at 0.32 opacity), if any.
std::optional<quint32> rlStageGasTint(const RlOutcome& outcome, const std::vector<RlSub>& subs);
// The outcome reacts with water among its reactants.
bool rlReactsWithWater(const RlOutcome& outcome);
// Sodium and potassium melt into a ball on the water they react with.
bool rlStageMolten(const RlOutcome& outcome, const RlSub& metal);
// How hard the gas bubbles rise (labBubbleCount and labBubbleSpeed): the outcome's vigour, at
// least 1, and 0 for a reaction that stalls.
int rlBubbleVigor(const RlOutcome& outcome);
// Droplets thrown up by a violent reaction with water: 2 × vigor + 4 above vigor 2.
int rlStageSplashCount(const RlOutcome& outcome);

}  // namespace zirvel::rl
