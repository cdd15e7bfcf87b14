#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The ecology puzzles and the lake clean-up open their own views, none "coming soon"; their cards keep the emoji.
TEST(EcoSimulatorKinds, OpenTheirViews)
{
    expectKindsOpen(
        {
            {"acid_rain_cycle", "acid-rain-cycle", kEmojiPreview},
            {"air_cycle", "air-cycle", kEmojiPreview},
            {"eco_cycle", "eco-cycle", kEmojiPreview},
            {"water_cleanup", "water-cleanup", kEmojiPreview},
        },
        QStringLiteral("🏞️"));
}
