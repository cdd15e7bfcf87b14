#include "app/features/simulators/sims/membrane/model/bm_colours.h"

#include "platform/ui/paint/colour.h"

#include <algorithm>

namespace zirvel::membrane {

QColor bmSolutionColor(double saltPct, bool haemoglobin)
{
    const QColor salt = platform::ui::lerpColor(QColor::fromRgba(kBmPureWater), QColor::fromRgba(kBmStrongSolution),
                                                std::clamp(saltPct / 5, 0.0, 1.0));
    return haemoglobin ? platform::ui::blendToward(salt, QColor::fromRgba(kBmHaemoglobinTint), 0.45) : salt;
}

QColor bmSucroseColor(double molar)
{
    return platform::ui::lerpColor(QColor::fromRgba(kBmPureWater), QColor::fromRgba(kBmStrongSolution),
                                   std::clamp(molar / 0.6, 0.0, 1.0));
}

}  // namespace zirvel::membrane
