#include "app/features/simulators/sims/virtual_lab/model/vl_reagent.h"

#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace zirvel::vl {

namespace {

// The bottles on the bench, mol/L. One molar where the salt's saturation allows it; weaker where
// it does not (limewater is saturated calcium hydroxide, soda water carbon dioxide at one
// atmosphere), 3 % for the pharmacy's hydrogen peroxide and a tenth molar for silver nitrate, as
// school benches hold it.
const std::vector<std::pair<QString, double>>& benchTable()
{
    static const std::vector<std::pair<QString, double>> table = {
        {QStringLiteral("HCl"), 1.0},      {QStringLiteral("H2SO4"), 1.0},
        {QStringLiteral("HNO3"), 1.0},     {QStringLiteral("H3PO4"), 1.0},
        {QStringLiteral("H2CO3"), 0.033},  {QStringLiteral("HF"), 1.0},
        {QStringLiteral("CH3COOH"), 1.0},  {QStringLiteral("HBr"), 1.0},
        {QStringLiteral("NaOH"), 1.0},     {QStringLiteral("KOH"), 1.0},
        {QStringLiteral("Ca(OH)2"), 0.02}, {QStringLiteral("Ba(OH)2"), 0.2},
        {QStringLiteral("NaCl"), 1.0},     {QStringLiteral("KCl"), 1.0},
        {QStringLiteral("KI"), 1.0},       {QStringLiteral("KBr"), 1.0},
        {QStringLiteral("NaF"), 0.5},      {QStringLiteral("CaCl2"), 1.0},
        {QStringLiteral("MgCl2"), 1.0},    {QStringLiteral("BaCl2"), 1.0},
        {QStringLiteral("CuSO4"), 0.5},    {QStringLiteral("ZnSO4"), 1.0},
        {QStringLiteral("FeSO4"), 0.5},    {QStringLiteral("Na2SO4"), 1.0},
        {QStringLiteral("AgNO3"), 0.1},    {QStringLiteral("Pb(NO3)2"), 0.5},
        {QStringLiteral("Na2CO3"), 1.0},   {QStringLiteral("NH4Cl"), 1.0},
        {QStringLiteral("KNO3"), 1.0},     {QStringLiteral("H2O2"), 0.88},
    };
    return table;
}

// g/mL at 25 °C.
const std::vector<std::pair<QString, double>>& densityTable()
{
    static const std::vector<std::pair<QString, double>> table = {
        {QStringLiteral("H2O"), 0.997},
        {QStringLiteral("C2H5OH"), 0.785},
        {QStringLiteral("Br2"), 3.103},
    };
    return table;
}

// g of anhydrous salt per 100 g of water at 0, 20, 40, 60, 80 and 100 °C. Salts whose hydrate
// changes inside the range so that straight lines between these points miss their 25 °C value
// (calcium chloride, sodium carbonate, sodium hydroxide) are left out and keep that value.
using Curve = std::array<double, 6>;
const std::vector<std::pair<QString, Curve>>& curveTable()
{
    static const std::vector<std::pair<QString, Curve>> table = {
        {QStringLiteral("NaCl"), {35.7, 35.9, 36.4, 37.1, 38.0, 39.2}},
        {QStringLiteral("KCl"), {28.0, 34.2, 40.0, 45.8, 51.3, 56.3}},
        {QStringLiteral("KNO3"), {13.3, 31.6, 63.9, 110, 169, 246}},
        {QStringLiteral("NH4Cl"), {29.7, 37.6, 46.0, 55.3, 65.6, 77.3}},
        {QStringLiteral("CuSO4"), {14.3, 20.7, 28.5, 40.0, 55.0, 75.4}},
        {QStringLiteral("KBr"), {53.5, 65.3, 75.4, 85.5, 94.9, 104}},
        {QStringLiteral("KI"), {128, 144, 162, 176, 192, 206}},
        {QStringLiteral("Pb(NO3)2"), {37.5, 54.3, 72.1, 91.6, 111, 133}},
        {QStringLiteral("AgNO3"), {122, 216, 311, 440, 585, 733}},
        {QStringLiteral("BaCl2"), {31.2, 35.8, 40.8, 46.2, 52.5, 59.4}},
        {QStringLiteral("MgCl2"), {52.9, 54.6, 57.5, 61.0, 66.1, 73.3}},
        {QStringLiteral("Na2SO4"), {4.9, 19.5, 48.8, 45.3, 43.7, 42.5}},
        {QStringLiteral("ZnSO4"), {41.6, 53.8, 70.5, 75.4, 71.1, 60.5}},
        {QStringLiteral("Ca(OH)2"), {0.189, 0.173, 0.141, 0.121, 0.094, 0.076}},
        // Chlorine under one atmosphere of itself: 7.3 g/L at 20 °C, boiled out at 100 °C.
        {QStringLiteral("Cl2"), {1.46, 0.729, 0.459, 0.329, 0.223, 0}},
    };
    return table;
}

double interpolate(const Curve& c, double tempC)
{
    const double t = std::clamp(tempC, 0.0, 100.0);
    const int i = std::min(int(t / 20), 4);
    const double f = (t - 20.0 * i) / 20.0;
    return c[size_t(i)] + (c[size_t(i) + 1] - c[size_t(i)]) * f;
}

template <typename T>
const T* lookUp(const std::vector<std::pair<QString, T>>& table, const QString& formula)
{
    for (const auto& [f, v] : table)
        if (f == formula)
            return &v;
    return nullptr;
}

}  // namespace

ReagentForm reagentFormOf(const rl::RlSub& sub)
{
    if (sub.phase == u"уусмал")
        return ReagentForm::solution;
    if (sub.phase == u"шингэн")
        return ReagentForm::liquid;
    if (sub.phase == u"хий")
        return ReagentForm::gas;
    return ReagentForm::solid;
}

std::optional<double> benchMolarity(const QString& formula)
{
    if (const double* c = lookUp(benchTable(), formula))
        return *c;
    return std::nullopt;
}

double liquidDensity(const QString& formula)
{
    const double* d = lookUp(densityTable(), formula);
    return d ? *d : 1.0;
}

double molInMl(const rl::RlSub& sub, double ml)
{
    if (!(ml > 0))
        return 0;
    switch (reagentFormOf(sub)) {
    case ReagentForm::solution:
        return ml / 1000 * benchMolarity(sub.formula).value_or(1.0);
    case ReagentForm::liquid: {
        const double m = vlMolarMass(sub.formula);
        return m > 0 ? ml * liquidDensity(sub.formula) / m : 0;
    }
    case ReagentForm::gas:
        return kLabPressurePa * ml * 1e-6 / (kGasConstant * kLabTempK);
    case ReagentForm::solid:
        break;
    }
    return 0;
}

double liquidMlOfMol(const rl::RlSub& sub, double mol)
{
    if (!(mol > 0))
        return 0;
    switch (reagentFormOf(sub)) {
    case ReagentForm::solution:
        return mol / benchMolarity(sub.formula).value_or(1.0) * 1000;
    case ReagentForm::liquid:
        return mol * vlMolarMass(sub.formula) / liquidDensity(sub.formula);
    case ReagentForm::gas:
    case ReagentForm::solid:
        break;
    }
    return 0;
}

std::optional<double> solubilityCurveAt(const QString& formula, double tempC)
{
    const Curve* c = lookUp(curveTable(), formula);
    if (!c)
        return std::nullopt;
    return 10 * interpolate(*c, tempC);
}

}  // namespace zirvel::vl
