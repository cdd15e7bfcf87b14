// The displacement lab against the electrochemical series and Debian's chemeq: what the result
// card says of every pair, read as the learner reads it.
#include "../sim_chemeq.h"
#include "app/features/simulators/sims/common/model/lab_bubbles.h"
#include "app/features/simulators/sims/displacement_lab/model/displacement_lab_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_stage.h"
#include "electrode_potentials.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zirvel;
using namespace zirvel::disp;
using zirvel::test::electrodePotential;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// The metal or the halogen a target solution holds.
QString heldBy(const QString& target)
{
    static const std::pair<const char*, const char*> held[] = {
        {"CuSO4", "Cu"}, {"AgNO3", "Ag"}, {"FeSO4", "Fe"},  {"ZnSO4", "Zn"}, {"Pb(NO3)2", "Pb"},
        {"MgCl2", "Mg"}, {"NaF", "F2"},   {"NaCl", "Cl2"}, {"KBr", "Br2"},  {"KI", "I2"}};
    for (const auto& [t, h] : held)
        if (target == QLatin1String(t))
            return QString::fromLatin1(h);
    return {};
}

bool withWaterFirst(const QString& metal)
{
    return metal == u"K" || metal == u"Na" || metal == u"Ca";
}

// A metal frees another from its salt exactly when its potential is lower, hydrogen from an acid
// exactly when it is below 0 V; potassium, sodium and calcium react with the water first. Lead
// in the acids reacts as its −0.13 V says, and stalls under its chloride or sulfate (below).
TEST(DisplacementOutside, MetalsFollowTheElectrochemicalSeries)
{
    int checked = 0;
    for (const QString& metal : dlLadder(true)) {
        if (metal == kHydrogenDivider)
            continue;
        const double e = *electrodePotential(metal);
        for (const QString& target : dlTargets(true)) {
            SCOPED_TRACE(QString(metal + u" + " + target).toStdString());
            const rl::RlOutcome out = dlOutcome(metal, target);
            if (target == u"H2O")
                continue;  // water: the rate of the reaction, not its direction (steam, hot water)
            if (withWaterFirst(metal)) {
                EXPECT_TRUE(out.reacts);
                if (target != u"HCl" && target != u"H2SO4")
                    EXPECT_TRUE(out.note.contains(u("уусмалын устай эхлээд"))) << out.note.toStdString();
                ++checked;
                continue;
            }
            const QString other = heldBy(target);
            const double against = other.isEmpty() ? 0.0 : *electrodePotential(other);
            EXPECT_EQ(out.reacts, e < against) << e << " V against " << against << " V";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 11 * 8);
    EXPECT_TRUE(dlOutcome("Pb", "H2SO4").reacts);  // the named case: −0.13 V < 0
    for (const char* m : {"K", "Na", "Ca"})
        EXPECT_TRUE(dlOutcome(u(m), "H2O").reacts) << m;
}

// How hard the hydrogen comes, as the stage's bubbles show it, against the school order of the
// metals in dilute acid (magnesium fast, zinc steady, iron slow, lead hardly at all: PbCl₂ and
// PbSO₄ hardly dissolve and coat it: CRC solubility about 10 g/L and 0.04 g/L at 25 °C).
TEST(DisplacementOutside, MetalsFizzInAcidInTheSchoolOrder)
{
    struct Row {
        const char* acid;
        const char* coat;
    };
    const Row acids[] = {{"HCl", "PbCl₂"}, {"H2SO4", "PbSO₄"}};
    const char* const fastestFirst[] = {"Mg", "Zn", "Fe", "Pb"};
    for (const Row& row : acids) {
        SCOPED_TRACE(row.acid);
        int above = std::numeric_limits<int>::max();
        for (const char* metal : fastestFirst) {
            const rl::RlOutcome out = dlOutcome(u(metal), u(row.acid));
            ASSERT_TRUE(out.reacts) << metal;
            const int bubbles = labBubbleCount(rl::rlBubbleVigor(out)) * labBubbleSpeed(rl::rlBubbleVigor(out));
            EXPECT_LT(bubbles, above) << metal << " fizzes no slower than the metal above it";
            above = bubbles;
        }
        const rl::RlOutcome lead = dlOutcome(u("Pb"), u(row.acid));
        EXPECT_TRUE(lead.stalls);
        EXPECT_EQ(lead.heat, 0);
        EXPECT_TRUE(lead.note.contains(u(row.coat))) << lead.note.toStdString();
        EXPECT_GE(dlOutcome(u("Al"), u(row.acid)).vigor, dlOutcome(u("Fe"), u(row.acid)).vigor);
    }
}

TEST(DisplacementOutside, HalogensFollowTheElectrochemicalSeries)
{
    EXPECT_GT(*electrodePotential("F2"), *electrodePotential("Cl2"));
    EXPECT_GT(*electrodePotential("Cl2"), *electrodePotential("Br2"));
    EXPECT_GT(*electrodePotential("Br2"), *electrodePotential("I2"));
    for (const QString& halogen : dlLadder(false)) {
        for (const QString& target : dlTargets(false)) {
            SCOPED_TRACE(QString(halogen + u" + " + target).toStdString());
            const rl::RlOutcome out = dlOutcome(halogen, target);
            if (halogen == u"F2") {
                EXPECT_FALSE(out.reacts);
                if (target != u"NaF")
                    EXPECT_TRUE(out.note.contains(u("устай эхлээд"))) << out.note.toStdString();
                continue;
            }
            EXPECT_EQ(out.reacts, *electrodePotential(halogen) > *electrodePotential(heldBy(target)));
        }
    }
}

TEST(DisplacementOutside, EveryEquationTheCardShowsBalancesInChemeq)
{
    int asked = 0;
    for (bool metal : {true, false}) {
        for (const QString& element : dlLadder(metal)) {
            if (element == kHydrogenDivider)
                continue;
            for (const QString& target : dlTargets(metal)) {
                const rl::RlOutcome out = dlOutcome(element, target);
                if (!out.reacts)
                    continue;
                bool started = false;
                const QString form = chemeqForm(out.balancedEquation());
                const QString says = chemeqSays(form, &started);
                ZIRVEL_REQUIRE_PEER(started, "chemeq");
                EXPECT_EQ(says, u"OK") << out.balancedEquation().toStdString() << " as " << form.toStdString();
                ++asked;
            }
        }
    }
    EXPECT_GE(asked, 40);
    // The peer is really asked: an unbalanced equation is refused.
    bool started = false;
    EXPECT_NE(chemeqSays(chemeqForm(u("Zn + 2CuSO₄ = ZnSO₄ + Cu")), &started), u"OK");
}

}  // namespace
