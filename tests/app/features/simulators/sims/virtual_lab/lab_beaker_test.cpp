#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/virtual_lab/model/lab_beaker.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::vl;

namespace {
rl::RlSub sub(const char* formula)
{
    for (const rl::RlSub& s : vlSubs())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    throw std::runtime_error(formula);
}
}  // namespace

TEST(VlData, TablesAndMolarMass)
{
    EXPECT_EQ(vlSubs().size(), 74u);
    EXPECT_EQ(vlSolubilityTable().size(), 50u);
    EXPECT_NEAR(vlMolarMass("H2O"), 18.015, 1e-9);
    EXPECT_NEAR(vlMolarMass("NaCl"), 58.44, 1e-9);
    EXPECT_EQ(vlMolarMass("Xx2Qq"), 0.0);
    EXPECT_EQ(vlSolubility("NaCl"), 360.0);
    EXPECT_FALSE(vlSolubility("Unobtainium").has_value());
    EXPECT_EQ(vlGroupOf(sub("H2O")), QString::fromUtf8("Ус"));
    EXPECT_EQ(vlGroupOf(sub("NaCl")), QString::fromUtf8("Давс"));
}

TEST(LabBeaker, AddingIgnoresNonPositiveAndMergesPortions)
{
    LabBeaker beaker;
    EXPECT_TRUE(beaker.add(sub("NaCl"), 0).empty());
    EXPECT_TRUE(beaker.add(sub("NaCl"), -1).empty());
    EXPECT_TRUE(beaker.isEmpty());
    beaker.add(sub("NaCl"), 0.5);
    beaker.add(sub("NaCl"), 0.25);
    ASSERT_EQ(beaker.portions.size(), 1u);
    EXPECT_DOUBLE_EQ(beaker.portions[0].mol, 0.75);
}

// Every neutralisation warms the liquid by the heat of the water it forms over the liquid's heat
// capacity; a second run of the same equation warms again but is logged once.
TEST(LabBeaker, NeutralisationWarmsByItsHeatAndLogsOnce)
{
    LabBeaker beaker;
    beaker.add(sub("HCl"), 0.1);  // 100 mL of the bench's 1 mol/L
    EXPECT_NEAR(beaker.volumeMl(), 100, 1e-9);
    const auto first = beaker.add(sub("NaOH"), 0.05);
    ASSERT_EQ(first.size(), 1u);
    // 0.05 mol × 57.1 kJ/mol into 150 mL and the 0.9 mL of water formed.
    const double m1 = 150 + 0.05 * vlMolarMass("H2O") / 0.997;
    EXPECT_NEAR(beaker.tempC, 25 + 0.05 * 57100 / (m1 * 4.18), 1e-9);
    const double afterFirst = beaker.tempC;
    beaker.add(sub("NaOH"), 0.025);
    const double m2 = m1 + 25 + 0.025 * vlMolarMass("H2O") / 0.997;
    EXPECT_NEAR(beaker.tempC, afterFirst + 0.025 * 57100 / (m2 * 4.18), 1e-9);
    EXPECT_EQ(beaker.log.size(), 1u);
    EXPECT_NEAR(beaker.portionOf("HCl")->mol, 0.025, 1e-12);
    EXPECT_NEAR(beaker.portionOf("NaCl")->mol, 0.075, 1e-12);
    EXPECT_EQ(beaker.phClass(), -1);
    beaker.clear();
    EXPECT_TRUE(beaker.isEmpty());
    EXPECT_TRUE(beaker.log.empty());
    EXPECT_DOUBLE_EQ(beaker.volumeMl(), 0);
    EXPECT_DOUBLE_EQ(beaker.tempC, 25);
}

