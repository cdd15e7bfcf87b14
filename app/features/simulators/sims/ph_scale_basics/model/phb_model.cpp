#include "app/features/simulators/sims/ph_scale_basics/model/phb_model.h"

#include "platform/ui/paint/colour.h"

#include <algorithm>
#include <cmath>

namespace zirvel::phb {

const std::array<PhLiquid, 9>& phbLiquids()
{
    static const std::array<PhLiquid, 9> liquids = {{
        {QStringLiteral("Аккумуляторын хүчил"), 0xFFEEDA0B, 1.0},
        {QStringLiteral("Нимбэгний шүүс"), 0xFFF2E33A, 2.3},
        {QStringLiteral("Кола"), 0xFF3B2A20, 2.5},
        {QStringLiteral("Жүржийн шүүс"), 0xFFF3A233, 3.5},
        {QStringLiteral("Кофе"), 0xFF6F4A32, 5.0},
        {QStringLiteral("Ус"), 0xFFD8EFF2, 7.0},
        {QStringLiteral("Цус"), 0xFFCF2A24, 7.4},
        {QStringLiteral("Саван"), 0xFFC46FDD, 10.0},
        {QStringLiteral("Цайруулагч"), 0xFFE7E24A, 12.5},
    }};
    return liquids;
}

double h3oConcentration(double ph)
{
    return std::pow(10.0, -ph);
}

double ohConcentration(double ph)
{
    return std::pow(10.0, -(14 - ph));
}

double ionBarFraction(double c)
{
    if (!(c > 0))
        return 0;
    return std::clamp((std::log10(c) + 15) / 15, 0.0, 1.0);
}

int phClass(double ph)
{
    if (std::abs(ph - 7) < 0.1)
        return 0;
    return ph >= 7 ? 1 : -1;
}

QColor phColor(double ph)
{
    const double t = std::clamp(ph / 14, 0.0, 1.0);
    const QColor red = QColor::fromRgba(0xFFE23B2E), green = QColor::fromRgba(kNeutralColor),
                 purple = QColor::fromRgba(kBaseColor);
    return t <= 0.5 ? platform::ui::lerpColor(red, green, t / 0.5)
                    : platform::ui::lerpColor(green, purple, (t - 0.5) / 0.5);
}

QString phClassWord(int c)
{
    return c < 0 ? QStringLiteral("ХҮЧИЛ") : c > 0 ? QStringLiteral("СУУРЬ") : QStringLiteral("СААРМАГ");
}

quint32 phClassColor(int c)
{
    return c < 0 ? kAcidColor : c > 0 ? kBaseColor : kNeutralColor;
}

double phShownExponent(double exponent)
{
    const double shown = std::round(exponent * 10) / 10;
    return shown == 0 ? 0.0 : shown;
}

}  // namespace zirvel::phb
