#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/indicator_color/view/indicator_color_screen.h"
#include "app/features/simulators/sims/neutralize/view/neutralize_screen.h"
#include "platform/ui/input/slider.h"

using namespace zirvel;
using namespace zirvel::neutralize;

TEST(NeutralizeScreen, SliderMovesTitleMessageAndVessel)
{
    SimScreenHost host;
    auto* screen = host.show(new NeutralizeSimulator, QSizeF(1280, 720));
    host.run(300);
    EXPECT_EQ(screen->title(), QStringLiteral("Саармагжих — pH 2,0"));
    EXPECT_EQ(screen->message(), QStringLiteral("Хүчиллэг хэвээр — илүү шүлт нэм"));
    EXPECT_EQ(screen->vessel()->colour().rgba(), 0xFFE03131);
    EXPECT_GE(screen->vessel()->vessel().height(), 130) << "the vessel takes the room left";

    auto* slider = host.find<platform::ui::Slider>(QStringLiteral("nz-base-slider"));
    ASSERT_TRUE(slider);
    // A drag to the middle of the track.
    const QRectF r = slider->boundingRect();
    const QPoint from = host.view.mapFromScene(slider->mapToScene(QPointF(r.left() + 12, r.center().y())));
    const QPoint to = host.view.mapFromScene(slider->mapToScene(r.center()));
    QTest::mousePress(host.view.viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, host.view.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(host.view.viewport(), &move);
    QTest::mouseRelease(host.view.viewport(), Qt::LeftButton, {}, to);
    QCoreApplication::processEvents();
    EXPECT_NEAR(screen->base(), 0.5, 0.05);

    screen->setBase(0.5);
    host.run(300);
    EXPECT_EQ(screen->message(), QStringLiteral("Саармагжив! Давс + ус үүсэв 🎉"));
    EXPECT_EQ(screen->vessel()->colour().rgba(), 0xFF2F9E44);
    screen->setBase(1);
    host.run(300);
    EXPECT_EQ(screen->title(), QStringLiteral("Саармагжих — pH 12,0"));
    EXPECT_EQ(screen->message(), QStringLiteral("Шүлтлэг — хэт их шүлт нэмэв"));
    EXPECT_EQ(screen->vessel()->colour().rgba(), 0xFF6741D9);
}
