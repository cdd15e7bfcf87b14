#include "app/features/simulators/sims/food_plate/model/fp_model.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace zirvel;
using F = FpFood;
using N = FpNutrient;
using S = FpStatus;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

std::set<F> asSet(const QList<F>& foods)
{
    return {foods.begin(), foods.end()};
}

TEST(FpCoverageTest, StatusesFollowTheTotalsAndTheFillStopsAtEight)
{
    struct Case {
        int total;
        S status;
    };
    for (const Case& c : {Case{0, S::none}, Case{1, S::low}, Case{3, S::low}, Case{4, S::mid},
                          Case{7, S::mid}, Case{8, S::enough}, Case{16, S::enough}})
        EXPECT_EQ(fpStatusOf(c.total), c.status) << c.total;
    EXPECT_EQ(fpLevelPoints(FpLevel::none), 0);
    EXPECT_EQ(fpLevelPoints(FpLevel::little), 1);
    EXPECT_EQ(fpLevelPoints(FpLevel::some), 4);
    EXPECT_EQ(fpLevelPoints(FpLevel::rich), 8);

    const FpCoverage empty = FpCoverage::of({});
    EXPECT_EQ(empty.lacking().size(), kFpNutrientCount);
    EXPECT_EQ(empty.enoughCount(), 0);
    for (N n : fpNutrients()) {
        EXPECT_EQ(empty.status(n), S::none);
        EXPECT_EQ(empty.fill(n), 0.0);
    }
    // Bread brings carbohydrate rich and iron little; two rich foods still fill exactly 1.
    const FpCoverage bread = FpCoverage::of({F::bread, F::bread, F::mutton});
    EXPECT_EQ(bread.total(N::carb), 16);
    EXPECT_EQ(bread.fill(N::carb), 1.0);
    EXPECT_EQ(bread.total(N::iron), 10);
    EXPECT_DOUBLE_EQ(FpCoverage::of({F::bread}).fill(N::iron), 1.0 / 8);
}

TEST(FpCoverageTest, EachFoodAloneFillsOnlyAFewRows)
{
    // Mutton, liver and fish make 3 rows enough; brown bread, milk and aaruul 2; apple none;
    // every other food exactly one.
    const std::map<F, int> expected = {{F::mutton, 3},     {F::liver, 3}, {F::fish, 3},
                                       {F::brownBread, 2}, {F::milk, 2},  {F::aaruul, 2},
                                       {F::apple, 0}};
    for (F food : fpFoods()) {
        const auto it = expected.find(food);
        EXPECT_EQ(FpCoverage::of({food}).enoughCount(), it == expected.end() ? 1 : it->second)
            << fpFoodKey(food).toStdString();
    }
}

TEST(FpCoverageTest, TheDairyTrioFillsCalciumButLeavesVitaminDEmpty)
{
    const FpCoverage c = FpCoverage::of({F::milk, F::yoghurt, F::aaruul});
    const std::map<N, std::pair<S, int>> expected = {
        {N::protein, {S::enough, 16}}, {N::calcium, {S::enough, 24}}, {N::water, {S::enough, 12}},
        {N::carb, {S::mid, 6}},        {N::fat, {S::mid, 6}},         {N::vitA, {S::low, 2}},
        {N::iodine, {S::low, 2}},      {N::vitC, {S::none, 0}},       {N::vitD, {S::none, 0}},
        {N::iron, {S::none, 0}},       {N::fibre, {S::none, 0}},
    };
    for (const auto& [n, want] : expected) {
        EXPECT_EQ(c.status(n), want.first) << fpNutrientKey(n).toStdString();
        EXPECT_EQ(c.total(n), want.second) << fpNutrientKey(n).toStdString();
    }
}

TEST(FpCoverageTest, AFoodInTwoMealsCountsTwiceButIsNamedOnce)
{
    FpDay day;
    ASSERT_TRUE(day.toggle(FpMeal::breakfast, F::milk));
    ASSERT_TRUE(day.toggle(FpMeal::dinner, F::milk));
    const FpCoverage c = FpCoverage::of(day.foods());
    EXPECT_EQ(c.total(N::calcium), 16);
    EXPECT_EQ(c.total(N::water), 16);
    EXPECT_EQ(c.bringers(N::calcium), QList<F>{F::milk});
    // Fish, met first, brings little calcium: milk, rich, still leads, named once.
    const FpCoverage withFish = FpCoverage::of({F::fish, F::milk, F::milk});
    EXPECT_EQ(withFish.bringers(N::calcium), (QList<F>{F::milk, F::fish}));
    EXPECT_EQ(fpBringersText(withFish, N::calcium), s("Тавцан дээр: сүү (их), загас (бага)."));
}

