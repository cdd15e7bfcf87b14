#include "app/features/simulators/sims/kidney/view/kd_preview.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QGraphicsWidget>
#include <gtest/gtest.h>

namespace zirvel::kidney {
namespace {

TEST(KdPreview, ShowsTheStreamOfSeedFourAfterSixteenSeconds)
{
    KdStream fresh(4);
    fresh.warmUp(16);
    const KdStream& kept = kdPreviewStream();
    ASSERT_EQ(kept.particles().size(), fresh.particles().size());
    for (std::size_t i = 0; i < fresh.particles().size(); ++i)
        EXPECT_EQ(kept.particles()[i].pos().text(), fresh.particles()[i].pos().text()) << i;
    // The same stream on every use, until the caches are emptied; then it is made again alike.
    EXPECT_EQ(&kdPreviewStream(), &kept);
    platform::ui::CacheRegistry::clearAll();
    EXPECT_EQ(kdPreviewStream().particles().size(), fresh.particles().size());

    std::unique_ptr<QGraphicsWidget> view(bioKidneyPreview());
    ASSERT_NE(view, nullptr);
}

}  // namespace
}  // namespace zirvel::kidney
