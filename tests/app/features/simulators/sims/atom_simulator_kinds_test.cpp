#include "sim_kinds_fixture.h"

using namespace sim_kinds_test;

// The atom simulators open their own views and draw their previews; none is "coming soon".
TEST(AtomSimulatorKinds, OpenTheirViewsAndPreviews)
{
    expectKindsOpen(
        {
            {"build_an_atom", "build-an-atom", kDrawnPreview},
            {"build_a_nucleus", "build-a-nucleus", kDrawnPreview},
            {"electron_config", "electron-config", kDrawnPreview},
            {"element_atoms", "element-atoms", kEmojiPreview},
            {"atom_models", "atom-models", kEmojiPreview},
            {"hydrocarbon_chain", "hydrocarbon-chain", kEmojiPreview},
            {"functional_group", "functional-group", kEmojiPreview},
            {"electron_transfer", "electron-transfer", kEmojiPreview},
            {"build_a_molecule", "build-a-molecule", kDrawnPreview},
            {"bond_assembler", "bond-assembler", kEmojiPreview},
            {"group_1a_lab", "group-lab", kDrawnPreview},
            {"group_2a_lab", "group-lab", kDrawnPreview},
            {"group_7a_lab", "group-lab", kDrawnPreview},
            {"group_8a_lab", "group-lab", kDrawnPreview},
            {"isotopes", "isotopes", kDrawnPreview},
            {"nomenclature_lab", "nomenclature-lab", kDrawnPreview},
            {"lewis_dots", "lewis-dots", kDrawnPreview},
            {"period_group", "period-group", kDrawnPreview},
            {"periodic_trends", "periodic-trends", kDrawnPreview},
            {"rutherford_scattering", "rutherford", kDrawnPreview},
        },
        QStringLiteral("⚛️"));
}