// A salt's solubility is a ceiling on what dissolves, whatever its phase in the table: sodium
// sulfate from a 1 mol/L solution crystallises out when the beaker is cooled to 0 °C, and goes
// back into solution when it is warmed again.
TEST(LabBeaker, ASaltAboveItsSolubilityIsNotAllDissolved)
{
    LabBeaker beaker;
    beaker.add(sub("Na2SO4"), 0.1);
    const LabPortion& salt = *beaker.portionOf("Na2SO4");
    EXPECT_DOUBLE_EQ(beaker.dissolvedMol(salt), 0.1);
    EXPECT_TRUE(beaker.solids().empty());
    beaker.setTemp(0);
    const double ceiling =
        beaker.solubilityAt("Na2SO4") * beaker.volumeMl() / 1000 / vlMolarMass("Na2SO4");
    EXPECT_LT(ceiling, 0.1);
    EXPECT_NEAR(beaker.dissolvedMol(*beaker.portionOf("Na2SO4")), ceiling, 1e-12);
    ASSERT_EQ(beaker.solids().size(), 1u);
    EXPECT_NEAR(beaker.solids().front().second, 0.1 - ceiling, 1e-12);
    EXPECT_TRUE(beaker.precipColor().has_value());
    beaker.setTemp(25);
    EXPECT_TRUE(beaker.solids().empty());
}

TEST(LabBeaker, GasLeavesAndPrecipitateStays)
{
    LabBeaker beaker;
    beaker.add(sub("HCl"), 2.0);
    beaker.add(sub("CaCO3"), 0.5);
    for (const LabPortion& p : beaker.portions)
        EXPECT_NE(p.sub.formula, "CO2");
    beaker.clear();
    beaker.add(sub("H2O"), 1000 / 18.015);
    beaker.add(sub("AgNO3"), 0.1);
    beaker.add(sub("NaCl"), 0.1);
    const auto solids = beaker.solids();
    ASSERT_FALSE(solids.empty());
    EXPECT_EQ(solids.front().first.formula, "AgCl");
    EXPECT_EQ(beaker.precipColor(), 0xFFF4F4F0u);
}

TEST(LabBeaker, HotWaterReactionNeedsSixtyDegrees)
{
    LabBeaker beaker;
    beaker.setTemp(59);
    beaker.add(sub("H2O"), 10);
    EXPECT_TRUE(beaker.add(sub("Mg"), 0.1).empty());
    const auto ran = beaker.setTemp(60);
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.front().products().front().formula, "Mg(OH)2");
    EXPECT_EQ(beaker.portionOf("Mg"), nullptr);
}

TEST(LabBeaker, TemperatureAndSolubility)
{
    LabBeaker beaker;
    beaker.setTemp(200);
    EXPECT_DOUBLE_EQ(beaker.tempC, 120);
    beaker.setTemp(-50);
    EXPECT_DOUBLE_EQ(beaker.tempC, -10);
    // The table's 25 °C value along the handbook's curve: salt barely moves, potassium nitrate
    // nearly triples by 60 °C, slaked lime dissolves less when warm; a salt without a curve
    // keeps its 25 °C value.
    struct Case {
        const char* formula;
        double temp, expected, tolerance;
    };
    for (const Case& c : {Case{"NaCl", 25, 360, 1e-9}, Case{"NaCl", 100, 392, 2},
                          Case{"NaCl", -10, 357, 2}, Case{"KNO3", 60, 1100, 55},
                          Case{"Ca(OH)2", 80, 0.94, 0.05}, Case{"CaCl2", 80, 812, 1e-9}}) {
        beaker.setTemp(c.temp);
        EXPECT_NEAR(beaker.solubilityAt(QString::fromUtf8(c.formula)), c.expected, c.tolerance)
            << c.formula << " " << c.temp;
    }
    // Insoluble oxides and unknown solids never dissolve; without liquid nothing dissolves.
    beaker.clear();
    beaker.add(sub("CuO"), 0.1);
    EXPECT_DOUBLE_EQ(beaker.volumeMl(), 0);
    EXPECT_NEAR(beaker.solids().front().second, 0.1, 1e-12);
    beaker.add(sub("H2O"), 1000 / 18.015);
    EXPECT_NEAR(beaker.volumeMl(), 1000 / 0.997, 1e-9);  // water at its 25 °C density
    EXPECT_EQ(beaker.dissolvedMol(*beaker.portionOf("CuO")), 0);
}

