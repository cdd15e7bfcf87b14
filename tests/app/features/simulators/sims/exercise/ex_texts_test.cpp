#include "app/features/simulators/sims/exercise/model/ex_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>
#include <set>

namespace zirvel::exercise {
namespace {

class ExTextsTest : public ::testing::Test {
protected:
    ExTextsTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(ExTextsTest, LevelWordsChangeAtTheirThresholds)
{
    struct Case {
        double value;
        const char* sweat;
        const char* lactic;  // the same number read as percent of the limit
    } const cases[] = {
        {0, "үгүй", "бага"},     {0.0799, "үгүй", "бага"}, {0.08, "бага", "бага"},
        {0.35, "дунд", "бага"},  {0.65, "их", "бага"},     {4.99, "их", "бага"},
        {5, "их", "дунд"},       {34.9, "их", "дунд"},     {35, "их", "их"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(exSweatWord(c.value), QString::fromUtf8(c.sweat));
        EXPECT_EQ(exLacticWord(c.value), QString::fromUtf8(c.lactic));
    }
}

TEST_F(ExTextsTest, ClockShowsWholeMinutesAndSeconds)
{
    EXPECT_EQ(exClock(75.4), QStringLiteral("1:15"));
    EXPECT_EQ(exClock(0), QStringLiteral("0:00"));
    EXPECT_EQ(exClock(59.99), QStringLiteral("0:59"));
    EXPECT_EQ(exClock(600), QStringLiteral("10:00"));
    EXPECT_EQ(exClock(-3), QStringLiteral("0:00"));
}

TEST_F(ExTextsTest, NamesComeFromTheTableInTheChosenLanguage)
{
    EXPECT_EQ(exPersonName(ExPerson::trained), QStringLiteral("Дасгалтай"));
    L10n::current().setTable(QStringLiteral("en"),
                             {{QStringLiteral("Хурдан гүйлт"), QStringLiteral("Fast run")}});
    EXPECT_EQ(exActivityName(ExActivity::fast), QStringLiteral("Fast run"));
}

}  // namespace
}  // namespace zirvel::exercise

namespace zirvel::exercise {
namespace {

TEST_F(ExTextsTest, TaskTextsNameTheMinutesAndTheCountsTheyAreGiven)
{
    for (int t = 0; t < kExTaskCount; ++t) {
        EXPECT_FALSE(exTaskText(ExTask(t)).isEmpty()) << t;
        EXPECT_NE(exTaskText(ExTask(t)), exTaskSuccess(ExTask(t), 1, 2, 3)) << t;
    }
    EXPECT_TRUE(exTaskSuccess(ExTask::recovery, 4, std::nullopt, std::nullopt)
                    .contains(QStringLiteral("4-р минутад")));
    const QString compare = exTaskSuccess(ExTask::compare, std::nullopt, 4, std::nullopt);
    EXPECT_TRUE(compare.startsWith(QStringLiteral("А 4-р минутад, Б ?-р минутад")));
    EXPECT_EQ(exMissText(ExCount{20, 17, true}),
              QStringLiteral("Чи 20 тоолсон, 17 цохилт байв — дахин тоол."));
    EXPECT_TRUE(exGuessResult(ExGuessOutcome::none).isEmpty());
    EXPECT_TRUE(exGuessResult(ExGuessOutcome::right).startsWith(u' '));
    EXPECT_NE(exGuessResult(ExGuessOutcome::right), exGuessResult(ExGuessOutcome::wrong));
}

}  // namespace
}  // namespace zirvel::exercise

namespace zirvel::exercise {
namespace {

TEST_F(ExTextsTest, EveryHintHasItsOwnTextAndFillsItsNumbers)
{
    std::set<QString> seen;
    for (int h = 0; h <= int(ExHint::measureB); ++h) {
        const QString text = exCheckHint(ExCheck{false, ExHint(h), 21, 17});
        EXPECT_FALSE(text.isEmpty()) << h;
        EXPECT_FALSE(text.contains(u'{')) << h;
        EXPECT_TRUE(seen.insert(text).second) << "hint " << h << " repeats another";
    }
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_TRUE(exCheckHint(ExCheck{false, ExHint::guessAgain, 20, 0})
                    .startsWith(QStringLiteral("2\u00A0минутын дараа амьсгал 20 хэвээр")));
    EXPECT_EQ(exCheckHint(ExCheck{false, ExHint::countMissed, 20, 17}),
              exMissText(ExCount{20, 17, true}));
    EXPECT_TRUE(exCheckHint(ExCheck{true, std::nullopt, 0, 0}).isEmpty());
}

}  // namespace
}  // namespace zirvel::exercise
