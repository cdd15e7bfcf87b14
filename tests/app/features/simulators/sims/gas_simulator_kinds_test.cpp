#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;

// The gas and heat simulators open their own views, none "coming soon"; three draw a preview of
// their own and the other two keep the emoji card.
TEST(GasSimulatorKinds, OpenTheirViewsAndPreviews)
{
    test_support::TestEnv env;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const QStringList soon = comingSoonKinds();
    const struct {
        const char* kind;
        const char* view;
        const char* preview;
    } rows[] = {
        {"gas_properties", "gas-properties", "gas-properties-preview"},
        {"gases_intro", "gases-intro", "gases-intro-preview"},
        {"energy_forms", "energy-forms", "energy-forms-preview"},
        {"gas_pressure", "gas-pressure", "sim-emoji-preview"},
        {"gas_collect", "gas-collect", "sim-emoji-preview"},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(soon.contains(QString::fromUtf8(row.kind))) << row.kind;
        Simulator record;
        record.id = QStringLiteral("sim-x");
        record.kind = QString::fromUtf8(row.kind);
        record.emoji = QStringLiteral("🎈");
        std::unique_ptr<QGraphicsWidget> view(simulatorWidgetFor(record));
        EXPECT_EQ(view->objectName(), QString::fromUtf8(row.view)) << row.kind;
        std::unique_ptr<QGraphicsWidget> preview(simulatorPreviewFor(record));
        EXPECT_EQ(preview->objectName(), QString::fromUtf8(row.preview)) << row.kind;
    }
}