TEST(LabBeaker, SoluteColourIgnoresWaterAndColourless)
{
    LabBeaker beaker;
    beaker.add(sub("H2O"), 50);
    beaker.add(sub("NaCl"), 1);
    EXPECT_FALSE(beaker.soluteColor().has_value());
    beaker.add(sub("CuSO4"), 0.2);
    EXPECT_EQ(beaker.soluteColor(), 0xFF4FC3F7u);
}

#include <QProcess>
#include <QStandardPaths>

// Molar masses against an independent periodic table, where Debian's python3-periodictable is
// installed.
TEST(VlData, MolarMassesMatchAnIndependentTable)
{
    QStringList formulas;
    for (const rl::RlSub& s : vlSubs())
        formulas << s.formula;
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", "import sys, periodictable as p\n"
                        "for f in sys.argv[1].split():\n"
                        "    print(f, p.formula(f.replace('[','(').replace(']',')')).mass)\n",
                  formulas.join(QLatin1Char(' '))});
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000) && python.waitForFinished(20000)
                            && python.exitCode() == 0,
                        "python3-periodictable");
    int checked = 0;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ');
        ASSERT_EQ(parts.size(), 2) << line.toStdString();
        const double theirs = parts[1].toDouble();
        EXPECT_NEAR(vlMolarMass(parts[0]), theirs, std::max(0.05, theirs * 5e-4)) << parts[0].toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, formulas.size());
}

// The solubility column of a beaker at the lab's opening 25 °C against the CRC Handbook's
// "Aqueous solubility of inorganic compounds at various temperatures" at 25 °C (g per 100 g of
// water, so ten times that per kilogram of water): a 20 °C value (35.9 for salt, 31.6 for
// potassium nitrate) under the lab's 25 °C is what this keeps out.
TEST(VlOutside, SolubilitiesAtTwentyFiveDegreesMatchTheHandbook)
{
    const struct {
        const char* formula;
        double gramsPer100g;
    } rows[] = {
        {"NaCl", 36.0},   {"KCl", 35.5},    {"KI", 148},      {"KBr", 67.8},
        {"CaCl2", 81.3},  {"MgCl2", 56.0},  {"BaCl2", 37.0},  {"NH4Cl", 39.5},
        {"KNO3", 38.3},   {"AgNO3", 234},   {"Pb(NO3)2", 59.7}, {"CuSO4", 22.0},
        {"ZnSO4", 57.7},  {"FeSO4", 29.5},  {"Na2SO4", 28.1}, {"Na2CO3", 30.7},
        {"NaHCO3", 10.3}, {"NaOH", 100},    {"KOH", 121},     {"Ca(OH)2", 0.160},
    };
    LabBeaker beaker;
    ASSERT_EQ(beaker.tempC, 25);
    for (const auto& r : rows) {
        const double expected = 10 * r.gramsPer100g;
        EXPECT_NEAR(beaker.solubilityAt(QString::fromLatin1(r.formula)), expected, 0.05 * expected)
            << r.formula;
    }
}

// Away from 25 °C the solubility column follows the handbook's curves (CRC "Aqueous solubility of
// inorganic compounds at various temperatures", g per 100 g of water, ten times that per kg;
// Sigma-Aldrich's table of the same for ammonium chloride and potassium nitrate): salt nearly
// flat, potassium nitrate steep, slaked lime falling. Within 5 %: the curve is scaled through the
// table's own 25 °C value.
TEST(VlOutside, SolubilitiesFollowTheHandbooksCurves)
{
    const struct {
        const char* formula;
        double tempC;
        double gramsPer100g;
    } rows[] = {
        {"NaCl", 0, 35.7},       {"NaCl", 100, 39.2},  {"KCl", 80, 51.3},   {"KNO3", 0, 13.3},
        {"KNO3", 60, 110},       {"KNO3", 100, 246},   {"NH4Cl", 60, 55.3}, {"CuSO4", 80, 55.0},
        {"KBr", 100, 104},       {"KI", 60, 176},      {"AgNO3", 60, 440},  {"Pb(NO3)2", 40, 72.1},
        {"BaCl2", 100, 59.4},    {"MgCl2", 100, 73.3}, {"Na2SO4", 0, 4.9},  {"ZnSO4", 60, 75.4},
        {"Ca(OH)2", 100, 0.076},
    };
    LabBeaker beaker;
    for (const auto& r : rows) {
        beaker.setTemp(r.tempC);
        const double expected = 10 * r.gramsPer100g;
        EXPECT_NEAR(beaker.solubilityAt(QString::fromLatin1(r.formula)), expected, 0.05 * expected)
            << r.formula << " at " << r.tempC;
    }
}

