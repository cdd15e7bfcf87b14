#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The displacement lab, the precipitation lab and the galvanic cell open their own views, not
// "coming soon", and keep the emoji card.
TEST(ReactionSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen({{"displacement_lab", "displacement-lab", kEmojiPreview},
                     {"precip_lab", "precip-lab", kEmojiPreview}},
                    QStringLiteral("🧪"));
    expectKindsOpen({{"electro_cell", "electro-cell", kEmojiPreview}}, QStringLiteral("🔋"));
    expectKindsOpen({{"oxidation_number", "oxidation-number", kEmojiPreview}}, QStringLiteral("🔢"));
}
