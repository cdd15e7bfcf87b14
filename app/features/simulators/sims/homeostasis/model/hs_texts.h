#pragma once
// What the homeostasis models say about themselves: the hint of each mode, the banners over the
// body and the glucose curve, the body-type captions and the words for effector levels.
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"

#include <QString>
#include <optional>

namespace zirvel::homeostasis {

QString hsThermoHint(const HsThermo& thermo);
QString hsGlucoseHint(const HsGlucose& glucose);
QString hsLoopHint(const HsThermo& loopLab);
std::optional<QString> hsThermoBanner(const HsThermo& thermo);
std::optional<QString> hsGlucoseBanner(const HsGlucose& glucose);
QString hsBodyCaption(HsBody body);
QString hsShiverWord(double level);
QString hsSweatWord(double level);
QString hsVesselWord(double vessel);

}  // namespace zirvel::homeostasis
