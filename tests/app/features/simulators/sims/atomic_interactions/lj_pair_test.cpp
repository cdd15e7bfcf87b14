// The Lennard-Jones pair, the atom's motion and the graph geometry, checked against numbers
// worked out here from the formulas (and, for the period, by numpy's quadrature).
#include "app/features/simulators/sims/atomic_interactions/model/lj_pair.h"

#include "support/outside_peer.h"

#include <QProcess>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::ai;

namespace {

double energyOf(const LjMotion& m)
{
    const LjPair& p = m.pair();
    return 0.5 * p.reducedMass() * m.velocity() * m.velocity() + p.potential(m.distance());
}

}  // namespace

TEST(LjPair, PresetsHaveTheirMeansAndReducedMasses)
{
    const struct {
        double sigma, epsilon, rMin, mu;
    } rows[] = {
        {0.66, 0.3, 0.7408, 10},      {0.95, 0.95, 1.0663, 20},      {0.88, 0.92, 0.9878, 8},
        {0.805, 0.5339, 0.9036, 13.33}, {0.77, 0.5254, 0.8643, 8.89}, {0.915, 0.9349, 1.0271, 11.43},
    };
    for (size_t i = 0; i < kLjPairs.size(); ++i) {
        const LjPair& p = kLjPairs[i];
        EXPECT_NEAR(p.sigma(), rows[i].sigma, 5e-5) << i;
        EXPECT_NEAR(p.epsilon(), rows[i].epsilon, 5e-5) << i;
        EXPECT_NEAR(p.rMin(), rows[i].rMin, 5e-5) << i;
        EXPECT_NEAR(p.reducedMass(), rows[i].mu, 5e-3) << i;
    }
    // The custom row weighs and draws as argon but pulls with σ 0.85, whatever its strength.
    for (const double eps : {0.12, 0.55, 1.0}) {
        const LjPair custom = ljPairAt(kCustomPair, eps);
        EXPECT_NEAR(custom.rMin(), 0.9541, 5e-5);
        EXPECT_DOUBLE_EQ(custom.epsilon(), eps);
        EXPECT_DOUBLE_EQ(custom.reducedMass(), 20);
        EXPECT_STREQ(custom.moving.symbol, "Ar");
    }
}

TEST(LjPair, PotentialAndForceKeepTheirIdentities)
{
    for (int i = 0; i <= kCustomPair; ++i) {
        const LjPair p = ljPairAt(i, 0.37);
        EXPECT_NEAR(p.potential(p.sigma()), 0, 1e-12) << i;
        EXPECT_NEAR(p.potential(p.rMin()), -p.epsilon(), 1e-12) << i;
        EXPECT_NEAR(p.force(p.rMin()), 0, 1e-10) << i;
        EXPECT_GT(p.force(0.98 * p.rMin()), 0) << i;
        EXPECT_LT(p.force(1.02 * p.rMin()), 0) << i;
        // The force is minus the slope of the potential, by central differences.
        for (double r = 0.5 * p.sigma(); r <= 2.6; r += 0.01) {
            const double h = 1e-6;
            const double slope = (p.potential(r + h) - p.potential(r - h)) / (2 * h);
            EXPECT_NEAR(p.force(r), -slope, 1e-5 * std::max(1.0, std::abs(slope))) << i << " " << r;
        }
        for (const double r : {1e-4, 0.0, -1.0}) {
            EXPECT_EQ(p.potential(r), 1e9);
            EXPECT_EQ(p.force(r), 1e9);
        }
        EXPECT_LT(p.potential(1.0001e-4), 1e100);
        EXPECT_NE(p.potential(1.0001e-4), 1e9);
    }
}

TEST(LjMotion, StartsAtRestAndTheFirstTickMovesNothing)
{
    LjMotion m;
    const double start = 1.28 * 0.7408;
    EXPECT_NEAR(m.distance(), start, 2e-4);
    EXPECT_EQ(m.velocity(), 0);
    m.tick(0);
    EXPECT_EQ(m.steps(), 0);
    EXPECT_EQ(m.distance(), LjMotion().distance());
    // A gap of a second is one step of 0.05, not sixty.
    LjMotion stalled, one;
    stalled.tick(0);
    stalled.tick(1'000'000);
    one.step();
    EXPECT_EQ(stalled.steps(), 1);
    EXPECT_EQ(stalled.distance(), one.distance());
    EXPECT_EQ(stalled.velocity(), one.velocity());
}

