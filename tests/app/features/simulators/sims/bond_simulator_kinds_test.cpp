#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The ionic, metallic and covalent bonding simulators open their own views; their cards show the
// emoji.
TEST(BondSimulatorKinds, OpenTheirViews)
{
    expectKindsOpen(
        {
            {"ionic_bond", "ionic-bond", kEmojiPreview},
            {"ionic_lattice", "ionic-lattice", kEmojiPreview},
            {"metal_nonmetal", "metal-nonmetal", kEmojiPreview},
            {"metallic_sea", "metallic-sea", kEmojiPreview},
            {"molecule_models", "molecule-models", kEmojiPreview},
        },
        QStringLiteral("💡"));
}
