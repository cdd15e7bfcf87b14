#include "app/features/eesh/attempt/eesh_attempt_rules.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace std::chrono_literals;

TEST(EeshAttemptRules, LayoutBreakpointsAndTheClockColour)
{
    EXPECT_TRUE(eeshAttemptCompact(719));
    EXPECT_FALSE(eeshAttemptCompact(720));
    const std::pair<double, double> sides[] = {{1000, 270}, {600, 190}, {1200, 300}, {800, 216}};
    for (const auto& [width, side] : sides)
        EXPECT_DOUBLE_EQ(eeshAttemptSideWidth(width), side) << width;
    EXPECT_FALSE(eeshClockUrgent(300000ms));
    EXPECT_TRUE(eeshClockUrgent(299900ms));
    EXPECT_TRUE(eeshClockUrgent(0ms));
}

TEST(EeshAttemptRules, FinishQuestionAndNavigatorLabels)
{
    EXPECT_EQ(eeshFinishBody(0, 0, false),
              QString::fromUtf8("Бүх даалгаварт хариулсан. Дуусгасны дараа хариугаа өөрчлөх боломжгүй."));
    EXPECT_EQ(eeshFinishBody(3, 2, true),
              QString::fromUtf8("Хариулаагүй 3 даалгавар байна. Дараа шалгахаар тэмдэглэсэн: 2. "
                                "Дуусгасны дараа хариугаа өөрчлөх боломжгүй. "
                                "Хариу, бодолт Ням 22:00-д нээгдэнэ."));
    EXPECT_EQ(eeshNavCellLabel("12", true, true),
              QString::fromUtf8("12-р даалгавар, хариулсан, тэмдэглэсэн"));
    EXPECT_EQ(eeshNavCellLabel("2.1", false, false), QString::fromUtf8("2.1-р даалгавар"));
    EXPECT_EQ(eeshFinishOverlayForm(true, true), EeshFinishOverlayForm::offline);
    EXPECT_EQ(eeshFinishOverlayForm(true, false), EeshFinishOverlayForm::timeUp);
    EXPECT_EQ(eeshFinishOverlayForm(false, false), EeshFinishOverlayForm::finishing);
}

TEST(EeshAttemptRules, TheGradedAttemptGoesToItsResultOrItsContestBoard)
{
    auto attempt = [](const char* json) {
        return EeshAttempt::fromJson(boost::json::parse(json).as_object());
    };
    const EeshAttempt full = attempt(R"({"id":"a1","mode":"full"})");
    const EeshAttempt contest = attempt(R"({"id":"a1","mode":"contest","contestId":"c 1/2"})");
    const EeshAttempt bareContest = attempt(R"({"id":"a1","mode":"contest"})");
    EXPECT_EQ(eeshHandOverLocation("a/1", full, full), "/eesh/result/a%2F1");
    EXPECT_EQ(eeshHandOverLocation("a1", contest, std::nullopt), "/eesh/contest/c%201%2F2/board");
    EXPECT_EQ(eeshHandOverLocation("a1", full, contest), "/eesh/contest/c%201%2F2/board");
    EXPECT_EQ(eeshHandOverLocation("a1", bareContest, bareContest), "/eesh/contest");
}
