#include "app/features/simulators/sims/pollination/view/po_preview.h"
#include "app/features/simulators/sims/pollination/view/po_meadow_painter.h"

#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QGraphicsWidget>
#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

platform::ui::PainterView* painterViewOf(QGraphicsWidget* preview)
{
    for (QGraphicsItem* item : preview->childItems())
        if (auto* v = dynamic_cast<platform::ui::PainterView*>(item))
            return v;
    return nullptr;
}

TEST(PoPreview, TheBeeIsOnItsWayWithFourFlowersMarked)
{
    std::unique_ptr<QGraphicsWidget> card(bioPollinationPreview());
    platform::ui::PainterView* view = painterViewOf(card.get());
    ASSERT_TRUE(view);
    platform::ui::RecordingDevice device(QSize(300, 180));
    {
        QPainter p(&device);
        view->painter()->paint(p, QSizeF(300, 180));
    }
    int rings = 0;
    int beeBodies = 0;
    for (const auto& r : device.records()) {
        rings += r.stroked() && r.strokeColor().rgba() == kPoMarkGreen;
        beeBodies += r.filled() && r.fillColor().rgba() == 0xFFF6C744;
    }
    EXPECT_EQ(rings, 4) << "0.42 of a ten-flower run";
    EXPECT_EQ(beeBodies, 1);
    EXPECT_FALSE(view->painter()->shouldRepaint(*view->painter()));
}

}  // namespace
}  // namespace zirvel::pollination
