#pragma once
// The energy build: two beakers with a thermometer each; the left one turns hot (rising
// thermometer, heat rings, an arrow up), then the right one cold (falling thermometer, drifting
// snowflakes, an arrow down), and both are shown side by side.
#include "app/features/activities/content/explainer/build_kit.h"

namespace zirvel::explainer {

struct EnergyLevels {
    double hot = 0;   // X: the exothermic beaker
    double cold = 0;  // N: the endothermic beaker
};
EnergyLevels energyLevels(int step, double e);
// The thermometers' fill: the hot one rises from 0.28 to 0.9, the cold one falls from 0.55 to 0.15.
double energyHotThermometer(double hot);
double energyColdThermometer(double cold);
// The arrows are this long at every canvas size.
constexpr double kEnergyArrow = 26;

platform::ui::PainterPtr energyPainter(double t, double e, int step);

}  // namespace zirvel::explainer
