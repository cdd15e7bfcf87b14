#include "app/features/simulators/sims/titration_lab/model/titration_lab_state.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_reagent.h"
#include "support/test_env.h"
#include "tl_test_subs.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::tl;
using zirvel::tl::test::sub;

// What a poured volume holds, against published constants: a litre of gas at 25 °C and
// 101.325 kPa is RT/p = 24.465 L per mole (CODATA 2018 R = 8.314462618 J/(mol·K)); the pure
// liquids at their CRC Handbook densities at 25 °C (water 0.99705, ethanol 0.7849, bromine
// 3.1028 g/cm³); a solution at its bottle's stated mol/L. Each is read from the beaker's portion,
// as the content table reads it, after pouring through the burette.
TEST(TitrationLabOutside, APouredVolumeHoldsWhatTheHandbookSays)
{
    test_support::TestEnv env;
    struct Row {
        const char* formula;
        double ml;
        double expectedMol;
        const char* source;
    };
    const Row rows[] = {
        {"O2", 1000, 1 / 24.465, "molar volume RT/p at 25 °C"},
        {"Cl2", 100, 0.1 / 24.465, "molar volume RT/p at 25 °C"},
        {"CO2", 50, 0.05 / 24.465, "molar volume RT/p at 25 °C"},
        {"H2O", 100, 100 * 0.99705 / 18.015, "CRC density of water, 25 °C"},
        {"C2H5OH", 10, 10 * 0.7849 / 46.068, "CRC density of ethanol, 25 °C"},
        {"Br2", 1, 3.1028 / 159.808, "CRC density of bromine, 25 °C"},
        {"HCl", 25, 0.025, "1.00 mol/L bench acid"},
        {"NaOH", 20, 0.020, "1.00 mol/L bench alkali"},
        {"AgNO3", 10, 0.001, "0.100 mol/L bench silver nitrate"},
        {"Ca(OH)2", 100, 0.002, "0.020 mol/L limewater"},
    };
    for (const Row& r : rows) {
        TitrationLabState lab;
        lab.pourMl(sub(r.formula), r.ml);
        const vl::LabPortion* p = lab.beaker.portionOf(QString::fromUtf8(r.formula));
        ASSERT_NE(p, nullptr) << r.formula;
        EXPECT_NEAR(p->mol, r.expectedMol, 0.05 * r.expectedMol) << r.formula << ": " << r.source;
    }
}

// A burette drop is about 0.05 mL (twenty drops to the millilitre), and every bottle the lab
// offers as a solution states its concentration and holds no more than its salt's 25 °C
// solubility allows (g of solute per litre at most the handbook's g per kilogram of water).
TEST(TitrationLabOutside, TheDropAndTheBottlesAreRealOnes)
{
    EXPECT_NEAR(TitrationLabState::kDropMl, 0.05, 0.05 * 0.05);
    int bottles = 0;
    for (const rl::RlSub& s : vl::vlSubs()) {
        if (vl::reagentFormOf(s) != vl::ReagentForm::solution)
            continue;
        const std::optional<double> c = vl::benchMolarity(s.formula);
        ASSERT_TRUE(c.has_value()) << s.formula.toStdString();
        EXPECT_GT(*c, 0) << s.formula.toStdString();
        EXPECT_LE(*c, 12.0) << s.formula.toStdString();  // no stronger than 37 % hydrochloric acid
        if (const std::optional<double> solubility = vl::vlSolubility(s.formula))
            EXPECT_LE(*c * vl::vlMolarMass(s.formula), *solubility) << s.formula.toStdString();
        ++bottles;
    }
    EXPECT_GE(bottles, 30);
}
