#include "app/features/simulators/sims/food_tests/model/ft_reading.h"

#include "app/core/l10n/l10n_string.h"
#include "tests/app/features/simulators/sims/food_tests/ft_bench_steps.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

using A = FtAction;
using F = FtFood;
using T = FtTest;

// The shelf as a careful learner finds it: each food with each test on a clean tube. The marks
// are those of the results table (DCPIP positive shows its end-point drops).
TEST(FtReadings, ShelfTableOnCleanTubes)
{
    struct Row {
        const char* name;
        FtFood food;
        std::optional<FtUnknown> powder;
        const char* marks[kFtTestCount];  // iodine, benedict, biuret, emulsion, dcpip
        int benedictLevel;
    };
    const char* m = "−";
    const Row rows[] = {
        {"water", F::water, {}, {m, m, m, m, m}, 0},
        {"bread", F::bread, {}, {"+", "+", "±", m, m}, 1},
        {"potato", F::potato, {}, {"+", m, m, m, m}, 0},
        {"rice", F::rice, {}, {"+", m, m, m, m}, 0},
        {"milk", F::milk, {}, {m, "+", "+", "+", m}, 4},
        {"egg white", F::eggWhite, {}, {m, m, "+", m, m}, 0},
        {"meat", F::meat, {}, {m, m, "+", "±", m}, 0},
        {"oil", F::oil, {}, {m, m, m, "+", m}, 0},
        {"sucrose", F::sucrose, {}, {m, m, m, m, m}, 0},
        {"glucose", F::glucose, {}, {m, "+", m, m, m}, 4},
        {"apple juice", F::apple, {}, {m, "+", m, m, m}, 4},
        {"beans", F::bean, {}, {"+", m, "+", m, m}, 0},
        {"sunflower seeds", F::sunflower, {}, {m, m, "+", "+", m}, 0},
        {"fresh sea-buckthorn", F::seaBuckthorn, {}, {m, "+", m, m, "2"}, 4},
        {"boiled juice", F::boiledJuice, {}, {m, "+", m, m, "5"}, 4},
        {"starch powder", F::unknown, FtUnknown::starch, {"+", m, m, m, m}, 0},
        {"glucose powder", F::unknown, FtUnknown::glucose, {m, "+", m, m, m}, 4},
        {"protein powder", F::unknown, FtUnknown::protein, {m, m, "+", m, m}, 0},
    };
    for (const Row& r : rows) {
        // Seeds 0, 1, 2 give the three powders.
        FtLab lab(r.powder ? int(*r.powder) : 0);
        for (int i = 0; i < kFtTestCount; ++i) {
            const FtTest test = kFtTests[i];
            lab.selectTest(test);
            lab.wash();
            const auto result = ft_test::runTest(lab, r.food, test);
            SCOPED_TRACE(std::string(r.name) + " / " + ftTestId(test).toStdString());
            ASSERT_TRUE(result.has_value());
            EXPECT_TRUE(result->valid);
            EXPECT_EQ(result->mark(), QString::fromUtf8(r.marks[i]));
        }
        EXPECT_EQ(lab.reading(T::benedict).level, r.benedictLevel) << r.name;
    }
}

TEST(FtReadings, DcpipEndPointsAndGiveUp)
{
    struct Case {
        const char* name;
        FtFood food;
        std::optional<int> endDrops;
        int dropsTaken;
    };
    const Case cases[] = {
        {"fresh juice goes colourless at 2 drops", F::seaBuckthorn, 2, 2},
        {"boiled juice at 5", F::boiledJuice, 5, 5},
        {"potato would need 48: gives up at 20", F::potato, std::nullopt, 20},
        {"water never decolourises", F::water, std::nullopt, 20},
    };
    for (const Case& c : cases) {
        FtLab lab(0);
        const auto r = ft_test::runTest(lab, c.food, T::dcpip);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->drops, c.endDrops) << c.name;
        EXPECT_EQ(lab.tube().drops, c.dropsTaken) << c.name;
        EXPECT_EQ(r->sign, c.endDrops ? FtSign::positive : FtSign::negative) << c.name;
    }
    // One drop of fresh juice is still blue and unfinished.
    FtTube tube(T::dcpip);
    tube.steps = {A::addDcpip, A::addDrop};
    tube.food = F::seaBuckthorn;
    tube.drops = 1;
    const FtReading one = ftRead(tube, FtUnknown::starch);
    EXPECT_FALSE(one.finished);
    EXPECT_EQ(one.word, QStringLiteral("хөх"));
}

