#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The qualitative analysis labs open their own views, none "coming soon".
TEST(AnalysisSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen(
        {
            {"flame_test", "flame-test", kEmojiPreview},
        },
        QStringLiteral("🔥"));
}
