#include "app/features/simulators/sims/carbon_cycle/model/cc_model.h"
#include "app/features/simulators/sims/carbon_cycle/model/cc_text.h"
#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

CcLevers burning(int burn)
{
    return kCcDefaultLevers.copyWith(burn);
}

// Steps until the year and returns the ppm of that year.
double ppmAt(CcBox& box, int year)
{
    while (box.year() < year)
        box.step();
    return box.ppm();
}

TEST(CcBox, DefaultLeversKeepEveryPoolForAHundredYears)
{
    CcBox box;
    for (int i = 0; i < 100; ++i)
        box.step();
    EXPECT_NEAR(box.air(), 596.4, 0.01);
    EXPECT_NEAR(box.plants(), 550, 0.01);
    EXPECT_NEAR(box.animals(), 2, 0.01);
    EXPECT_NEAR(box.soil(), 1500, 0.01);
    EXPECT_NEAR(box.ocean(), 900, 0.01);
    EXPECT_NEAR(box.deepOcean(), 37100, 0.01);
    EXPECT_NEAR(box.fossil(), 4000, 0.01);
    EXPECT_NEAR(box.ppm(), 280, 0.01);
    EXPECT_EQ(box.history().size(), 101u);
    EXPECT_EQ(ccTrendOf(box.history()), CcTrend::level);
}

// The numbers the balance stage shows under each lever, year by year.
TEST(CcBox, LeversMoveTheAirAsTheLessonShows)
{
    struct Case {
        const char* name;
        CcLevers levers;
        int year;
        double ppm;
    };
    const Case cases[] = {
        {"burn 10, year 1", burning(10), 1, 284.36},
        {"burn 10, year 6", burning(10), 6, 301.75},
        {"burn 10, year 50", burning(10), 50, 397.10},
    };
    for (const Case& c : cases) {
        CcBox box(c.levers);
        EXPECT_NEAR(ppmAt(box, c.year), c.ppm, 0.01) << c.name;
    }
    CcBox fifty(burning(10));
    ppmAt(fifty, 50);
    EXPECT_EQ(ccTrendOf(fifty.history()), CcTrend::rises);

    // The first year in which the air reaches 300 ppm.
    struct Pass {
        const char* name;
        CcLevers levers;
        int year;
    };
    const Pass passes[] = {
        {"burn 10", burning(10), 6},
        {"burn 5", burning(5), 13},
        {"clear 2 alone", kCcDefaultLevers.copyWith(std::nullopt, 2), 19},
    };
    for (const Pass& p : passes) {
        CcBox box(p.levers);
        while (box.ppm() < 300 && box.year() < 200)
            box.step();
        EXPECT_EQ(box.year(), p.year) << p.name;
    }
}

TEST(CcBox, AfterBurningStopsTheAirFallsSlowly)
{
    CcBox box(burning(10));
    EXPECT_NEAR(ppmAt(box, 8), 307.76, 0.01);
    box.setLevers(burning(0));
    EXPECT_NEAR(ppmAt(box, 28), 296.05, 0.01);
}

TEST(CcBox, SwitchesOffStopTheirFlows)
{
    CcLevers noDec = kCcDefaultLevers;
    noDec.decomposersOn = false;
    CcBox dec(noDec);
    EXPECT_EQ(dec.rates().decay, 0);
    dec.step();
    EXPECT_NEAR(dec.soil() - 1500, 55.96, 0.01);
    EXPECT_NEAR(dec.air() - 596.4, -51.97, 0.01);
    EXPECT_NEAR(ppmAt(dec, 10), 112.14, 0.01);

    CcLevers noPhoto = kCcDefaultLevers;
    noPhoto.photosynthesisOn = false;
    CcBox photo(noPhoto);
    photo.step();
    EXPECT_NEAR((photo.plants() - 550) / 550, -0.198, 0.001);
    EXPECT_NEAR(photo.air() - 596.4, 108.79, 0.01);
}

