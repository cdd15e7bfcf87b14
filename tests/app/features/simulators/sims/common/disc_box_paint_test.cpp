#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
namespace ui = platform::ui;

TEST(DiscBoxPaint, TheCardThenEachDiscFilledAndHalfInkOutlinedInsideItsClip)
{
    ui::RecordingDevice device(QSize(340, 200));
    {
        QPainter p(&device);
        paintDiscBox(p, QSizeF(340, 200), QColor(255, 255, 255, 128),
                     {{QPointF(20, 30), 6, QColor(Qt::red)}, {QPointF(300, 150), 8, QColor(Qt::blue)}});
    }
    const auto paths = device.ofKind(ui::PaintRecord::Kind::Path);
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front()->bounds(), QRectF(2, 2, 336, 196));
    EXPECT_EQ(paths.front()->pen.widthF(), 3);
    const auto discs = device.ofKind(ui::PaintRecord::Kind::Ellipse);
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[0]->rect, QRectF(14, 24, 12, 12));
    EXPECT_EQ(discs[0]->fillColor(), QColor(Qt::red));
    EXPECT_EQ(discs[1]->fillColor(), QColor(Qt::blue));
    for (const auto* d : discs) {
        EXPECT_TRUE(d->clipped);
        EXPECT_EQ(d->pen.widthF(), 1.5);
        EXPECT_EQ(d->strokeColor().alpha(), 128);
    }

    // Nothing on a canvas too small for the card.
    ui::RecordingDevice tiny(QSize(4, 4));
    {
        QPainter p(&tiny);
        paintDiscBox(p, QSizeF(4, 4), Qt::white, {{QPointF(2, 2), 1, QColor(Qt::red)}});
    }
    EXPECT_TRUE(tiny.records().empty());
}
