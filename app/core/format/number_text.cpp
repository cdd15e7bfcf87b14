#include "app/core/format/number_text.h"

#include "app/core/l10n/l10n_string.h"

#include <algorithm>

namespace zirvel {

platform::ui::NumberStyle numberStyle(platform::ui::MinusSign minus)
{
    return platform::ui::NumberStyle::forLanguage(L10n::current().languageCode(), minus);
}

QString numText(double value, int decimals)
{
    return platform::ui::formatFixed(value, std::clamp(decimals, 0, 17), numberStyle());
}

QString numTextSigned(double value, int decimals)
{
    platform::ui::NumberStyle style = numberStyle();
    style.plusSign = true;
    return platform::ui::formatFixed(value, std::clamp(decimals, 0, 17), style);
}

}  // namespace zirvel