TEST(CcBox, LimitsHoldAtTheEdges)
{
    // A box burning and clearing far more than it holds never goes below zero.
    CcLevers greedy = kCcDefaultLevers.copyWith(10, 2);
    CcBox box(greedy);
    const double total = box.total();
    for (int i = 0; i < 500; ++i) {
        box.step();
        ASSERT_GE(box.fossil(), 0);
        ASSERT_GE(box.forestLeft(), 0);
        const CcRates r = box.rates();
        ASSERT_LE(r.burning, box.fossil() + 1e-12);
        ASSERT_LE(r.clearing, 0.5 * box.plants() + 1e-12);
        ASSERT_EQ(r.of(CcFlow::fossilForm), 0);
    }
    EXPECT_NEAR(box.total(), total, total * 1e-12);
    EXPECT_LT(box.forestLeft(), 1);
}

TEST(CcBox, PlantingIsAreaWeightedAndNeverUndone)
{
    CcBox box(kCcDefaultLevers.copyWith(std::nullopt, std::nullopt, 5));
    EXPECT_EQ(box.plantedYear(), 0);
    // No new forest grows during the planting year itself.
    EXPECT_NEAR(box.rates(0).photosynthesis, 120, 1e-9);
    ppmAt(box, 10);
    box.setLevers(kCcDefaultLevers.copyWith(std::nullopt, std::nullopt, 10));
    EXPECT_EQ(box.plantedYear(), 5);
    EXPECT_DOUBLE_EQ(box.plantedFrac(), 0.1);
    box.setLevers(kCcDefaultLevers);
    EXPECT_EQ(box.plantedYear(), 5);
    EXPECT_DOUBLE_EQ(box.plantedFrac(), 0.1);

    // Twenty years after planting the new forest is 1 − e^(−1) grown.
    CcBox fresh(kCcDefaultLevers.copyWith(std::nullopt, std::nullopt, 10));
    const double grown = fresh.rates(20).photosynthesis;
    EXPECT_NEAR(grown, (1 + 0.1 * (1 - std::exp(-1.0))) * 120, 1e-9);
}

TEST(CcFunctions, GreenhouseAndJarTemperatures)
{
    EXPECT_NEAR(ccWarming(560), 3.0, 1e-12);
    EXPECT_NEAR(ccWarming(280), 0, 1e-12);
    EXPECT_DOUBLE_EQ(ccWarming(0), ccWarming(1));
    EXPECT_DOUBLE_EQ(ccWarming(-5), ccWarming(1));
    struct Case {
        CcGhg ghg;
        double temp;
    };
    for (const Case& c : {Case{CcGhg::none, -18}, Case{CcGhg::natural, 15},
                          Case{CcGhg::now, 16.35}, Case{CcGhg::doubled, 18}})
        EXPECT_NEAR(ccSurfaceTemp(c.ghg), c.temp, 0.001) << int(c.ghg);
    struct Jar {
        double minutes;
        double temp;
    };
    for (const Jar& j : {Jar{0, 20}, Jar{10, 23.07}, Jar{20, 24.2}, Jar{30, 24.2}, Jar{-3, 20}})
        EXPECT_NEAR(ccJarTemp(4.2, j.minutes), j.temp, 0.005) << j.minutes;
    EXPECT_NEAR(ccMean({4.2, 4.5, 4.4}), 4.3667, 0.0001);
}

TEST(CcFunctions, TrendCountsFivePpmEitherWayAsLevel)
{
    const double base = 280 * kCcGtcPerPpm;
    const auto trend = [&](double change) {
        return ccTrendOf({CcYear{base}, CcYear{base + change * kCcGtcPerPpm}});
    };
    EXPECT_EQ(trend(5), CcTrend::level);
    EXPECT_EQ(trend(-5), CcTrend::level);
    EXPECT_EQ(trend(5.01), CcTrend::rises);
    EXPECT_EQ(trend(-5.01), CcTrend::falls);
}

TEST(CcFunctions, RoundingTakesHalvesAwayFromZero)
{
    EXPECT_EQ(ccRound(2.5), 3);
    EXPECT_EQ(ccRound(-2.5), -3);
    EXPECT_EQ(ccRound(6.5), 7);
}

