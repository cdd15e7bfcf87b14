#include "app/features/simulators/sims/plant_growth/view/pg_preview.h"

#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

namespace zirvel::plant_growth {
namespace {

platform::ui::PainterView* painterViewOf(QGraphicsWidget* preview)
{
    for (QGraphicsItem* item : preview->childItems())
        if (auto* v = dynamic_cast<platform::ui::PainterView*>(item))
            return v;
    return nullptr;
}

TEST(PgPreview, ALitCupOnDayFiveBesideTwoJarsOfDay28)
{
    const PgGermLab& lab = pgPreviewLab();
    EXPECT_EQ(&pgPreviewLab(), &lab) << "made once";
    EXPECT_TRUE(lab.cups[0].light);
    EXPECT_EQ(lab.cups[0].water, PgWater::moist);
    EXPECT_EQ(lab.day(), 5);
    EXPECT_EQ(lab.run(), 0);

    const auto boxes = pgPreviewBoxes(QSizeF(228, 150));
    EXPECT_EQ(boxes[0], QRectF(0, 0, 100, 150));
    EXPECT_EQ(boxes[1], QRectF(104, 0, 60, 150));
    EXPECT_EQ(boxes[2], QRectF(168, 0, 60, 150));
    for (const QRectF& b : pgPreviewBoxes(QSizeF(6, 0)))
        EXPECT_TRUE(b.isEmpty());
}

TEST(PgPreview, EveryCardDrawsTheSamePictureInsideItsBox)
{
    std::unique_ptr<QGraphicsWidget> a(bioPlantGrowthPreview());
    std::unique_ptr<QGraphicsWidget> b(bioPlantGrowthPreview());
    platform::ui::PainterView* va = painterViewOf(a.get());
    platform::ui::PainterView* vb = painterViewOf(b.get());
    ASSERT_TRUE(va && vb);
    const auto picture = [](platform::ui::PainterView* v) {
        QImage image(330, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        v->painter()->paint(p, QSizeF(330, 200));
        return image;
    };
    EXPECT_EQ(picture(va), picture(vb));

    for (const QSizeF card : {QSizeF(330, 200), QSizeF(200, 330), QSizeF(640, 120), QSizeF(20, 20)}) {
        platform::ui::RecordingDevice device(card.toSize() + QSize(40, 40));
        {
            QPainter p(&device);
            p.translate(20, 20);
            va->painter()->paint(p, card);
        }
        ASSERT_FALSE(device.records().empty()) << card.width() << "x" << card.height();
        // What shows of each drawing (a clipped one only inside its clip) stays on the card.
        const QRectF room = QRectF(QPointF(20, 20), card).adjusted(-1.5, -1.5, 1.5, 1.5);
        for (const platform::ui::PaintRecord& r : device.records()) {
            QRectF shown = r.deviceBounds().adjusted(-0.01, -0.01, 0.01, 0.01);
            if (r.clipped)
                shown = shown.intersected(r.clip.boundingRect());
            if (shown.isEmpty())
                continue;
            const bool inside = shown.left() >= room.left() && shown.right() <= room.right()
                                && shown.top() >= room.top() && shown.bottom() <= room.bottom();
            EXPECT_TRUE(inside) << card.width() << "x" << card.height() << ": " << r.describe().toStdString();
        }
        EXPECT_TRUE(device.texts().isEmpty());
    }
}

}  // namespace
}  // namespace zirvel::plant_growth