TEST(LjMotion, OneSecondMatchesSixtyStepsAtAnyFrameRate)
{
    for (const bool slow : {false, true}) {
        LjMotion reference;
        reference.setSlow(slow);
        for (int i = 0; i < 60; ++i)
            reference.step();
        for (const int hz : {30, 60, 144}) {
            LjMotion m;
            m.setSlow(slow);
            // The ticker starts counting at its first frame, so one second is hz + 1 ticks.
            for (int k = 0; k <= hz; ++k)
                m.tick(platform::time::Micros(k * 1'000'000LL / hz));
            LjMotion after = reference;
            after.step();
            const bool same = m.distance() == reference.distance() &&
                              m.velocity() == reference.velocity();
            const bool oneMore = m.distance() == after.distance() && m.velocity() == after.velocity();
            EXPECT_TRUE(same || oneMore) << hz << " Hz, slow " << slow << ": " << m.steps();
        }
    }
}

TEST(LjMotion, LimitsBounceInsideAndStopOutside)
{
    // A custom pair of no strength moves freely, so the walls alone act (sub-steps of 0.0125).
    const LjPair free = ljPairAt(kCustomPair, 0.0);
    LjMotion in(free);
    const double inner = 0.45 * 0.85;
    EXPECT_DOUBLE_EQ(in.innerLimit(), inner);
    in.setState(inner + 1e-4, -2.0);
    in.step();
    EXPECT_DOUBLE_EQ(in.velocity(), 1.2);
    EXPECT_NEAR(in.distance(), inner + 3 * 1.2 * 0.0125, 1e-12);
    LjMotion out(free);
    out.setState(2.6 - 1e-4, 5.0);
    out.step();
    EXPECT_EQ(out.distance(), 2.6);
    EXPECT_EQ(out.velocity(), 0);
    // Moving inward at the outer wall is left alone.
    out.setState(2.6, -1.0);
    out.step();
    EXPECT_DOUBLE_EQ(out.velocity(), -1.0);

    const LjPair ne = kLjPairs[0];
    // Released at the inner limit it is flung out, stops dead at 2.6 and drifts back.
    LjMotion flung(ne);
    flung.startDrag();
    flung.dragBy(-10);
    flung.endDrag();
    EXPECT_NEAR(flung.distance(), 0.2970, 5e-5);
    // Stopped dead at 2.6 within a step or two, the weak pull there then draws it back slowly.
    double farthest = 0;
    for (int i = 0; i < 3; ++i) {
        flung.step();
        farthest = std::max(farthest, flung.distance());
    }
    EXPECT_GT(farthest, 2.6 - 1e-3);
    EXPECT_LT(flung.velocity(), 0);
    EXPECT_GT(flung.velocity(), -0.01);
    for (int i = 0; i < 30; ++i)
        flung.step();
    EXPECT_LT(flung.distance(), farthest);
}

TEST(LjMotion, DragClampsAndRestsTheAtomAlsoWhilePaused)
{
    LjMotion m;
    m.setRunning(false);
    m.setState(1.0, 0.7);
    m.startDrag();
    m.dragBy(0.25);
    EXPECT_DOUBLE_EQ(m.distance(), 1.25);
    EXPECT_EQ(m.velocity(), 0);
    m.dragBy(5);
    EXPECT_EQ(m.distance(), 2.6);
    m.dragBy(-5);
    EXPECT_DOUBLE_EQ(m.distance(), 0.45 * 0.66);
    // Held, the ticker does not move it even while running.
    m.setRunning(true);
    m.step();
    EXPECT_DOUBLE_EQ(m.distance(), 0.45 * 0.66);
    m.endDrag();
    m.step();
    EXPECT_GT(m.distance(), 0.45 * 0.66);
    // A new pair starts at 1.28 rMin; the custom row at 1.2212.
    m.setPair(ljPairAt(kCustomPair, 0.55));
    EXPECT_NEAR(m.distance(), 1.2212, 5e-5);
    EXPECT_EQ(m.velocity(), 0);
}

