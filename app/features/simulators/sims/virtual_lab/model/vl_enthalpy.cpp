#include "app/features/simulators/sims/virtual_lab/model/vl_enthalpy.h"

#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <QHash>
#include <QRegularExpression>
#include <numeric>

namespace zirvel::vl {

namespace {

struct Entry {
    const char* formula;
    double kJ;
};

// Ions in water at 1 mol/kg (the hydrogen ion's is zero by convention).
constexpr Entry kCations[] = {
    {"H", 0},         {"Li", -278.49},  {"Na", -240.12},  {"K", -252.38},  {"Rb", -251.17},
    {"Cs", -258.28},  {"Ag", 105.579},  {"NH4", -132.51}, {"Be", -382.8},  {"Mg", -466.85},
    {"Ca", -542.83},  {"Sr", -545.80},  {"Ba", -537.64},  {"Ra", -527.6},  {"Zn", -153.89},
    {"Cu", 64.77},    {"Pb", -1.7},     {"Fe2", -89.1},   {"Fe3", -48.5},  {"Al", -531},
};
constexpr Entry kAnions[] = {
    {"F", -332.63},   {"Cl", -167.159},    {"Br", -121.55},  {"I", -55.19},
    {"OH", -229.994}, {"NO3", -205.0},     {"HCO3", -691.99}, {"CH3COO", -486.01},
    {"S", 33.1},      {"SO4", -909.27},    {"CO3", -677.14}, {"PO4", -1277.4},
};
// Molecules that stay mostly whole in water: weak acids, ammonia, ethanol, peroxide, gases.
constexpr Entry kDissolvedMolecules[] = {
    {"HF", -320.08},     {"CH3COOH", -485.76}, {"HCH3COO", -485.76}, {"H2CO3", -699.65},
    {"H3PO4", -1288.34}, {"NH3", -80.29},      {"NH4OH", -366.121},  {"H2S", -39.7},
    {"C2H5OH", -288.3},  {"H2O2", -191.17},    {"CO2", -413.80},     {"SO2", -322.980},
    // Salts of the aluminate Al(OH)₄⁻ (−1502.5) and hypochlorite ClO⁻ (−107.1) ions.
    {"Na[Al(OH)4]", -1742.62}, {"K[Al(OH)4]", -1754.88}, {"NaClO", -347.22},
    {"KClO", -359.48},
};
constexpr Entry kGases[] = {
    {"H2", 0},        {"O2", 0},         {"N2", 0},        {"Cl2", 0},       {"CO2", -393.509},
    {"SO2", -296.830}, {"SO3", -395.72}, {"NO", 90.25},    {"NO2", 33.18},   {"NH3", -46.11},
    {"H2S", -20.63},  {"HCl", -92.307},  {"HBr", -36.40},  {"HI", 26.48},    {"HF", -271.1},
    {"CH4", -74.81},  {"H2O", -241.818}, {"Br2", 30.907},  {"I2", 62.438},
};
constexpr Entry kLiquids[] = {
    {"H2O", -285.830}, {"Br2", 0},         {"C2H5OH", -277.69}, {"CH3COOH", -484.5},
    {"H2SO4", -813.989}, {"HNO3", -174.10}, {"H2O2", -187.78},
};
constexpr Entry kSolids[] = {
    // Elements in their standard states.
    {"Li", 0}, {"Na", 0}, {"K", 0}, {"Rb", 0}, {"Cs", 0}, {"Be", 0}, {"Mg", 0}, {"Ca", 0},
    {"Sr", 0}, {"Ba", 0}, {"Ra", 0}, {"Al", 0}, {"Zn", 0}, {"Fe", 0}, {"Pb", 0}, {"Cu", 0},
    {"Ag", 0}, {"Au", 0}, {"C", 0}, {"S", 0}, {"P", 0}, {"I2", 0},
    // Oxides (P2O5 is half of P4O10).
    {"Li2O", -597.94}, {"Na2O", -414.22}, {"K2O", -361.5}, {"Rb2O", -339}, {"Cs2O", -345.77},
    {"BeO", -609.6}, {"MgO", -601.70}, {"CaO", -635.09}, {"SrO", -592.0}, {"BaO", -553.5},
    {"ZnO", -348.28}, {"CuO", -157.3}, {"Cu2O", -168.6}, {"PbO", -218.99}, {"FeO", -272.0},
    {"Fe2O3", -824.2}, {"Fe3O4", -1118.4}, {"Al2O3", -1675.7}, {"Ag2O", -31.05},
    {"P2O5", -1492.0},
    // Hydroxides (aluminium's freshly precipitated, amorphous).
    {"LiOH", -484.93}, {"NaOH", -425.609}, {"KOH", -424.764}, {"RbOH", -418.19},
    {"CsOH", -417.23}, {"Be(OH)2", -902.5}, {"Mg(OH)2", -924.54}, {"Ca(OH)2", -986.09},
    {"Sr(OH)2", -959.0}, {"Ba(OH)2", -944.7}, {"Zn(OH)2", -641.91}, {"Cu(OH)2", -449.8},
    {"Fe(OH)2", -569.0}, {"Fe(OH)3", -823.0}, {"Al(OH)3", -1276},
    // Halides.
    {"AgCl", -127.068}, {"AgBr", -100.37}, {"AgI", -61.84}, {"PbCl2", -359.41},
    {"PbBr2", -278.7}, {"PbI2", -175.48}, {"PbF2", -664.0}, {"CaF2", -1219.6},
    {"BaF2", -1207.1}, {"SrF2", -1216.3}, {"MgF2", -1123.4}, {"LiF", -615.97},
    {"NaCl", -411.153}, {"KCl", -436.747}, {"KBr", -393.798}, {"KI", -327.900},
    {"NaF", -573.647}, {"NaBr", -361.062}, {"NaI", -287.78}, {"CaCl2", -795.8},
    {"MgCl2", -641.32}, {"BaCl2", -858.6}, {"NH4Cl", -314.43},
    // Sulfates.
    {"BaSO4", -1473.2}, {"CaSO4", -1434.11}, {"SrSO4", -1453.1}, {"PbSO4", -919.94},
    {"Ag2SO4", -715.88}, {"RaSO4", -1471.1}, {"CuSO4", -771.36}, {"ZnSO4", -982.8},
    {"FeSO4", -928.4}, {"Na2SO4", -1387.08}, {"MgSO4", -1284.9},
    // Carbonates.
    {"CaCO3", -1206.92}, {"BaCO3", -1216.3}, {"SrCO3", -1220.1}, {"MgCO3", -1095.8},
    {"ZnCO3", -812.78}, {"PbCO3", -699.1}, {"FeCO3", -740.57}, {"Ag2CO3", -505.8},
    {"Na2CO3", -1130.68}, {"NaHCO3", -950.81}, {"K2CO3", -1151.02}, {"Li2CO3", -1215.9},
    // Sulfides.
    {"Ag2S", -32.59}, {"CuS", -53.1}, {"PbS", -100.4}, {"ZnS", -205.98}, {"FeS", -100.0},
    {"MgS", -346.0}, {"CaS", -482.4}, {"SrS", -472.4}, {"BaS", -460},
    // Phosphates and nitrates.
    {"Ca3(PO4)2", -4120.8}, {"AlPO4", -1733.8}, {"AgNO3", -124.39}, {"Pb(NO3)2", -451.9},
    {"KNO3", -494.63}, {"NaNO3", -467.85}, {"NH4NO3", -365.56},
    {"Mg3(PO4)2", -3780.7}, {"Zn3(PO4)2", -2891.2},
    // Copper(I) iodide and aluminium sulfide; lead(II) hydroxide as precipitated (the NBS tables
    // have no value for it).
    {"CuI", -67.8}, {"Al2S3", -724.0}, {"Pb(OH)2", -515.9},
};

using Table = QHash<QString, double>;

template <size_t N>
Table tableOf(const Entry (&entries)[N])
{
    Table t;
    for (const Entry& e : entries)
        t.insert(QString::fromLatin1(e.formula), e.kJ);
    return t;
}

std::optional<double> lookUp(const Table& table, const QString& formula)
{
    const auto it = table.constFind(formula);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

struct IonSum {
    double kJ = 0;
    QString anion;
    double anions = 0;  // per formula unit
};

// A salt, base or strong acid in water: its ions, as many of each as the charges ask.
std::optional<IonSum> ions(const QString& formula)
{
    static const Table cations = tableOf(kCations);
    static const Table anions = tableOf(kAnions);
    const auto ions = rl::rlIonsOf(formula);
    if (!ions)
        return std::nullopt;
    const rl::RlIon* c = rl::cationOf(ions->first);
    const rl::RlIon* a = rl::anionOf(ions->second);
    const std::optional<double> hc = lookUp(cations, ions->first);
    const std::optional<double> ha = lookUp(anions, ions->second);
    if (!c || !a || !hc || !ha)
        return std::nullopt;
    const qint64 qc = c->charge;
    const qint64 qa = -a->charge;
    const qint64 g = std::gcd(qc, qa);
    return IonSum{double(qa / g) * *hc + double(qc / g) * *ha, ions->second, double(qc / g)};
}

std::optional<double> ionSum(const QString& formula)
{
    const std::optional<IonSum> sum = ions(formula);
    return sum ? std::optional<double>(sum->kJ) : std::nullopt;
}

// kJ given out (negative) or taken in per mole of `anion` when a salt of it comes out of water:
// the mean over the solid table's salts of that anion.
std::optional<double> meanPrecipitationHeat(const QString& anion)
{
    double total = 0;
    int count = 0;
    for (const Entry& e : kSolids) {
        const QString formula = QString::fromLatin1(e.formula);
        const std::optional<IonSum> sum = ions(formula);
        if (!sum || sum->anion != anion || sum->anions <= 0)
            continue;
        total += (e.kJ - sum->kJ) / sum->anions;
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    return total / count;
}

}  // namespace

std::optional<double> formationEnthalpy(const QString& formula, ChemState state)
{
    static const Table molecules = tableOf(kDissolvedMolecules);
    static const Table gases = tableOf(kGases);
    static const Table liquids = tableOf(kLiquids);
    static const Table solids = tableOf(kSolids);
    switch (state) {
    case ChemState::aqueous:
        if (formula == u"H2O")
            return lookUp(liquids, formula);
        if (const auto m = lookUp(molecules, formula))
            return m;
        return ionSum(formula);
    case ChemState::solid:
        return lookUp(solids, formula);
    case ChemState::liquid:
        return lookUp(liquids, formula);
    case ChemState::gas:
        return lookUp(gases, formula);
    }
    return std::nullopt;
}

std::optional<double> estimatedFormationEnthalpy(const QString& formula, ChemState state)
{
    if (const std::optional<double> h = formationEnthalpy(formula, state))
        return h;
    // Francium and radium: no compound of theirs has a measured heat of formation.
    QString like = formula;
    like.replace(QStringLiteral("Fr"), QStringLiteral("Cs")).replace(QStringLiteral("Ra"),
                                                                      QStringLiteral("Ba"));
    if (like != formula)
        if (const std::optional<double> h = formationEnthalpy(like, state))
            return h;
    // M₂[X(OH)₄]: X(OH)₂ that took up two hydroxide ions, with the two cations.
    static const QRegularExpression hydroxo(
        QStringLiteral(R"(^([A-Z][a-z]?)2\[([A-Z][a-z]?)\(OH\)4\]$)"));
    if (const QRegularExpressionMatch m = hydroxo.match(like); m.hasMatch()) {
        const std::optional<double> hydroxide =
            formationEnthalpy(m.captured(2) + QStringLiteral("(OH)2"), ChemState::solid);
        const std::optional<double> base = ionSum(m.captured(1) + QStringLiteral("OH"));
        if (hydroxide && base)
            return *hydroxide + 2 * *base;
        return std::nullopt;
    }
    // A precipitate no table holds: its ions, less the mean heat its anion's tabulated salts give
    // out as they come out of water.
    if (state == ChemState::solid) {
        const std::optional<IonSum> sum = ions(like);
        if (!sum)
            return std::nullopt;
        return sum->kJ + sum->anions * meanPrecipitationHeat(sum->anion).value_or(0);
    }
    if (state == ChemState::aqueous)
        return ionSum(like);
    return std::nullopt;
}

ChemState benchStateOf(const rl::RlSub& sub)
{
    if (sub.formula == u"H2O")
        return ChemState::liquid;
    if (sub.phase == u"хий")  // l10n: source only
        return ChemState::gas;
    if (sub.phase == u"шингэн")  // l10n: source only
        return ChemState::liquid;
    // A substance added as a solid reacts as the solid: the heat of its dissolving, which the
    // beaker does not show on its own, comes with the reaction that uses it up.
    // l10n: source only
    if (sub.phase == u"хатуу" && estimatedFormationEnthalpy(sub.formula, ChemState::solid))
        return ChemState::solid;
    return ChemState::aqueous;
}

ChemState productState(const rl::RlTerm& term)
{
    if (term.tag == rl::kGasTag)
        return ChemState::gas;
    if (term.tag == rl::kPrecipitateTag)
        return ChemState::solid;
    if (term.formula == u"H2O")
        return ChemState::liquid;
    const rl::RlSub sub = rl::rlSubOfFormula(term.formula);
    if (sub.kind == u"salt" || sub.kind == u"base" || sub.kind == u"acid")
        return ChemState::aqueous;
    // Oxides formed in the beaker (a metal burning, a displacement) stay solid.
    if (sub.kind == u"oxideB" || formationEnthalpy(term.formula, ChemState::solid))
        return ChemState::solid;
    if (sub.phase == u"хий")
        return ChemState::gas;
    if (sub.phase == u"шингэн")
        return ChemState::liquid;
    if (sub.phase == u"хатуу")
        return ChemState::solid;
    return ChemState::aqueous;
}

std::optional<ReactionHeat>
reactionEnthalpy(const rl::RlOutcome& outcome,
                 const std::function<ChemState(const QString& formula)>& reactantState)
{
    ReactionHeat heat;
    const auto term = [&heat](const rl::RlTerm& t, ChemState state, double sign) {
        std::optional<double> h = formationEnthalpy(t.formula, state);
        if (!h) {
            h = estimatedFormationEnthalpy(t.formula, state);
            heat.estimated = true;
        }
        if (h)
            heat.kJ += sign * double(t.coef) * *h;
        return h.has_value();
    };
    for (const rl::RlTerm& t : outcome.products())
        if (!term(t, productState(t), 1))
            return std::nullopt;
    for (const rl::RlTerm& t : outcome.reactants())
        if (!term(t, reactantState(t.formula), -1))
            return std::nullopt;
    return heat;
}

}  // namespace zirvel::vl
