#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The pH, neutralisation, molarity and limiting-reactant simulators open their own views; the
// neutralisation screen, built bare, keeps the emoji card.
TEST(SolutionSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen(
        {
            {"molarity", "molarity", "molarity-preview"},
            {"neutralize", "neutralize", kEmojiPreview},
            {"ph_scale", "ph-scale", "ph-scale-preview"},
            {"ph_scale_basics", "ph-scale-basics", "ph-scale-basics-preview"},
            {"reactants_products", "reactants-products", "reactants-products-preview"},
        },
        QStringLiteral("🧪"));
}
