#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The particle boxes of matter, change and rate open their own views, none "coming soon"; the two
// states-of-matter kinds draw their previews.
TEST(MatterSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen(
        {
            {"states_of_matter", "states-of-matter", kDrawnPreview},
            {"states_of_matter_full", "states-of-matter-full", kDrawnPreview},
            {"matter_states", "matter-states", kEmojiPreview},
            {"phase_change", "phase-change", kEmojiPreview},
            {"reaction_rate", "reaction-rate", kEmojiPreview},
            {"pure_vs_mixture", "pure-vs-mixture", kEmojiPreview},
            {"physical_chemical", "physical-chemical", kEmojiPreview},
        },
        QStringLiteral("🧊"));
}
