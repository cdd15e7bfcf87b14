// The calculation and the volume reading: keypad, judging, the DONE walk and the drawn cylinder.
#include "app/features/activities/content/kit/answer_walk.h"
#include "app/features/activities/content/lab/calc_answers.h"
#include "app/features/activities/content/lab/volume_reading.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <map>

namespace zirvel {
namespace {

namespace json = boost::json;

QString keys(std::initializer_list<const char*> presses)
{
    QString answer;
    for (const char* key : presses)
        answer = calc::applyKey(answer, QString::fromUtf8(key));
    return answer;
}

TEST(CalcAnswersTest, KeypadEditsTheAnswer)
{
    struct Row {
        std::initializer_list<const char*> presses;
        const char* expected;
    };
    const Row rows[] = {
        {{"."}, "0."},
        {{","}, "0."},
        {{"±"}, "-"},
        {{"±", "."}, "-."},  // this keypad's own: the shared one gives "-0."
        {{"±", "5", "±"}, "5"},
        {{"3", ".", "5", "."}, "3.5"},
        {{"1", "2", "⌫"}, "1"},
        {{"⌫"}, ""},
        {{"±", "1", "2", "3", "4", ".", "5", "6", "7", "8", "9", "0"}, "-1234.56789"},
        {{"x", "١"}, ""},  // not keys of the pad
    };
    for (const Row& r : rows)
        EXPECT_EQ(keys(r.presses), QString::fromUtf8(r.expected)) << r.expected;
}

TEST(CalcAnswersTest, JudgesByToleranceOrTwoPercent)
{
    struct Row {
        double expected, tolerance;
        const char* answer;
        bool right;
    };
    const Row rows[] = {
        {2.5, 0.05, "2.46", true},    {2.5, 0.05, "2.6", false},   {10, 0.05, "10.15", true},
        {10, 0.05, "10.3", false},    {0.5, 0.01, "0.515", true},  {0.5, 0.01, "0.53", false},
        {-4, 0.05, "-4.05", true},    {-4, 0.05, "4", false},      {0, 0.05, "0.", true},
        {0, 0.05, "-", false},        {0, 0.05, "-.", false},      {0, 0.05, ".", false},
        {0, 0.05, "", false},         {3.5, 0, "3,5", true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(calc::isRight(QString::fromUtf8(r.answer), r.expected, r.tolerance), r.right)
            << r.expected << " " << r.answer;
}

TEST(CalcAnswersTest, TheCommaIsOnlyShown)
{
    EXPECT_EQ(calc::shown("3.5", true), "3,5");
    EXPECT_EQ(calc::shown("3.5", false), "3.5");
    EXPECT_EQ(calc::shown("-0.", true), "-0,");
}

TEST(CalcAnswersTest, ProblemsAreTheMapsOfTheList)
{
    EXPECT_TRUE(calc::readProblems(json::parse(R"({"problems":"none"})").as_object()).empty());
    const auto problems = calc::readProblems(
        json::parse(R"({"problems":[1,{"q":"A","answer":"2","tolerance":null},"x",{"q":"B"}]})")
            .as_object());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].prompt, "A");
    EXPECT_DOUBLE_EQ(problems[0].tolerance, 0.05);  // null is no tolerance given
}

TEST(CalcAnswersTest, TheStageIsCentredWhenThereIsRoomElseClearOfTheBackButton)
{
    EXPECT_EQ(calc::stageRect({1280, 720}), QRectF(150, 150, 980, 460));
    EXPECT_EQ(calc::stageRect({854, 480}), QRectF(QPointF(70, 56), QPointF(854 - 24, 480 - 16)));
    // Tall but narrow: not centred, yet never more than 460 high.
    const QRectF narrow = calc::stageRect({900, 800});
    EXPECT_EQ(narrow.left(), 70);
    EXPECT_DOUBLE_EQ(narrow.height(), 460);
    const QRectF tiny = calc::stageRect({10, 10});
    EXPECT_GE(tiny.width(), 0);
    EXPECT_GE(tiny.height(), 0);
}

TEST(CalcAnswersTest, FitDownScalesToTheHeightWithinLimits)
{
    // A text whose height falls as the layout widens: area 40000 in lines of 20.
    std::vector<double> widths;
    auto text = [&widths](double w) {
        widths.push_back(w);
        return std::ceil(40000 / w / 20) * 20;
    };
    const calc::FitDown fit = calc::fitDown(200, 150, text);
    // 200 high at 200; 0.75 gives 160 at 266.7; 0.9375 gives 200 again at 213.3, which is too
    // tall at 0.9375, so the scale goes back to 150 / 200 without a fourth layout.
    EXPECT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths.front(), 200);
    EXPECT_NEAR(widths[1], 200 / 0.75, 1e-9);
    EXPECT_DOUBLE_EQ(fit.scale, 0.75);
    EXPECT_DOUBLE_EQ(fit.height(), 150);

