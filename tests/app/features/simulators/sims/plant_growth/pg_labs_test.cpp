#include "app/features/simulators/sims/plant_growth/model/pg_labs.h"

#include "app/core/l10n/l10n_string.h"
#include "../shipped_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zirvel::plant_growth {
namespace {

class PgLabs : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

std::vector<int> countsAt(PgGermLab lab, int cup, double day)
{
    lab.setDay(day);
    return lab.counts(cup);
}

TEST_F(PgLabs, FirstAndSecondRunsGiveTheirKnownCountsAndStems)
{
    EXPECT_NEAR(pgRand(7, 0, 0, 0, 1), 0.727759, 5e-7);

    PgGermLab lab;
    lab.repeats = 3;
    EXPECT_EQ(countsAt(lab, 0, 4), (std::vector<int>{9, 10, 9}));
    EXPECT_EQ(countsAt(lab, 1, 4), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(countsAt(lab, 2, 4), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(countsAt(lab, 3, 4), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(countsAt(lab, 3, 7), (std::vector<int>{1, 3, 2}));
    const auto seeds = lab.seeds(0, 0);
    for (int i = 0; i < kPgSeedsPerCup; ++i)
        EXPECT_EQ(seeds[std::size_t(i)].viable, i != 3) << i;

    lab.reset();
    EXPECT_EQ(lab.runSeed(), 108u);
    EXPECT_EQ(countsAt(lab, 0, 4), (std::vector<int>{8, 9, 9}));

    PgMineralLab jars;
    jars.setDay(28);
    const auto stems = jars.stems(0);
    EXPECT_NEAR(stems[0], 23.23, 0.005);
    EXPECT_NEAR(stems[1], 24.66, 0.005);
    EXPECT_NEAR(stems[2], 24.82, 0.005);
    EXPECT_EQ(pgCm(jars.stemMean(0)), QStringLiteral("24,2 см"));
    EXPECT_EQ(pgStemLine(jars, 0), QStringLiteral("23,2 · 24,7 · 24,8"));
    ShippedLanguage en("en");
    EXPECT_EQ(pgCm(jars.stemMean(0)), QStringLiteral("24.2 cm"));
}

// What school books say a wheat seed needs, and the seed-testing rules for wheat:
//   water, air (oxygen) and a suitable warmth, all three; light is not needed (Raven, Evert and
//   Eichhorn, Biology of Plants, "Seed germination"); at 20 °C the first count is on day 4 and
//   the final count on day 8 (ISTA, International Rules for Seed Testing, ch. 5, Triticum
//   aestivum). The fridge (about 4 °C) slows it three and a half times in this lab.
TEST_F(PgLabs, OnlyAMoistWarmCupGerminatesAndLightChangesNoCount)
{
    struct Case {
        PgWater water;
        PgWarmth warmth;
        bool germinates;
    } cases[] = {
        {PgWater::moist, PgWarmth::room, true},    {PgWater::moist, PgWarmth::fridge, true},
        {PgWater::dry, PgWarmth::room, false},     {PgWater::dry, PgWarmth::fridge, false},
        {PgWater::flooded, PgWarmth::room, false}, {PgWater::flooded, PgWarmth::fridge, false},
    };
    for (int run = 0; run < 4; ++run) {
        for (const Case& k : cases) {
            PgGermLab lab;
            for (int i = 0; i < run; ++i)
                lab.reset();
            lab.repeats = 3;
            for (int cup = 0; cup < kPgCups; ++cup) {
                for (bool light : {false, true}) {
                    lab.cups[std::size_t(cup)] = {k.water, k.warmth, light};
                    for (int r = 0; r < 3; ++r) {
                        for (const PgSeed& s : lab.seeds(cup, r)) {
                            const auto g = pgGermDay(s, lab.cups[std::size_t(cup)]);
                            ASSERT_EQ(g.has_value(), k.germinates && s.viable);
                            if (!g)
                                continue;
                            const auto [lo, hi] = k.warmth == PgWarmth::room ? std::pair{1.5, 3.5} : std::pair{5.25, 12.25};
                            EXPECT_GE(*g, lo);
                            EXPECT_LT(*g, hi);
                        }
                    }
                }
                // The seeds belong to the cup's place and the run, so light and back changes nothing.
                for (double day : {0.0, 1.5, 2.0, 3.0, 4.0, 5.5, 7.0}) {
                    lab.cups[std::size_t(cup)].light = false;
                    const auto dark = countsAt(lab, cup, day);
                    lab.cups[std::size_t(cup)].light = true;
                    EXPECT_EQ(countsAt(lab, cup, day), dark);
                    if (!k.germinates)
                        EXPECT_EQ(dark, (std::vector<int>{0, 0, 0}));
                }
            }
        }
    }
}

TEST_F(PgLabs, TheFridgeIsSlowerAndCountsFewerByTheWeeksEnd)
{
    for (int run = 0; run < 5; ++run) {
        PgGermLab lab;
        for (int i = 0; i < run; ++i)
            lab.reset();
        lab.repeats = 3;
        lab.cups[3] = {PgWater::moist, PgWarmth::fridge, false};
        lab.setDay(4);
        EXPECT_GT(lab.meanPercent(0), 70) << run;  // the first count at room warmth
        EXPECT_EQ(lab.meanPercent(3), 0) << run;   // nothing in the cold yet
        lab.setDay(7);
        EXPECT_LT(lab.meanPercent(3), lab.meanPercent(0)) << run;
    }
}

TEST_F(PgLabs, CupSettingsChangedAndRestoredKeepTheSameSeeds)
{
    PgGermLab lab;
    lab.repeats = 3;
    lab.setDay(5);
    const auto before = lab.counts(0);
    lab.cups[0].water = PgWater::dry;
    EXPECT_EQ(lab.counts(0), (std::vector<int>{0, 0, 0}));
    lab.cups[0].warmth = PgWarmth::fridge;
    lab.cups[0].water = PgWater::moist;
    lab.cups[0].warmth = PgWarmth::room;
    EXPECT_EQ(lab.counts(0), before);
}

TEST_F(PgLabs, SeedLooksSwellRootThenShootFasterInTheDark)
{
    PgSeed seed{0.5, 0.5, true, 2};
    const PgCup dark{PgWater::moist, PgWarmth::room, false};
    const PgCup lit{PgWater::moist, PgWarmth::room, true};
    struct Case {
        const char* name;
        PgCup cup;
        double day;
        PgSeedLook want;
    } cases[] = {
        {"dry stays as sown", {PgWater::dry, PgWarmth::room, false}, 6, {0, 0, 0, 0}},
        {"swelling", dark, 0.4, {0.5, 0, 0, 0}},
        {"just germinated", dark, 2, {1, 0.25, 0, 0}},
        {"no shoot for 0.6 day", dark, 2.6, {1, 0.43, 0, 0}},
        {"dark shoot", dark, 3.6, {1, 0.73, 0.36, 0}},
        {"lit shoot", lit, 3.6, {1, 0.73, 0.26, 0}},
        {"dark shoot at full length", dark, 7, {1, 1, 1, 0}},
        {"lit shoot stops shorter", lit, 7, {1, 1, 0.8, 0}},
        {"drowned before rotting", {PgWater::flooded, PgWarmth::room, false}, 4, {1, 0, 0, 0}},
        {"drowned and dark", {PgWater::flooded, PgWarmth::room, true}, 5.5, {1, 0, 0, 0.5}},
        {"cold seed swollen, not yet out", {PgWater::moist, PgWarmth::fridge, false}, 6.9, {1, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const PgSeedLook got = pgSeedLook(seed, k.cup, k.day);
        EXPECT_NEAR(got.swell, k.want.swell, 1e-9);
        EXPECT_NEAR(got.root, k.want.root, 1e-9);
        EXPECT_NEAR(got.shoot, k.want.shoot, 1e-9);
        EXPECT_NEAR(got.rot, k.want.rot, 1e-9);
    }
    seed.viable = false;
    EXPECT_EQ(pgSeedLook(seed, dark, 7).root, 0);
}

TEST_F(PgLabs, TheClockStopsAtItsEndAndAResetDrawsNewSeeds)
{
    PgGermLab lab;
    EXPECT_TRUE(lab.editable());
    lab.start();
    EXPECT_FALSE(lab.editable());
    lab.advance(2.5);
    EXPECT_DOUBLE_EQ(lab.day(), 2.5);
    lab.setDay(std::nan(""));  // a broken slider value moves nothing
    lab.advance(std::nan(""));
    EXPECT_DOUBLE_EQ(lab.day(), 2.5);
    lab.setDay(9);
    EXPECT_EQ(lab.day(), 7);
    EXPECT_FALSE(lab.running());
    lab.start();
    EXPECT_FALSE(lab.running());
    lab.advance(1);
    EXPECT_EQ(lab.day(), 7);

    // Back to day 0 by the slider: the same run and seeds, but not a set-up while running.
    const auto first = lab.seeds(0, 0);
    lab.setDay(0);
    EXPECT_EQ(lab.run(), 0);
    EXPECT_EQ(lab.seeds(0, 0)[0].x, first[0].x);
    EXPECT_TRUE(lab.editable());

    lab.reset();
    EXPECT_EQ(lab.day(), 0);
    EXPECT_FALSE(lab.running());
    EXPECT_EQ(lab.run(), 1);
    EXPECT_NE(lab.seeds(0, 0)[0].x, first[0].x);

    PgMineralLab jars;
    jars.start();
    jars.advance(27.99);
    EXPECT_TRUE(jars.running());
    jars.advance(0.5);
    EXPECT_EQ(jars.day(), 28);
    EXPECT_FALSE(jars.running());
}

TEST_F(PgLabs, PairsToggleAndDropTheOldest)
{
    std::vector<int> pair{0, 1};
    pgTogglePair(pair, 3);
    EXPECT_EQ(pair, (std::vector<int>{1, 3}));
    pgTogglePair(pair, 1);
    EXPECT_EQ(pair, (std::vector<int>{3}));
    pgTogglePair(pair, 3);
    EXPECT_TRUE(pair.empty());

    PgGermLab lab;
    lab.pair = {2};
    EXPECT_TRUE(lab.pairDiff().empty());
    PgMineralLab jars;
    jars.pair = {};
    EXPECT_TRUE(jars.pairDiff().empty());
}

TEST_F(PgLabs, DifferencesOfCupsAndSolutionsAreListedInOrderBothWays)
{
    using F = PgGermFactor;
    const PgCup moist{PgWater::moist, PgWarmth::room, false};
    struct CupCase {
        PgCup a, b;
        std::vector<F> want;
    } cups[] = {
        {moist, {PgWater::dry, PgWarmth::room, false}, {F::water}},
        {moist, {PgWater::flooded, PgWarmth::room, false}, {F::air}},
        {{PgWater::dry, PgWarmth::room, false}, {PgWater::flooded, PgWarmth::room, false}, {F::water, F::air}},
        {moist, {PgWater::moist, PgWarmth::fridge, false}, {F::warmth}},
        {moist, {PgWater::moist, PgWarmth::room, true}, {F::light}},
        {moist, {PgWater::dry, PgWarmth::fridge, true}, {F::water, F::warmth, F::light}},
        {moist, moist, {}},
    };
    for (const CupCase& k : cups) {
        EXPECT_EQ(pgCupDiff(k.a, k.b), k.want);
        EXPECT_EQ(pgCupDiff(k.b, k.a), k.want);
    }
    using S = PgSolution;
    using M = PgMineral;
    struct JarCase {
        S a, b;
        std::vector<M> want;
    } jars[] = {
        {S::full, S::noN, {M::n}},
        {S::full, S::excess, {M::dose}},
        {S::full, S::water, {M::n, M::p, M::k, M::mg, M::fe}},
        {S::noN, S::noP, {M::n, M::p}},
        {S::water, S::excess, {M::n, M::p, M::k, M::mg, M::fe, M::dose}},
        {S::noFe, S::noFe, {}},
    };
    for (const JarCase& k : jars) {
        EXPECT_EQ(pgSolutionDiff(k.a, k.b), k.want);
        EXPECT_EQ(pgSolutionDiff(k.b, k.a), k.want);
    }
}

TEST_F(PgLabs, VerdictsNameWhatDiffersAndWhetherTheComparisonIsFair)
{
    PgGermLab lab;
    struct GermCase {
        std::vector<int> pair;
        PgCup a, b;
        const char* want;
    } germ[] = {
        {{0, 1}, {PgWater::moist}, {PgWater::dry}, "Зөвхөн ус ялгаатай — шударга туршилт"},
        {{0, 1}, {PgWater::moist}, {PgWater::flooded}, "Зөвхөн агаар ялгаатай — шударга туршилт"},
        {{0, 1}, {PgWater::dry}, {PgWater::flooded}, "Ус, агаар ялгаатай — аль нь нөлөөлснийг мэдэх боломжгүй"},
        {{0, 1}, {PgWater::moist}, {PgWater::moist}, "Нөхцөл ижил — энэ бол давталт"},
        {{0}, {PgWater::moist}, {PgWater::dry}, "Харьцуулах хоёр аягаа дээд мөрөөс сонго"},
    };
    for (const GermCase& k : germ) {
        lab.pair = k.pair;
        lab.cups[0] = k.a;
        lab.cups[1] = k.b;
        EXPECT_EQ(pgGermVerdict(lab), QString::fromUtf8(k.want));
    }

    PgMineralLab jars;
    using S = PgSolution;
    struct JarCase {
        S a, b;
        const char* want;
    } cases[] = {
        {S::full, S::noN, "Зөвхөн азот ялгаатай — шударга туршилт"},
        {S::noN, S::noP, "Азот, фосфор ялгаатай — аль нь нөлөөлснийг мэдэх боломжгүй"},
        {S::water, S::excess, "6 нөхцөл ялгаатай — аль нь нөлөөлснийг мэдэх боломжгүй"},
        {S::noN, S::water, "4 нөхцөл ялгаатай — аль нь нөлөөлснийг мэдэх боломжгүй"},
        {S::water, S::full, "Бүх эрдэс ялгаатай — сөрөг хяналт: эрдэс хэрэгтэйг харуулна, аль элемент гэдгийг биш"},
        {S::noK, S::noK, "Нөхцөл ижил — энэ бол давталт"},
    };
    for (const JarCase& k : cases) {
        jars.jars[0] = k.a;
        jars.jars[1] = k.b;
        EXPECT_EQ(pgMineralVerdict(jars), QString::fromUtf8(k.want));
    }
    jars.pair = {1};
    EXPECT_EQ(pgMineralVerdict(jars), QStringLiteral("Харьцуулах хоёр савыг дээд мөрөөс сонго"));
}

TEST_F(PgLabs, GerminationFindingsComeFromDayThreeForOneDifference)
{
    using W = PgWater;
    const PgCup moist{W::moist, PgWarmth::room, false};
    struct Case {
        const char* name;
        PgCup a, b;
        double day;
        const char* want;  // null: no finding
    } cases[] = {
        {"too early", moist, {W::dry}, 2.99, nullptr},
        {"water", moist, {W::dry}, 3, "Хуурай аяганд 0%, норгосонд 90% — үр соёолоход ус хэрэгтэй."},
        {"air, either order", {W::flooded}, moist, 4, "Живсэн аяганд 0%, норгосонд 100% — үр хөврөл амьсгалахад хүчилтөрөгч хэрэгтэй."},
        {"cold, none yet", moist, {W::moist, PgWarmth::fridge}, 4,
         "Хөргөгчинд 0%, тасалгаанд 90% — үр соёолоход тохиромжтой дулаан хэрэгтэй."},
        {"cold, some", moist, {W::moist, PgWarmth::fridge}, 7,
         "Хөргөгчинд 40%, тасалгаанд 90% — хүйтэнд маш удаан соёолно, тохиромжтой дулаан хэрэгтэй."},
        {"light", moist, {W::moist, PgWarmth::room, true}, 4,
         "Харанхуйд 90%, гэрэлд 100% — улаан буудайн үр соёолоход гэрэл хэрэггүй."},
        {"light without water", {W::dry, PgWarmth::room, true}, {W::dry}, 4,
         "Хоёр аяганд ч ус, агаар, дулааны аль нэг нь дутуу — гэрлийн нөлөө харагдахгүй."},
        {"warmth of two dry cups", {W::dry}, {W::dry, PgWarmth::fridge}, 4,
         "Хоёр аяганд ч өөр нөхцөл дутуу — 0% ба 0%. Харьцуулах аягатай харьцуул."},
        {"two differences", moist, {W::dry, PgWarmth::fridge}, 4, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PgGermLab lab;
        lab.cups[0] = k.a;
        lab.cups[1] = k.b;
        lab.setDay(k.day);
        const auto found = pgGermDiscovery(lab);
        ASSERT_EQ(found.has_value(), k.want != nullptr);
        if (k.want)
            EXPECT_EQ(found->toStdString(), std::string(k.want));
    }
}

TEST_F(PgLabs, MineralFindingsComeFromDayFourteenWithTheFullJarAsReference)
{
    using S = PgSolution;
    struct Case {
        S a, b;
        double day;
        const char* want;
    } cases[] = {
        {S::full, S::noN, 13.99, nullptr},
        {S::noN, S::full, 14, "Азотгүй 6,0 см, бүх эрдэстэй 12,2 см — азот иш, навч ургах, ногоон өнгөнд хэрэгтэй."},
        {S::full, S::noP, 28, "Фосфоргүй ургамлын үндэс сул, 11,2 см — фосфор үндэс ургахад хэрэгтэй."},
        {S::full, S::noK, 14, "Калигүй ургамлын хөгшин навчны зах хүрэн болов — кали дутсан шинж."},
        {S::noMg, S::full, 14, "Магнигүй ургамлын хөгшин навч судал хоорондоо шарлав — магни хлорофиллийн төвд байдаг."},
        {S::full, S::noFe, 21, "Төмөргүй ургамлын залуу навч судал хоорондоо шарлав — төмөр хлорофилл үүсгэхэд хэрэгтэй."},
        {S::excess, S::full, 21, "Хэт их бордоонд 4,5 см, хэвийнд 18,4 см — ургамал гандав. Бордоо их байх тусам сайн биш."},
        {S::full, S::water, 28, nullptr},
    };
    for (const Case& k : cases) {
        PgMineralLab lab;
        lab.jars[0] = k.a;
        lab.jars[1] = k.b;
        lab.setDay(k.day);
        const auto found = pgMineralDiscovery(lab);
        ASSERT_EQ(found.has_value(), k.want != nullptr) << k.day;
        if (k.want)
            EXPECT_EQ(found->toStdString(), std::string(k.want));
    }
}

// A textbook table of what each missing mineral shows (Taiz and Zeiger, Plant Physiology,
// "Mineral Nutrition"): nitrogen, potassium and magnesium move out of old leaves, so their signs
// start there; iron does not move, so young leaves show it; without phosphorus the plant is
// stunted and dark with weak roots; far too much fertiliser draws water out of the roots.
TEST_F(PgLabs, StemsAndObservationsFollowTheDeficiencyTable)
{
    using S = PgSolution;
    const S byHeight[] = {S::full, S::noK, S::noFe, S::noMg, S::noP, S::noN, S::water, S::excess};
    for (std::size_t i = 0; i + 1 < std::size(byHeight); ++i)
        EXPECT_GT(pgStemMean(byHeight[i], 28), pgStemMean(byHeight[i + 1], 28)) << i;
    for (S s : byHeight) {
        EXPECT_EQ(pgStemMean(s, 0), 3);
        EXPECT_EQ(pgStemMean(s, 40), pgStemMean(s, 28));
        EXPECT_NEAR(pgStem(s, 28, 0), (pgStemMean(s, 28) - 3) * 0.94 + 3, 1e-12);
        EXPECT_EQ(pgObservation(s, 6.9), QStringLiteral("Ялгаа хараахан илрээгүй. Долоо хоног бүр ишний уртыг хэмж."));
    }
    EXPECT_DOUBLE_EQ(pgStemMean(S::full, 10.5), 9.5);

    struct Sign {
        S solution;
        const char* where;  // a word of its observation
    } signs[] = {{S::noN, "хөгшин"}, {S::noK, "Хөгшин"}, {S::noMg, "Хөгшин"}, {S::noFe, "Залуу"},
                 {S::noP, "Үндэс сул"}, {S::noP, "ягаан"}, {S::excess, "гандсан"}};
    for (const Sign& k : signs)
        EXPECT_TRUE(pgObservation(k.solution, 7).contains(QString::fromUtf8(k.where))) << k.where;

    EXPECT_EQ(pgSignLevel(S::noN, 7), 0);
    EXPECT_EQ(pgSignLevel(S::noN, 14), 0.5);
    EXPECT_EQ(pgSignLevel(S::noN, 28), 1);
    EXPECT_EQ(pgSignLevel(S::excess, 4), 0);
    EXPECT_EQ(pgSignLevel(S::excess, 18), 1);
}

TEST_F(PgLabs, NumbersAndNotesReadAsWritten)
{
    struct Case {
        QString got;
        const char* want;
    } cases[] = {
        {pgWeekText(0), "0 хоног"},
        {pgWeekText(13.9), "13 хоног"},
        {pgWeekText(14), "2 долоо хоног"},
        {pgWeekText(15), "15 хоног"},
        {pgWeekText(28), "4 долоо хоног"},
        {pgDayText(6.99), "6 хоног"},
        {pgPercent(96.6667), "97%"},
        {pgPercent(12.5), "13%"},
        {pgPercent(-12.5), "-13%"},
        {pgNum(0.05), "0,1"},
        {pgWarmthName(PgWarmth::room), "Тасалгаа ≈20\u00A0°C"},
        {pgCupCaption({PgWater::moist, PgWarmth::fridge, true}), "≈4\u00A0°C · гэрэлтэй"},
        {pgJoinFactors({}), ""},
        {pgJoinFactors({QStringLiteral("ус"), QStringLiteral("агаар")}), "Ус, агаар"},
        {pgCupNote({PgWater::moist, PgWarmth::room, false}), "Норгосон хөвөн — ус ч, агаар ч хүрнэ."},
        {pgCupNote({PgWater::dry, PgWarmth::fridge, false}),
         "Хуурай хөвөн — үр ус шингээж чадахгүй. Хөргөгч дотор харанхуй."},
        // A lit cup in the fridge is cold, not dark.
        {pgCupNote({PgWater::moist, PgWarmth::fridge, true}),
         "Норгосон хөвөн — ус ч, агаар ч хүрнэ. Хөргөгч дотор хүйтэн. Гэрэлтэй газар."},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.got, QString::fromUtf8(k.want));
    EXPECT_FALSE(pgCupNote({PgWater::moist, PgWarmth::fridge, true}).contains(QStringLiteral("харанхуй")));

    PgGermLab lab;
    lab.setDay(4);
    EXPECT_EQ(pgCountLine(lab, 0), QStringLiteral("9 / 10 · 90%"));
    lab.repeats = 3;
    EXPECT_EQ(pgCountLine(lab, 0), QStringLiteral("9 · 10 · 9"));
    EXPECT_EQ(pgPercent(lab.meanPercent(0)), QStringLiteral("93%"));
}

TEST_F(PgLabs, JoinedNamesStartWithACapitalInEveryLanguage)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        const QString joined = pgJoinFactors({pgGermFactorName(PgGermFactor::water), pgGermFactorName(PgGermFactor::air)});
        ASSERT_FALSE(joined.isEmpty());
        EXPECT_TRUE(joined[0].isUpper()) << code << " " << joined.toStdString();
    }
}

}  // namespace
}  // namespace zirvel::plant_growth
