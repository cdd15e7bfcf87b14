#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The displacement lab opens its own view, not "coming soon", and keeps the emoji card.
TEST(ReactionSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen({{"displacement_lab", "displacement-lab", kEmojiPreview}}, QStringLiteral("🧪"));
}
