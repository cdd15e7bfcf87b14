#include "app/features/simulators/sims/reactants_products/model/rpl_model.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::rpl;

TEST(RplModel, LimitingReactantRunsAndLeftovers)
{
    const struct {
        int reaction;
        std::vector<int> amounts;
        std::optional<int> limiting;
        int runs;
        std::vector<int> left;
    } cases[] = {
        // The defaults: the second reactant limits, one of the first is left.
        {0, {5, 2}, 1, 2, {1, 0}},
        {1, {5, 2}, 1, 2, {1, 0}},
        {2, {3, 6}, 1, 2, {1, 0}},
        {3, {3, 4}, 1, 2, {1, 0}},
        // Exact proportion and nothing at all: no single limiting reactant.
        {1, {4, 2}, std::nullopt, 2, {0, 0}},
        {0, {0, 0}, std::nullopt, 0, {0, 0}},
        {3, {0, 0}, std::nullopt, 0, {0, 0}},
        // The label follows the exact ratio, the counts whole runs.
        {0, {3, 2}, 0, 1, {1, 1}},
        {0, {1, 0}, 1, 0, {1, 0}},
        {2, {2, 8}, 0, 2, {0, 2}},
        {2, {8, 8}, 1, 2, {6, 2}},
        {3, {8, 1}, 1, 0, {8, 1}},
    };
    for (const auto& c : cases) {
        const RplReaction& r = rplReactions()[size_t(c.reaction)];
        SCOPED_TRACE(::testing::Message() << c.reaction << ": " << c.amounts[0] << ", " << c.amounts[1]);
        EXPECT_EQ(limitingIndex(r, c.amounts), c.limiting);
        EXPECT_EQ(rplRuns(r, c.amounts), c.runs);
        EXPECT_EQ(rplLeftovers(r, c.amounts), c.left);
    }
    EXPECT_EQ(limitingIndex(RplReaction{}, {}), std::nullopt);
}

TEST(RplModel, DefaultsAreTwoRunsAndOneMoreOfTheFirst)
{
    const std::vector<std::vector<int>> expected = {{5, 2}, {5, 2}, {3, 6}, {3, 4}};
    ASSERT_EQ(rplReactions().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rplDefaults(rplReactions()[i]), expected[i]) << i;
}

// Every chemical item draws the atoms of its formula; the food items are pictures.
TEST(RplModel, MoleculePicturesMatchTheirFormulas)
{
    const struct {
        const char16_t* formula;
        std::vector<std::pair<QString, int>> counts;
    } cases[] = {
        {u"H₂", {{"H", 2}}},
        {u"O₂", {{"O", 2}}},
        {u"N₂", {{"N", 2}}},
        {u"H₂O", {{"O", 1}, {"H", 2}}},
        {u"NH₃", {{"N", 1}, {"H", 3}}},
        {u"CH₄", {{"C", 1}, {"H", 4}}},
        {u"CO₂", {{"C", 1}, {"O", 2}}},
    };
    for (const auto& c : cases) {
        const QString f = QString::fromUtf16(c.formula);
        EXPECT_EQ(rplMolecule(f).counts(), c.counts) << f.toStdString();
    }
    EXPECT_TRUE(rplMolecule(QStringLiteral("XeF₄")).atoms.empty());
    for (const RplReaction& r : rplReactions())
        for (const auto* side : {&r.reactants, &r.products})
            for (const RplTerm& t : *side) {
                EXPECT_NE(t.item.molecule.has_value(), !t.item.emoji.isEmpty()) << t.item.label.toStdString();
                if (t.item.molecule)
                    EXPECT_FALSE(t.item.molecule->atoms.empty()) << t.item.label.toStdString();
            }
}
