#include "app/features/simulators/sims/diffusion_mini/model/dye_walk.h"
#include "app/features/simulators/sims/diffusion_mini/view/dye_drop_screen.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::dm;

TEST(DyeDrop, FirstDropIsAlikeOnEveryOpeningAndTheNewestSixHundredStay)
{
    const DyeDrop a, b;
    ASSERT_EQ(a.dots().size(), 60u);
    EXPECT_EQ(a.dots(), b.dots());
    platform::app::SeededRandom random(5);
    const double ux = random.nextDouble(), uy = random.nextDouble();
    EXPECT_EQ(a.dots()[0], QPointF(0.16 + (ux - 0.5) * 0.06, 0.5 + (uy - 0.5) * 0.12));

    DyeDrop drop;
    for (int i = 0; i < 9; ++i)
        drop.drop();
    const QPointF secondDropFirst = drop.dots()[60];
    drop.drop();
    ASSERT_EQ(drop.dots().size(), 600u) << "eleven drops";
    EXPECT_EQ(drop.dots()[0], secondDropFirst) << "the first drop's dots are gone";

    drop.clear();
    EXPECT_TRUE(drop.dots().empty());
    drop.step();
    EXPECT_TRUE(drop.dots().empty()) << "stays empty until the next drop";
    drop.drop();
    EXPECT_NE(drop.dots()[0], a.dots()[0]) << "the generator goes on rather than restarting";

    for (int i = 0; i < 20000; ++i)
        drop.step();
    for (const QPointF& d : drop.dots())
        ASSERT_TRUE(DyeDrop::kBand.contains(d)) << d.x() << ", " << d.y();
}

TEST(DyeDrop, RunsOneWalkStepPerSixtiethOfASecond)
{
    DyeDrop drop;
    EXPECT_EQ(drop.tick(0), 0);
    EXPECT_EQ(drop.tick(50'000), 3);
    EXPECT_EQ(drop.tick(3'000'000), 6) << "a stall counts as 0.1 s";
}

// Random-walk theory: after n uniform steps of width s the spread per axis is n·s²/12, so the
// hot box (0.02) spreads (0.02 / 0.006)² ≈ 11.1 times the cold one's (0.006).
TEST(DyeWalk, SpreadFollowsRandomWalkTheory)
{
    platform::app::SeededRandom random(3);
    const QRectF open(QPointF(-100, -100), QPointF(100, 100));
    const int dots = 10000, steps = 100;
    double varianceAt[2] = {};
    const double widths[] = {0.006, 0.02};
    for (int k = 0; k < 2; ++k) {
        double sx = 0, sxx = 0, sy = 0, syy = 0;
        for (int i = 0; i < dots; ++i) {
            QPointF p;
            for (int n = 0; n < steps; ++n)
                p = walkDot(p, widths[k], open, random);
            sx += p.x();
            sxx += p.x() * p.x();
            sy += p.y();
            syy += p.y() * p.y();
        }
        const double vx = sxx / dots - (sx / dots) * (sx / dots);
        const double vy = syy / dots - (sy / dots) * (sy / dots);
        const double theory = steps * widths[k] * widths[k] / 12;
        EXPECT_NEAR(vx / theory, 1, 0.03) << widths[k];
        EXPECT_NEAR(vy / theory, 1, 0.03) << widths[k];
        varianceAt[k] = vx + vy;
    }
    EXPECT_NEAR(varianceAt[1] / varianceAt[0], 11.1, 11.1 * 0.05);
}

TEST(DyeDropScreen, ButtonsAddAndClear)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new DiffusionMiniSimulator;
    scene.addItem(screen);
    screen->resize(854, 480);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->model().dots().size(), 60u);
    screen->addDrop();
    EXPECT_EQ(screen->model().dots().size(), 120u);
    screen->clear();
    for (int i = 0; i < 10; ++i)
        screen->tick(i * 16'667);
    EXPECT_TRUE(screen->model().dots().empty());
}
