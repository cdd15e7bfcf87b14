#include "app/features/simulators/sims/food_tests/model/ft_lab.h"

#include "app/core/l10n/l10n_string.h"
#include "tests/app/features/simulators/sims/food_tests/ft_bench_steps.h"

#include <gtest/gtest.h>
#include <limits>

namespace zirvel {
namespace {

using A = FtAction;
using F = FtFood;
using T = FtTest;

class FtLabTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(FtLabTest, SeedPicksThePowder)
{
    const std::pair<qint64, FtUnknown> cases[] = {
        {0, FtUnknown::starch},
        {-3, FtUnknown::starch},
        {4, FtUnknown::glucose},
        {-5, FtUnknown::protein},
        {std::numeric_limits<qint64>::min(), FtUnknown::protein},  // 2⁶³ mod 3 = 2, no overflow
    };
    for (const auto& [seed, powder] : cases)
        EXPECT_EQ(FtLab(seed).unknown(), powder) << seed;
}

TEST_F(FtLabTest, SlugPicksTheLesson)
{
    const std::pair<const char*, FtFocus> cases[] = {
        {"hoolny-vitamin-c", FtFocus::vitaminC},
        {"tsardool-vitamin", FtFocus::vitaminC},  // vitamin is looked for first
        {"hoolny-tsardool", FtFocus::starch},
        {"tsardool-ur", FtFocus::starch},
        {"tarian-ur", FtFocus::seeds},
        {"tarian-ur-shinjilgee", FtFocus::seeds},
        {"ur", FtFocus::full},
        {"hoolny-shinjilgee", FtFocus::full},
        {"Hoolny-VITAMIN", FtFocus::vitaminC},
    };
    for (const auto& [slug, focus] : cases)
        EXPECT_EQ(ftFocusForSlug(QString::fromLatin1(slug)), focus) << slug;
}

TEST_F(FtLabTest, FocusSetsTestsShelfAndFirstFood)
{
    struct Case {
        FtFocus focus;
        std::vector<FtTest> tests;
        size_t foods;
        FtFood first;
    };
    const Case cases[] = {
        {FtFocus::full, {T::iodine, T::benedict, T::biuret, T::emulsion, T::dcpip}, 16, F::bread},
        {FtFocus::starch, {T::iodine}, 10, F::bread},
        {FtFocus::seeds, {T::iodine, T::biuret, T::emulsion}, 4, F::rice},
        {FtFocus::vitaminC, {T::dcpip}, 6, F::seaBuckthorn},
    };
    for (const Case& c : cases) {
        const FtLab lab(0, c.focus);
        EXPECT_EQ(lab.tests(), c.tests);
        EXPECT_EQ(lab.foods().size(), c.foods);
        EXPECT_EQ(lab.food(), c.first);
        EXPECT_EQ(lab.selected(), c.tests.front());
    }
    // A food or test the bench does not offer is ignored.
    FtLab seeds(0, FtFocus::seeds);
    seeds.selectFood(F::milk);
    seeds.selectTest(T::dcpip);
    EXPECT_EQ(seeds.food(), F::rice);
    EXPECT_EQ(seeds.selected(), T::iodine);
}

// Refused steps change nothing; some of them say why.
TEST_F(FtLabTest, RefusalsAndWarnings)
{
    struct Case {
        const char* name;
        FtFood food;
        FtTest test;
        bool prepare;
        std::vector<FtAction> before;
        FtAction action;
        const char* warning;  // nullptr: refused without a word
    };
    const Case cases[] = {
        {"heat before Benedict's reagent", F::glucose, T::benedict, false, {A::addSample}, A::heat,
         "Эхлээд шилэнд дээж ба Бенедиктийн урвалж хий."},
        {"heat an empty iodine tube", F::glucose, T::iodine, false, {}, A::heat,
         "Эхлээд шилэнд дээж ба иод хий."},
        {"heat a biuret tube", F::glucose, T::biuret, false, {A::addSample}, A::heat, nullptr},
        {"heat twice", F::glucose, T::benedict, false, {A::addSample, A::addBenedict, A::heat},
         A::heat, nullptr},
        {"the same sample twice", F::milk, T::biuret, false, {A::addSample}, A::addSample, nullptr},
        {"a reagent twice", F::milk, T::emulsion, false, {A::addSample, A::addEthanol},
         A::addEthanol, nullptr},
        {"a solid food not mashed", F::bread, T::iodine, false, {}, A::addSample,
         "Хатуу хүнсийг эхлээд нухуурт бага зэрэг устай нухна."},
        {"a drop before the DCPIP", F::seaBuckthorn, T::dcpip, false, {}, A::addDrop,
         "Эхлээд шилэнд 1 см³ DCPIP хий."},
        {"a drop of a solid not mashed", F::potato, T::dcpip, false, {A::addDcpip}, A::addDrop,
         "Хатуу хүнсийг эхлээд нухуурт бага зэрэг устай нухна."},
        {"a drop after the end point", F::seaBuckthorn, T::dcpip, false,
         {A::addDcpip, A::addDrop, A::addDrop}, A::addDrop, nullptr},
    };
    for (const Case& c : cases) {
        FtLab lab(0);
        lab.selectFood(c.food);
        lab.selectTest(c.test);
        if (c.prepare)
            lab.prepare();
        for (FtAction a : c.before)
            ASSERT_TRUE(lab.act(a)) << c.name;
        const FtTube before = lab.tube();
        EXPECT_FALSE(lab.act(c.action)) << c.name;
        EXPECT_EQ(lab.tube().steps, before.steps) << c.name;
        EXPECT_EQ(lab.tube().drops, before.drops) << c.name;
        if (c.warning) {
            ASSERT_TRUE(lab.notice()) << c.name;
            EXPECT_EQ(lab.notice()->kind, FtNoticeKind::warn) << c.name;
            EXPECT_EQ(lab.notice()->text, QString::fromUtf8(c.warning)) << c.name;
        } else {
            EXPECT_FALSE(lab.notice()) << c.name;
        }
    }
}

TEST_F(FtLabTest, RepeatedStepsCountOnce)
{
    FtLab lab(0);
    lab.selectFood(F::milk);
    lab.selectTest(T::biuret);
    lab.act(A::addSample);
    lab.act(A::addNaOH);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lab.act(A::addCuSO4));
    EXPECT_EQ(lab.tube().cuDrops, 5);
    EXPECT_EQ(std::count(lab.tube().steps.begin(), lab.tube().steps.end(), A::addCuSO4), 1);
    EXPECT_FALSE(lab.done(A::addCuSO4));

