#include "app/features/simulators/sims/photosynthesis/view/ps_preview.h"

#include "app/features/simulators/sims/photosynthesis/view/ps_stage_painters.h"

#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace zirvel::photosynthesis {
namespace {

TEST(PsPreview, TheCardShowsTheFirstSetUpWithFourBubblesMadeOnce)
{
    const std::vector<PsBubble>& bubbles = psPreviewBubbles();
    EXPECT_EQ(&bubbles, &psPreviewBubbles());
    ASSERT_EQ(bubbles.size(), 4u);
    EXPECT_EQ(bubbles[0].rise, 0.08);
    EXPECT_EQ(bubbles[3].dx, -0.5);
    std::unique_ptr<QGraphicsWidget> view(bioPhotosynthesisPreview());
    ASSERT_TRUE(view);

    // The stage fills the card: its bench reaches the bottom corners.
    QImage image(QSize(260, 160), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        PsBubbleStagePainter(PsConditions{}, bubbles).paint(p, QSizeF(image.size()));
    }
    EXPECT_GT(qAlpha(image.pixel(2, 157)), 200);
    EXPECT_GT(qAlpha(image.pixel(257, 157)), 200);
}

}  // namespace
}  // namespace zirvel::photosynthesis
