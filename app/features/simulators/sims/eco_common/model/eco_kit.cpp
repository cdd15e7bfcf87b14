#include "app/features/simulators/sims/eco_common/model/eco_kit.h"

#include "app/features/simulators/sims/common/model/sim_readable_text.h"
#include "platform/ui/paint/colour.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zirvel::eco {

using platform::ui::cachedTextBox;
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

double ecoLabelRoom(const QString& shown, const platform::ui::TextStyle& style, double textScale)
{
    static const QRegularExpression kSpace(QStringLiteral("\\s+"));
    const platform::ui::TextStyle at = style.withSize(kEcoChipLabelSize * textScale);
    TextBoxOptions one;
    one.maxLines = 1;
    const auto width = [&](const QStringList& words) {
        return cachedTextBox(words.join(QLatin1Char(' ')), at, one).naturalWidth();
    };
    const QStringList words = shown.split(kSpace, Qt::SkipEmptyParts);
    if (words.size() < 2)
        return std::ceil(width(words));
    double best = platform::ui::kUnbounded;
    for (qsizetype cut = 1; cut < words.size(); ++cut)
        best = std::min(best, std::max(width(words.mid(0, cut)), width(words.mid(cut))));
    return std::ceil(best);
}

double ecoChipWidthFor(double size, const QString& shown, const platform::ui::TextStyle& style,
                       double side, double textScale)
{
    // The card's frame and the fit's margin take 4 more besides the padding.
    return std::max(ecoChipWidth(size), ecoLabelRoom(shown, style, textScale) + 1 + 2 * side + 4);
}

bool ecoCompact(double screenWidth)
{
    return simCompactWidth(screenWidth);
}

}  // namespace zirvel::eco
