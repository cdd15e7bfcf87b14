#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/virtual_lab/model/virtual_lab_state.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::vl;

namespace {
rl::RlSub burnerSub(const char* formula)
{
    for (const rl::RlSub& s : vlSubs())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    throw std::runtime_error(formula);
}

VirtualLabState burnerWith(const char* formula)
{
    VirtualLabState s;
    s.burnerBench = true;
    s.add(burnerSub(formula), 0);
    return s;
}

QStringList formulas(const std::vector<rl::RlSub>& subs)
{
    QStringList out;
    for (const rl::RlSub& s : subs)
        out << s.formula;
    return out;
}

std::vector<LabSignKind> kinds(const std::vector<LabSign>& signs)
{
    std::vector<LabSignKind> out;
    for (const LabSign& s : signs)
        out.push_back(s.kind);
    return out;
}
}  // namespace

TEST(VirtualLabBurner, EmptyDishShowsOnlyTheBareFlame)
{
    VirtualLabState s;
    s.burnerBench = true;
    s.toggleFlame();
    EXPECT_TRUE(s.flameLit);
    EXPECT_EQ(s.infoTab, 0);
    EXPECT_TRUE(s.burnerSigns().empty());
    EXPECT_FALSE(s.burn());
    EXPECT_TRUE(s.flameStrip().empty());
    EXPECT_EQ(s.dishFlameColor(), QColor::fromRgba(0xFFFF9E2C));

    // Putting a substance on the dish puts the flame out and leaves the beaker alone.
    s.add(burnerSub("NaCl"), 1);
    EXPECT_FALSE(s.flameLit);
    EXPECT_TRUE(s.beaker.isEmpty());
    EXPECT_FALSE(s.lastAdded);
    s.toggleFlame();
    EXPECT_EQ(s.infoTab, 1);
}

TEST(VirtualLabBurner, SubstanceThatDoesNotBurnShowsItsHeatingOutcome)
{
    VirtualLabState s = burnerWith("NaCl");
    s.toggleFlame();
    ASSERT_TRUE(s.burn());
    ASSERT_FALSE(s.burn()->reacts);
    const auto shown = s.shownOutcome();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind, rl::rlDecompose(burnerSub("NaCl")).kind);
    // Of the signs only the flame colour is left, and it names the sodium flame.
    const std::vector<LabSign> signs = s.burnerSigns();
    ASSERT_EQ(kinds(signs), std::vector{LabSignKind::flame});
    EXPECT_EQ(QColor::fromRgba(signs[0].color), QColor::fromRgba(*chemFlameColor("NaCl")));
    EXPECT_EQ(s.dishMetal()->formula, QStringLiteral("Na"));
}

TEST(VirtualLabBurner, BurningMetalShowsHeatAfterItsFlame)
{
    VirtualLabState s = burnerWith("Mg");
    s.toggleFlame();
    const auto burning = s.burn();
    ASSERT_TRUE(burning && burning->reacts);
    EXPECT_EQ(s.shownOutcome()->kind, burning->kind);
    const std::vector<LabSign> signs = s.burnerSigns();
    ASSERT_GE(signs.size(), 2u);
    EXPECT_EQ(signs[0].kind == LabSignKind::flame, chemFlameColorName("Mg").has_value());
    const QString expected = burning->heat > 1 ? QString::fromUtf8("Их дулаан ялгарна")
                                               : QString::fromUtf8("Дулаан ялгарна");
    const auto heat = std::find_if(signs.begin(), signs.end(),
                                   [](const LabSign& g) { return g.kind == LabSignKind::heat; });
    ASSERT_NE(heat, signs.end());
    EXPECT_EQ(heat->text, expected);
    // Putting the flame out shows what heating alone does.
    s.toggleFlame();
    EXPECT_TRUE(s.burnerSigns().empty());
    EXPECT_EQ(s.shownOutcome()->kind, rl::rlDecompose(burnerSub("Mg")).kind);
}

TEST(VirtualLabBurner, FlameStripComparesRelatedMetals)
{
    const QStringList families{"Li", "Na", "K",  "Rb", "Cs", "Fr",
                               "Be", "Mg", "Ca", "Sr", "Ba", "Ra"};

    const QStringList salt = formulas(burnerWith("NaCl").flameStrip());
    EXPECT_TRUE(salt.contains("Na"));
    EXPECT_FALSE(salt.contains("Fr"));
    EXPECT_FALSE(salt.contains("Ra"));
    for (const QString& f : salt)
        EXPECT_TRUE(families.contains(f)) << f.toStdString();

    const QStringList copper = formulas(burnerWith("CuSO4").flameStrip());
    EXPECT_TRUE(copper.contains("Cu"));
    EXPECT_TRUE(copper.contains("Na"));
    EXPECT_FALSE(copper.contains("Ra"));

    const QStringList radium = formulas(burnerWith("Ra").flameStrip());
    EXPECT_TRUE(radium.contains("Ra"));
    EXPECT_FALSE(radium.contains("Fr"));

    // Every strip metal has a flame colour; a substance without one shows no strip.
    for (const QString& f : copper)
        EXPECT_TRUE(chemFlameColor(f)) << f.toStdString();
    EXPECT_TRUE(burnerWith("S").flameStrip().empty());
}

TEST(VirtualLabBurner, SameSubstanceKeepsTheCachedOutcome)
{
    VirtualLabState s = burnerWith("Mg");
    s.burn();
    s.dishFlameColor();
    EXPECT_EQ(s.burnsWorkedOut(), 1);
    s.add(burnerSub("Mg"), 1);
    s.burn();
    EXPECT_EQ(s.burnsWorkedOut(), 1);
    s.add(burnerSub("Na"), 2);
    EXPECT_EQ(s.burn()->reactants().front().formula, QStringLiteral("Na"));
    EXPECT_EQ(s.burnsWorkedOut(), 2);
}