// Benedict's colour follows the time in the bath; its level follows the sugar.
TEST(FtReadings, BenedictInTheBath)
{
    const auto& scale = ftBenedictScale();
    struct Case {
        const char* name;
        FtFood food;
        std::optional<FtFood> residue;
        double minutes;
        bool inBath;
        quint32 color;
        const char* word;
        bool finished;
        std::optional<int> level;
        double sediment;
        std::optional<FtProblem> problem;
    };
    const Case cases[] = {
        {"glucose halfway", F::glucose, {}, 1.5, true, scale[2], "шар", false, {}, 0.5 * 0.4, {}},
        {"glucose done", F::glucose, {}, 3, true, scale[4], "тоосгон улаан", true, 4, 0.4, {}},
        {"glucose never heated", F::glucose, {}, 0, false, scale[0], "хөх", false, {}, 0, {}},
        {"bread: a quarter of 3 sugar", F::bread, {}, 3, true, scale[1], "ногоон", true, 1, 0.19,
         {}},
        {"sucrose is not reducing", F::sucrose, {}, 5, true, scale[0], "хөх", true, 0, 0, {}},
        {"water on glucose residue", F::water, F::glucose, 3, true, scale[1], "ногоон", true, 1,
         0.19, FtProblem::dirty},
    };
    for (const Case& c : cases) {
        FtTube tube(T::benedict);
        tube.steps = {A::addSample, A::addBenedict};
        tube.food = c.food;
        if (c.residue) {
            tube.residue = c.residue;
            tube.dirty = true;
        }
        tube.inBath = c.inBath;
        tube.bathMinutes = c.minutes;
        const FtReading r = ftRead(tube, FtUnknown::starch);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.color, c.color);
        EXPECT_EQ(r.word, QString::fromUtf8(c.word));
        EXPECT_EQ(r.finished, c.finished);
        EXPECT_EQ(r.level, c.level);
        EXPECT_NEAR(r.sediment, c.sediment, 1e-12);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(r.sign.has_value(), c.finished);
    }
}

// Faulty procedures still give a reading, marked with what went wrong, and spoil the result.
TEST(FtReadings, FaultsMarkTheReading)
{
    const quint32 violet = 0xFFA977E0;
    struct Case {
        const char* name;
        FtFood food;
        FtTest test;
        std::vector<FtAction> actions;
        double bathMinutes;
        quint32 color;
        bool cloudy;
        bool oil;
        std::optional<FtSign> sign;
        std::optional<FtProblem> problem;
    };
    const Case cases[] = {
        {"iodine heated 1 minute fades halfway", F::bread, T::iodine,
         {A::addSample, A::addIodine, A::heat}, 1, ftLerp(0xFF2C2A4A, 0xFFB9772A, 0.5), false,
         false, FtSign::negative, FtProblem::iodineHeated},
        {"copper sulfate before the hydroxide", F::eggWhite, T::biuret,
         {A::addSample, A::addCuSO4, A::addNaOH}, 0, ftCopperHydroxide(), true, false,
         FtSign::negative, FtProblem::biuretOrder},
        {"egg white, 1 drop: a blend, no sign yet", F::eggWhite, T::biuret,
         {A::addSample, A::addNaOH, A::addCuSO4}, 0,
         ftLerp(ftLerp(0xFFE4F2FB, 0xFFF3F1DC, 0.4), violet, 0.7), false, false, {}, {}},
        {"egg white, 2 drops: violet", F::eggWhite, T::biuret,
         {A::addSample, A::addNaOH, A::addCuSO4, A::addCuSO4}, 0, violet, false, false,
         FtSign::positive, {}},
        {"egg white, 5 drops: the blue hides the violet", F::eggWhite, T::biuret,
         {A::addSample, A::addNaOH, A::addCuSO4, A::addCuSO4, A::addCuSO4, A::addCuSO4,
          A::addCuSO4},
         0, ftLerp(violet, ftBenedictBlue(), 0.75), false, false, FtSign::negative,
         FtProblem::biuretExcess},
        {"milk poured into water before the ethanol", F::milk, T::emulsion,
         {A::addSample, A::pourWater, A::addEthanol}, 0, 0xFFE8F4F8, false, true,
         FtSign::negative, FtProblem::emulsionOrder},
    };
    for (const Case& c : cases) {
        FtLab lab(0);
        lab.selectFood(c.food);
        lab.selectTest(c.test);
        if (lab.needsPrep())
            lab.prepare();
        for (FtAction a : c.actions)
            lab.act(a);
        lab.step(c.bathMinutes);
        const FtReading r = lab.reading(c.test);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.color, c.color);
        EXPECT_EQ(r.cloudy, c.cloudy);
        EXPECT_EQ(r.oil, c.oil);
        EXPECT_EQ(r.sign, c.sign);
        EXPECT_EQ(r.problem, c.problem);
        const auto result = lab.result(c.food, c.test);
        EXPECT_EQ(result.has_value(), c.sign.has_value());
        if (result)
            EXPECT_EQ(result->mark(), c.problem ? QStringLiteral("?") : QStringLiteral("+"));
    }
}