    // Before the end point each drop counts, the same food already in the tube.
    lab.selectFood(F::boiledJuice);
    lab.selectTest(T::dcpip);
    lab.act(A::addDcpip);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(lab.act(A::addDrop));
        EXPECT_EQ(lab.tube().drops, i);
    }
}

TEST_F(FtLabTest, SecondFoodInATubeMakesItDirty)
{
    FtLab lab(0);
    lab.selectTest(T::iodine);
    lab.selectFood(F::milk);
    lab.act(A::addSample);
    lab.selectFood(F::bread);
    lab.prepare();
    lab.act(A::addSample);
    EXPECT_TRUE(lab.tube().dirty);
    EXPECT_EQ(lab.tube().residue, F::milk);
    lab.act(A::addIodine);
    EXPECT_EQ(lab.reading(T::iodine).problem, FtProblem::dirty);
    ASSERT_TRUE(lab.notice());
    EXPECT_EQ(lab.notice()->kind, FtNoticeKind::danger);
    EXPECT_EQ(lab.result(F::bread, T::iodine)->mark(), QStringLiteral("?"));
    // Washing clears the tube, never the results.
    lab.wash();
    EXPECT_TRUE(lab.tube().isEmpty());
    EXPECT_FALSE(lab.tube().dirty);
    EXPECT_TRUE(lab.result(F::bread, T::iodine));
}

TEST_F(FtLabTest, BathStopsAtFiveMinutes)
{
    FtLab lab(0);
    lab.selectFood(F::glucose);
    lab.selectTest(T::benedict);
    lab.act(A::addSample);
    lab.act(A::addBenedict);
    EXPECT_FALSE(lab.anyHeating());
    lab.act(A::heat);
    EXPECT_TRUE(lab.anyHeating());
    lab.step(2.5);
    lab.step(2.5);
    EXPECT_EQ(lab.tube().bathMinutes, 5);
    EXPECT_FALSE(lab.anyHeating());
    lab.step(2.5);
    EXPECT_EQ(lab.tube().bathMinutes, 5);
    EXPECT_EQ(lab.result(F::glucose, T::benedict)->mark(), QStringLiteral("+"));
}

