#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/pure_vs_mixture/view/pure_vs_mixture_screen.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pm;

TEST(MixtureDiscs, RadiusFollowsTheShorterSideWhilePositionsStretch)
{
    MixtureBox box;
    for (const QSizeF size : {QSizeF(340, 200), QSizeF(200, 340)}) {
        const auto discs = mixtureDiscs(box, size);
        ASSERT_EQ(discs.size(), 40u);
        EXPECT_DOUBLE_EQ(discs[0].radius, 0.034 * 200);
        EXPECT_DOUBLE_EQ(discs[5].at.x(), box.particles()[5].x * size.width());
        EXPECT_DOUBLE_EQ(discs[5].at.y(), box.particles()[5].y * size.height());
    }
}

TEST(PureVsMixtureScreen, OpensPureAndTheButtonsOnlyRecolour)
{
    SimScreenHost host;
    auto* screen = new PureVsMixtureSimulator;
    host.show(screen, QSizeF(854, 480));
    EXPECT_EQ(firstTextIn(screen->body()), QStringLiteral("Цэвэр бодис"));
    EXPECT_TRUE(screen->box().pure());
    platform::time::Micros t = 0;
    screen->tick(t);
    for (int i = 0; i < 20; ++i)
        screen->tick(t += 16'667);
    const auto before = screen->box().particles();

    host.tap(QStringLiteral("pm-mixture"));
    EXPECT_FALSE(screen->box().pure());
    EXPECT_EQ(firstTextIn(screen->body()), QStringLiteral("Холимог бодис"));
    host.tap(QStringLiteral("pm-mixture"));
    host.tap(QStringLiteral("pm-pure"));
    EXPECT_TRUE(screen->box().pure());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(screen->box().particles()[i].x, before[i].x);
        EXPECT_EQ(screen->box().particles()[i].vy, before[i].vy);
    }
}
