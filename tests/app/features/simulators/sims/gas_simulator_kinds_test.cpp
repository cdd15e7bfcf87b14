#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The gas and heat simulators open their own views, none "coming soon"; three draw a preview of
// their own and the other two keep the emoji card.
TEST(GasSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen(
        {
            {"gas_properties", "gas-properties", "gas-properties-preview"},
            {"gases_intro", "gases-intro", "gases-intro-preview"},
            {"energy_forms", "energy-forms", "energy-forms-preview"},
            {"gas_pressure", "gas-pressure", kEmojiPreview},
            {"gas_collect", "gas-collect", kEmojiPreview},
        },
        QStringLiteral("🎈"));
}