// The info line names the first thing that applies, in this order.
TEST_F(FtLabTest, HintCascade)
{
    struct Case {
        const char* name;
        std::function<void(FtLab&)> setUp;
        FtNoticeKind kind;
        const char* text;
    };
    const Case cases[] = {
        {"a solid food first goes to the mortar",
         [](FtLab& l) { l.selectFood(F::bread); }, FtNoticeKind::info,
         "Талх: хатуу хүнсийг эхлээд нухуурт бага зэрэг устай нухна."},
        {"the powder is mixed with water",
         [](FtLab& l) { l.selectFood(F::unknown); }, FtNoticeKind::info,
         "Нунтгийг эхлээд бага зэрэг усанд холино."},
        {"another food is in the tube",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.act(A::addSample);
             l.selectFood(F::glucose);
         },
         FtNoticeKind::warn, "Шилэнд өмнөх дээж байна — эхлээд угаа."},
        {"a fault of the reading",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.act(A::addSample);
             l.act(A::addIodine);
             l.act(A::heat);
             l.step(1);
         },
         FtNoticeKind::danger,
         "Иодын сорилыг халаадаггүй — халаахад хар хөх өнгө арилна. Дүн найдваргүй."},
        {"a dirty tube before its reading ends",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.act(A::addSample);
             l.selectFood(F::glucose);
             l.act(A::addSample);
         },
         FtNoticeKind::danger,
         "Шил бохир байсан — өмнөх дээжийн үлдэгдэл дүнг өөрчилнө. Угаагаад дахин хий."},
        {"a finished reading concludes",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.act(A::addSample);
             l.act(A::addIodine);
         },
         FtNoticeKind::ok, "Шаргал хүрэн хэвээр — цардуул илрээгүй."},
        {"the water control concludes as information",
         [](FtLab& l) {
             l.selectFood(F::water);
             l.act(A::addSample);
             l.act(A::addIodine);
         },
         FtNoticeKind::info,
         "Ус — хяналт: урвалжийн өөрийн өнгө (шаргал хүрэн). Бусад дээжийг үүнтэй харьцуул."},
        {"iodine: the sample first", [](FtLab& l) { l.selectFood(F::milk); }, FtNoticeKind::info,
         "Шилэнд дээжээс 2 см³ хий."},
        {"iodine: then the drops",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.act(A::addSample);
         },
         FtNoticeKind::info, "Иодын уусмалаас 2–3 дусал дусаа — халаахгүй."},
        {"Benedict's without heat stays blue",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.selectTest(T::benedict);
             l.act(A::addSample);
             l.act(A::addBenedict);
         },
         FtNoticeKind::warn,
         "Хөх хэвээр — Бенедикт халаахгүй бол өнгөө өөрчлөхгүй. Усан баннд тавь."},
        {"Benedict's in the bath counts whole minutes",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.selectTest(T::benedict);
             l.act(A::addSample);
             l.act(A::addBenedict);
             l.act(A::heat);
             l.step(2.9);
         },
         FtNoticeKind::info, "Усан банн 80 °C-ээс халуун: 2 мин өнгөрлөө. 3–5 минут хүлээнэ."},
        {"biuret counts its drops",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.selectTest(T::biuret);
             l.act(A::addSample);
             l.act(A::addNaOH);
             l.act(A::addCuSO4);
         },
         FtNoticeKind::info, "Зэсийн сульфатаас 2–3 дусал дусаа: 1 дусал."},
        {"emulsion: pour into water",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.selectTest(T::emulsion);
             l.act(A::addSample);
             l.act(A::addEthanol);
         },
         FtNoticeKind::info, "Шингэнийг 2 см³ хүйтэн устай шил рүү асга."},
        {"DCPIP counts its drops",
         [](FtLab& l) {
             l.selectFood(F::milk);
             l.selectTest(T::dcpip);
             l.act(A::addDcpip);
             l.act(A::addDrop);
         },
         FtNoticeKind::info, "Хөх өнгө арилтал дээжийг дуслаар нэм: 1 дусал."},
    };
    for (const Case& c : cases) {
        FtLab lab(0);
        c.setUp(lab);
        const FtNotice hint = lab.hint();
        EXPECT_EQ(hint.kind, c.kind) << c.name;
        EXPECT_EQ(hint.text, QString::fromUtf8(c.text)) << c.name;
    }
}

