#pragma once
// What every family of simulator kinds is held to: each kind of the family opens its own view
// (not "coming soon") and shows its preview, drawn or the emoji card.
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sim_kinds_test {

// A preview of the kind's own, whatever its name.
inline constexpr const char* kDrawnPreview = nullptr;
inline constexpr const char* kEmojiPreview = "sim-emoji-preview";

struct KindRow {
    const char* kind;
    const char* view;     // the view's object name
    const char* preview;  // the preview's object name, or kDrawnPreview
};

inline void expectKindsOpen(const std::vector<KindRow>& rows, const QString& emoji = {})
{
    test_support::TestEnv env;
    ASSERT_TRUE(zirvel::registerSimulatorKits().isEmpty());
    const QStringList soon = zirvel::comingSoonKinds();
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_FALSE(soon.contains(QString::fromUtf8(row.kind)));
        zirvel::Simulator record;
        record.id = QStringLiteral("sim-x");
        record.kind = QString::fromUtf8(row.kind);
        record.emoji = emoji;
        std::unique_ptr<QGraphicsWidget> view(zirvel::simulatorWidgetFor(record));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->objectName(), QString::fromUtf8(row.view));
        std::unique_ptr<QGraphicsWidget> preview(zirvel::simulatorPreviewFor(record));
        ASSERT_TRUE(preview);
        if (row.preview == kDrawnPreview)
            EXPECT_NE(preview->objectName(), QString::fromUtf8(kEmojiPreview));
        else
            EXPECT_EQ(preview->objectName(), QString::fromUtf8(row.preview));
    }
}

}  // namespace sim_kinds_test
