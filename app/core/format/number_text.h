#pragma once
// Numbers as the learner's language writes them, one formatter for every readout of the app: the
// decimal comma in Mongolian and a point in the other languages (as the biology panels' bioNum),
// rounding as platform::ui::formatFixed rounds.
// Unit words belong to the translated text around the number ("{0} моль/л").
#include "platform/ui/text/number_format.h"

#include <QString>

namespace zirvel {

platform::ui::NumberStyle numberStyle(platform::ui::MinusSign minus = platform::ui::MinusSign::Ascii);

// value with exactly `decimals` decimals (clamped to 0..17).
QString numText(double value, int decimals);
// The same with "+" before values that round above zero.
QString numTextSigned(double value, int decimals);

}  // namespace zirvel
