#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The qualitative analysis labs open their own views, none "coming soon"; the gas test draws its
// own preview, the flame and ion tests keep the emoji card.
TEST(AnalysisSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen(
        {
            {"flame_test", "flame-test", kEmojiPreview},
            {"gas_test", "gas-test", "gas-test-preview"},
            {"ion_test", "ion-test", kEmojiPreview},
        },
        QStringLiteral("🔥"));
}
