#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The balancing and formula simulators open their own views and draw their previews.
TEST(EquationSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen(
        {
            {"balancing_equations", "balancing-equations", "balancing-equations-preview"},
            {"balance_practice", "balance-practice", "balance-practice-preview"},
            {"redox_balance", "balance-practice", "balance-practice-preview"},
            {"formula_builder", "formula-builder", "formula-builder-preview"},
        },
        QStringLiteral("⚖️"));
}