TEST_F(FtLabTest, PrepareNotices)
{
    FtLab lab(0);
    lab.selectFood(F::unknown);
    EXPECT_TRUE(lab.needsPrep());
    lab.prepare();
    EXPECT_FALSE(lab.needsPrep());
    EXPECT_EQ(lab.notice()->text, QStringLiteral("Нунтгийг усанд холилоо — шилэнд хийж болно."));
    lab.selectFood(F::meat);
    lab.prepare();
    EXPECT_EQ(lab.notice()->text, QStringLiteral("Мах: нухуурт устай нухлаа — шилэнд хийж болно."));
    lab.washAll();
    EXPECT_EQ(lab.notice()->kind, FtNoticeKind::ok);
    // A liquid needs no mortar.
    lab.selectFood(F::milk);
    lab.prepare();
    EXPECT_FALSE(lab.notice());
}

TEST_F(FtLabTest, TaskChecksFromResults)
{
    FtLab lab(0);
    // Milk: each test in turn until all four are reliable.
    EXPECT_EQ(ftCheckTask(FtTask::milk, lab).hint, QStringLiteral("Дутуу сорил: сүү — иод."));
    for (FtTest t : {T::iodine, T::benedict, T::biuret})
        ft_test::runTest(lab, F::milk, t);
    EXPECT_EQ(ftCheckTask(FtTask::milk, lab).hint, QStringLiteral("Дутуу сорил: сүү — эмульс."));
    lab.selectTest(T::emulsion);
    lab.act(A::addSample);
    lab.act(A::pourWater);
    lab.act(A::addEthanol);
    EXPECT_EQ(ftCheckTask(FtTask::milk, lab).hint,
              QStringLiteral("Найдваргүй дүн: сүү — эмульс. Шилээ угааж дахин хий."));
    lab.wash();
    ft_test::runTest(lab, F::milk, T::emulsion);
    EXPECT_TRUE(ftCheckTask(FtTask::milk, lab).ok);
    EXPECT_FALSE(ftCheckTask(FtTask::milk, lab).hint);

    // Sucrose against glucose, one Benedict tube washed between them.
    EXPECT_FALSE(ftCheckTask(FtTask::sucrose, lab).ok);
    lab.selectTest(T::benedict);
    lab.wash();
    ft_test::runTest(lab, F::sucrose, T::benedict);
    EXPECT_EQ(ftCheckTask(FtTask::sucrose, lab).hint, QStringLiteral("Дутуу сорил: глюкоз — бенедикт."));
    lab.wash();
    ft_test::runTest(lab, F::glucose, T::benedict);
    EXPECT_TRUE(ftCheckTask(FtTask::sucrose, lab).ok);
}

