#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;

// The atom simulators open their own views and draw their previews; none is "coming soon".
TEST(AtomSimulatorKinds, OpenTheirViewsAndPreviews)
{
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const QStringList soon = comingSoonKinds();
    const struct {
        const char* kind;
        const char* view;
        bool drawnPreview;
    } rows[] = {
        {"build_an_atom", "build-an-atom", true},   {"build_a_nucleus", "build-a-nucleus", true},
        {"electron_config", "electron-config", true}, {"element_atoms", "element-atoms", false},
        {"atom_models", "atom-models", false},
        {"hydrocarbon_chain", "hydrocarbon-chain", false},
        {"functional_group", "functional-group", false},
        {"electron_transfer", "electron-transfer", false},
        {"build_a_molecule", "build-a-molecule", true},
        {"bond_assembler", "bond-assembler", false},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(soon.contains(QString::fromUtf8(row.kind))) << row.kind;
        Simulator record;
        record.id = QStringLiteral("sim-x");
        record.kind = QString::fromUtf8(row.kind);
        record.emoji = QStringLiteral("⚛️");
        std::unique_ptr<QGraphicsWidget> view(simulatorWidgetFor(record));
        EXPECT_EQ(view->objectName(), QString::fromUtf8(row.view)) << row.kind;
        std::unique_ptr<QGraphicsWidget> preview(simulatorPreviewFor(record));
        EXPECT_EQ(preview->objectName() != QStringLiteral("sim-emoji-preview"), row.drawnPreview)
            << row.kind;
    }
}