TEST(FtReadings, LaterFaultTurnsARecordedResultUnreliable)
{
    struct Case {
        const char* name;
        FtTest test;
        std::vector<FtAction> good;
        FtAction fault;
    };
    const Case cases[] = {
        {"heating the iodine tube", T::iodine, {A::addSample, A::addIodine}, A::heat},
        {"a fifth drop of copper sulfate", T::biuret,
         {A::addSample, A::addNaOH, A::addCuSO4, A::addCuSO4, A::addCuSO4, A::addCuSO4},
         A::addCuSO4},
    };
    for (const Case& c : cases) {
        FtLab lab(0);
        lab.selectFood(F::bean);
        lab.selectTest(c.test);
        lab.prepare();
        for (FtAction a : c.good)
            lab.act(a);
        ASSERT_EQ(lab.result(F::bean, c.test)->mark(), QStringLiteral("+")) << c.name;
        lab.act(c.fault);
        lab.step(1);
        EXPECT_EQ(lab.result(F::bean, c.test)->mark(), QStringLiteral("?")) << c.name;
        EXPECT_EQ(lab.testedFoods(), std::vector<FtFood>{F::bean}) << c.name;
    }
}

TEST(FtReadings, NamedColoursComeFromTheLabKit)
{
    EXPECT_EQ(ftBenedictBlue(), 0xFF4FC3F7u);
    EXPECT_EQ(ftCopperHydroxide(), 0xFF64B5F6u);
    EXPECT_EQ(ftEthanol(), 0xFFEEF1F4u);
    EXPECT_EQ(ftOil(), 0xFFF7D774u);
    // A Benedict tube at level 0 looks like the reagent alone.
    EXPECT_EQ(ftBenedictScale()[0], ftBenedictBlue());
    // Channels round half up: 0x00 towards 0x01 by a half is 0x01.
    EXPECT_EQ(ftLerp(0xFF000000, 0xFF010101, 0.5), 0xFF010101u);
    EXPECT_EQ(ftLerp(0xFF102030, 0xFF405060, 2), 0xFF405060u);
}

TEST(FtReadings, EmptyAndBlankTubes)
{
    const FtReading empty = ftRead(FtTube(T::biuret), FtUnknown::starch);
    EXPECT_EQ(empty.color, 0u);
    EXPECT_EQ(empty.fill, 0);
    EXPECT_TRUE(empty.word.isEmpty());
    // Reagent without a sample is the reagent's own colour, never finished.
    FtTube iodine(T::iodine);
    iodine.steps = {A::addIodine};
    const FtReading r = ftRead(iodine, FtUnknown::starch);
    EXPECT_EQ(r.color, 0xFFB9772Au);
    EXPECT_FALSE(r.finished);
}

TEST(FtReadings, PreviewTubesShowOnePositiveEach)
{
    const auto& p = ftPreviewReadings();
    EXPECT_EQ(p[0].color, 0xFF2C2A4Au);
    EXPECT_EQ(p[1].color, ftBenedictScale()[4]);
    EXPECT_EQ(p[1].level, 4);
    EXPECT_EQ(p[2].color, 0xFFA977E0u);
    EXPECT_EQ(p[3].color, 0xFFF7F5EEu);
    EXPECT_TRUE(p[3].cloudy);
    EXPECT_EQ(p[4].endDrops, 2);
    for (const FtReading& r : p) {
        EXPECT_EQ(r.sign, FtSign::positive);
        EXPECT_FALSE(r.problem);
    }
    EXPECT_EQ(&ftPreviewReadings(), &p);
}

TEST(FtReadings, ConclusionSentences)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    FtLab lab(0);
    ft_test::runTest(lab, F::bread, T::benedict);
    EXPECT_EQ(ftResultSentence(T::benedict, lab.reading(T::benedict), F::bread),
              QStringLiteral("Ногоон — ангижруулагч сахар бага."));
    lab.wash();
    ft_test::runTest(lab, F::water, T::benedict);
    EXPECT_EQ(ftResultSentence(T::benedict, lab.reading(T::benedict), F::water),
              QStringLiteral("Ус — хяналт: урвалжийн өөрийн өнгө (хөх). Бусад дээжийг үүнтэй харьцуул."));
    ft_test::runTest(lab, F::boiledJuice, T::dcpip);
    EXPECT_EQ(ftResultSentence(T::dcpip, lab.reading(T::dcpip), F::boiledJuice),
              QStringLiteral("5 дусалд өнгөгүй болов — C витамин байна."));
}

}  // namespace
}  // namespace zirvel