// The coffee-cup experiment of every school course: 50 mL of 1.0 mol/L hydrochloric acid and
// 50 mL of 1.0 mol/L sodium hydroxide at 25 °C. ΔT = n·ΔH / (m·c) with ΔH = −57.1 kJ/mol (the
// textbook value; −55.8 kJ/mol from NIST's enthalpies of formation at infinite dilution) and
// c = 4.18 J/(g·K) (CRC: water 4.1813 at 25 °C) is 6.8 K. The beaker's reagents: 1.0 mol/L
// bottles, bromine at its own 3.10 g/mL (CRC 3.1028 at 25 °C).
TEST(VlOutside, NeutralisationHeatAndVolumesAreTheMeasuredOnes)
{
    LabBeaker beaker;
    beaker.add(sub("HCl"), 0.05);
    beaker.add(sub("NaOH"), 0.05);
    EXPECT_NEAR(beaker.volumeMl(), 100, 1.0);
    EXPECT_NEAR(beaker.tempC - 25, 0.05 * 55800 / (100 * 4.1813), 0.05 * 6.7);
    EXPECT_NEAR(beaker.tempC - 25, 6.8, 0.1);

    LabBeaker bromine;
    bromine.add(sub("Br2"), 3.1028 / 159.808);  // one millilitre's worth
    EXPECT_NEAR(bromine.volumeMl(), 1.0, 0.05);
}

