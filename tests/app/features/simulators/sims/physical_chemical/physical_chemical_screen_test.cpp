#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/physical_chemical/view/physical_chemical_screen.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pc;

namespace {

void steps(ChangeBox& box, int n)
{
    for (int i = 0; i < n; ++i)
        box.step();
}

}  // namespace

TEST(ChangeDiscs, WanderersThenPairsThatBecomeOneLargerGreenDisc)
{
    const QSizeF size(340, 200);
    const double r = 0.036 * 200;
    ChangeBox box;
    auto discs = changeDiscs(box, size);
    ASSERT_EQ(discs.size(), 12u);
    EXPECT_EQ(discs[0].at, QPointF(0.2 * 340, 0.28 * 200));
    EXPECT_DOUBLE_EQ(discs[0].radius, r);
    EXPECT_EQ(discs[0].colour.rgba(), kBlue);

    box.set(true);
    discs = changeDiscs(box, size);
    ASSERT_EQ(discs.size(), 24u);
    EXPECT_NEAR(discs[1].at.x() - discs[0].at.x(), 0.12 * 340, 1e-9) << "0.12 W apart at first";
    EXPECT_EQ(discs[0].colour.rgba(), kBlue);
    EXPECT_EQ(discs[1].colour.rgba(), kOrange);
    steps(box, 45);
    discs = changeDiscs(box, size);
    ASSERT_EQ(discs.size(), 24u);
    EXPECT_NEAR(discs[1].at.x() - discs[0].at.x(), 2 * (1 - box.progress()) * 0.06 * 340, 1e-9);
    steps(box, 1);
    discs = changeDiscs(box, size);
    ASSERT_EQ(discs.size(), 12u);
    EXPECT_EQ(discs[11].at, QPointF(0.8 * 340, 0.72 * 200));
    EXPECT_DOUBLE_EQ(discs[11].radius, 1.25 * r);
    EXPECT_EQ(discs[11].colour.rgba(), kGreen);
}

TEST(PhysicalChemicalScreen, TheButtonsSwitchAndRestartTheChangeAndItsTexts)
{
    SimScreenHost host;
    auto* screen = new PhysicalChemicalSimulator;
    host.show(screen, QSizeF(1280, 720));
    auto title = [&] { return firstTextIn(screen->body()); };
    EXPECT_EQ(title(), QStringLiteral("Физик өөрчлөлт"));
    EXPECT_FALSE(screen->box().chemical());

    host.tap(QStringLiteral("pch-chemical"));
    EXPECT_TRUE(screen->box().chemical());
    EXPECT_EQ(title(), QStringLiteral("Химийн өөрчлөлт"));
    EXPECT_TRUE(host.find(QStringLiteral("pch-chemical"))->property("chosen").toBool());
    // The frames run 1/60 s steps: 46 of them merge the pairs.
    platform::time::Micros t = 0;
    screen->tick(t);
    for (int i = 0; i < 46; ++i)
        screen->tick(t += 16'667);
    EXPECT_TRUE(screen->box().merged());
    host.tap(QStringLiteral("pch-chemical"));
    EXPECT_FALSE(screen->box().merged()) << "the chosen button again replays the merge";
    host.tap(QStringLiteral("pch-physical"));
    EXPECT_FALSE(screen->box().chemical());
    EXPECT_EQ(screen->box().progress(), 0);
}
