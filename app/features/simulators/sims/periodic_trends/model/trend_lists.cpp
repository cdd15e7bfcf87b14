#include "app/features/simulators/sims/periodic_trends/model/trend_lists.h"

#include "app/features/activities/content/chem_build/molecule_layout.h"
#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/period_group/model/period_group_table.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

const TrendLook& trendLook(Trend trend)
{
    static const std::array<TrendLook, 4> looks{{
        // The radius is the calculated one of Clementi, Raimondi and Reinhardt (1967), which has a
        // value for every element and falls smoothly across a period; a school table's covalent
        // radius is larger (fluorine 0.064–0.071 nm against 0.042 here), so the title says which.
        {0xFF3D84C6, "Радиус", "Тооцоолсон атомын радиус", "Баруун тийш багасна ↘ · доошоо томорно ↓"},
        {0xFFE97A2B, "Иончлол", "Иончлолын энерги", "Баруун тийш өснө ↗ · доошоо буурна ↓"},
        {0xFF8E5CD4, "Цахилгаан сөрөг", "Цахилгаан сөрөг чанар",
         "F руу ойртох тусам өснө — хамгийн их нь фтор ({0})"},
        {0xFF0D9D88, "Металл", "Металл шинж", "Зүүн доош металл ↙ · баруун дээш металл бус ↗"},
    }};
    return looks[size_t(trend)];
}

const std::array<double, 20>& trendValues(Trend trend)
{
    switch (trend) {
    case Trend::Radius: return kTrendRadius;
    case Trend::Ionization: return kTrendIonization;
    case Trend::Electroneg: return kTrendElectroneg;
    case Trend::Metal: break;
    }
    return kTrendMetal;
}

double trendFillShare(Trend trend, int z)
{
    if (z < 1 || z > 20)
        return 0.12;
    const auto& values = trendValues(trend);
    const double largest = *std::max_element(values.begin(), values.end());
    const double v = std::clamp(values[size_t(z - 1)] / (largest == 0 ? 1 : largest), 0.0, 1.0);
    return 0.12 + 0.78 * v;
}

QColor trendFill(Trend trend, int z)
{
    const QColor to = QColor::fromRgba(trendLook(trend).color);
    const double t = trendFillShare(trend, z);
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(mix(255, to.red()), mix(255, to.green()), mix(255, to.blue()));
}

bool trendSymbolIsInk(Trend trend, int z)
{
    return relativeLuminance(trendFill(trend, z)) > 0.5;
}

TrendText trendHintText(Trend trend)
{
    constexpr int kFluorine = 9;
    return {QString::fromUtf8(trendLook(trend).hint),
            trend == Trend::Electroneg ? trendValueText(trend, kFluorine).args : QStringList{}};
}

TrendText trendValueText(Trend trend, int z)
{
    const double v = z >= 1 && z <= 20 ? trendValues(trend)[size_t(z - 1)] : 0;
    switch (trend) {
    case Trend::Radius: return {QStringLiteral("{0} нм"), {numTextMnPoint(v / 1000, 3)}};
    case Trend::Ionization:
        return {QStringLiteral("{0} кЖ/моль"), {QString::number(std::lround(v))}};
    case Trend::Electroneg:
        if (v == 0)
            return {QStringLiteral("тодорхойлогдоогүй"), {}};
        return {QStringLiteral("{0}"), {numTextMnPoint(v, 2)}};
    case Trend::Metal: break;
    }
    if (v == 2)
        return {QStringLiteral("металл"), {}};
    if (v == 1)
        return {QStringLiteral("хагас металл"), {}};
    return {QStringLiteral("металл бус"), {}};
}

double trendRowMaxHeight(double width)
{
    return std::max(((width - 12) * 11 / 18 - 16) / 8 * 1.1 * 4 + 16, 260.0);
}

QRectF trendCell(int z, QSizeF inner)
{
    const std::optional<BoaElement> e = boaElement(z);
    if (!e)
        return {};
    const double w = inner.width() / 8;
    const double h = inner.height() / 4;
    return {(pgColumnOf(e->group) - 1) * w + 1.5, (e->period - 1) * h + 1.5, w - 3, h - 3};
}

}  // namespace zirvel
