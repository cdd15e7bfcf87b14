#include "app/features/simulators/sims/membrane_transport/view/mt_preview.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_stage_painter.h"

#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::membrane_transport {
namespace {

platform::ui::PainterView* painterViewOf(QGraphicsWidget* preview)
{
    for (QGraphicsItem* item : preview->childItems())
        if (auto* v = dynamic_cast<platform::ui::PainterView*>(item))
            return v;
    return nullptr;
}

TEST(MtPreview, OneWorldOfSeedFiveAfterThreeSeconds)
{
    const MtWorld& kept = mtPreviewWorld();
    EXPECT_EQ(&mtPreviewWorld(), &kept) << "made once";
    EXPECT_EQ(kept.substeps, 180) << "90 steps of 1/30 s in sixtieths";
    EXPECT_EQ(kept.proteins.size(), 4u);

    MtWorld fresh = MtWorld::lab(5);
    for (MtKind kind : {MtKind::naChannel, MtKind::kChannel, MtKind::carrier, MtKind::pump})
        fresh.setKind(kind, true);
    fresh.add(MtSpecies::na, 0, 9);
    fresh.add(MtSpecies::na, 1, 3);
    fresh.add(MtSpecies::k, 0, 3);
    fresh.add(MtSpecies::k, 1, 8);
    fresh.add(MtSpecies::glucose, 0, 4);
    fresh.add(MtSpecies::o2, 0, 3);
    fresh.add(MtSpecies::o2, 1, 2);
    for (int i = 0; i < 90; ++i)
        fresh.step(1.0 / 30);
    ASSERT_EQ(kept.particles.size(), fresh.particles.size());
    for (size_t i = 0; i < fresh.particles.size(); ++i) {
        EXPECT_EQ(kept.particles[i].x, fresh.particles[i].x) << i;
        EXPECT_EQ(kept.particles[i].y, fresh.particles[i].y) << i;
    }
}

TEST(MtPreview, TwoCardsShowTheSameNamelessPictureCentredAtThreeToTwo)
{
    const std::pair<QSizeF, QRectF> boxes[] = {
        {QSizeF(300, 200), QRectF(0, 0, 300, 200)},
        {QSizeF(400, 200), QRectF(50, 0, 300, 200)},
        {QSizeF(300, 300), QRectF(0, 50, 300, 200)},
    };
    for (const auto& [card, box] : boxes)
        EXPECT_EQ(mtPreviewBox(card), box) << card.width() << "x" << card.height();

    std::unique_ptr<QGraphicsWidget> a(bioMembraneTransportPreview());
    std::unique_ptr<QGraphicsWidget> b(bioMembraneTransportPreview());
    platform::ui::PainterView* va = painterViewOf(a.get());
    platform::ui::PainterView* vb = painterViewOf(b.get());
    ASSERT_TRUE(va && vb);
    const auto picture = [](platform::ui::PainterView* v) {
        QImage image(360, 240, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        v->painter()->paint(p, QSizeF(360, 240));
        return image;
    };
    EXPECT_EQ(picture(va), picture(vb));

    platform::ui::RecordingDevice device(QSize(360, 240));
    {
        QPainter p(&device);
        va->painter()->paint(p, QSizeF(360, 240));
    }
    EXPECT_TRUE(device.texts().isEmpty()) << "no compartment names";
    EXPECT_FALSE(device.records().empty());
}

// The world lets a particle's centre reach the stage's top and bottom; on the card it is still
// drawn whole inside the picture's box, not half cut by its edge.
TEST(MtPreview, EveryParticleIsDrawnWholeInsideThePictureAtAnyCardSize)
{
    const MtWorld& world = mtPreviewWorld();
    const auto nearEdge = [&] {
        for (const MtParticle& particle : world.particles)
            if (particle.y < 0.02 || particle.y > 0.98)
                return true;
        return false;
    };
    ASSERT_TRUE(nearEdge()) << "the picture has particles at its edges";

    std::unique_ptr<QGraphicsWidget> preview(bioMembraneTransportPreview());
    platform::ui::PainterView* view = painterViewOf(preview.get());
    ASSERT_TRUE(view);
    for (const QSizeF card :
         {QSizeF(320, 213), QSizeF(330, 480), QSizeF(640, 300), QSizeF(150, 100)}) {
        platform::ui::RecordingDevice device(card.toSize() + QSize(2, 2));
        {
            QPainter p(&device);
            view->painter()->paint(p, card);
        }
        const QRectF box = mtPreviewBox(card);
        int particles = 0;
        for (const platform::ui::PaintRecord& r : device.records()) {
            if (!r.filled())
                continue;
            bool ofSpecies = false;
            for (MtSpecies species : kMtAllSpecies)
                ofSpecies = ofSpecies
                            || (r.fillColor().rgb() & 0xFFFFFF) == (mtSpeciesColour(species) & 0xFFFFFF);
            if (!ofSpecies)
                continue;
            ++particles;
            const QRectF b = r.deviceBounds();
            EXPECT_TRUE(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(b))
                << card.width() << "x" << card.height() << ": " << r.describe().toStdString();
        }
        EXPECT_GE(particles, int(world.particles.size())) << card.width() << "x" << card.height();
    }
}

}  // namespace
}  // namespace zirvel::membrane_transport
