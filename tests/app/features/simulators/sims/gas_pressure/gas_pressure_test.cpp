#include "app/features/simulators/sims/gas_pressure/model/gas_pressure_box.h"
#include "app/features/simulators/sims/gas_pressure/view/gas_pressure_screen.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel;
using namespace zirvel::gpr;

TEST(GasPressureBox, EveryOpeningStartsAlikeAndPressureFollowsBoyle)
{
    const GasPressureBox a, b;
    EXPECT_EQ(a.positions(), b.positions());
    EXPECT_EQ(a.velocities(), b.velocities());
    platform::app::SeededRandom random(9);
    const double u[] = {random.nextDouble(), random.nextDouble(), random.nextDouble(),
                        random.nextDouble()};
    EXPECT_EQ(a.positions()[0], QPointF(0.05 + 0.85 * u[0], 0.08 + 0.84 * u[1]));
    EXPECT_EQ(a.velocities()[0], QPointF((u[2] - 0.5) * 0.03, (u[3] - 0.5) * 0.03));

    GasPressureBox box;
    EXPECT_EQ(box.pressure(), 100);  // kPa
    EXPECT_DOUBLE_EQ(box.pistonX(), 0.95);
    EXPECT_EQ(box.redness(), 0);
    box.setVolume(0.35);
    EXPECT_EQ(box.pressure(), 286);
    EXPECT_DOUBLE_EQ(box.pistonX(), 0.365);
    EXPECT_EQ(box.redness(), 1) << "1.02 is clamped";
    EXPECT_EQ(GasPressurePainter::pistonColour(box.redness()), QColor::fromRgba(0xFFD94B3D));
}

TEST(GasPressureBox, SlowParticlesSpeedUpAlongTheirWayAndAllStayInside)
{
    GasPressureBox box;
    box.place(0, {0.5, 0.5}, {0.003, -0.004});
    box.place(1, {0.5, 0.5}, {0, 0});
    box.step();
    EXPECT_NEAR(box.velocities()[0].x(), 0.0042, 1e-12);
    EXPECT_NEAR(box.velocities()[0].y(), -0.0056, 1e-12);
    EXPECT_EQ(box.velocities()[1], QPointF(0, 0)) << "a particle at rest stays";
    for (int i = 0; i < 10; ++i)
        box.step();
    const QPointF v = box.velocities()[0];
    EXPECT_GE(std::hypot(v.x(), v.y()), 0.02);
    EXPECT_NEAR(v.y() / v.x(), -4.0 / 3, 1e-9) << "the speed-up keeps the direction";

    box.setVolume(0.4);
    box.step();
    for (int f = 0; f < 600; ++f) {
        for (const QPointF& p : box.positions()) {
            ASSERT_GE(p.x(), 0.05);
            ASSERT_LE(p.x(), box.pistonX());
            ASSERT_GE(p.y(), 0.06);
            ASSERT_LE(p.y(), 0.94);
        }
        box.step();
    }
}

TEST(GasPressureBox, PistonMovedInPutsParticlesOnItsFaceMovingLeft)
{
    GasPressureBox box;
    box.place(0, {0.9, 0.5}, {0.02, 0});
    box.setVolume(0.5);
    box.step();
    EXPECT_DOUBLE_EQ(box.positions()[0].x(), 0.5);
    EXPECT_LT(box.velocities()[0].x(), 0);
}

TEST(GasPressureBox, ASecondIsTheSameAtThirtySixtyAndOneFortyFourHertz)
{
    auto run = [](int hz) {
        GasPressureBox box;
        for (int k = 0; k <= hz; ++k)
            box.tick(platform::time::Micros(k * 1'000'000LL / hz));
        return box.positions();
    };
    const auto reference = run(60);
    EXPECT_EQ(run(30), reference);
    EXPECT_EQ(run(144), reference);
}

TEST(GasPressureScreen, LineShowsThePressureOfTheSlider)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new GasPressureSimulator;
    scene.addItem(screen);
    screen->resize(1280, 720);
    // kPa, from the 100 kPa of the full box: p·V stays the same.
    EXPECT_TRUE(screen->pressureLine().startsWith(QStringLiteral("Даралт: 100 кПа ")))
        << screen->pressureLine().toStdString();
    screen->setVolume(0.35);
    EXPECT_TRUE(screen->pressureLine().startsWith(QStringLiteral("Даралт: 286 кПа ")));
    screen->setVolume(0.5);
    EXPECT_TRUE(screen->pressureLine().startsWith(QStringLiteral("Даралт: 200 кПа ")));
}