    widths.clear();
    EXPECT_EQ(calc::fitDown(200, 1000, text).scale, 1);
    EXPECT_EQ(widths.size(), 1u);
    // Even 0.6 does not fit: the block is taller than asked and scrolls.
    const calc::FitDown tooLong = calc::fitDown(200, 10, text);
    EXPECT_DOUBLE_EQ(tooLong.scale, 0.6);
    EXPECT_GT(tooLong.height(), 10);
}

TEST(CalcAnswersTest, KeypadCellsNeverGoNegative)
{
    EXPECT_EQ(calc::keypadCell({300, 440}), QSizeF(284.0 / 3, 408.0 / 5));
    EXPECT_EQ(calc::keypadCell({10, 20}), QSizeF(0, 0));
    EXPECT_EQ(calc::keypadKeys().size(), 13);
}

struct Walk {
    int count;
    std::map<int, bool> answers;  // page: right
    AnswerWalk at(int current) const
    {
        return {current, count, [this](int i) { return answers.contains(i); },
                [this](int i) { return answers.contains(i) && answers.at(i); }};
    }
};

TEST(AnswerWalkTest, DoneMovesToThePageStillOpenWrappingPastTheEnd)
{
    using S = AnswerWalk::Step;
    const Walk secondWrong{3, {{0, true}, {1, false}, {2, true}}};
    EXPECT_EQ(secondWrong.at(2).done(false).kind, S::moveTo);
    EXPECT_EQ(secondWrong.at(2).done(false).target, 1);
    EXPECT_EQ(secondWrong.at(1).done(false).kind, S::judge);  // on the wrong one itself
    EXPECT_EQ(secondWrong.at(2).correctCount(), 2);

    const Walk allRight{3, {{0, true}, {1, true}, {2, true}}};
    EXPECT_EQ(allRight.at(1).done(false).kind, S::judge);
    EXPECT_TRUE(allRight.at(1).allRight());

    const Walk one{1, {{0, true}}};
    EXPECT_FALSE(one.at(0).nextUnsolved());
}

TEST(AnswerWalkTest, InAnExamDoneWalksTheUnansweredThenReports)
{
    using S = AnswerWalk::Step;
    const Walk gaps{4, {{0, false}, {2, true}}};
    EXPECT_EQ(gaps.at(0).done(true).kind, S::moveTo);
    EXPECT_EQ(gaps.at(0).done(true).target, 1);
    EXPECT_EQ(gaps.at(2).done(true).target, 3);
    EXPECT_EQ(gaps.at(1).done(true).kind, S::report);  // pressed on an unanswered page
    const Walk full{2, {{0, false}, {1, true}}};
    EXPECT_EQ(full.at(0).done(true).kind, S::report);
}

TEST(VolumeReadingTest, InvalidItemsDropAndTheOthersKeepTheirOrder)
{
    const auto items = volume::readItems(json::parse(R"({"items":[
        {"volume":30,"options":[10,30],"correct":1},
        {"volume":5,"options":[5]},
        {"volume":5,"max":0,"options":[5,10]},
        {"volume":-1,"options":[5,10]},
        {"volume":60,"options":[5,10]},
        {"volume":5,"options":[5,10],"correct":2},
        {"volume":5,"options":[5,10],"correct":-1},
        "x",
        {"volume":"20","max":"40","options":["20",25],"correct":0}]})")
                                             .as_object());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].volume, 30);
    EXPECT_EQ(items[0].max, 50);
    EXPECT_EQ(items[1].max, 40);
    EXPECT_EQ(items[1].options, (QList<int>{20, 25}));
}