TEST(LjMotion, ZoomStepsByOnePointFourBetweenItsLimits)
{
    const double up[] = {1.4, 1.96, 2.744, 3.8416, 5.37824, 6, 6};
    double z = 1;
    for (const double expected : up) {
        z = ljZoomIn(z);
        EXPECT_NEAR(z, expected, 1e-9);
    }
    for (int i = 0; i < 20; ++i)
        z = ljZoomOut(z);
    EXPECT_DOUBLE_EQ(z, 0.4);
}

// From rest at 1.28 rMin the atom swings between 1.28 and 0.909 rMin at E ≈ −0.403 ε with
// hardly any drift, and its period agrees with the quadrature T = 2∫dr/√(2(E − V)/μ) that
// numpy works out from the formulas on its own.
TEST(LjMotion, SwingsAndPeriodAgreeWithNumpyQuadrature)
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import numpy")});
    const bool present = probe.waitForFinished(20000) && probe.exitCode() == 0;
    ZIRVEL_REQUIRE_PEER(present, "python3-numpy");

    const QString script = QStringLiteral(R"(
import numpy as np
atoms = {'Ne': (0.66, 0.3, 20.0), 'Ar': (0.95, 0.95, 40.0), 'O': (0.88, 0.92, 16.0)}
for a in ['Ne', 'Ar', 'O']:
    s, e, m = atoms[a]
    mu = m * m / (m + m)
    V = lambda r: 4 * e * ((s / r) ** 12 - (s / r) ** 6)
    r2 = 1.28 * 2 ** (1 / 6) * s
    E = V(r2)
    lo, hi = 0.5 * s, 2 ** (1 / 6) * s
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        lo, hi = (lo, mid) if V(mid) < E else (mid, hi)
    r1 = 0.5 * (lo + hi)
    n = 400000
    th = (np.arange(n) + 0.5) * np.pi / n
    r = 0.5 * (r1 + r2) - 0.5 * (r2 - r1) * np.cos(th)
    dr = 0.5 * (r2 - r1) * np.sin(th) * np.pi / n
    T = 2 * np.sum(dr / np.sqrt(2 * (E - V(r)) / mu))
    print(repr(float(T)), repr(float(r1 / (2 ** (1 / 6) * s))), repr(float(E / e)))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    const double expectedPeriod[] = {5.649, 6.462, 3.847};
    for (int i = 0; i < 3; ++i) {
        const QStringList v = lines[i].split(QLatin1Char(' '));
        const double period = v[0].toDouble(), innerTurn = v[1].toDouble(), energy = v[2].toDouble();
        EXPECT_NEAR(period, expectedPeriod[i], 1e-3) << i;
        EXPECT_NEAR(innerTurn, 0.909, 1e-3) << i;
        EXPECT_NEAR(energy, -0.403, 1e-3) << i;

        LjMotion m(kLjPairs[size_t(i)]);
        const double rMin = m.pair().rMin(), eps = m.pair().epsilon();
        const double e0 = energyOf(m);
        double lowest = m.distance(), highest = m.distance(), drift = 0;
        std::vector<double> outerTurns;  // times of the outward-to-inward turns
        double previousV = 0;
        for (int step = 1; step <= 6000; ++step) {
            m.step();
            lowest = std::min(lowest, m.distance());
            highest = std::max(highest, m.distance());
            drift = std::max(drift, std::abs(energyOf(m) - e0));
            if (previousV > 0 && m.velocity() <= 0) {
                // The turn lies between the two steps where the speed changes sign.
                const double f = previousV / (previousV - m.velocity());
                outerTurns.push_back((step - 1 + f) * 0.05);
            }
            previousV = m.velocity();
        }
        EXPECT_NEAR(lowest / rMin, 0.909, 2e-3) << i;
        EXPECT_NEAR(highest / rMin, 1.280, 2e-3) << i;
        EXPECT_LT(drift, 0.02 * eps) << i;
        ASSERT_GE(outerTurns.size(), 10u) << i;
        const double measured = (outerTurns.back() - outerTurns.front()) / double(outerTurns.size() - 1);
        EXPECT_NEAR(measured, period, 0.01) << i;
    }
}

