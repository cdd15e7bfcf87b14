#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/reaction_time/view/rt_preview.h"
#include "app/features/simulators/sims/reaction_time/view/rt_stage_painter.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"
#include "support/ui/image_difference.h"

#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace zirvel::reaction_time {
namespace {

QImage painted(const platform::ui::Painter& painter, QSizeF size)
{
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, size);
    return image;
}

// The list's picture is the stage with the ruler caught at 17 cm, drawn once per size and blitted
// after that until the caches are emptied.
TEST(RtPreview, ShowsTheCaughtRulerAndIsKeptUntilTheCachesAreCleared)
{
    const auto& look = bio::BioKitLook::standard();
    const RtPreviewPainter preview;
    const RtStagePainter stage(RtStagePainter::preview());
    EXPECT_EQ(stage.input(), (RtStageInput{.fallCm = 17, .released = true, .caught = true, .stageTop = 30}));
    for (const QSizeF size : {QSizeF(330, 180), QSizeF(212, 131.5)}) {
        SCOPED_TRACE(size.width());
        platform::ui::CacheRegistry::clearAll();
        EXPECT_LE(test_support::largestDifference(painted(preview, size), painted(stage, size)), 2);
        ASSERT_TRUE(bio::bkPictureCached(rtPreviewKey(size), look));
        const int renders = bio::bkPictureImageRenders();
        painted(preview, size);
        EXPECT_EQ(bio::bkPictureImageRenders(), renders) << "a second paint blits the kept picture";
        platform::ui::CacheRegistry::clearAll();
        EXPECT_FALSE(bio::bkPictureCached(rtPreviewKey(size), look));
        EXPECT_LE(test_support::largestDifference(painted(preview, size), painted(stage, size)), 2);
    }
    EXPECT_FALSE(preview.shouldRepaint(RtPreviewPainter()));
    std::unique_ptr<QGraphicsWidget> view(bioReactionTimePreview());
    const QList<QGraphicsItem*> inside = view->childItems();
    ASSERT_EQ(inside.size(), 1);
    auto* picture = dynamic_cast<platform::ui::PainterView*>(inside.front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->objectName(), QStringLiteral("rt-preview"));
    EXPECT_NE(dynamic_cast<const RtPreviewPainter*>(picture->painter().get()), nullptr);
}

}  // namespace
}  // namespace zirvel::reaction_time
