#include "app/features/simulators/sims/chromosome_lab/model/cl_lab.h"

#include "app/core/l10n/l10n_string.h"

#include "../shipped_language.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using N = ClNondisjunction;

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

ClRun meiosis(int pairs, std::map<int, double> crossovers = {}, N kind = N::none,
              std::optional<std::vector<bool>> flipped = std::nullopt)
{
    ClConfigOptions o;
    o.process = ClProcess::meiosis;
    o.crossovers = std::move(crossovers);
    o.nondisjunction = kind;
    o.flipped = std::move(flipped);
    return clRun(ClConfig(pairs, o));
}

ClRun mitosis(int pairs)
{
    return clRun(ClConfig(pairs));
}

struct Counters {
    QString cells, chromosomes, chromatids, dna;
};

Counters counters(const ClRun& run, int index)
{
    const auto counts = clCounts(run.at(index), run.config.pairs);
    QStringList chr, ctd;
    for (const ClCount& k : counts) {
        chr << QString::number(k.chromosomes);
        ctd << QString::number(k.chromatids);
    }
    return {QString::number(counts.size()), clCellList(chr), clCellList(ctd), clDnaText(counts)};
}

class ClLabText : public ::testing::Test {
protected:
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

// The four counters of a stage, for the stages where each number changes.
TEST_F(ClLabText, CountersFollowTheChromosomesThroughBothDivisions)
{
    struct Case {
        const char* name;
        ClRun run;
        int index;
        Counters want;
    };
    const Case cases[] = {
        {"mitosis G1", mitosis(3), 0, {"1", "6", "6", "2c"}},
        {"mitosis G2", mitosis(3), 1, {"1", "6", "12", "4c"}},
        {"mitosis metaphase", mitosis(3), 3, {"1", "6", "12", "4c"}},
        {"mitosis anaphase", mitosis(3), 4, {"1", "12", "12", "4c"}},
        {"mitosis telophase", mitosis(3), 5, {"1", "12", "12", "4c"}},
        {"mitosis cytokinesis", mitosis(3), 6, {"2", "6", "6", "2c"}},
        {"meiosis anaphase I", meiosis(3), 4, {"1", "6", "12", "4c"}},
        {"meiosis telophase I", meiosis(3), 5, {"2", "3", "6", "2c"}},
        {"meiosis anaphase II", meiosis(3), 8, {"2", "6", "6", "2c"}},
        {"meiosis telophase II", meiosis(3), 9, {"4", "3", "3", "1c"}},
        {"nondisjunction I, telophase I", meiosis(2, {}, N::meiosis1, {}), 5,
         {"2", s("3·1"), s("6·2"), "2,9c / 1,1c"}},
        {"nondisjunction I, telophase II", meiosis(2, {}, N::meiosis1), 9,
         {"4", s("3·3·1·1"), s("3·3·1·1"), "1,4c / 0,6c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Counters got = counters(c.run, c.index);
        EXPECT_EQ(got.cells, c.want.cells);
        EXPECT_EQ(got.chromosomes, c.want.chromosomes);
        EXPECT_EQ(got.chromatids, c.want.chromatids);
        EXPECT_EQ(got.dna, c.want.dna);
    }
    // A point in English, a comma in the other languages.
    L10n::current().setTable(QStringLiteral("en"), {});
    EXPECT_EQ(counters(meiosis(2, {}, N::meiosis1), 9).dna, "1.4c / 0.6c");
    EXPECT_EQ(clFormatC(1.4382), s("≈1.44c"));
    for (const char* language : {"ru", "kk"}) {
        L10n::current().setTable(QString::fromLatin1(language), {});
        EXPECT_EQ(counters(meiosis(2, {}, N::meiosis1), 9).dna, "1,4c / 0,6c") << language;
        EXPECT_EQ(clFormatC(1.4382), s("≈1,44c")) << language;
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(clFormatC(1.4382), s("≈1,44c"));
    EXPECT_EQ(clFormatC(3.9999999), "4c");
}

TEST_F(ClLabText, CaptionsNameTheCountsOfTheStage)
{
    struct Case {
        const char* name;
        ClRun run;
        int index;
        const char* want;
    };
    const Case cases[] = {
        {"mitosis G1", mitosis(2), 0,
         "Эс өсөж томорно. Хромосом бүр нэг хроматидтай, сул задарсан нимгэн утас."},
        {"telophase halves the separated chromatids", mitosis(3), 5,
         "Туйлд хүрсэн хромосомуудыг бөөмийн шинэ бүрхүүл бүрхэж, хоёр бөөм үүснэ: 6 + 6 "
         "хромосом."},
        {"nondisjunction I, telophase I", meiosis(2, {}, N::meiosis1), 5,
         "Хоёр эс үүснэ: 3 ба 1 хромосомтой. Хромосом бүр хоёр хроматидтай."},
        {"nondisjunction I, telophase II", meiosis(2, {}, N::meiosis1), 9,
         "Дөрвөн эс: 3, 3, 1, 1 хромосомтой — n + 1 = 3 хромосомтой ба n − 1 = 1 хромосомтой гамет "
         "гарлаа."},
        {"no crossover, two kinds of gamete", meiosis(2), 9,
         "Дөрвөн гаплоид эс (n = 2), хромосом бүр нэг хроматидтай. Кроссинговергүй тул хос "
         "хосоороо ижил."},
        {"a crossover on pair 1 makes four kinds", meiosis(2, {{0, 0.7}}), 9,
         "Дөрвөн гаплоид эс (n = 2), хромосом бүр нэг хроматидтай. Дөрвүүлээ ялгаатай."},
        {"prophase I with a crossover", meiosis(2, {{1, 0.6}}), 2,
         "Гомолог хромосомууд наалдаж бивалент болно. Кроссинговер: эгч дүү бус хроматидууд "
         "цэгээс цааш хэсгээ солилцов."},
        {"nondisjunction II names the pair", meiosis(3, {}, N::meiosis2), 8,
         "Эгч дүү хроматидууд салж туйл руу явна — харин дээд эсийн хос 3-ийн хроматидууд "
         "салсангүй."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clStageCaption(c.run, c.index), s(c.want));
    }
    EXPECT_EQ(clPow(4), s("2⁴ = 16"));
    EXPECT_EQ(clPow(2), s("2² = 4"));
}

// After a nondisjunction in a cell of two pairs the gametes have n + 1 = 3 and n − 1 = 1
// chromosomes: the caption and the verdict give each count its own form.
TEST_F(ClLabText, NondisjunctionCountsEachTakeTheirOwnForm)
{
    L10n::current().setTable(
        QStringLiteral("en"),
        {{s("Дөрвөн эс: {0} хромосомтой — {1} ба {2} гамет гарлаа."), s("Cells: {0}; gametes {1} and {2}.")},
         {s("n + 1 = {0} хромосомтой"), s("with {0} chromosome|with {0} chromosomes")},
         {s("n − 1 = {0} хромосомтой"), s("with {0} chromosome|with {0} chromosomes")},
         {s("Зөв! Хоёр гамет n + 1 = {0} хромосомтой."), s("Two have {0} chromosome.|Two have {0} chromosomes.")},
         {s("Нөгөө хоёр нь n − 1 = {0} хромосомтой."), s("Two have {0} chromosome.|Two have {0} chromosomes.")},
         {s("n + 1 гамет хэвийн гаметтай нийлбэл зигот 2n + 1 = {0} (хүнд 47) хромосомтой болно."),
          s("The zygote has {0} chromosome.|The zygote has {0} chromosomes.")}});
    const ClRun run = meiosis(2, {}, N::meiosis1);
    EXPECT_EQ(clStageCaption(run, 9), s("Cells: 3, 3, 1, 1; gametes with 3 chromosomes and with 1 chromosome."));
    const ClCheck verdict =
        clCheckTask(ClTask::nondisjunction, ClTaskState{ClMode::meiosis, run, 9, {}, false, false});
    EXPECT_TRUE(verdict.done);
    EXPECT_EQ(verdict.success,
              s("Two have 3 chromosomes. Two have 1 chromosome. The zygote has 5 chromosomes."));
}

TEST(ClLabCells, KeysTellMaterialAndCombinationsTellHomologs)
{
    const ClRun plain = meiosis(2);
    const auto& gametes = plain.snapshots.back().cells;
    ASSERT_EQ(gametes.size(), 4u);
    // Default flips: pair 1 not flipped, pair 2 flipped.
    EXPECT_EQ(gametes[0].combination(), "p0P,p1M");
    EXPECT_EQ(gametes[2].combination(), "p0M,p1P");
    EXPECT_EQ(gametes[0].key(), s("p0:P[0.00–1.00]|p1:M[0.00–1.00]"));
    EXPECT_EQ(clDistinctCells(gametes), 2);
    EXPECT_FALSE(clHasRecombinant(gametes));

    const ClRun crossed = meiosis(2, {{0, 0.7}});
    const auto& four = crossed.snapshots.back().cells;
    EXPECT_EQ(clDistinctCells(four), 4);
    EXPECT_TRUE(clHasRecombinant(four));
    // The combination ignores what the crossover moved.
    EXPECT_EQ(four[1].combination(), "p0P,p1M");
    EXPECT_EQ(four[1].key(), s("p0:P[0.00–0.70],M[0.70–1.00]|p1:M[0.00–1.00]"));

    EXPECT_TRUE(clDaughtersIdentical(mitosis(4)));
    EXPECT_FALSE(clDaughtersIdentical(plain));
}

TEST_F(ClLabText, CompareHalvesAndRowsGiveTheVerdicts)
{
    const ClRun mit = mitosis(2);
    for (const bool cross : {true, false}) {
        SCOPED_TRACE(cross);
        const ClRun mei = clCompareMeiosis(2, cross);
        EXPECT_EQ(clCompareSummary(mit, kClCompareMitosis[0]), s("1 эс · 4 хромосом"));
        EXPECT_EQ(clCompareSummary(mei, kClCompareMeiosis[1]), s("1 эс · 4 хромосом"));
        EXPECT_EQ(clCompareSummary(mit, kClCompareMitosis[2]), s("2 эс · 4 хромосом · ижил"));
        EXPECT_EQ(clCompareSummary(mei, kClCompareMeiosis[2]),
                  cross ? s("4 эс · 2 хромосом · бүгд ялгаатай")
                        : s("4 эс · 2 хромосом · хос хосоороо ижил"));
        const auto rows = clCompareRows(mit, mei);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[4].mitosis, s("ижил"));
        EXPECT_EQ(rows[4].meiosis, cross ? s("ялгаатай") : s("хос хосоороо ижил"));
    }
    const auto six = clCompareRows(mitosis(3), clCompareMeiosis(3, true));
    EXPECT_EQ(six[1].mitosis, "2");
    EXPECT_EQ(six[1].meiosis, "4");
    EXPECT_EQ(six[2].mitosis, s("хадгалагдана (6 → 6)"));
    EXPECT_EQ(six[2].meiosis, s("хоёр дахин цөөрнө (6 → 3)"));
}

TEST(ClLabStart, SlugEndingsChooseTheStart)
{
    struct Case {
        const char* slug;
        ClMode mode;
        int pairs;
        int stage;
        N nd;
        bool alleles;
    };
    const Case cases[] = {
        {"bio-10-hartsuulah", ClMode::compare, 2, 0, N::none, false},
        {"bio-10-krossingover", ClMode::meiosis, 2, 2, N::none, false},
        {"bio-10-salahgui", ClMode::meiosis, 2, 0, N::meiosis1, false},
        {"bio-10-allel", ClMode::meiosis, 2, 0, N::none, true},
        {"bio-10-MEIOZ-6", ClMode::meiosis, 3, 0, N::none, false},
        {"bio-10-meioz", ClMode::meiosis, 2, 0, N::none, false},
        {"bio-10-mitoz-8", ClMode::mitosis, 4, 0, N::none, false},
        {"bio-10-mitoz", ClMode::mitosis, 2, 0, N::none, false},
        {"", ClMode::mitosis, 2, 0, N::none, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slug);
        const ClStart st = clStartForSlug(QString::fromUtf8(c.slug));
        EXPECT_EQ(st.mode, c.mode);
        EXPECT_EQ(st.pairs, c.pairs);
        EXPECT_EQ(st.stage, c.stage);
        EXPECT_EQ(st.nondisjunction, c.nd);
        EXPECT_EQ(st.alleles, c.alleles);
    }
}

ClTaskState state(ClMode mode, ClRun run, int stage, QSet<QString> combos = {},
                  bool aligned = false, bool pulled = false)
{
    return {mode, std::move(run), stage, std::move(combos), aligned, pulled};
}

TEST(ClLabTasks, ChecksPassOnlyOnTheWorkAsked)
{
    struct Case {
        const char* name;
        ClTask task;
        ClTaskState st;
        bool done;
        const char* text;
    };
    const QSet<QString> two = {"p0P,p1M", "p0M,p1P"};
    const QSet<QString> four = {"p0P,p1M", "p0M,p1P", "p0P,p1P", "p0M,p1M"};
    const Case cases[] = {
        {"stepping alone to cytokinesis", ClTask::mitosisKeeps,
         state(ClMode::mitosis, mitosis(2), 6), false,
         "Эхнээс нь (↺) эхлүүлж, хромосомуудыг өөрөө чирээрэй."},
        {"aligned but not pulled", ClTask::mitosisKeeps,
         state(ClMode::mitosis, mitosis(2), 3, {}, true), false,
         "Метафазад хроматидыг туйл руу чирж анафазыг эхлүүл."},
        {"dragged and pulled to cytokinesis", ClTask::mitosisKeeps,
         state(ClMode::mitosis, mitosis(2), 6, {}, true, true), true,
         "Зөв! Хоёр төл эс тус бүр 4 хромосомтой — эх эстэй ижил. Митоз хромосомын тоог "
         "хадгална."},
        {"halving with 2n = 4", ClTask::meiosisHalves, state(ClMode::meiosis, meiosis(2), 9),
         false, "«Мейоз», 2n = 6, салахгүй байх — «Үгүй»."},
        {"halving with 2n = 6", ClTask::meiosisHalves, state(ClMode::meiosis, meiosis(3), 9),
         true, nullptr},
        {"two of four combinations", ClTask::assortment,
         state(ClMode::meiosis, meiosis(2), 9, two), false,
         "Олсон хослол: 2 / 4. Чиглэлийг сольж дахин гүйлгэ."},
        {"all four combinations", ClTask::assortment, state(ClMode::meiosis, meiosis(2), 0, four),
         true, "Зөв! 2 хос → 2² = 4 янзын гамет. Хүний 23 хосоос 2²³ ≈ 8,4 сая янз."},
        {"four combinations but a nondisjunction", ClTask::assortment,
         state(ClMode::meiosis, meiosis(2, {}, N::meiosis1), 9, four), false,
         "«Мейоз», салахгүй байх — «Үгүй»."},
        {"crossover on pair 1 at telophase II", ClTask::crossingOver,
         state(ClMode::meiosis, meiosis(2, {{0, 0.7}}), 9), true,
         "Зөв! Хоёр өнгөтэй хроматид үүсэж, 4 гамет бүгд ялгаатай. Шинэ ген үүсээгүй — байгаа "
         "хэсгүүд л шинээр хослов."},
        {"crossover not yet through", ClTask::crossingOver,
         state(ClMode::meiosis, meiosis(2, {{0, 0.7}}), 5), false, "Телофаз II хүртэл яв."},
        {"nondisjunction I at telophase II", ClTask::nondisjunction,
         state(ClMode::meiosis, meiosis(2, {}, N::meiosis1), 9), true,
         "Зөв! Хоёр гамет n + 1 = 3 хромосомтой. Нөгөө хоёр нь n − 1 = 1 хромосомтой. n + 1 "
         "гамет хэвийн гаметтай нийлбэл зигот 2n + 1 = 5 (хүнд 47) хромосомтой болно."},
        {"nondisjunction II", ClTask::nondisjunction,
         state(ClMode::meiosis, meiosis(2, {}, N::meiosis2), 9), false,
         "«Салахгүй байх» — «Мейоз I» сонго."},
        // The compare mode solves nothing: the mitosis task gives its first hint, the others
        // their last.
        {"compare, mitosis task", ClTask::mitosisKeeps,
         state(ClMode::compare, mitosis(2), 0, {}, true, true), false,
         "«Митоз» горимд гүйцэтгэнэ."},
        {"compare, assortment", ClTask::assortment, state(ClMode::compare, mitosis(2), 0, four),
         false, "«Мейоз», салахгүй байх — «Үгүй»."},
        {"compare, nondisjunction", ClTask::nondisjunction, state(ClMode::compare, mitosis(2), 0),
         false, "«Салахгүй байх» — «Мейоз I» сонго."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClCheck got = clCheckTask(c.task, c.st);
        EXPECT_EQ(got.done, c.done);
        if (c.text)
            EXPECT_EQ(c.done ? got.success : got.hint, s(c.text));
        EXPECT_EQ(got.hint.isEmpty(), c.done);
    }
}

// Two pairs give four kinds of gamete: each count takes the form of its own number
// («2 пары → 2² = 4 типа»).
TEST(ClLabTasks, TheAssortmentVerdictCountsPairsAndKindsEachInTheirForm)
{
    const ShippedLanguage ru("ru");
    const QSet<QString> four = {"p0P,p1M", "p0M,p1P", "p0P,p1P", "p0M,p1M"};
    const ClCheck got = clCheckTask(ClTask::assortment, state(ClMode::meiosis, meiosis(2), 0, four));
    ASSERT_TRUE(got.done);
    EXPECT_EQ(got.success, s("Верно! 2 пары → 2² = 4 типа гамет. Из 23 пар человека 2²³ ≈ 8,4 млн типов."));
}

}  // namespace
