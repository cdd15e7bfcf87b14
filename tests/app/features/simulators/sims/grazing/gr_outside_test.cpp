// The grazing figures a learner reads (the largest herd a pasture carries for a year, the cover
// and roots of halves left to recover, the winter and spring rates) against closed forms derived
// from the pasture rules and worked in exact arithmetic by an independent peer
// (external/gr_peer.py: Python's fractions and Debian's python3-sympy, whose rsolve solves the
// recovery recurrences). The rates are the lab's own teaching model, not field data, so they are
// checked against their own closed forms.
#include "app/features/simulators/sims/grazing/model/gr_runs.h"

#include "support/outside_peer.h"

#include "zirvel_source_dir.h"
#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::grazing {
namespace {

QStringList peerLines(bool* ok)
{
    return test_support::runPeerLines(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(ZIRVEL_SOURCE_DIR
                        "/tests/app/features/simulators/sims/grazing/external/gr_peer.py")},
        {}, {}, ok);
}

GrRain rainNamed(const QString& name)
{
    return name == QLatin1String("dry") ? GrRain::dry
         : name == QLatin1String("good") ? GrRain::good
                                         : GrRain::normal;
}

// The model's own search: the last herd of 0 to 600 whose year does not thin the pasture.
int largestHerdKeeping(double cover, GrRain rain, GrPlan plan, double goats)
{
    const GrPastureRef start = GrPasture::of(cover, cover);
    int best = 0;
    for (int herd = 0; herd <= 600; ++herd) {
        GrYearInput in;
        in.herd = herd;
        in.goatShare = goats;
        in.rain = rain;
        in.plan = plan;
        if (!grStep(start, in)->thinned())
            best = herd;
    }
    return best;
}

class GrOutsideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bool ok = false;
        lines = peerLines(&ok);
        ZIRVEL_REQUIRE_PEER(ok && !lines.isEmpty(), "python3 with Debian python3-sympy");
    }
    QList<QStringList> linesOf(const char* kind) const
    {
        QList<QStringList> out;
        for (const QString& line : lines) {
            const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
            if (parts.value(0) == QLatin1String(kind))
                out << parts;
        }
        return out;
    }
    QStringList lines;
};

TEST_F(GrOutsideTest, LargestHerdThatKeepsAPastureMatchesTheClosedForm)
{
    const auto caps = linesOf("cap");
    ASSERT_EQ(caps.size(), 12 * 3 * 2 * 3);
    for (const QStringList& p : caps) {
        const double cover = p[1].toDouble();
        const GrPlan plan = p[3] == QLatin1String("rotate") ? GrPlan::rotate : GrPlan::all;
        EXPECT_EQ(largestHerdKeeping(cover, rainNamed(p[2]), plan, p[4].toDouble()), p[5].toInt())
            << p.join(u' ').toStdString();
    }
    // The start pasture of the one-year mode, as the capacity task searches it.
    EXPECT_EQ(grMaxHerdNoThinning(0.4), 116);
    EXPECT_EQ(grMaxHerdNoThinning(0.0), 128);
    EXPECT_EQ(grMaxHerdNoThinning(0.8), 105);
}

TEST_F(GrOutsideTest, UngrazedAndRestedHalvesRecoverAsTheRecurrencesSay)
{
    const auto grazed = linesOf("grazed");
    const auto rested = linesOf("rested");
    ASSERT_EQ(grazed.size(), 4 * 21);
    ASSERT_EQ(rested.size(), 4 * 21);
    for (int i = 0; i < grazed.size(); ++i) {
        const QStringList& g = grazed[i];
        const double u0 = g[1].toDouble();
        const double v0 = g[2].toDouble();
        const int years = g[3].toInt();
        // No herd under "rest": half A is grazed by nobody, half B rests.
        GrPastureRef pasture = GrPasture::of(1 - u0, 1 - v0);
        for (int n = 0; n < years; ++n) {
            GrYearInput in;
            in.herd = 0;
            in.plan = GrPlan::rest;
            in.restHalf = 1;
            pasture = grStep(pasture, in)->after;
        }
        const std::string where = g.join(u' ').toStdString();
        EXPECT_NEAR(pasture->halfA.roots, g[4].toDouble(), 1e-12) << where;
        EXPECT_NEAR(pasture->halfA.cover, g[5].toDouble(), 1e-12) << where;
        EXPECT_NEAR(pasture->halfB.roots, rested[i][3].toDouble(), 1e-12) << where;
    }
}

TEST_F(GrOutsideTest, WinterLossAndYoungRatesAtTheEndsOfTheirRanges)
{
    const auto losses = linesOf("loss");
    ASSERT_EQ(losses.size(), 4);
    for (const QStringList& p : losses) {
        const GrWinter winter = p[1] == QLatin1String("zud") ? GrWinter::zud : GrWinter::normal;
        EXPECT_NEAR(grWinterLossFraction(winter, p[2].toDouble()), p[3].toDouble(), 1e-12)
            << p.join(u' ').toStdString();
    }
    const auto young = linesOf("young");
    ASSERT_EQ(young.size(), 3);
    for (const QStringList& p : young)
        EXPECT_NEAR(grGrowthFraction(p[1].toDouble()), p[2].toDouble(), 1e-12)
            << p.join(u' ').toStdString();
}

TEST(GrOutsideHerds, ZudLossPercentRecomputedFromTheHerds)
{
    // The hint's "38%" from the herds the chart shows: entering year 9, the young of that spring
    // and the herd entering year 10.
    GrYearsRun run(0, 160);
    for (int i = 0; i < 9; ++i)
        run.step(GrDecision{});
    const std::vector<int> herds = run.herdSeries();
    const GrYearResult& zud = *run.results()[8];
    ASSERT_EQ(zud.input.winter, GrWinter::zud);
    const int lost = herds[8] + zud.born - herds[9];
    EXPECT_EQ(lost, 68);
    EXPECT_EQ(herds[8], 180);
    EXPECT_EQ(std::lround(100.0 * lost / herds[8]), 38);
    EXPECT_EQ(grPct(zud.lossFraction()), QStringLiteral("38%"));
}

}  // namespace
}  // namespace zirvel::grazing
