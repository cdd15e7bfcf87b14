#include "app/features/simulators/sims/bio_common/model/bio_format.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "platform/ui/text/number_format.h"

#include <algorithm>

namespace zirvel {

namespace {
// The biology labs write the language's own decimal separator (usesDecimalComma).
platform::ui::NumberStyle bioStyle(bool plus = false)
{
    platform::ui::NumberStyle style;
    style.minus = platform::ui::MinusSign::True;
    style.decimalSeparator = platform::ui::usesDecimalComma(bioLanguage()) ? u',' : u'.';
    style.plusSign = plus;
    return style;
}
}  // namespace

QString bioNum(double value, int digits)
{
    return platform::ui::formatFixed(value, std::clamp(digits, 0, 17), bioStyle());
}

QString bioSigned(int digits, double value)
{
    return platform::ui::formatFixed(value, std::clamp(digits, 0, 17), bioStyle(true));
}

QString bioInt(double value)
{
    return platform::ui::formatRounded(value, bioStyle());
}

}  // namespace zirvel
