#include "app/features/simulators/sims/senses/view/sn_preview.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/senses/model/sn_fits.h"
#include "app/features/simulators/sims/senses/view/sn_eye_painters.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"

#include <QGraphicsWidget>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::senses {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

// The preview's eye has its image exactly on the retina: one green point on the drawn retina,
// no dashed continuation, no gap and no label; the picture stands 4 px inside the card.
TEST(SnPreview, ShowsTheEyeFocusedSharplyInsideTheCard)
{
    const SnEye eye = snPreviewEye();
    EXPECT_TRUE(eye.sharp());
    EXPECT_EQ(eye.eyeball, SnEyeball::normal);
    EXPECT_EQ(eye.glasses, SnGlasses::none);
    EXPECT_NEAR(snDrawImage(eye).x(), snDrawRetina(eye), 1e-9);

    const QSizeF size(300, 160);
    RecordingDevice d(size.toSize());
    {
        QPainter p(&d);
        SnPreviewPainter().paint(p, size);
    }
    const SnEyeFit fit = SnEyeFit::of(size - QSizeF(8, 8));
    const QPointF onRetina = fit.to(17, snDrawImage(eye).y()) + QPointF(4, 4);
    int green = 0, red = 0, dashes = 0;
    QRectF drawn;
    for (const PaintRecord& r : d.records()) {
        if (r.kind != PaintRecord::Kind::Path)
            continue;
        const QRectF box = r.transform.map(r.path).boundingRect();
        if (r.filled() && r.brush.style() == Qt::SolidPattern && r.fillColor().rgba() == 0xFF2E9E4F) {
            ++green;
            EXPECT_NEAR(box.center().x(), onRetina.x(), 1e-6);
            EXPECT_NEAR(box.center().y(), onRetina.y(), 1e-6);
        }
        red += r.filled() && r.fillColor().rgba() == 0xFFD9473B;
        dashes += r.stroked() && r.strokeColor().rgba() == 0xBFE8873A;
        if (r.stroked() && r.strokeColor().rgba() == 0xFFE8873A)
            drawn |= box;
    }
    EXPECT_EQ(green, 1);
    EXPECT_EQ(red, 0);
    EXPECT_EQ(dashes, 0);
    EXPECT_TRUE(d.texts().isEmpty());
    EXPECT_NEAR(drawn.left(), fit.to(kSnDrawTreeX, 0).x() + 4, 1e-6) << "the rays start at the tree";
}

TEST(SnPreview, ThePictureIsKeptUntilTheCachesAreCleared)
{
    platform::ui::CacheRegistry::clearAll();
    QImage card(300, 160, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&card] {
        card.fill(Qt::white);
        QPainter p(&card);
        SnPreviewPainter().paint(p, QSizeF(card.size()));
    };
    const int start = bio::bkPictureImageRenders();
    paint();
    const QImage first = card;
    const int made = bio::bkPictureImageRenders() - start;
    EXPECT_GE(made, 1);
    paint();
    EXPECT_EQ(bio::bkPictureImageRenders() - start, made) << "a second paint only blits";
    EXPECT_EQ(card, first);
    platform::ui::CacheRegistry::clearAll();
    paint();
    EXPECT_EQ(bio::bkPictureImageRenders() - start, 2 * made) << "made again once cleared";
    EXPECT_EQ(card, first);

    std::unique_ptr<QGraphicsWidget> view(bioSensesPreview());
    ASSERT_NE(view, nullptr);
    platform::ui::CacheRegistry::clearAll();
}

}  // namespace
}  // namespace zirvel::senses
