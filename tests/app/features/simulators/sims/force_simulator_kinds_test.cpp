#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;

// The force and charge simulators open their own views and draw their previews.
TEST(ForceSimulatorKinds, OpenTheirViewsAndDrawnPreviews)
{
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const QStringList soon = comingSoonKinds();
    const struct {
        const char* kind;
        const char* view;
        const char* preview;
    } rows[] = {
        {"atomic_interactions", "atomic-interactions", "atomic-interactions-preview"},
        {"coulombs_law", "coulomb", "coulomb-preview"},
        {"balloons_static", "balloons", "balloons-preview"},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(soon.contains(QString::fromUtf8(row.kind))) << row.kind;
        Simulator record;
        record.id = QStringLiteral("sim-x");
        record.kind = QString::fromUtf8(row.kind);
        std::unique_ptr<QGraphicsWidget> view(simulatorWidgetFor(record));
        EXPECT_EQ(view->objectName(), QString::fromUtf8(row.view)) << row.kind;
        std::unique_ptr<QGraphicsWidget> preview(simulatorPreviewFor(record));
        EXPECT_EQ(preview->objectName(), QString::fromUtf8(row.preview)) << row.kind;
    }
}
