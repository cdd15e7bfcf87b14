#include "app/features/simulators/sims/gas_collect/model/gas_collect.h"
#include "app/features/simulators/sims/gas_collect/view/gas_collect_screen.h"
#include "platform/time/fake_time.h"
#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <QProcess>
#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel;
using namespace zirvel::gc;

// The molar masses against an independent periodic table, and the rule the explanations teach:
// of the gases collected in air, the lighter-than-air ones go mouth down.
TEST(GasCollect, MolarMassesAgreeWithThePeriodicTableAndLightGasesGoMouthDown)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", "import periodictable as p\n"
                        "print(' '.join(str(p.formula(f).mass) for f in "
                        "['H2', 'NH3', 'CO2', 'Cl2', 'SO2', 'O2', 'N2']))\n"});
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000) && python.waitForFinished(20000) &&
                            python.exitCode() == 0,
                        "python3-periodictable");
    const QStringList masses =
        QString::fromUtf8(python.readAllStandardOutput()).simplified().split(' ');
    ASSERT_EQ(masses.size(), 7);
    for (size_t i = 0; i < collectGases().size(); ++i) {
        const CollectGas& gas = collectGases()[i];
        EXPECT_EQ(std::lround(masses[qsizetype(i)].toDouble()), std::lround(gas.molarMass))
            << gas.formula;
        if (gas.method != GasMethod::overWater)
            EXPECT_EQ(gas.molarMass < kAirMolarMass, gas.method == GasMethod::downAir)
                << gas.formula;
    }
}

TEST(GasCollect, ReasonsFillTheMassOrNothing)
{
    test_support::TestEnv env;
    EXPECT_EQ(gasReason(collectGases()[0]),
              QStringLiteral("Агаараас ХӨНГӨН (M=2 < 28.8) тул дээш хөөрч, доош харсан саванд цугларна."));
    EXPECT_TRUE(gasReason(collectGases()[2]).contains(QStringLiteral("(M=44 > 28.8)")));
    EXPECT_EQ(gasReason(collectGases()[5]),
              QStringLiteral("Усанд бараг уусдаггүй тул усыг түрж, хамгийн цэвэрээр хураана."));
    EXPECT_EQ(methodTitle(collectGases()[6].method), QStringLiteral("Ус түрүүлэх аргаар хураана"));
}

TEST(GasCollect, JarKeepsItsSizeLimitsAndFillsFromItsStartingShare)
{
    const struct {
        const char* name;
        QSizeF size;
        double width, height;
    } sizes[] = {{"tiny", {50, 50}, 60, 120}, {"huge", {4000, 3000}, 150, 320},
                 {"middle", {240, 400}, 120, 248}};
    for (const auto& row : sizes) {
        const Apparatus a = apparatusFor(GasMethod::upAir, 0, row.size);
        EXPECT_DOUBLE_EQ(a.jarWidth, row.width) << row.name;
        EXPECT_DOUBLE_EQ(a.jarHeight, row.height) << row.name;
    }
    const QSizeF size(480, 560);
    const Apparatus down = apparatusFor(GasMethod::downAir, 0, size);
    EXPECT_DOUBLE_EQ(down.gas.top(), down.top);
    EXPECT_NEAR(down.gas.height(), 0.1 * down.jarHeight, 1e-9);
    const Apparatus up = apparatusFor(GasMethod::upAir, 0.5, size);
    EXPECT_DOUBLE_EQ(up.gas.bottom(), up.bottom) << "heavy gas gathers at the closed bottom";
    EXPECT_NEAR(up.gas.height(), 0.55 * up.jarHeight, 1e-9);
    EXPECT_FALSE(up.closedAtTop);
    const Apparatus water = apparatusFor(GasMethod::overWater, 0, size);
    EXPECT_NEAR(water.gas.height(), 0.15 * (water.bottom - water.top), 1e-9);
    EXPECT_GT(water.bottom, water.trough.top()) << "the mouth dips into the water";
    EXPECT_TRUE(apparatusFor(GasMethod::downAir, 1, size).trough.isEmpty());
    EXPECT_DOUBLE_EQ(apparatusFor(GasMethod::overWater, 1, size).gas.bottom(), water.bottom);
}

TEST(GasCollect, AnyChipRestartsTheFillOverTwoPointSixSeconds)
{
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    QGraphicsScene scene;
    auto* screen = new GasCollectSimulator;
    scene.addItem(screen);
    screen->resize(1280, 720);
    EXPECT_EQ(screen->selected(), 0);
    EXPECT_TRUE(screen->fill().isAnimating());
    time.advanceMs(1300);
    EXPECT_NEAR(screen->fill().value(), 0.5, 0.02);
    screen->pick(0);
    EXPECT_EQ(screen->fill().value(), 0) << "the chosen gas's chip restarts too";
    screen->pick(2);
    time.advanceMs(2700);
    EXPECT_EQ(screen->selected(), 2);
    EXPECT_TRUE(screen->fill().isCompleted());
    EXPECT_EQ(apparatusGasColour(collectGases()[0]).rgba(),
              QColor::fromRgbF(0xE7 / 255.0 * 0.88 + 0x2A / 255.0 * 0.12,
                               0xF3 / 255.0 * 0.88 + 0x1F / 255.0 * 0.12,
                               0xFB / 255.0 * 0.88 + 0x1D / 255.0 * 0.12)
                  .rgba());
}
