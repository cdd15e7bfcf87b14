#include "../sim_screen_host.h"
#include "app/features/simulators/sims/property_tester/model/property_tester.h"
#include "app/features/simulators/sims/property_tester/view/property_tester_screen.h"
#include "platform/ui/layout/flow.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pt;

using Host = SimScreenOf<PropertyTesterSimulator>;

TEST(PropertyTesterScreen, OpensOnIronAndATapShowsTheChosenMaterial)
{
    Host host;
    host.open(QSizeF(1280, 720));
    EXPECT_EQ(host.screen->chosen(), 0);
    EXPECT_EQ(host.textOf(QStringLiteral("pt-heading")), QStringLiteral("🔩  Төмөр"));
    EXPECT_EQ(host.textOf(QStringLiteral("pt-magnet")), QStringLiteral("Соронзонд татагдана"));
    for (const char* key : {"pt-bar-hardness", "pt-bar-conductivity", "pt-bar-flexibility"})
        EXPECT_TRUE(host.shown(QString::fromLatin1(key))) << key;

    host.tap(QStringLiteral("pt-mat-4"));
    EXPECT_EQ(host.screen->chosen(), 4);
    EXPECT_EQ(host.textOf(QStringLiteral("pt-heading")), QStringLiteral("🎈  Резин"));
    EXPECT_EQ(host.textOf(QStringLiteral("pt-magnet")), QStringLiteral("Татагдахгүй"));
    // Rubber's conductivity still shows a sliver of its track.
    auto* bar = host.find(QStringLiteral("pt-bar-conductivity"));
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->size().width(), 100);
}

TEST(PropertyTesterScreen, ButtonsWrapAndTheCardShrinksOnASmallWindow)
{
    Host host;
    host.open(QSizeF(560, 420));
    platform::ui::Flow* flow = nullptr;
    for (QGraphicsItem* item : host.scene.items())
        if (auto* f = dynamic_cast<platform::ui::Flow*>(item))
            flow = f;
    ASSERT_TRUE(flow);
    EXPECT_GE(flow->runCount(), 2);
    // Everything stays inside the window.
    auto* magnet = host.find(QStringLiteral("pt-magnet"));
    ASSERT_TRUE(magnet);
    const QRectF r = magnet->mapRectToScene(magnet->boundingRect());
    EXPECT_LE(r.bottom(), 420.5);
    EXPECT_LE(r.right(), 560.5);
}