TEST(VolumeReadingTest, TheCylinderFollowsItsScale)
{
    const volume::Cylinder c = volume::cylinder({200, 400}, 30, 50);
    EXPECT_DOUBLE_EQ(c.tube.width(), 104);
    EXPECT_DOUBLE_EQ(c.tube.left(), 48);
    EXPECT_NEAR(c.surface, 182.8, 1e-9);
    EXPECT_NEAR(c.fullMark, c.tube.top() + 14, 1e-9);
    ASSERT_EQ(c.ticks.size(), 11u);  // 0, 5, ..., 50
    std::vector<int> labels;
    for (const volume::Tick& t : c.ticks)
        if (t.label)
            labels.push_back(*t.label);
    EXPECT_EQ(labels, (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_NEAR(c.ticks[1].length, 0.18 * 104, 1e-9);
    EXPECT_NEAR(c.ticks[2].length, 0.34 * 104, 1e-9);

    EXPECT_DOUBLE_EQ(volume::cylinder({50, 400}, 0, 50).tube.width(), 46);
    EXPECT_DOUBLE_EQ(volume::cylinder({900, 400}, 0, 50).tube.width(), 120);
    EXPECT_NEAR(volume::cylinder({200, 400}, 50, 50).surface, 40 + 14, 1e-9);
    // A scale that is not a multiple of 5 ends its marks below it.
    EXPECT_EQ(volume::cylinder({200, 400}, 0, 23).ticks.size(), 5u);
}

// The scale is fine enough that the level and every option sit on a mark: options 2 mL apart
// get 2 mL marks, not the 5 mL ones that would leave 14 and 16 to be guessed.
TEST(VolumeReadingTest, TheMarksResolveEveryOption)
{
    struct Row {
        int volume;
        int max;
        QList<int> options;
        int step;
    };
    const Row rows[] = {
        {30, 50, {25, 30, 35}, 5},
        {16, 20, {14, 16, 18, 12, 20}, 2},
        {40, 100, {20, 40, 60}, 10},
        {7, 20, {6, 7, 8}, 1},
        {73, 100, {71, 73, 75}, 2},  // 1 mL marks would be 100 to the scale
    };
    for (const Row& row : rows) {
        content::VolumeItem item;
        item.volume = row.volume;
        item.max = row.max;
        item.options = row.options;
        EXPECT_EQ(volume::tickStep(item), row.step) << row.volume;
    }
    const volume::Cylinder c = volume::cylinder({200, 400}, 16, 20, 2);
    ASSERT_EQ(c.ticks.size(), 11u);  // 0, 2, ..., 20
    for (int option : {12, 14, 16, 18, 20})
        EXPECT_NEAR(c.ticks[size_t(option / 2)].y, 376 - option / 20.0 * (376 - 40 - 14), 1e-9)
            << option;
    EXPECT_GT(c.ticks[5].length, c.ticks[4].length);  // 10 is a major mark
}

TEST(VolumeReadingTest, OptionsAreLetteredAndColouredInTurn)
{
    EXPECT_EQ(volume::optionLetter(4), "E");
    EXPECT_EQ(volume::optionColor(4), volume::optionColor(0));
    EXPECT_EQ(volume::optionColor(0), QColor::fromRgba(0xFFE95A8F));
    EXPECT_NE(volume::optionColor(1), volume::optionColor(0));
}

}  // namespace
}  // namespace zirvel
