#include "app/features/simulators/sims/molecules_light/model/molecules_light_run.h"

#include <gtest/gtest.h>

#include <set>

using namespace zirvel::ml;

// The school physical chemistry rules for the eight gases: a vibration absorbs infrared only if it
// changes the dipole (every molecule here but the two symmetric diatomics); of these gases only
// NO₂ absorbs visible light (its brown colour); UV light splits NO₂ (into NO + O), O₃ (into
// O₂ + O) and, below 242 nm, O₂ (into two O atoms: Atkins, Physical Chemistry, photochemistry of
// the atmosphere). Microwave rotation needs a permanent dipole: CO, H₂O, NO₂ and O₃ have one, CO₂
// and CH₄ do not; water and carbon monoxide (0.11 D, lines from 115 GHz) turn, NO₂ and O₃ are the
// lab's known simplifications.
TEST(MoleculesLightFacts, ResponsesFollowTheTextbookRules)
{
    struct Fact {
        const char* formula;
        bool infraredActive;
        bool absorbsVisible;
        bool photolysedByUv;
        bool permanentDipole;
    };
    const Fact facts[] = {
        {"CO", true, false, false, true},   {"N₂", false, false, false, false},
        {"O₂", false, false, true, false},  {"CO₂", true, false, false, false},
        {"CH₄", true, false, false, false}, {"H₂O", true, false, false, true},
        {"NO₂", true, true, true, true},    {"O₃", true, false, true, true},
    };
    ASSERT_EQ(mlMolecules().size(), std::size(facts));
    std::set<QString> dipolesThatDoNotTurn;
    for (const Fact& f : facts) {
        SCOPED_TRACE(f.formula);
        const MlMolecule* m = nullptr;
        for (const MlMolecule& candidate : mlMolecules()) {
            if (candidate.formula == QString::fromUtf8(f.formula))
                m = &candidate;
        }
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(responseFor(*m, Band::Infrared) == MlResponse::Vibrate, f.infraredActive);
        EXPECT_EQ(responseFor(*m, Band::Visible) == MlResponse::Excite, f.absorbsVisible);
        EXPECT_EQ(responseFor(*m, Band::Ultraviolet) == MlResponse::BreakApart, f.photolysedByUv);
        const bool turns = responseFor(*m, Band::Microwave) == MlResponse::Rotate;
        EXPECT_TRUE(!turns || f.permanentDipole);  // never a turn without a dipole
        if (f.permanentDipole && !turns)
            dipolesThatDoNotTurn.insert(m->formula);
    }
    EXPECT_EQ(dipolesThatDoNotTurn, (std::set<QString>{QStringLiteral("NO₂"), QStringLiteral("O₃")}));
}
