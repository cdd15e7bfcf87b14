#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The mixture simulators open their own views, none "coming soon"; the mixture lab draws its own
// preview, the separation techniques, the substance lens, the property tester and the heating curves
// keep the emoji card.
TEST(MixtureSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen(
        {
            {"mixture_separate", "mixture-separate", "mixture-separate-preview"},
            {"property_tester", "property-tester", kEmojiPreview},
            {"purity_curve", "purity-curve", kEmojiPreview},
            {"separation", "separation", kEmojiPreview},
            {"substance_intro", "substance-intro", kEmojiPreview},
        },
        QStringLiteral("🧪"));
}
