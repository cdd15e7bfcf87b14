#include "app/features/simulators/sims/chromosome_lab/model/cl_scene.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;

ClConfigOptions options(ClProcess process, std::map<int, double> crossovers = {},
                        ClNondisjunction kind = ClNondisjunction::none)
{
    ClConfigOptions o;
    o.process = process;
    o.crossovers = std::move(crossovers);
    o.nondisjunction = kind;
    return o;
}

void expectNear(QPointF a, QPointF b)
{
    EXPECT_NEAR(a.x(), b.x(), 1e-9);
    EXPECT_NEAR(a.y(), b.y(), 1e-9);
}

TEST(ClScene, MainCellAndSizeRules)
{
    struct Case {
        QSizeF size;
        QRectF cell;
    };
    for (const Case& c :
         {Case{{600, 400}, {54, 12, 492, 376}}, Case{{300, 230}, {27, 6.9, 246, 216.2}}}) {
        const QRectF r = clMainCell(c.size);
        EXPECT_NEAR(r.x(), c.cell.x(), 1e-9);
        EXPECT_NEAR(r.y(), c.cell.y(), 1e-9);
        EXPECT_NEAR(r.width(), c.cell.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.cell.height(), 1e-9);
    }
    EXPECT_NEAR(clSumLen(2), 1.78, 1e-12);
    const double b = clMitosisScale(2, 376);
    EXPECT_NEAR(b, 81.3, 0.05);
    EXPECT_DOUBLE_EQ(clBodyWidth(376, b, ClProcess::mitosis), 8.0);
    // A tall cell is capped by its height; thin bodies stay legible.
    EXPECT_DOUBLE_EQ(clMeiosisScale(1, 100), 40);
    EXPECT_DOUBLE_EQ(clBodyWidth(40, 5, ClProcess::meiosis), 2.2);
}

TEST(ClScene, StackCentresTheColumn)
{
    const auto ys = clStack({100, 50}, {0.5, 0.2}, 200, 10);
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_DOUBLE_EQ(ys[0], 120 + 50);  // start 200 − 160/2
    EXPECT_DOUBLE_EQ(ys[1], 230 + 10);
    EXPECT_TRUE(clStack({}, {}, 0, 5).empty());
}

TEST(ClScene, ChromosomePlacement)
{
    const ClRun run = clRun(ClConfig(2, options(ClProcess::meiosis, {{0, 0.7}})));
    const ClChromosome& replicated = run.snapshots[2].cells[0].chromosomes[0];  // p0P, crossed
    const auto pair =
        clChrom(replicated, {100, 100}, {0, 1}, {1, 0}, 100, 10, ClChromOptions{true});
    ASSERT_EQ(pair.size(), 2u);
    expectNear(pair[0].start, {100 - 9.5, 100 - 46});
    expectNear(pair[0].centromere, {100 - 3.6, 100});
    expectNear(pair[1].end, {100 + 9.5, 100 + 54});
    EXPECT_EQ(pair[1].chromosomeId, QStringLiteral("p0P"));
    EXPECT_EQ(pair[0].allele, QStringLiteral("Y"));
    EXPECT_EQ(pair[1].allele, QStringLiteral("y"));

    const ClChromosome& single = run.snapshots[0].cells[0].chromosomes[2];  // p1P0
    const auto one = clChrom(single, {0, 0}, {0, 1}, {1, 0}, 50, 4, ClChromOptions{true});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].start.x(), 0);
    EXPECT_EQ(one[0].end.x(), 0);
    EXPECT_FALSE(one[0].allele);

    for (double f : {0.0, clPairCentromere(0), 1.0, 0.23, 0.73}) {
        const ClBody& b = pair[0];
        const QPointF p = b.pointAt(f);
        if (f == 0)
            expectNear(p, b.start);
        else if (f == 1)
            expectNear(p, b.end);
        else if (f == clPairCentromere(0))
            expectNear(p, b.centromere);
        else  // between the ends of its arm
            EXPECT_TRUE(p.y() > b.start.y() && p.y() < b.end.y()) << f;
    }

    // Pulled right: centromere leads, both arms trail to the left at ±0.5 rad.
    const ClBody v = clVee(single.chromatids[0], QStringLiteral("p1P0"), {50, 50}, {10, 0}, 100, 4);
    EXPECT_LT(v.start.x(), 50);
    EXPECT_LT(v.end.x(), 50);
    EXPECT_NEAR(std::hypot(v.end.x() - 50, v.end.y() - 50), 64, 1e-9);
    EXPECT_LT(v.start.y() * v.end.y() - 50 * (v.start.y() + v.end.y()) + 2500, 0);  // either side
    expectNear(clUnit({0, 0}), {0, 1});
    EXPECT_EQ(clSide(QStringLiteral("p0M1")), QLatin1Char('1'));
}

TEST(ClScene, LooseChromosomesInANucleus)
{
    EXPECT_TRUE(clLoose({}, {0, 0}, 30, 80, 6).empty());
    const ClRun run = clRun(ClConfig(2));
    const ClChromosome& first = run.snapshots[1].cells[0].chromosomes[0];
    const auto bodies = clLoose({first}, {100, 100}, 30, 80, 6);
    ASSERT_EQ(bodies.size(), 2u);
    const QPointF mid = (bodies[0].centromere + bodies[1].centromere) / 2;
    expectNear(mid, {100, 100 - 0.06 * 30});
    EXPECT_DOUBLE_EQ(bodies[0].width, 3);
    EXPECT_DOUBLE_EQ(bodies[0].alpha, 0.8);
    // Capped at 1.6 radii; leaning by +tilt puts the long arm's tip left of the centromere.
    EXPECT_NEAR(std::hypot(bodies[0].end.x() - bodies[0].centromere.x(),
                           bodies[0].end.y() - bodies[0].centromere.y()),
                0.54 * 48, 0.1);
    EXPECT_LT(bodies[0].end.x() - bodies[0].start.x(), 0);

    ClScene scene;
    scene.bodies = bodies;
    EXPECT_EQ(scene.body(QStringLiteral("p0P1")), &scene.bodies[1]);
    EXPECT_EQ(scene.body(QStringLiteral("p9P0")), nullptr);
}

}  // namespace