// Every other reaction warms (or cools) the liquid by its own enthalpy for the amount that ran,
// ΔT = −ΔrH·n / (m·c), with c = 4.18 J/(g·K) and the beaker's shown volume at 1 g/mL. The ΔrH
// are the standard reaction enthalpies at 25 °C from the NBS tables (Wagman et al., J. Phys.
// Chem. Ref. Data 11, Suppl. 2, 1982), as the CRC Handbook prints them, for the states the
// beaker holds: bench solutions as their ions, solids as added, gases leaving.
TEST(VlOutside, ReactionHeatsAreTheirPublishedEnthalpies)
{
    const struct {
        const char* liquid;  // what is in the beaker first
        double liquidMol;
        const char* added;   // what reacts with it (the limiting reagent)
        double addedMol;
        double perMol;       // kJ per mole of `added`
        const char* reaction;
    } cases[] = {
        // 100 mL of the bench's 0.5 mol/L copper sulfate and 0.65 g of zinc: the school
        // displacement experiment, about 5 K.
        {"CuSO4", 0.05, "Zn", 0.01, -218.7, "Zn + Cu2+ -> Zn2+ + Cu"},
        {"HCl", 0.05, "Mg", 0.01, -466.9, "Mg + 2H+ -> Mg2+ + H2"},
        {"H2O", 100 / 18.015, "Na", 0.01, -184.3, "Na + H2O -> Na+ + OH- + 1/2 H2"},
        {"HCl", 0.05, "CaCO3", 0.01, -15.2, "CaCO3(s) + 2H+ -> Ca2+ + CO2 + H2O"},
        // The cold reaction of school courses: the beaker cools.
        {"HCl", 0.05, "NaHCO3", 0.02, 31.4, "NaHCO3(s) + H+ -> Na+ + CO2 + H2O"},
        {"AgNO3", 0.01, "NaCl", 0.005, -65.5, "Ag+ + Cl- -> AgCl(s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reaction);
        LabBeaker beaker;
        beaker.add(sub(c.liquid), c.liquidMol);
        ASSERT_DOUBLE_EQ(beaker.tempC, 25);
        ASSERT_FALSE(beaker.add(sub(c.added), c.addedMol).empty());
        const double expected = -c.perMol * 1000 * c.addedMol / (beaker.volumeMl() * 4.18);
        EXPECT_NEAR(beaker.tempC - 25, expected, 0.05 * std::abs(expected));
    }
    // Francium's ion has no measured enthalpy: its heat is caesium's, Cs + H₂O → Cs⁺ + OH⁻ +
    // ½H₂ (−202.4 kJ/mol), and the beaker says the heat is an estimate.
    LabBeaker francium;
    francium.add(sub("H2O"), 100 / 18.015);
    const auto ran = francium.add(sub("Fr"), 0.01);
    ASSERT_FALSE(ran.empty());
    const double expected = 202.4 * 1000 * 0.01 / (francium.volumeMl() * 4.18);
    EXPECT_NEAR(francium.tempC - 25, expected, 0.05 * expected);
    EXPECT_TRUE(francium.heatEstimated(ran.front()));
    LabBeaker caesium;
    caesium.add(sub("H2O"), 100 / 18.015);
    EXPECT_FALSE(caesium.heatEstimated(caesium.add(sub("Cs"), 0.01).front()));
}

// Every pair of bench substances that reacts has a heat, from the tables or a stated estimate,
// and every reaction the beaker runs moves its thermometer: 0.01 mol of each into 100 mL of water
// (the pair's own reaction may need the hot water; the beaker is heated to 60 °C first then).
TEST(LabBeaker, EveryReactingPairMovesTheThermometer)
{
    const std::vector<rl::RlSub> subs = vlSubs();
    const auto benchState = [&subs](const QString& formula) {
        for (const rl::RlSub& s : subs)
            if (s.formula == formula)
                return benchStateOf(s);
        return formula == u"H2O" ? ChemState::liquid : ChemState::aqueous;
    };
    int pairs = 0;
    int estimated = 0;
    for (size_t i = 0; i < subs.size(); ++i) {
        for (size_t j = i + 1; j < subs.size(); ++j) {
            const rl::RlOutcome o = rl::rlReact(subs[i], subs[j]);
            if (!o.reacts)
                continue;
            ++pairs;
            SCOPED_TRACE(o.balancedEquation().toStdString());
            const std::optional<ReactionHeat> heat = reactionEnthalpy(o, benchState);
            ASSERT_TRUE(heat);
            EXPECT_GT(std::abs(heat->kJ), 1.0);
            estimated += heat->estimated ? 1 : 0;

            LabBeaker beaker;
            beaker.add(sub("H2O"), 100 * 0.997 / 18.015);
            if (o.needsHeat && o.hotWater)
                beaker.setTemp(60);
            for (const rl::RlSub* added : {&subs[i], &subs[j]}) {
                const double before = beaker.tempC;
                if (!beaker.add(*added, 0.01).empty())
                    EXPECT_GT(std::abs(beaker.tempC - before), 0.001)
                        << added->formula.toStdString();
            }
        }
    }
    // With copper(II) sulfate oxidising potassium iodide; an exchange that gives back its own
    // reactants counts as none.
    EXPECT_EQ(pairs, 760);
    // Francium and radium, the hydroxo salts and the precipitates no table holds.
    EXPECT_LT(estimated, 77);
    EXPECT_GT(estimated, 0);
}

// The heat follows the amount: twice the zinc, twice the rise, and a second spoonful of the same
// reaction warms again (it ran once per spoonful, not once per equation).
TEST(LabBeaker, AReactionsHeatFollowsTheAmountThatRan)
{
    LabBeaker one;
    one.add(sub("CuSO4"), 0.05);
    one.add(sub("Zn"), 0.005);
    LabBeaker two;
    two.add(sub("CuSO4"), 0.05);
    two.add(sub("Zn"), 0.005);
    const double afterFirst = two.tempC;
    two.add(sub("Zn"), 0.005);
    EXPECT_GT(one.tempC, 25);
    EXPECT_NEAR(two.tempC - 25, 2 * (one.tempC - 25), 1e-9);
    EXPECT_GT(two.tempC, afterFirst);
    EXPECT_EQ(two.log.size(), 1u);
    // Zinc beyond the copper in solution: the rise stops at the copper's amount.
    LabBeaker excess;
    excess.add(sub("CuSO4"), 0.005);
    excess.add(sub("Zn"), 0.05);
    LabBeaker exact;
    exact.add(sub("CuSO4"), 0.005);
    exact.add(sub("Zn"), 0.005);
    EXPECT_NEAR(excess.tempC, exact.tempC, 1e-9);
}

// Chlorine bubbled into water dissolves, 6.5 g/L at 25 °C under one atmosphere of it (7.3 g/L at
// 20 °C), and about a third of what dissolves reacts with the water, Cl₂ + H₂O ⇌ HCl + HClO
// (K = 4.2·10⁻⁴ at 25 °C): chlorine water is acidic. A gas of no listed solubility stays a gas.
TEST(LabBeaker, ChlorineDissolvesAndPartlyReactsWithTheWater)
{
    LabBeaker beaker;
    beaker.add(sub("H2O"), 100 * 0.997 / 18.015);
    beaker.add(sub("Cl2"), 0.01);
    const LabPortion* chlorine = beaker.portionOf("Cl2");
    ASSERT_NE(chlorine, nullptr);
    const double saturated = 0.65 / 70.906;  // mol in 100 mL
    EXPECT_NEAR(beaker.dissolvedMol(*chlorine), saturated, 0.02 * saturated);
    const std::optional<LabChlorineWater> water = beaker.chlorineWater();
    ASSERT_TRUE(water);
    // x³ / (c − x) = K at c = 0.0917 mol/L: x = 0.0297 mol/L.
    EXPECT_NEAR(water->reactedMol / 0.1, 0.0297, 0.001);
    EXPECT_EQ(beaker.phClass(), -1);

    // A little chlorine dissolves whole; warm water holds less of it.
    LabBeaker little;
    little.add(sub("H2O"), 100 * 0.997 / 18.015);
    little.add(sub("Cl2"), 0.001);
    EXPECT_DOUBLE_EQ(little.dissolvedMol(*little.portionOf("Cl2")), 0.001);
    beaker.setTemp(60);
    EXPECT_LT(beaker.dissolvedMol(*beaker.portionOf("Cl2")), 0.6 * saturated);

    LabBeaker hydrogen;
    hydrogen.add(sub("H2O"), 100 * 0.997 / 18.015);
    hydrogen.add(sub("H2"), 0.01);
    ASSERT_NE(hydrogen.portionOf("H2"), nullptr);
    EXPECT_EQ(hydrogen.dissolvedMol(*hydrogen.portionOf("H2")), 0);
}

// The bench's acids, which the virtual lab's and the titration lab's pickers list, are named as
// acids, as a school book names them in water: hydrobromic beside hydrofluoric acid, never the
// gas "hydrogen bromide". The reaction engine names an acid it forms the same way.
TEST(VlOutside, EveryAcidOnTheBenchIsNamedAsAnAcid)
{
    int acids = 0;
    for (const rl::RlSub& s : vlSubs()) {
        if (s.kind != QStringLiteral("acid"))
            continue;
        ++acids;
        EXPECT_TRUE(s.name.endsWith(QStringLiteral("хүчил"))) << s.formula.toStdString() << ": " << s.name.toStdString();
    }
    EXPECT_GE(acids, 8);
    for (const char* anion : {"F", "Cl", "Br", "I", "NO3", "SO4"})
        EXPECT_TRUE(rl::rlNameOf(QStringLiteral("H"), QString::fromUtf8(anion)).endsWith(QStringLiteral("хүчил"))) << anion;
}
