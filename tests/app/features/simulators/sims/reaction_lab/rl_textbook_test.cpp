// The engine against school chemistry written down apart from its own tables: the products,
// coefficients, gas and precipitate signs and colours a textbook gives for each kind of reaction
// the rule cascade knows, and the metal-and-oxide rule against standard Gibbs energies.
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "chemeq.h"

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace zirvel;
using namespace zirvel::rl;

namespace {

RlSub sub(const char* formula)
{
    for (const RlSub& s : vl::vlSubs())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    throw std::runtime_error(std::string("no substance ") + formula);
}

// A colour as a learner would name it, from its hue, saturation and value alone.
std::string colourClass(quint32 argb)
{
    const QColor c = QColor::fromRgba(argb);
    const double h = c.hsvHueF() * 360, s = c.hsvSaturationF(), v = c.valueF();
    if (v < 0.35)
        return "dark";
    if (s < 0.2)
        return v > 0.9 ? "white" : "grey";
    if (h < 40 || (h < 50 && v < 0.85))
        return "brown";
    if (h < 70)
        return "yellow";
    if (h < 180)  // blue-green and pale teal read as green
        return "green";
    if (h < 260)
        return "blue";
    return "violet";
}

struct Term {
    qint64 coef;
    QString formula, tag;
    bool operator<(const Term& o) const { return std::tie(formula, tag, coef) < std::tie(o.formula, o.tag, o.coef); }
};
using Side = std::vector<Term>;

// "2Na + 2H2O" into sorted terms, with any trailing ↑ or ↓ as the tag.
Side sideOf(const QString& text, bool dropPrecipitate)
{
    static const QRegularExpression term(QStringLiteral("^(\\d*)(.+?)([↑↓]?)$"));
    Side side;
    for (const QString& part : text.split(QStringLiteral(" + "))) {
        const auto m = term.match(part.trimmed());
        QString tag = m.captured(3);
        if (dropPrecipitate && tag == kPrecipitateTag)
            tag.clear();
        side.push_back({m.captured(1).isEmpty() ? 1 : m.captured(1).toLongLong(), m.captured(2), tag});
    }
    std::sort(side.begin(), side.end());
    return side;
}

Side sideOf(const std::vector<RlTerm>& terms, bool dropPrecipitate)
{
    Side side;
    for (const RlTerm& t : terms)
        side.push_back({t.coef, t.formula, dropPrecipitate && t.tag == kPrecipitateTag ? QString() : t.tag});
    std::sort(side.begin(), side.end());
    return side;
}

std::string text(const Side& side)
{
    std::string out;
    for (const Term& t : side)
        out += (out.empty() ? "" : " + ") + std::to_string(t.coef) + t.formula.toStdString() + t.tag.toStdString();
    return out;
}

struct Textbook {
    const char* a;
    const char* b;         // empty: a is heated alone
    const char* equation;  // nullptr: nothing happens
    bool dry = false;  // no solution: a solid product is no precipitate, its sign is not compared
    const char* liquid = nullptr;        // colour of the solution after, "clear" for none
    const char* precipitates = nullptr;  // colours of every precipitate, in any order
    const char* gas = nullptr;           // the gas the learner is shown
};

// Written from school chemistry, not from the engine. Reactions kept as school-level
// simplifications: nitric acid as the concentrated acid giving NO2, sodium burning to Na2O, iron
// and zinc with steam, slightly soluble salts shown as precipitates.
const Textbook kTextbook[] = {
    // metal and oxygen
    {"Mg", "O2", "2Mg + O2 = 2MgO", true},
    {"Na", "O2", "4Na + O2 = 2Na2O", true},
    {"Fe", "O2", "3Fe + 2O2 = Fe3O4", true},
    {"Au", "O2", nullptr},
    // non-metals and fuels burning
    {"C", "O2", "C + O2 = CO2↑", true},
    {"S", "O2", "S + O2 = SO2↑", true},
    {"P", "O2", "4P + 5O2 = 2P2O5", true},
    {"H2", "O2", "2H2 + O2 = 2H2O", true},
    {"N2", "O2", "N2 + O2 = 2NO↑", true},
    {"CH4", "O2", "CH4 + 2O2 = CO2↑ + 2H2O", true},
    {"C2H5OH", "O2", "C2H5OH + 3O2 = 2CO2↑ + 3H2O", true},
    // metal and halogen, hydrogen and non-metals, metal and sulfur
    {"Na", "Cl2", "2Na + Cl2 = 2NaCl", true},
    {"Fe", "Cl2", "2Fe + 3Cl2 = 2FeCl3", true},
    {"Fe", "I2", "Fe + I2 = FeI2", true},
    {"Cu", "I2", "2Cu + I2 = 2CuI", true},
    {"H2", "Cl2", "H2 + Cl2 = 2HCl↑", true},
    {"H2", "S", "H2 + S = H2S↑", true},
    {"H2", "N2", "3H2 + N2 = 2NH3↑", true},
    {"Fe", "S", "Fe + S = FeS", true},
    {"Zn", "S", "Zn + S = ZnS", true},
    // metal and acid
    {"Zn", "HCl", "Zn + 2HCl = ZnCl2 + H2↑", false, "clear", nullptr, "H2"},
    {"Mg", "H2SO4", "Mg + H2SO4 = MgSO4 + H2↑", false, "clear"},
    {"Fe", "HCl", "Fe + 2HCl = FeCl2 + H2↑", false, "green"},
    {"Al", "HCl", "2Al + 6HCl = 2AlCl3 + 3H2↑", false, "clear"},
    {"Zn", "HBr", "Zn + 2HBr = ZnBr2 + H2↑", false, "clear"},
    {"Zn", "CH3COOH", "Zn + 2CH3COOH = Zn(CH3COO)2 + H2↑", false, "clear"},
    {"Cu", "HCl", nullptr},
    {"Cu", "HNO3", "Cu + 4HNO3 = Cu(NO3)2 + 2NO2↑ + 2H2O", false, "blue", nullptr, "NO2"},
    {"Fe", "HNO3", "Fe + 6HNO3 = Fe(NO3)3 + 3NO2↑ + 3H2O", false, "brown", nullptr, "NO2"},
    {"Ag", "HNO3", "Ag + 2HNO3 = AgNO3 + NO2↑ + H2O", false, "clear", nullptr, "NO2"},
    {"Au", "HNO3", nullptr},
    // carbonic acid is CO2 in water: no hydrogen and no carbonate from a metal
    {"Mg", "H2CO3", nullptr},
    {"Zn", "H2CO3", nullptr},
    {"Cu", "H2CO3", nullptr},
    {"Na", "H2CO3", "2Na + 2H2O = 2NaOH + H2↑", false, "clear"},
    // metal and water (lime water is milky)
    {"Na", "H2O", "2Na + 2H2O = 2NaOH + H2↑", false, "clear", nullptr, "H2"},
    {"K", "H2O", "2K + 2H2O = 2KOH + H2↑", false, "clear"},
    {"Ca", "H2O", "Ca + 2H2O = Ca(OH)2 + H2↑", false, "white"},
    {"Mg", "H2O", "Mg + 2H2O = Mg(OH)2↓ + H2↑", false, "clear", "white"},
    {"Fe", "H2O", "3Fe + 4H2O = Fe3O4 + 4H2↑", true},
    {"Zn", "H2O", "Zn + H2O = ZnO + H2↑", true},
    {"Cu", "H2O", nullptr},
    {"Be", "H2O", nullptr},
    // metal and salt solution
    {"Fe", "CuSO4", "Fe + CuSO4 = FeSO4 + Cu↓", false, "green", "brown"},
    {"Zn", "CuSO4", "Zn + CuSO4 = ZnSO4 + Cu↓", false, "clear", "brown"},
    {"Cu", "AgNO3", "Cu + 2AgNO3 = Cu(NO3)2 + 2Ag↓", false, "blue", "grey"},
    {"Zn", "Pb(NO3)2", "Zn + Pb(NO3)2 = Zn(NO3)2 + Pb↓", false, "clear", "grey"},
    {"Na", "CuSO4", "2Na + 2H2O + CuSO4 = Na2SO4 + Cu(OH)2↓ + H2↑", false, "clear", "blue"},
    {"Cu", "FeSO4", nullptr},
    {"Fe", "FeSO4", nullptr},
    // metal and oxide: only where the metal's oxide is the more stable
    {"Al", "Fe2O3", "2Al + Fe2O3 = Al2O3 + 2Fe", true},
    {"Mg", "CuO", "Mg + CuO = MgO + Cu", true},
    {"Zn", "CuO", "Zn + CuO = ZnO + Cu", true},
    {"K", "CaO", nullptr},
    {"Na", "MgO", nullptr},
    {"Na", "Al2O3", nullptr},
    {"Cu", "Fe2O3", nullptr},
    {"Mg", "CO2", "2Mg + CO2 = 2MgO + C", true},
    // halogen displacement
    {"Cl2", "KBr", "Cl2 + 2KBr = 2KCl + Br2", false, "brown"},
    {"Cl2", "KI", "Cl2 + 2KI = 2KCl + I2", false, "brown"},
    {"Br2", "KI", "Br2 + 2KI = 2KBr + I2", false, "brown"},
    {"Cl2", "HBr", "Cl2 + 2HBr = 2HCl + Br2", false, "brown"},
    {"I2", "KCl", nullptr},
    {"Br2", "KCl", nullptr},
    {"Cl2", "CuSO4", nullptr},
    // acid and base
    {"HCl", "NaOH", "HCl + NaOH = NaCl + H2O", false, "clear"},
    {"H3PO4", "NaOH", "H3PO4 + 3NaOH = Na3PO4 + 3H2O", false, "clear"},
    {"HNO3", "Mg(OH)2", "2HNO3 + Mg(OH)2 = Mg(NO3)2 + 2H2O", false, "clear"},
    {"H2SO4", "Ba(OH)2", "H2SO4 + Ba(OH)2 = BaSO4↓ + 2H2O", false, "clear", "white"},
    {"HCl", "Cu(OH)2", "2HCl + Cu(OH)2 = CuCl2 + 2H2O", false, "green"},
    {"H2CO3", "Ca(OH)2", "H2CO3 + Ca(OH)2 = CaCO3↓ + 2H2O", false, "clear", "white"},
    {"H2CO3", "Cu(OH)2", nullptr},
    // acid and basic oxide: water never hides the colour of the salt
    {"H2SO4", "CuO", "H2SO4 + CuO = CuSO4 + H2O", false, "blue"},
    {"HCl", "CuO", "2HCl + CuO = CuCl2 + H2O", false, "green"},
    {"HCl", "Fe2O3", "6HCl + Fe2O3 = 2FeCl3 + 3H2O", false, "brown"},
    {"HCl", "MgO", "2HCl + MgO = MgCl2 + H2O", false, "clear"},
    {"H2CO3", "CaO", "H2CO3 + CaO = CaCO3↓ + H2O", false, "clear", "white"},
    {"H2CO3", "Fe2O3", nullptr},
    {"H2CO3", "Al2O3", nullptr},
    {"H2CO3", "CuO", nullptr},
    // acid and carbonate
    {"HCl", "CaCO3", "2HCl + CaCO3 = CaCl2 + CO2↑ + H2O", false, "clear", nullptr, "CO2"},
    {"HCl", "NaHCO3", "HCl + NaHCO3 = NaCl + CO2↑ + H2O", false, "clear"},
    {"H2SO4", "Na2CO3", "H2SO4 + Na2CO3 = Na2SO4 + CO2↑ + H2O", false, "clear"},
    {"H2CO3", "Na2CO3", "H2CO3 + Na2CO3 = 2NaHCO3", false, "clear"},
    // acid and salt
    {"H2SO4", "BaCl2", "H2SO4 + BaCl2 = BaSO4↓ + 2HCl", false, "clear", "white"},
    {"HCl", "AgNO3", "HCl + AgNO3 = AgCl↓ + HNO3", false, "clear", "white"},
    {"HCl", "CuSO4", nullptr},
    {"H2CO3", "CaCl2", nullptr},
    // base and salt
    {"NaOH", "CuSO4", "2NaOH + CuSO4 = Cu(OH)2↓ + Na2SO4", false, "clear", "blue"},
    {"NaOH", "FeSO4", "2NaOH + FeSO4 = Fe(OH)2↓ + Na2SO4", false, "clear", "green"},
    {"NaOH", "MgCl2", "2NaOH + MgCl2 = Mg(OH)2↓ + 2NaCl", false, "clear", "white"},
    {"NaOH", "AgNO3", "2NaOH + 2AgNO3 = Ag2O↓ + 2NaNO3 + H2O", false, "clear", "dark"},
    {"Ba(OH)2", "CuSO4", "Ba(OH)2 + CuSO4 = Cu(OH)2↓ + BaSO4↓", false, "clear", "blue,white"},
    {"NaOH", "NH4Cl", "NaOH + NH4Cl = NaCl + NH3↑ + H2O", false, "clear", nullptr, "NH3"},
    {"KOH", "NH4Cl", "KOH + NH4Cl = KCl + NH3↑ + H2O", false, "clear"},
    {"Ca(OH)2", "NH4Cl", "Ca(OH)2 + 2NH4Cl = CaCl2 + 2NH3↑ + 2H2O", false, "clear"},
    {"Ba(OH)2", "NH4Cl", "Ba(OH)2 + 2NH4Cl = BaCl2 + 2NH3↑ + 2H2O", false, "clear"},
    {"NaOH", "NaHCO3", "NaOH + NaHCO3 = Na2CO3 + H2O", false, "clear"},
    {"Ca(OH)2", "NaHCO3", "Ca(OH)2 + 2NaHCO3 = CaCO3↓ + Na2CO3 + 2H2O", false, "clear", "white"},
    {"NaOH", "NaCl", nullptr},
    {"Mg(OH)2", "CuSO4", nullptr},
    // salt and salt
    {"AgNO3", "NaCl", "AgNO3 + NaCl = AgCl↓ + NaNO3", false, "clear", "white"},
    {"AgNO3", "KBr", "AgNO3 + KBr = AgBr↓ + KNO3", false, "clear", "yellow"},
    {"BaCl2", "Na2SO4", "BaCl2 + Na2SO4 = BaSO4↓ + 2NaCl", false, "clear", "white"},
    {"Pb(NO3)2", "KI", "Pb(NO3)2 + 2KI = PbI2↓ + 2KNO3", false, "clear", "yellow"},
    // copper(II) oxidises iodide: white copper(I) iodide in iodine's brown
    {"CuSO4", "KI", "2CuSO4 + 4KI = 2CuI↓ + I2 + 2K2SO4", false, "brown", "white"},
    {"CaCl2", "Na2CO3", "CaCl2 + Na2CO3 = CaCO3↓ + 2NaCl", false, "clear", "white"},
    {"NaCl", "KCl", nullptr},
    {"CaCO3", "NaCl", nullptr},
    // oxides with water and with each other
    {"CaO", "H2O", "CaO + H2O = Ca(OH)2", false, "white"},
    {"Na2O", "H2O", "Na2O + H2O = 2NaOH", false, "clear"},
    {"CuO", "H2O", nullptr},
    {"CO2", "H2O", "CO2 + H2O = H2CO3", false, "clear"},
    {"SO3", "H2O", "SO3 + H2O = H2SO4", false, "clear"},
    {"CaO", "CO2", "CaO + CO2 = CaCO3", true},
    {"Na2O", "SO3", "Na2O + SO3 = Na2SO4", true},
    {"CuO", "CO2", nullptr},
    // base and acidic oxide
    {"Ca(OH)2", "CO2", "Ca(OH)2 + CO2 = CaCO3↓ + H2O", false, "clear", "white"},
    {"NaOH", "CO2", "2NaOH + CO2 = Na2CO3 + H2O", false, "clear"},
    {"Cu(OH)2", "CO2", nullptr},
    // oxide reduced by hydrogen or carbon
    {"CuO", "H2", "CuO + H2 = Cu + H2O", true},
    {"CuO", "C", "2CuO + C = 2Cu + CO2↑", true},
    {"Fe2O3", "H2", "Fe2O3 + 3H2 = 2Fe + 3H2O", true},
    {"Al2O3", "H2", nullptr},
    // ammonia
    {"NH3", "HCl", "NH3 + HCl = NH4Cl", true},
    {"NH3", "H2SO4", "2NH3 + H2SO4 = (NH4)2SO4", false, "clear"},
    {"NH3", "H2O", "NH3 + H2O = NH4OH", false, "clear"},
    {"NH3", "CuSO4", "CuSO4 + 2NH3 + 2H2O = Cu(OH)2↓ + (NH4)2SO4", false, "clear", "blue"},
    {"NH3", "FeSO4", "FeSO4 + 2NH3 + 2H2O = Fe(OH)2↓ + (NH4)2SO4", false, "clear", "green"},
    {"NH3", "AgNO3", "2AgNO3 + 2NH3 + H2O = Ag2O↓ + 2NH4NO3", false, "clear", "dark"},
    {"NH3", "NaCl", nullptr},
    // amphoteric metals and oxides in alkali, chlorine in alkali
    {"Al", "NaOH", "2Al + 2NaOH + 6H2O = 2Na[Al(OH)4] + 3H2↑", false, "clear"},
    {"Zn", "KOH", "Zn + 2KOH + 2H2O = K2[Zn(OH)4] + H2↑", false, "clear"},
    {"Al2O3", "NaOH", "Al2O3 + 2NaOH + 3H2O = 2Na[Al(OH)4]", false, "clear"},
    {"Al2O3", "KOH", "Al2O3 + 2KOH + 3H2O = 2K[Al(OH)4]", false, "clear"},
    {"Cl2", "NaOH", "Cl2 + 2NaOH = NaCl + NaClO + H2O", false, "clear"},
    // dissolving is no reaction
    {"H2O", "NaCl", nullptr},
    {"H2O", "CaCO3", nullptr},
    // heating one substance
    {"CaCO3", "", "CaCO3 = CaO + CO2↑", true},
    {"NaHCO3", "", "2NaHCO3 = Na2CO3 + H2O + CO2↑", true},
    {"Cu(OH)2", "", "Cu(OH)2 = CuO + H2O", true},
    {"Ca(OH)2", "", "Ca(OH)2 = CaO + H2O", true},
    {"AgNO3", "", "2AgNO3 = 2Ag + 2NO2↑ + O2↑", true, nullptr, nullptr, "NO2"},
    {"Pb(NO3)2", "", "2Pb(NO3)2 = 2PbO + 4NO2↑ + O2↑", true, nullptr, nullptr, "NO2"},
    {"HNO3", "", "4HNO3 = 4NO2↑ + O2↑ + 2H2O", true, nullptr, nullptr, "NO2"},
    {"KNO3", "", "2KNO3 = 2KNO2 + O2↑", true, nullptr, nullptr, "O2"},
    {"H2O2", "", "2H2O2 = 2H2O + O2↑", true},
    {"NH4Cl", "", "NH4Cl = NH3↑ + HCl↑", true},
    {"H2O", "", "2H2O = 2H2↑ + O2↑", true},
    {"H2CO3", "", "H2CO3 = H2O + CO2↑", true},
    {"Na2CO3", "", nullptr},
    {"NaOH", "", nullptr},
    {"CaO", "", nullptr},
};

std::vector<std::string> classesOf(const char* list)
{
    std::vector<std::string> out;
    for (const QString& c : QString::fromUtf8(list ? list : "").split(u',', Qt::SkipEmptyParts))
        out.push_back(c.toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

RlOutcome outcomeOf(const Textbook& row)
{
    return std::string(row.b).empty() ? rlDecompose(sub(row.a)) : rlReact(sub(row.a), sub(row.b));
}

}  // namespace

TEST(RlTextbook, ReactionsMatchSchoolChemistry)
{
    for (const Textbook& row : kTextbook) {
        const bool alone = std::string(row.b).empty();
        const std::string name = std::string(row.a) + (alone ? " heated" : std::string(" + ") + row.b);
        SCOPED_TRACE(name);
        const RlOutcome o = outcomeOf(row);
        if (!row.equation) {
            EXPECT_FALSE(o.reacts) << o.balancedEquation().toStdString();
            continue;
        }
        if (!o.reacts) {
            ADD_FAILURE() << "no reaction: " << o.note.toStdString();
            continue;
        }
        const QStringList sides = QString::fromUtf8(row.equation).split(QStringLiteral(" = "));
        EXPECT_EQ(text(sideOf(o.reactants(), false)), text(sideOf(sides[0], false)));
        EXPECT_EQ(text(sideOf(o.products(), row.dry)), text(sideOf(sides[1], row.dry)));

        const bool precipitates = sides[1].contains(kPrecipitateTag);
        EXPECT_EQ(precipitates, row.precipitates != nullptr) << "every precipitate row names its colours";
        std::vector<std::string> shown;
        for (const auto& [formula, colour] : o.precipitates)
            shown.push_back(colourClass(colour));
        std::sort(shown.begin(), shown.end());
        if (!row.dry) {
            EXPECT_EQ(shown, classesOf(row.precipitates));
        }
        if (row.liquid) {
            EXPECT_EQ(o.liquid == kWaterColor ? std::string("clear") : colourClass(o.liquid), row.liquid);
        }
        if (row.gas) {
            EXPECT_EQ(o.gas.value_or("none"), QString::fromUtf8(row.gas));
        }
    }
}

TEST(RlTextbook, EquationsAgreeWithChemeq)
{
    std::set<QString> equations;
    for (const Textbook& row : kTextbook)
        if (const RlOutcome o = outcomeOf(row); o.reacts)
            equations.insert(test::chemeqEquation(o));
    test::expectChemeqAgrees(equations);
}

TEST(RlTextbook, ObservationsAreTrue)
{
    // Copper(II) chloride has one colour whichever reaction made it.
    const quint32 fromOxide = rlReact(sub("HCl"), sub("CuO")).liquid;
    EXPECT_EQ(rlReact(sub("HCl"), sub("Cu(OH)2")).liquid, fromOxide);
    EXPECT_EQ(rlReact(sub("Cu"), sub("Cl2")).liquid, fromOxide);
    // Brown nitrogen dioxide is what heating a nitrate shows, never the colourless oxygen beside it.
    EXPECT_EQ(colourClass(chemColor("NO2")), "brown");
    // Magnesium goes on burning in carbon dioxide once lit: it needs heating and gives light.
    const RlOutcome mg = rlReact(sub("CO2"), sub("Mg"));
    EXPECT_TRUE(mg.needsHeat);
    EXPECT_TRUE(mg.light);
    EXPECT_EQ(mg.reactants().front().formula, "Mg");
    // Silver hydroxide is never shown: every hydroxide with silver nitrate gives the oxide.
    for (const char* base : {"NaOH", "KOH", "Ca(OH)2", "Ba(OH)2"})
        EXPECT_EQ(rlReact(sub(base), sub("AgNO3")).precip, QString("Ag2O")) << base;
}

namespace {

// Standard Gibbs energies of formation of the oxides at 298.15 K, kJ/mol, from the CRC Handbook
// of Chemistry and Physics, "Standard Thermodynamic Properties of Chemical Substances" (which
// follows Wagman et al., The NBS Tables of Chemical Thermodynamic Properties, J. Phys. Chem. Ref.
// Data 11, Suppl. 2, 1982). Where no Gibbs energy is tabulated the value is a range: Rb2O from its
// enthalpy of formation (-339.0) less the entropy term of K2O and Cs2O; Fr2O and RaO, which were
// never measured, from the trends of their groups. A decision must hold over the whole range.
struct OxideGibbs {
    const char* metal;
    const char* oxide;
    double low, high;  // kJ per mole of oxide
};
const OxideGibbs kOxideGibbs[] = {
    {"Li", "Li2O", -561.2, -561.2}, {"Na", "Na2O", -375.5, -375.5}, {"K", "K2O", -322.1, -322.1},
    {"Rb", "Rb2O", -320, -290},     {"Cs", "Cs2O", -308.1, -308.1}, {"Fr", "Fr2O", -330, -280},
    {"Be", "BeO", -580.1, -580.1},  {"Mg", "MgO", -569.3, -569.3},  {"Ca", "CaO", -603.3, -603.3},
    {"Sr", "SrO", -561.9, -561.9},  {"Ba", "BaO", -520.3, -520.3},  {"Ra", "RaO", -525, -470},
    {"Al", "Al2O3", -1582.3, -1582.3}, {"Zn", "ZnO", -320.5, -320.5}, {"Fe", "FeO", -251.4, -251.4},
    {"Fe", "Fe2O3", -742.2, -742.2}, {"Pb", "PbO", -188.9, -188.9}, {"Cu", "CuO", -129.7, -129.7},
    {"Ag", "Ag2O", -11.2, -11.2},
};

const OxideGibbs* gibbsOfOxide(const QString& oxide)
{
    for (const OxideGibbs& g : kOxideGibbs)
        if (oxide == QString::fromUtf8(g.oxide))
            return &g;
    return nullptr;
}

// The oxide a metal forms when it takes oxygen from another oxide (iron as iron(II)).
const OxideGibbs* ownOxide(const QString& metal)
{
    for (const OxideGibbs& g : kOxideGibbs)
        if (metal == QString::fromUtf8(g.metal))
            return &g;
    return nullptr;
}

int oxygens(const QString& oxide)
{
    static const QRegularExpression o(QStringLiteral("O(\\d*)$"));
    const auto m = o.match(oxide);
    return m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
}

}  // namespace

// A metal takes oxygen from an oxide exactly when its own oxide is the more stable per mole of
// oxygen (the reaction's Gibbs energy is negative), for every metal and oxide the lab offers.
TEST(RlTextbook, MetalAndOxideFollowGibbsEnergies)
{
    int pairs = 0;
    for (const RlSub& metal : vl::vlSubs()) {
        if (metal.kind != u"metal")
            continue;
        for (const RlSub& oxide : vl::vlSubs()) {
            if (oxide.kind != u"oxideB")
                continue;
            const std::string name = metal.formula.toStdString() + " + " + oxide.formula.toStdString();
            const OxideGibbs* own = ownOxide(metal.formula);
            const OxideGibbs* other = gibbsOfOxide(oxide.formula);
            ASSERT_NE(other, nullptr) << name;
            const RlOutcome o = rlReact(metal, oxide);
            ++pairs;
            if (!own || oxide.formula.startsWith(metal.formula)) {  // gold, or its own oxide
                EXPECT_FALSE(o.reacts) << name;
                continue;
            }
            const double theirs = other->low / oxygens(oxide.formula);
            const double mineLow = own->low / oxygens(own->oxide), mineHigh = own->high / oxygens(own->oxide);
            ASSERT_FALSE(mineLow < theirs && theirs <= mineHigh) << name << ": the estimate decides";
            const bool reacts = mineHigh < theirs;
            EXPECT_EQ(o.reacts, reacts) << name;
            if (reacts && o.reacts) {
                EXPECT_EQ(o.products()[0].formula, QString::fromUtf8(own->oxide)) << name;
                EXPECT_TRUE(o.needsHeat) << name;
            }
        }
    }
    EXPECT_EQ(pairs, 19 * 6);
}

// Hydrates count their water of crystallisation.
TEST(RlTextbook, HydrateMolarMass)
{
    EXPECT_NEAR(vl::vlMolarMass(QString::fromUtf8("CuSO4·5H2O")), 249.69, 0.02);
    EXPECT_NEAR(vl::vlMolarMass("Na2CO3.10H2O"), 286.14, 0.02);
    EXPECT_NEAR(vl::vlMolarMass("CuSO4"), 159.61, 0.02);
}

// chemeq really judges: it refuses an unbalanced equation and reads the rewritten formulas.
TEST(RlTextbook, ChemeqRefusesUnbalancedEquations)
{
    EXPECT_EQ(test::chemeqFormula("(NH4)2SO4"), "SO4(NH4)2");
    EXPECT_EQ(test::chemeqFormula("Na[Al(OH)4]"), "NaAl(OH)4");
    ZIRVEL_REQUIRE_PEER(!QStandardPaths::findExecutable(QStringLiteral("chemeq")).isEmpty(),
                        "chemeq");
    const QString wrong = QStringLiteral("H2 + O2 -> H2O"), right = QStringLiteral("2SO4(NH4)2 -> SO4(NH4)2 + SO4(NH4)2");
    const auto verdicts = test::chemeqVerdicts({wrong, right});
    EXPECT_NE(verdicts.value(wrong), "OK");
    EXPECT_FALSE(verdicts.value(wrong).isEmpty());
    EXPECT_EQ(verdicts.value(right), "OK");
}
