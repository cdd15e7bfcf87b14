// The yeast lab's figures against what biology texts say of baker's yeast:
//  - how fermentation speeds up with warmth: below its optimum an enzyme-driven process runs
//    2 to 3 times faster for every 10 °C (its Q10; Campbell Biology, the chapter on metabolism and
//    enzymes; for fermenting yeast, G. M. Walker, Yeast Physiology and Biotechnology, 1998, on
//    temperature and growth);
//  - its optimum near 30–40 °C and that sugar is its food: with no sugar it gives off almost no
//    carbon dioxide (Walker, on fermentation);
//  - its death by heat: vegetative yeast cells are killed within minutes at 50–58 °C (J. M. Jay,
//    Modern Food Microbiology, the chapter on high-temperature preservation).
// The Q10 is worked out again by the stdlib of Python.
#include "app/features/labs/bio_yeast/model/bio_yeast_model.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

using namespace zirvel::labs::bio_yeast;

namespace {

BioYeastLab fed(BioYeastTemp temp, int sugar)
{
    BioYeastLab lab;
    lab.reset(temp);
    for (int i = 0; i < sugar; ++i)
        lab.addSugar();
    lab.toggleYeast();
    return lab;
}

double gasAfterTwelve(BioYeastTemp temp, int sugar)
{
    BioYeastLab lab = fed(temp, sugar);
    lab.advance(12);
    return lab.gas;
}

}  // namespace

TEST(BioYeastOutside, WarmthSpeedsFermentationAsAQ10OfTwoToThree)
{
    const double cool = fed(BioYeastTemp::cool, 1).rateNow();
    const double warm = fed(BioYeastTemp::warm, 1).rateNow();
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys\nr1, t1, r2, t2 = map(float, sys.argv[1:])\nprint(repr((r2 / r1) ** (10 / (t2 - t1))))\n"),
         QString::number(cool, 'g', 17), QString::number(bioYeastCelsius(BioYeastTemp::cool)),
         QString::number(warm, 'g', 17), QString::number(bioYeastCelsius(BioYeastTemp::warm))},
        {}, {}, &ok);
    ZIRVEL_REQUIRE_PEER(ok && lines.size() == 1, "python3");
    const double q10 = lines[0].toDouble();
    EXPECT_NEAR(q10, 2.52, 0.005);
    EXPECT_GE(q10, 2.0);
    EXPECT_LE(q10, 3.0);
}

TEST(BioYeastOutside, SugarFeedsItAndHeatPastItsDeathPointStopsIt)
{
    // With sugar warm gives the most, then cool, then hot; without it a tenth of each.
    EXPECT_GT(gasAfterTwelve(BioYeastTemp::warm, 1), gasAfterTwelve(BioYeastTemp::cool, 1));
    EXPECT_GT(gasAfterTwelve(BioYeastTemp::cool, 1), gasAfterTwelve(BioYeastTemp::hot, 1));
    for (BioYeastTemp t : {BioYeastTemp::cool, BioYeastTemp::warm, BioYeastTemp::hot})
        EXPECT_NEAR(gasAfterTwelve(t, 0), 0.1 * gasAfterTwelve(t, 3), 1e-9);
    // The optimum: warm water is 35 °C, within 30–40 °C; the hot water is past 58 °C, where
    // yeast dies within minutes, and in the lab it dies at its third minute.
    EXPECT_GE(bioYeastCelsius(BioYeastTemp::warm), 30);
    EXPECT_LE(bioYeastCelsius(BioYeastTemp::warm), 40);
    EXPECT_GT(bioYeastCelsius(BioYeastTemp::hot), 58);
    BioYeastLab hot = fed(BioYeastTemp::hot, 1);
    hot.advance(2.9);
    EXPECT_FALSE(hot.dead);
    hot.advance(0.2);
    EXPECT_TRUE(hot.dead);
    EXPECT_EQ(hot.rateNow(), 0);
}