TEST(FpCoverageTest, BringersSortByLevelAndKeepTheOrderTheyWereMetIn)
{
    const FpCoverage c = FpCoverage::of({F::bread, F::mutton});
    EXPECT_EQ(fpBringersText(c, N::iron), s("Тавцан дээр: хонины мах (их), талх (бага)."));
    // Equal levels (all little) stay in plate order.
    const FpCoverage little = FpCoverage::of({F::rice, F::potato, F::bread, F::rice});
    EXPECT_EQ(little.bringers(N::iron), (QList<F>{F::rice, F::potato, F::bread}));
    EXPECT_EQ(fpBringersText(FpCoverage::of({F::water}), N::vitD),
              s("Тавцан дээр D витамин авчрах хүнс алга."));
}

TEST(FpDayTest, AFullMealRefusesAFourthFoodButStillLetsOneGo)
{
    FpDay day;
    for (F f : {F::bread, F::milk, F::egg})
        ASSERT_TRUE(day.toggle(FpMeal::breakfast, f));
    const FpDay full = day;
    EXPECT_FALSE(day.toggle(FpMeal::breakfast, F::apple));
    EXPECT_EQ(day, full) << "a refused food changes nothing";
    EXPECT_TRUE(day.toggle(FpMeal::lunch, F::apple)) << "other meals still take foods";
    EXPECT_TRUE(day.toggle(FpMeal::breakfast, F::milk)) << "a food in the full meal comes out";
    EXPECT_EQ(day.meal(FpMeal::breakfast), (QList<F>{F::bread, F::egg}));
    EXPECT_EQ(day.foods(), (QList<F>{F::bread, F::egg, F::apple}));
    EXPECT_TRUE(day.contains(F::apple));
    day.remove(FpMeal::dinner, F::apple);
    EXPECT_EQ(day.count(), 3) << "removing from a meal without the food does nothing";
    day.clear();
    EXPECT_TRUE(day.isEmpty());
}

