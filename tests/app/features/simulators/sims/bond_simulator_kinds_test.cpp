#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The ionic, metallic and covalent bonding simulators open their own views; their cards show the
// emoji.
TEST(BondSimulatorKinds, OpenTheirViews)
{
    expectKindsOpen(
        {
            {"metal_nonmetal", "metal-nonmetal", kEmojiPreview},
            {"metallic_sea", "metallic-sea", kEmojiPreview},
        },
        QStringLiteral("💡"));
}
