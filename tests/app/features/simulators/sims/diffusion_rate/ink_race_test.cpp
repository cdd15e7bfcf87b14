#include "app/features/simulators/sims/diffusion_rate/model/ink_race.h"
#include "app/features/simulators/sims/diffusion_rate/view/ink_race_screen.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::dr;

namespace {

double spread(const std::vector<QPointF>& dots)
{
    double sx = 0, sy = 0, sxx = 0, syy = 0;
    for (const QPointF& d : dots) {
        sx += d.x();
        sy += d.y();
        sxx += d.x() * d.x();
        syy += d.y() * d.y();
    }
    const double n = double(dots.size());
    return sxx / n - sx * sx / (n * n) + syy / n - sy * sy / (n * n);
}

}  // namespace

TEST(InkRace, DropsAlikeOnOpeningAndTheHotDropSpreadsFaster)
{
    const InkRace a, b;
    ASSERT_EQ(a.cold().size(), 34u);
    ASSERT_EQ(a.hot().size(), 34u);
    EXPECT_EQ(a.cold(), b.cold());
    EXPECT_EQ(a.hot(), b.hot());
    platform::app::SeededRandom random(11);
    const double u[] = {random.nextDouble(), random.nextDouble(), random.nextDouble(),
                        random.nextDouble()};
    EXPECT_EQ(a.cold()[0], QPointF(0.5 + (u[0] - 0.5) * 0.08, 0.5 + (u[1] - 0.5) * 0.08));
    EXPECT_EQ(a.hot()[0], QPointF(0.5 + (u[2] - 0.5) * 0.08, 0.5 + (u[3] - 0.5) * 0.08));

    InkRace race;
    for (int i = 0; i < 180; ++i)
        race.step();
    EXPECT_GT(spread(race.hot()), 4 * spread(race.cold())) << "three seconds in";
    for (int i = 0; i < 20000; ++i)
        race.step();
    for (const auto* dots : {&race.cold(), &race.hot()})
        for (const QPointF& d : *dots)
            ASSERT_TRUE(InkRace::kBand.contains(d));

    const QPointF before = race.hot()[0];
    race.drop();
    EXPECT_LT(spread(race.hot()), 0.08 * 0.08) << "gathered again";
    EXPECT_NE(race.cold()[0], a.cold()[0]) << "a new drop, not the first one again";
    EXPECT_NE(race.hot()[0], before);
}

TEST(InkRaceScreen, DropAgainGathersBothBoxes)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new DiffusionRateSimulator;
    scene.addItem(screen);
    screen->resize(854, 480);
    QCoreApplication::processEvents();
    for (int i = 0; i < 300; ++i)
        screen->tick(i * 16'667);
    const double wide = spread(screen->model().hot());
    screen->dropAgain();
    EXPECT_LT(spread(screen->model().hot()), wide);
    EXPECT_EQ(screen->model().cold().size(), 34u);
}