TEST(FpCaseTest, EachPreparedDayIsShortOfItsTargetAlone)
{
    struct Case {
        FpCase c;
        int targetTotal;
        std::optional<std::pair<N, int>> mid;
    };
    const Case cases[] = {
        {FpCase::vitC, 1, std::pair{N::fibre, 6}}, {FpCase::iron, 3, std::nullopt},
        {FpCase::calcium, 3, std::nullopt},        {FpCase::iodine, 3, std::pair{N::vitD, 4}},
        {FpCase::vitA, 2, std::nullopt},           {FpCase::fibre, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        const FpMissing m(c.c);
        const FpCoverage cov = m.coverage();
        const std::string name = fpNutrientKey(m.target()).toStdString();
        EXPECT_EQ(cov.lacking(), QList<N>{m.target()}) << name;
        EXPECT_EQ(cov.status(m.target()), S::low) << name;
        EXPECT_EQ(cov.total(m.target()), c.targetTotal) << name;
        for (N n : fpNutrients()) {
            if (n == m.target())
                continue;
            if (c.mid && n == c.mid->first) {
                EXPECT_EQ(cov.status(n), S::mid) << name;
                EXPECT_EQ(cov.total(n), c.mid->second) << name;
            } else {
                EXPECT_EQ(cov.status(n), S::enough) << name << " / " << fpNutrientKey(n).toStdString();
            }
        }
    }
}

TEST(FpCaseTest, OnlyTheTextbookSourcesFixEachCaseWithOneFood)
{
    // Every food tried on every case day: the single foods that make the target enough.
    const std::map<FpCase, std::set<F>> fixers = {
        {FpCase::vitC, {F::cabbage, F::seaBuckthorn}},
        {FpCase::iron, {F::mutton, F::liver}},
        {FpCase::calcium, {F::milk, F::yoghurt, F::aaruul}},
        {FpCase::iodine, {F::fish, F::salt}},
        {FpCase::vitA, {F::liver, F::carrot}},
        {FpCase::fibre, {F::brownBread}},
    };
    for (FpCase c : fpCases()) {
        std::set<F> found;
        for (F food : fpFoods()) {
            FpMissing m(c);
            m.pick(m.target());
            ASSERT_TRUE(m.add(food));
            if (m.fixed())
                found.insert(food);
        }
        EXPECT_EQ(found, fixers.at(c)) << fpNutrientKey(fpCaseTarget(c)).toStdString();
    }
}

TEST(FpMissingTest, TheRowMustBeFoundBeforeAFoodGoesOn)
{
    FpMissing m(FpCase::iron);
    EXPECT_FALSE(m.add(F::mutton)) << "refused before the find";
    EXPECT_FALSE(m.added());
    EXPECT_EQ(m.pick(N::calcium), FpPick::wrong);
    EXPECT_FALSE(m.found());
    EXPECT_EQ(m.pick(N::iron), FpPick::found);
    EXPECT_EQ(m.pick(N::calcium), FpPick::found) << "once found, every pick is found";

    // Mutton fixes, liver replaces it and fixes too.
    EXPECT_TRUE(m.add(F::mutton));
    EXPECT_TRUE(m.fixed());
    EXPECT_TRUE(m.add(F::liver));
    EXPECT_EQ(m.added(), F::liver);
    EXPECT_EQ(m.foods().size(), m.day().count() + 1) << "one food added at a time";
    EXPECT_EQ(m.fixers(), (QList<F>{F::mutton, F::liver}));
    // The same food again takes it off; a non-fixer never joins the fixers.
    EXPECT_TRUE(m.add(F::liver));
    EXPECT_FALSE(m.added());
    EXPECT_FALSE(m.fixed());
    EXPECT_TRUE(m.add(F::apple));
    EXPECT_FALSE(m.fixed());
    EXPECT_EQ(m.fixers().size(), 2);
    // A food already in the case day may be added: it counts twice.
    FpMissing again(FpCase::iron);
    again.pick(N::iron);
    again.add(F::fish);
    EXPECT_EQ(again.coverage().total(N::protein), FpMissing(FpCase::iron).coverage().total(N::protein) + 8);
}

TEST(FpTaskCheckTest, EachCheckGivesItsHintsInOrder)
{
    using T = FpTask;
    auto day = [](std::initializer_list<std::pair<FpMeal, F>> foods) {
        FpDay d;
        for (const auto& [meal, food] : foods)
            d.toggle(meal, food);
        return d;
    };
    // A day with every row enough but an empty dinner.
    const FpDay noDinner = day({{FpMeal::breakfast, F::liver},
                                {FpMeal::breakfast, F::brownBread},
                                {FpMeal::breakfast, F::milk},
                                {FpMeal::lunch, F::fish},
                                {FpMeal::lunch, F::cabbage}});
    ASSERT_TRUE(FpCoverage::of(noDinner.foods()).allEnough());
    FpDay full = noDinner;
    full.toggle(FpMeal::dinner, F::water);

    FpMissing vitC(FpCase::vitC);
    FpMissing vitCFound = vitC;
    vitCFound.pick(N::vitC);
    FpMissing vitCFixed = vitCFound;
    vitCFixed.add(F::cabbage);
    FpMissing iron(FpCase::iron);
    iron.pick(N::iron);
    FpMissing ironOnce = iron;
    // Mutton, off, mutton again: still one fixer.
    ironOnce.add(F::mutton);
    ironOnce.add(F::mutton);
    ironOnce.add(F::mutton);
    FpMissing ironTwice = ironOnce;
    ironTwice.add(F::liver);

    struct Case {
        const char* name;
        T task;
        FpDay day;
        FpMissing missing;
        std::optional<const char*> hint;  // none: passed
    };
    const Case cases[] = {
        {"nothing on the plate", T::singleFood, {}, vitC, "Нэг хүнсийг дарж тавцанд тавь."},
        {"two foods", T::singleFood, day({{FpMeal::lunch, F::egg}, {FpMeal::dinner, F::egg}}), vitC,
         "Тавцан дээрх хүнсийг дарж хасаад ганцыг үлдээ."},
        {"one food", T::singleFood, day({{FpMeal::lunch, F::egg}}), vitC, std::nullopt},
        {"yoghurt alone", T::dairy, day({{FpMeal::lunch, F::yoghurt}}), vitC,
         "Үлдсэн: Сүү, Ааруул."},
        {"dairy over meals", T::dairy,
         day({{FpMeal::lunch, F::yoghurt}, {FpMeal::dinner, F::aaruul}, {FpMeal::breakfast, F::milk}}),
         vitC, std::nullopt},
        {"empty dinner", T::allEnough, noDinner, vitC, "Орой хоол хоосон байна."},
        {"mutton alone", T::allEnough, day({{FpMeal::lunch, F::mutton}}), vitC,
         "Нүүрс ус хараахан хангалттай биш."},
        {"only mid rows left", T::allEnough,
         day({{FpMeal::breakfast, F::bread}, {FpMeal::lunch, F::brownBread},
              {FpMeal::lunch, F::egg}, {FpMeal::dinner, F::cabbage}}),
         vitC, "Өөх тос хараахан хангалттай биш."},
        {"a full day", T::allEnough, full, vitC, std::nullopt},
        {"another case", T::fixVitC, {}, iron, "Даалгаврын тавцанг сонго."},
        {"not found", T::fixVitC, {}, vitC, "Эхлээд бага мөрийг дарж ол."},
        {"found, nothing added", T::fixVitC, {}, vitCFound, "Доорх хүнснээс нэгийг дарж нэм."},
        {"fixed", T::fixVitC, {}, vitCFixed, std::nullopt},
        {"iron on the vitamin C case", T::ironTwoWays, {}, vitCFixed, "Даалгаврын тавцанг сонго."},
        {"iron found", T::ironTwoWays, {}, iron, "Төмөр хангалттай болох нэг хүнс нэм."},
        {"one fixer twice", T::ironTwoWays, {}, ironOnce, "Одоо өөр хүнсээр сольж засаж үз."},
        {"two fixers", T::ironTwoWays, {}, ironTwice, std::nullopt},
    };
    for (const Case& c : cases) {
        const FpCheck check = fpCheckTask(c.task, c.day, c.missing);
        EXPECT_EQ(check.passed, !c.hint) << c.name;
        EXPECT_EQ(check.hint, c.hint ? std::optional(s(*c.hint)) : std::nullopt) << c.name;
    }
}

TEST(FpSlugTest, LessonWordsPickTheModeAndTheWording)
{
    struct Case {
        const char* slug;
        FpMode mode;
        FpVocab vocab;
        FpCase first;
    };
    for (const Case& c : {Case{"hool-tavtsan", FpMode::plate, FpVocab::nutrition, FpCase::vitC},
                          Case{"vitamin-dutval", FpMode::missing, FpVocab::nutrition, FpCase::vitC},
                          Case{"shim-dutuu", FpMode::missing, FpVocab::nutrition, FpCase::vitC},
                          Case{"ERDES-bodis", FpMode::missing, FpVocab::ions, FpCase::iron},
                          Case{"", FpMode::plate, FpVocab::nutrition, FpCase::vitC}}) {
        EXPECT_EQ(fpModeForSlug(s(c.slug)), c.mode) << c.slug;
        EXPECT_EQ(fpVocabForSlug(s(c.slug)), c.vocab) << c.slug;
        EXPECT_EQ(fpCaseOrder(c.vocab).front(), c.first) << c.slug;
    }
    // Both orders offer every case once.
    for (FpVocab v : {FpVocab::nutrition, FpVocab::ions}) {
        const auto order = fpCaseOrder(v);
        EXPECT_EQ(std::set<FpCase>(order.begin(), order.end()).size(), std::size_t(kFpCaseCount));
    }
}

TEST(FpTextTest, SummariesRichListsAndWordingsReadAsTheLessonWritesThem)
{
    EXPECT_EQ(fpFoodSummary(F::milk), s("Сүү — их: кальци, ус; дунд: нүүрс ус, уураг, өөх тос."));
    EXPECT_EQ(fpFoodSummary(F::liver),
              s("Элэг — их: уураг, A витамин, төмөр; дунд: өөх тос, D витамин."));
    EXPECT_EQ(fpFoodSummary(F::water), s("Ус — их: ус."));
    EXPECT_EQ(fpRichText(N::iron), s("Хүснэгтэд төмрөөр баялаг: хонины мах, элэг."));
    EXPECT_EQ(fpRichText(N::vitD), s("Хүснэгтэд D витаминаар баялаг: загас."));
    for (N n : fpNutrients())
        EXPECT_FALSE(fpRichIn(n).isEmpty()) << fpNutrientKey(n).toStdString();

    EXPECT_EQ(fpLowText(N::vitC), s("Энэ тавцанд C витамин бага байна."));
    EXPECT_EQ(fpFixedText(N::iodine, F::salt),
              s("Энэ тавцанд иод бага байсан — иоджуулсан давс нэмэхэд хангалттай боллоо."));
    EXPECT_EQ(fpWrongPickText(N::fibre, S::mid), s("Эслэг энэ тавцанд дунд байна — бага мөрийг хайгаарай."));

    // The minerals lesson speaks of ions; the macro nutrients read their role as deficiency.
    EXPECT_TRUE(fpRole(N::calcium, FpVocab::ions).contains(s("Ca²⁺")));
    EXPECT_FALSE(fpRole(N::calcium, FpVocab::nutrition).contains(s("Ca²⁺")));
    EXPECT_NE(fpDeficiency(N::iodine, FpVocab::ions), fpDeficiency(N::iodine, FpVocab::nutrition));
    EXPECT_EQ(fpDeficiency(N::protein, FpVocab::ions), fpRole(N::protein, FpVocab::ions));
    EXPECT_EQ(fpDeficiency(N::water, FpVocab::nutrition), fpRole(N::water, FpVocab::nutrition));
    EXPECT_FALSE(fpLessonNote(N::iron, FpVocab::nutrition));
    EXPECT_NE(fpLessonNote(N::iodine, FpVocab::ions), fpLessonNote(N::iodine, FpVocab::nutrition));
    EXPECT_EQ(fpRowLabel(N::vitA), s("A"));
    EXPECT_EQ(fpRowLabel(N::iodine), s("Иод"));
    EXPECT_EQ(fpFoodShort(F::salt), s("Хоолны давс"));
    EXPECT_EQ(fpFoodShort(F::butter), s("Цөцгийн тос"));
}

TEST(FpTextTest, NamesInsideSentencesKeepTheVitaminLetterInEveryLanguage)
{
    struct Case {
        const char* language;
        QHash<QString, QString> table;
        const char* low;
    };
    const Case cases[] = {
        {"en",
         {{s("C витамин"), s("Vitamin C")},
          {s("Энэ тавцанд {0} бага байна."), s("On this plate, {0} is low.")}},
         "On this plate, vitamin C is low."},
        // German nouns keep their capital.
        {"de",
         {{s("C витамин"), s("Vitamin C")},
          {s("Энэ тавцанд {0} бага байна."), s("Auf diesem Teller ist zu wenig {0}.")}},
         "Auf diesem Teller ist zu wenig Vitamin C."},
    };
    for (const Case& c : cases) {
        L10n::current().setTable(QString::fromLatin1(c.language), c.table);
        EXPECT_EQ(fpLowText(N::vitC), s(c.low)) << c.language;
    }
    L10n::current().setTable(QStringLiteral("en"), {{s("Иоджуулсан давс"), s("Iodised salt")},
                                                    {s("Хүснэгтэд {0} баялаг: {1}."), s("Rich {0} in the table: {1}.")},
                                                    {s("иодоор"), s("in iodine")}});
    EXPECT_EQ(fpRichText(N::iodine), s("Rich in iodine in the table: загас, iodised salt."));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(FpFitTest, FoodsFitTheirTileUnderTheCapOfTheirSizeFactor)
{
    struct Case {
        F food;
        double scale;
    };
    // In the reference tile of 116 × 107: bread at its fit, salt held at 1.25, the glasses and
    // bowls at their fit under their caps of 0.9722 and 1.0417.
    for (const Case& c : {Case{F::bread, 1.2442}, Case{F::salt, 1.25}, Case{F::milk, 0.8045},
                          Case{F::water, 0.8045}, Case{F::rice, 0.8529}, Case{F::yoghurt, 0.8529}}) {
        const auto p = fpPlaceFood(c.food, 0, 0, 116, 107);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->scale, c.scale, 5e-5) << fpFoodKey(c.food).toStdString();
    }
    // Every food stands on the tile's bottom and is centred across it, also in a wide tile.
    for (F food : fpFoods()) {
        const FpBox box = fpDesignBox(food);
        for (auto [w, h] : {std::pair{116.0, 107.0}, std::pair{300.0, 60.0}, std::pair{40.0, 200.0}}) {
            const auto p = fpPlaceFood(food, 10, 20, w, h);
            ASSERT_TRUE(p);
            EXPECT_NEAR(p->originY + box.bottom * p->scale, 20 + h, 1e-9);
            const double left = p->originX + box.left * p->scale;
            const double right = p->originX + box.right * p->scale;
            EXPECT_NEAR(left - 10, 10 + w - right, 1e-9);
            EXPECT_LE(box.width() * p->scale, w + 1e-9);
            EXPECT_LE(box.height() * p->scale, h + 1e-9);
        }
    }
    EXPECT_FALSE(fpPlaceFood(F::apple, 0, 0, 2, 50));
    EXPECT_FALSE(fpPlaceFood(F::apple, 0, 0, 50, 2));
    EXPECT_TRUE(fpPlaceFood(F::apple, 0, 0, 2.5, 50));
}

TEST(FpFitTest, SmallTilesThinTheInkAndGrowTheBerries)
{
    for (auto [side, k] : {std::pair{10.0, 0.682}, std::pair{16.0, 0.682}, std::pair{21.5, 0.841},
                           std::pair{26.0, 1.0}, std::pair{80.0, 1.0}})
        EXPECT_NEAR(fpInkK(side), k, 5e-4) << side;
    EXPECT_NEAR(fpPlaceFood(F::egg, 0, 0, 16, 60)->inkFactor, 0.682, 5e-4);
    EXPECT_NEAR(fpPlaceFood(F::egg, 0, 0, 60, 21.5)->inkFactor, 0.841, 5e-4);

    for (auto [scale, berry] : {std::pair{0.4, 1.0}, std::pair{0.304, 1.0}, std::pair{0.25, 1.2121},
                                std::pair{0.178, 1.7}, std::pair{0.1, 1.7}})
        EXPECT_NEAR(fpBerryFactor(scale), berry, 5e-5) << scale;
    const auto small = fpPlaceFood(F::seaBuckthorn, 0, 0, 20, 20);
    EXPECT_DOUBLE_EQ(small->berry, fpBerryFactor(small->scale));
    EXPECT_EQ(fpPlaceFood(F::apple, 0, 0, 20, 20)->berry, 1.0);
}

// ---- Checks against outside references ----

TEST(FpOutsideTest, TheFatNoteAgreesWithTheEnergyFactorsOfFoodLabelling)
{
    // Regulation (EU) No 1169/2011, Annex XIV (conversion factors for energy): carbohydrate
    // 17 kJ/g, protein 17 kJ/g, fat 37 kJ/g.
    const double carbohydrate = 17, protein = 17, fat = 37;
    EXPECT_EQ(std::lround(fat / carbohydrate), 2);
    EXPECT_TRUE(fpLessonNote(N::fat, FpVocab::nutrition)->contains(s("2 дахин")));
    EXPECT_EQ(carbohydrate, protein) << "the note puts carbohydrate and protein together";
    EXPECT_GT(fat, std::max(carbohydrate, protein));
    EXPECT_TRUE(fpRole(N::fat, FpVocab::nutrition).contains(s("энергийн хамгийн нягт")));
}

TEST(FpOutsideTest, TheRichRowsAreTheTextbookSources)
{
    // School nutrition tables (rich sources): vitamin A liver and carrot; vitamin C cabbage and
    // sea buckthorn; vitamin D oily fish; calcium the dairy foods; iron red meat and liver;
    // iodine sea fish and iodised salt; fibre dark bread.
    const std::map<N, std::set<F>> textbook = {
        {N::vitA, {F::liver, F::carrot}},     {N::vitC, {F::cabbage, F::seaBuckthorn}},
        {N::vitD, {F::fish}},                 {N::calcium, {F::milk, F::yoghurt, F::aaruul}},
        {N::iron, {F::mutton, F::liver}},     {N::iodine, {F::fish, F::salt}},
        {N::fibre, {F::brownBread}},
    };
    for (const auto& [n, foods] : textbook)
        EXPECT_EQ(asSet(fpRichIn(n)), foods) << fpNutrientKey(n).toStdString();
}

TEST(FpOutsideTest, TheMilkCupNoteMatchesPublishedCalcium)
{
    // USDA FoodData Central, whole milk (3.25 % fat): about 113-120 mg calcium per 100 g;
    // a 250 ml cup weighs about 258 g (density 1.03 g/ml).
    const double cupGrams = 250 * 1.03;
    for (double per100g : {113.0, 120.0}) {
        const double cup = per100g * cupGrams / 100;
        EXPECT_NEAR(cup, 300, 30) << per100g;
    }
    const QString note = *fpLessonNote(N::calcium, FpVocab::nutrition);
    EXPECT_TRUE(note.contains(s("250 мл")));
    EXPECT_TRUE(note.contains(s("300 орчим мг")));
}

}  // namespace
