#include "app/features/simulators/sims/eco_common/model/eco_kit.h"

#include "app/features/simulators/sims/common/model/sim_readable_text.h"
#include "platform/ui/paint/colour.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zirvel::eco {

using platform::ui::TextBox;
using platform::ui::TextBoxOptions;

QColor ecoMeterColour(double value)
{
    return platform::ui::lerpColor(QColor::fromRgba(kEcoGreen), QColor::fromRgba(kEcoRed),
                                   std::clamp(value, 0.0, 1.0));
}

QString ecoMeterPercent(double value)
{
    return QString::number(static_cast<long long>(std::round(value * 100))) + QLatin1Char('%');
}

double ecoMeterFill(double value)
{
    return std::clamp(value, 0.02, 1.0);
}

EcoSlotLook ecoSlotLook(const QColor& accent, bool hovered)
{
    if (hovered)
        return {platform::ui::overWhite(accent, 0.30), accent, 3};
    return {platform::ui::overWhite(accent, 0.14), QColor::fromRgba(kEcoInk), 2};
}

EcoLabelFit ecoCompactLabelFit(const QString& shown, const platform::ui::TextStyle& style,
                               double width, double textScale)
{
    const EcoLabelFit fallback{7, false};
    if (!std::isfinite(width))
        return fallback;
    const platform::ui::TextStyle at9 = style.withSize(9 * textScale);
    static const QRegularExpression kSpace(QStringLiteral("\\s+"));
    const QStringList words = shown.split(kSpace, Qt::SkipEmptyParts);
    for (const QString& word : words) {
        TextBoxOptions one;
        one.maxLines = 1;
        if (std::ceil(TextBox(word, at9, one).naturalWidth()) > width)
            return fallback;
    }
    TextBoxOptions two;
    two.maxWidth = width;
    two.maxLines = 2;
    if (TextBox(shown, at9, two).didExceedMaxLines())
        return fallback;
    return {9, true};
}

bool ecoCompact(double screenWidth)
{
    return simCompactWidth(screenWidth);
}

}  // namespace zirvel::eco
