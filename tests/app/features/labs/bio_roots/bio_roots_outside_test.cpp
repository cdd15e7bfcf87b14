// The roots lab's bending against outside computations. A root turned off the vertical bends back
// at a rate that goes with the sine of its angle to gravity (the sine law of gravitropism, Sachs
// 1882; see Galland, "Tropisms of Avena coleoptiles: sine law for gravitropism", Planta 215 (2002)
// 779–784). With the lab's rate of 1.6 rad/day the law dθ/dt = −1.6 sin θ has the closed form
// tan(θ/2) = tan(θ₀/2)·e^(−1.6 t), so from 90° it reaches 8° at t = −ln tan 4° / 1.6 = 1.6627
// days. The lab's own 0.02-day steps are checked against that time and against a fourth-order
// Runge–Kutta run of the same law in numpy (Debian's python3-numpy), a day step of 0.001.
#include "app/features/labs/bio_roots/model/bio_roots_model.h"
#include "support/outside_peer.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::labs::bio_roots;

namespace {

const char* kPeer = R"(import numpy as np
def f(t):
    return -1.6 * np.sin(t)
h = 0.001
theta = np.pi / 2
out = []
for i in range(1, 3001):
    k1 = f(theta); k2 = f(theta + h / 2 * k1); k3 = f(theta + h / 2 * k2); k4 = f(theta + h * k3)
    theta = theta + h / 6 * (k1 + 2 * k2 + 2 * k3 + k4)
    if i % 250 == 0:
        out.append(np.degrees(theta))
closed = -np.log(np.tan(np.radians(4))) / 1.6
print(repr(float(closed)))
print(" ".join(repr(float(v)) for v in out))
)";

// The lab planted and run to day 3.5, then turned 90° to the right.
BioRootsLab turnedRight()
{
    BioRootsLab lab;
    lab.plant();
    lab.startClock();
    while (lab.shouldRun(BioRootsStep::plant))
        lab.runFor(BioRootsStep::plant, 1 / 60.0);
    lab.markStep();
    lab.setGravity(0);
    return lab;
}

}  // namespace

class BioRootsOutside : public testing::Test {
protected:
    void SetUp() override
    {
        bool ok = false;
        const QStringList lines = test_support::runPeerLines(
            QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kPeer)}, {}, {}, &ok);
        ZIRVEL_REQUIRE_PEER(ok && lines.size() == 2, "python3-numpy");
        closedFormDays = lines[0].toDouble();
        for (const QString& v : lines[1].split(u' '))
            rk4Degrees.push_back(v.toDouble());
    }
    double closedFormDays = 0;
    std::vector<double> rk4Degrees;  // every 0.25 day after the turn, for 3 days
};

TEST_F(BioRootsOutside, RootAndShootSettleWhenTheSineLawSays)
{
    EXPECT_NEAR(closedFormDays, 1.6627, 1e-4);
    BioRootsLab lab = turnedRight();
    while (!lab.settled())
        lab.runFor(BioRootsStep::turn, 1 / 60.0);
    // Root and shoot follow the same law from the same 90°, so they settle together.
    EXPECT_NEAR(lab.state.days - 3.5, closedFormDays, 0.01);
}

TEST_F(BioRootsOutside, BendingFollowsARungeKuttaRunOverThreeDays)
{
    ASSERT_EQ(rk4Degrees.size(), 12u);
    BioRootsLab lab = turnedRight();
    for (size_t i = 0; i < rk4Degrees.size(); ++i) {
        lab.advance(3.5 + 0.25 * double(i + 1) - lab.state.days);
        SCOPED_TRACE(lab.state.days);
        EXPECT_NEAR(lab.rootErrorDeg(), rk4Degrees[i], 0.5);
        EXPECT_NEAR(lab.shootErrorDeg(), rk4Degrees[i], 0.5);
    }
}
