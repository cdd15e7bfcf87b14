#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "disc_in_card.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

using namespace zirvel;
namespace ui = platform::ui;

TEST(DiscBoxPaint, TheCardThenEachDiscFilledAndHalfInkOutlinedInsideItsClip)
{
    ui::RecordingDevice device(QSize(340, 200));
    {
        QPainter p(&device);
        paintDiscBox(
            p, QSizeF(340, 200), QColor(255, 255, 255, 128),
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

// The corners and edges of the span a box's particles keep within land inside the rim and the
// rounded corners for small and large discs on small and wide cards.
TEST(DiscBoxPaint, TheTravelSpanMapsInsideTheRimAndCorners)
{
    const QRectF travel(QPointF(0.03, 0.04), QPointF(0.97, 0.96));
    const QSizeF sizes[] = {{400, 300}, {160, 120}, {900, 260}};
    for (const QSizeF size : sizes) {
        for (const double share : {0.02, 0.04, 0.07}) {
            const double r = share * std::min(size.width(), size.height());
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " r " << r);
            for (const double fx : {0.0, 0.5, 1.0}) {
                for (const double fy : {0.0, 0.5, 1.0}) {
                    const QPointF p(travel.left() + fx * travel.width(),
                                    travel.top() + fy * travel.height());
                    const QPointF c = discBoxPoint(p, travel, size, r);
                    EXPECT_TRUE(
                        test::discInCard(c, r, discBoxFrame(size), kDiscBoxRadius, kDiscBoxRim))
                        << fx << "," << fy << " at " << c.x() << "," << c.y();
                }
            }
            const QPointF mid = discBoxPoint(travel.center(), travel, size, r);
            EXPECT_NEAR(mid.x(), size.width() / 2, 1e-9);
            EXPECT_NEAR(mid.y(), size.height() / 2, 1e-9);
        }
    }
}