TEST(LjGraph, SamplesSkipTheOriginAndLiftThePenOutsideTheBox)
{
    EXPECT_EQ(ljGraphSamples(50 * 0.87), 60);
    EXPECT_EQ(ljGraphSamples(400 * 0.87), 348);
    EXPECT_EQ(ljGraphSamples(800 * 0.87), 600);
    EXPECT_EQ(ljGraphSamples(-3), 60);

    const LjPair ar = kLjPairs[1];
    // At a high zoom the well dips below the box: the curve leaves at the top (the steep wall),
    // comes in, leaves at the bottom, and comes back in after the well.
    const LjGraphBox box = ljGraphBox({400, 300}, 6);
    const auto pieces = ljCurvePieces(ar, box, ljGraphSamples(box.right - box.left));
    ASSERT_EQ(pieces.size(), 2u);
    for (const auto& piece : pieces) {
        for (const QPointF& p : piece) {
            EXPECT_GE(p.y(), box.top);
            EXPECT_LE(p.y(), box.bottom);
        }
    }
    EXPECT_LT(pieces[0].back().x(), box.x(ar.rMin()));
    EXPECT_GT(pieces[1].front().x(), box.x(ar.rMin()));
    // At zoom 1 there is one piece, starting where the wall enters the box; no sample at 0.
    const LjGraphBox plain = ljGraphBox({400, 300}, 1);
    const auto one = ljCurvePieces(ar, plain, 60);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_GT(one[0].front().x(), plain.left);
    EXPECT_DOUBLE_EQ(one[0].back().x(), plain.right);

    // The current point stays on the box's edge when its value is off the graph.
    const QPointF high = ljCurrentPoint(ar, plain, 0.5);
    EXPECT_DOUBLE_EQ(high.y(), plain.top);
    const QPointF low = ljCurrentPoint(ar, ljGraphBox({400, 300}, 6), ar.rMin());
    EXPECT_DOUBLE_EQ(low.y(), box.bottom);
    EXPECT_DOUBLE_EQ(ljCurrentPoint(ar, plain, 3.0).x(), plain.right);
}

TEST(LjScene, ForceArrowShowsItsDirectionAndLength)
{
    const LjPair ne = kLjPairs[0];
    const QPointF c(200, 100);
    const double rm = 40;
    // No force at all: red, to the right, 0.4 R long.
    const LjArrow zero = ljForceArrow(ljPairAt(kCustomPair, 0.0), 1.0, c, rm);
    EXPECT_EQ(zero.color, 0xFFD94B3Du);
    EXPECT_DOUBLE_EQ(zero.from.x(), c.x() + 44);
    EXPECT_DOUBLE_EQ(zero.to.x() - zero.from.x(), 16);
    const double r0 = ne.rMin();
    const LjArrow pull = ljForceArrow(ne, 1.5 * r0, c, rm);
    EXPECT_EQ(pull.color, 0xFF3D84C6u);
    EXPECT_DOUBLE_EQ(pull.from.x(), c.x() - 44);
    EXPECT_LT(pull.to.x(), pull.from.x());
    // A strong push is capped at 2 R.
    const LjArrow push = ljForceArrow(ne, 0.3, c, rm);
    EXPECT_DOUBLE_EQ(push.to.x() - push.from.x(), 2 * rm);

    // At the farthest distance the moving ball's right edge lies at 95 % of the width.
    const LjSceneGeometry g = ljSceneGeometry(ne, {600, 200});
    EXPECT_NEAR(g.fixedX - g.fixedRadius, 36, 1e-9);
    EXPECT_NEAR(g.fixedX + g.scale * 2.6 + g.movingRadius, 570, 1e-9);
    EXPECT_DOUBLE_EQ(ljSceneGeometry(ne, {10, 200}).scale, 1);
}