TEST(CcAtom, MovesOnlyAlongFlowsLeavingItsStore)
{
    CcAtom atom;
    EXPECT_EQ(atom.next(), (std::vector<CcFlow>{CcFlow::photosynthesis, CcFlow::dissolve}));
    EXPECT_FALSE(atom.move(CcFlow::feeding));
    EXPECT_TRUE(atom.path().empty());
    EXPECT_TRUE(atom.move(CcFlow::photosynthesis));
    EXPECT_EQ(atom.next(),
              (std::vector<CcFlow>{CcFlow::plantResp, CcFlow::feeding, CcFlow::plantDeath}));
    EXPECT_TRUE(atom.move(CcFlow::feeding));
    EXPECT_FALSE(atom.didPlantAnimalLoop());
    EXPECT_TRUE(atom.move(CcFlow::animalResp));
    EXPECT_TRUE(atom.didPlantAnimalLoop());
    EXPECT_EQ(atom.store(), CcStore::air);
    // The loop stays found whatever follows, until the atom is reset.
    EXPECT_TRUE(atom.move(CcFlow::dissolve));
    EXPECT_TRUE(atom.move(CcFlow::release));
    EXPECT_TRUE(atom.didPlantAnimalLoop());
    atom.reset();
    EXPECT_FALSE(atom.didPlantAnimalLoop());
    EXPECT_EQ(atom.store(), CcStore::air);

    // A loop broken by another flow does not count.
    CcAtom broken;
    for (CcFlow f : {CcFlow::photosynthesis, CcFlow::plantResp, CcFlow::photosynthesis,
                     CcFlow::feeding, CcFlow::animalDeath})
        ASSERT_TRUE(broken.move(f));
    EXPECT_FALSE(broken.didPlantAnimalLoop());
}

TEST(CcFunctions, EveryStoreHasAWayOutAndEveryFlowIsListedOnce)
{
    int listed = 0;
    for (CcStore store : kCcStores) {
        const auto out = ccFlowsFrom(store);
        EXPECT_FALSE(out.empty()) << ccStoreKey(store);
        for (CcFlow f : out)
            EXPECT_EQ(ccFlowSource(f), store);
        listed += int(out.size());
    }
    EXPECT_EQ(listed, kCcFlowCount);
}

TEST(CcFunctions, SlugsPickTheModeAndView)
{
    struct Case {
        const char* slug;
        CcMode mode;
        CcGhView view;
    };
    const Case cases[] = {
        {"bio-nuurstorogch-tentsver", CcMode::balance, CcGhView::earth},
        {"bio-hulemjiin-nuluu", CcMode::greenhouse, CcGhView::earth},
        {"bio-hulemjiin-molekul", CcMode::greenhouse, CcGhView::molecule},
        {"bio-hulemjiin-sav", CcMode::greenhouse, CcGhView::jars},
        {"", CcMode::cycle, CcGhView::earth},
        {"bio-other", CcMode::cycle, CcGhView::earth},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ccModeForSlug(s(c.slug)), c.mode) << c.slug;
        EXPECT_EQ(ccGhViewForSlug(s(c.slug)), c.view) << c.slug;
    }
}

class CcTextTest : public ::testing::Test {
protected:
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(CcTextTest, TemperaturesAndTitlesAreWrittenForTheLanguage)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(ccTemp(-18, 0, true), s("\u221218\u00A0°C"));
    EXPECT_EQ(ccTemp(15, 0, true), s("+15\u00A0°C"));
    EXPECT_EQ(ccTemp(33), s("33\u00A0°C"));
    EXPECT_EQ(ccTemp(4.2, 1, true), s("+4,2\u00A0°C"));
    EXPECT_EQ(ccPpm(596.4), s("280\u00A0ppm"));
    EXPECT_EQ(ccPct(0.125), s("13%"));
    EXPECT_EQ(ccPct(1), s("100%"));
    EXPECT_EQ(ccTitleFor(800), s("Нүүрстөрөгчийн\nэргэлт"));
    EXPECT_EQ(ccTitleFor(811.9), s("Нүүрстөрөгчийн\nэргэлт"));
    EXPECT_EQ(ccTitleFor(812), s("Нүүрстөрөгчийн эргэлт"));

    // A point in English, a comma in the other languages.
    for (const char* code : {"en", "ru", "de"}) {
        L10n::current().setTable(QString::fromLatin1(code), {});
        const bool en = code == std::string_view("en");
        EXPECT_EQ(ccTemp(4.2, 1, true), s(en ? "+4.2\u00A0°C" : "+4,2\u00A0°C")) << code;
        EXPECT_EQ(ccTemp(-0.04, 1, true), s(en ? "0.0\u00A0°C" : "0,0\u00A0°C")) << code;
    }
}

}  // namespace
