// The moth hunt against the one-locus selection recurrence, worked exactly by an independent
// peer (external/sl_peer.py, Python's fractions): the catch chances of one, two and three birds,
// the mean dark share one hunt leaves (every count of survivors enumerated), the infinite
// population's p' = p w_D / w̄ it comes close to, and the rise of the dark form over six
// generations on sooty bark.
#include "app/features/simulators/sims/selection/model/sl_models.h"

#include "support/outside_peer.h"

#include "zirvel_source_dir.h"
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace zirvel::selection {
namespace {

SlBark barkNamed(const QString& name) { return name == u"clean" ? SlBark::clean : SlBark::sooty; }

class SlOutsideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bool ok = false;
        lines = test_support::runPeerLines(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ZIRVEL_SOURCE_DIR
                            "/tests/app/features/simulators/sims/selection/external/sl_peer.py")},
            {}, {}, &ok);
        ZIRVEL_REQUIRE_PEER(ok && !lines.isEmpty(), "python3");
    }
    std::vector<QStringList> rows(const char* kind) const
    {
        std::vector<QStringList> out;
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String(kind) + u' '))
                out.push_back(line.split(u' '));
        return out;
    }
    QStringList lines;
};

TEST_F(SlOutsideTest, CatchChancesAndTheirFrequencies)
{
    const auto catches = rows("catch");
    ASSERT_EQ(catches.size(), 16u);
    for (const QStringList& r : catches) {
        const bool dark = r[1] == u"1";
        const SlBark bark = barkNamed(r[2]);
        const int birds = r[3].toInt();
        const double chance = r[4].toDouble();
        EXPECT_NEAR(slCatchProb(dark, bark, birds), chance, 1e-12) << r.join(u' ').toStdString();
        if (birds == 0 || bark == SlBark::clean)
            continue;
        // 10⁵ moths of this colour through birds' generations, inside a 99.9 % interval.
        SlMothPop pop(birds, SlMothPop::Options{bark, 10, SlMothStart::half});
        pop.birds = birds;
        std::vector<SlMoth> hunted(50);
        for (SlMoth& m : hunted)
            m.dark = dark;
        long taken = 0;
        const long tries = 100000;
        for (long done = 0; done < tries; done += long(hunted.size())) {
            pop.moths = hunted;
            pop.autoGeneration();
            taken += long(pop.lastCaught.size());
        }
        const double sd = std::sqrt(chance * (1 - chance) / tries);
        EXPECT_NEAR(double(taken) / tries, chance, 3.29 * sd) << r.join(u' ').toStdString();
    }
}

TEST_F(SlOutsideTest, OneHuntMovesTheDarkShareAsTheRecurrenceSays)
{
    const auto gens = rows("gen");
    ASSERT_EQ(gens.size(), 12u);
    for (const QStringList& r : gens) {
        const SlBark bark = barkNamed(r[1]);
        const int birds = r[2].toInt();
        const double mu = r[3].toDouble();
        const double exact = r[4].toDouble();
        const double recurrence = r[5].toDouble();
        const bool main = bark == SlBark::sooty && birds == 1 && mu == 0;
        const int seeds = main ? 20000 : 3000;
        double sum = 0, square = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            SlMothPop pop(seed, SlMothPop::Options{bark, 30, SlMothStart::fewDark});
            pop.birds = birds;
            pop.setMutation(mu);
            pop.autoGeneration();
            const double share = pop.history.back().darkShare();
            sum += share;
            square += share * share;
        }
        const double mean = sum / seeds;
        const double se = std::sqrt((square / seeds - mean * mean) / seeds);
        const std::string row = r.join(u' ').toStdString();
        EXPECT_NEAR(mean, exact, 3 * se + 1e-9) << row;
        if (main) {
            EXPECT_NEAR(exact, 0.2419, 5e-5);
            EXPECT_NEAR(recurrence, 0.2386, 5e-5);
            EXPECT_NEAR(mean, recurrence, 0.01) << row;
        }
        if (birds == 0)
            EXPECT_NEAR(exact, 5.0 / 30 * (1 - mu) + (1 - 5.0 / 30) * mu, 1e-9) << row;
        if (birds > 0 && mu == 0)
            EXPECT_EQ(exact > 5.0 / 30, bark == SlBark::sooty) << "clean bark turns the rise";
    }
    const auto rise = rows("rise");
    ASSERT_EQ(rise.size(), 6u);
    EXPECT_NEAR(rise.back()[2].toDouble(), 0.75, 0.005);
}

}  // namespace
}  // namespace zirvel::selection
