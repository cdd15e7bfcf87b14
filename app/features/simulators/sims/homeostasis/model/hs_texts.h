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
// A temperature as a signed whole number of degrees ("+24", "−20"; a minus sign U+2212); a value
// that rounds to 0 keeps its sign ("+0", "−0"); exactly 0 and NaN give "0".
QString hsTempText(double x);

}  // namespace zirvel::homeostasis
