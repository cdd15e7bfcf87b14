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

namespace {

// Whether every word of the text fits the width alone at `size`.
bool wordsFit(const QString& shown, const platform::ui::TextStyle& style, double width, double size)
{
    static const QRegularExpression kSpace(QStringLiteral("\\s+"));
    const platform::ui::TextStyle at = style.withSize(size);
    TextBoxOptions one;
    one.maxLines = 1;
    for (const QString& word : shown.split(kSpace, Qt::SkipEmptyParts))
        if (std::ceil(TextBox(word, at, one).naturalWidth()) > width)
            return false;
    return true;
}

}  // namespace

EcoLabelFit ecoWideLabelFit(const QString& shown, const platform::ui::TextStyle& style,
                            double width, double textScale)
{
    if (!std::isfinite(width))
        return {7, false};
    return {7, wordsFit(shown, style, width, 7 * textScale)};
}

EcoLabelFit ecoCompactLabelFit(const QString& shown, const platform::ui::TextStyle& style,
                               double width, double textScale)
{
    const EcoLabelFit fallback{7, false};
    if (!std::isfinite(width))
        return fallback;
    const platform::ui::TextStyle at9 = style.withSize(9 * textScale);
    if (!wordsFit(shown, style, width, 9 * textScale))
        return fallback;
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