TEST_F(FtLabTest, TaskChecksWithAnswers)
{
    struct Case {
        const char* name;
        FtTask task;
        std::optional<int> answer;
        std::vector<std::pair<FtFood, FtTest>> done;
        const char* hint;  // nullptr: ok
    };
    using P = std::pair<FtFood, FtTest>;
    const std::vector<P> sugars = {{F::bread, T::benedict}, {F::potato, T::benedict},
                                   {F::apple, T::benedict}};
    const std::vector<P> juices = {{F::seaBuckthorn, T::dcpip}, {F::boiledJuice, T::dcpip}};
    // Seed 0: the powder is starch, proven by iodine.
    const Case cases[] = {
        {"powder untested", FtTask::unknown, 0, {}, "Нунтгийг усанд холиод сорил хий."},
        {"powder tested, no pick", FtTask::unknown, {}, {{F::unknown, T::benedict}},
         "Дүнгээ хараад доороос хариултаа сонго."},
        {"wrong powder", FtTask::unknown, 1, {{F::unknown, T::benedict}},
         "Буруу байна. Аль урвалжийн өнгө өөрчлөгдсөнийг харьцуул."},
        {"right guess, not proven", FtTask::unknown, 0, {{F::unknown, T::benedict}},
         "Таамаг зөв ч баталгаа алга: нунтгийг иод-ийн сорилоор шалга."},
        {"proven, no water control", FtTask::unknown, 0, {{F::unknown, T::iodine}},
         "Усаар хяналт хий: иод-ийн сорилыг усанд хийж өнгийг харьцуул."},
        {"powder proven against water", FtTask::unknown, 0,
         {{F::unknown, T::iodine}, {F::water, T::iodine}}, nullptr},
        {"sugar: a right pick too early", FtTask::mostSugar, 2, {{F::bread, T::benedict}},
         "Дутуу сорил: төмс — бенедикт."},
        {"sugar: no pick", FtTask::mostSugar, {}, sugars, "Өнгийг харьцуулаад хариултаа сонго."},
        {"sugar: bread", FtTask::mostSugar, 0, sugars,
         "Буруу байна. Тоосгон улаан тал руу ойр өнгө — сахар их."},
        {"sugar: apple juice", FtTask::mostSugar, 2, sugars, nullptr},
        {"vitamin C: boiled", FtTask::vitaminC, 1, juices,
         "Буруу байна. Цөөн дусал хэрэгтэй бол C витамин их."},
        {"vitamin C: no pick", FtTask::vitaminC, {}, juices,
         "Дуслын тоог харьцуулаад хариултаа сонго."},
        {"vitamin C: fresh", FtTask::vitaminC, 0, juices, nullptr},
    };
    for (const Case& c : cases) {
        FtLab lab(0);
        for (const auto& [food, test] : c.done) {
            lab.selectTest(test);
            lab.wash();
            ASSERT_TRUE(ft_test::runTest(lab, food, test)) << c.name;
        }
        const FtTaskCheck check = ftCheckTask(c.task, lab, c.answer);
        EXPECT_EQ(check.ok, c.hint == nullptr) << c.name;
        EXPECT_EQ(check.hint.value_or(QString()), c.hint ? QString::fromUtf8(c.hint) : QString())
            << c.name;
    }
}

TEST_F(FtLabTest, SuccessTextsReadTheResults)
{
    FtLab lab(0);
    for (FtFood f : {F::apple, F::bread, F::potato}) {
        lab.selectTest(T::benedict);
        lab.wash();
        ft_test::runTest(lab, f, T::benedict);
    }
    for (FtFood f : {F::seaBuckthorn, F::boiledJuice}) {
        lab.selectTest(T::dcpip);
        lab.wash();
        ft_test::runTest(lab, f, T::dcpip);
    }
    EXPECT_EQ(ftTaskSuccess(FtTask::mostSugar, lab),
              QStringLiteral("Зөв! Алимны шүүс тоосгон улаан, талх ногоон, төмс хөх."));
    EXPECT_EQ(ftTaskSuccess(FtTask::vitaminC, lab),
              QStringLiteral("Зөв! Шинэ шүүс 2, буцалгасан 5 дусалд — буцалгахад C витамин задарна."));
    EXPECT_EQ(ftTaskSuccess(FtTask::unknown, FtLab(1)),
              QStringLiteral("Зөв! Нунтаг — глюкоз: Бенедикт тоосгон улаан, ус хөх хэвээр."));
    EXPECT_EQ(ftTaskOptions(FtTask::unknown)->size(), 3);
    EXPECT_FALSE(ftTaskOptions(FtTask::milk));
}

// The missing-test hint translates the food's name before it is cased and joined: the joined
// text is no key of any table, so translating it whole would leave the name in Mongolian.
TEST_F(FtLabTest, MissingHintTranslatesItsParts)
{
    L10n::current().setTable(QStringLiteral("en"),
                             {{QStringLiteral("Сүү"), QStringLiteral("Milk")},
                              {QStringLiteral("Иод"), QStringLiteral("Iodine")},
                              {QStringLiteral("Эмульс"), QStringLiteral("Emulsion")},
                              {QStringLiteral("иод"), QStringLiteral("iodine")},
                              {QStringLiteral("Дутуу сорил: {0}."), QStringLiteral("Missing test: {0}.")}});
    FtLab lab(0);
    EXPECT_EQ(ftCheckTask(FtTask::milk, lab).hint, QStringLiteral("Missing test: milk — iodine."));
}

}  // namespace
}  // namespace zirvel
