#include "app/features/simulators/sims/kidney/view/kd_preview.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>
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

// The catalogue card's picture keeps to its box: the nephron's vessels, which run on past the
// stage's edges, are cut at them, on a tall card and on a wide one.
TEST(KdPreview, ThePictureKeepsToItsBox)
{
    std::unique_ptr<QGraphicsWidget> preview(bioKidneyPreview());
    platform::ui::PainterView* view = nullptr;
    for (QGraphicsItem* item : preview->childItems())
        if (auto* v = dynamic_cast<platform::ui::PainterView*>(item))
            view = v;
    ASSERT_NE(view, nullptr);
    for (const QSizeF size : {QSizeF(320, 455), QSizeF(455, 250)}) {
        SCOPED_TRACE(std::to_string(int(size.width())) + "x" + std::to_string(int(size.height())));
        QImage image(int(size.width()) + 80, int(size.height()) + 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(40, 40);
            view->painter()->paint(p, size);
        }
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = x >= 39 && x <= 40 + size.width() && y >= 39 && y <= 40 + size.height();
                if (!inside && image.pixel(x, y) != qRgb(255, 255, 255))
                    ++outside;
            }
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace
}  // namespace zirvel::kidney
