#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/substance_intro/view/lens_screen.h"

using namespace zirvel::si;

namespace {

using Host = zirvel::SimScreenOf<SubstanceIntroSimulator>;

TEST(LensScreen, ShowsTheStoneThenWaterThenAir)
{
    Host host;
    host.open(QSizeF(1280, 720));
    EXPECT_EQ(host.textOf(QStringLiteral("si-title")), QStringLiteral("🪨 Чулуу-г томруулж харвал…"));
    EXPECT_EQ(host.textOf(QStringLiteral("si-caption")),
              QStringLiteral("Бүх бодис жижиг бөөмсөөс тогтоно. Хатуу — бөөмс нягт, эмх цэгцтэй."));
    EXPECT_EQ(host.screen->lens().positions().size(), 105u);

    host.tap(QStringLiteral("si-liquid"));
    EXPECT_EQ(host.screen->lens().selected(), 1);
    const auto placed = host.screen->lens().positions();
    EXPECT_LE(placed.size(), 44u);
    // The ticker moves the water on the clock.
    host.time.advanceMs(200);
    EXPECT_NE(host.screen->lens().positions(), placed);

    host.tap(QStringLiteral("si-gas"));
    EXPECT_LE(host.screen->lens().positions().size(), 14u);
    EXPECT_EQ(host.screen->lens().stuff().radius, 0.035);
    EXPECT_EQ(host.textOf(QStringLiteral("si-title")), QStringLiteral("💨 Агаар-г томруулж харвал…"));

    host.tap(QStringLiteral("si-solid"));
    const auto homes = host.screen->lens().homes();
    host.tap(QStringLiteral("si-solid"));
    EXPECT_EQ(host.screen->lens().homes(), homes);
}

}  // namespace
