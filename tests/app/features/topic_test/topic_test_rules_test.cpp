#include "app/features/topic_test/topic_test_rules.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

std::vector<QuizQuestion> withCorrect(std::vector<int> correct)
{
    std::vector<QuizQuestion> out;
    for (int c : correct) {
        QuizQuestion q;
        q.prompt = QStringLiteral("q");
        q.options = {"a", "b", "c"};
        q.correct = c;
        out.push_back(q);
    }
    return out;
}

TEST(TopicTestRules, OnlyExactlyPostIsTheFinalTestAndEachPhaseHasItsSkipKey)
{
    EXPECT_EQ(topicTestPhaseOf(QStringLiteral("abc")), "pre");
    EXPECT_EQ(topicTestPhaseOf(std::nullopt), "pre");
    EXPECT_EQ(topicTestPhaseOf(QStringLiteral("POST")), "pre");
    EXPECT_EQ(topicTestPhaseOf(QStringLiteral("post")), "post");
    EXPECT_EQ(topicTestSkipKey("acids", "pre"), "acids");
    EXPECT_EQ(topicTestSkipKey("acids", "post"), "post:acids");
}

TEST(TopicTestRules, MissingAnswersCountAsWrong)
{
    EXPECT_EQ(topicTestWrongIndexes(withCorrect({0, 1, 1}), {0, 2, 1}), std::vector<int>{1});
    EXPECT_EQ(topicTestWrongIndexes(withCorrect({0, 1, 1}), {0}), (std::vector<int>{1, 2}));
    EXPECT_TRUE(topicTestWrongIndexes({}, {3}).empty());
}

TopicTestResult stored(std::optional<std::pair<int, int>> pre,
                       std::optional<std::pair<int, int>> post = {})
{
    TopicTestResult r;
    if (pre)
        r.pre = TopicTestAttempt{pre->first, pre->second};
    if (post)
        r.post = TopicTestAttempt{post->first, post->second};
    return r;
}

TEST(TopicTestRules, ResultFiguresAndMessages)
{
    struct Case {
        const char* name;
        const char* phase;
        int score, total;
        std::optional<TopicTestResult> before;
        int percent;
        bool compared;
        int delta;
        const char* message;
        QStringList args;
    };
    const auto pre = [](int s, int t) { return std::optional(stored(std::pair{s, t})); };
    const Case cases[] = {
        {"two of three", "pre", 2, 3, {}, 67, false, 0, "Сайн эхлэл! Сэдвээ судлаад дахин үзье.",
         {}},
        {"one of eight rounds half up", "pre", 1, 8, {}, 13, false, 0,
         "Зүгээр — яг үүний тулд сурна! Сэдвээ дуусгаад дахин үзье.", {}},
        {"pre at 80", "pre", 4, 5, {}, 80, false, 0,
         "Гайхалтай — аль хэдийн их зүйл мэддэг юм байна!", {}},
        {"pre at 79", "pre", 79, 100, {}, 79, false, 0, "Сайн эхлэл! Сэдвээ судлаад дахин үзье.",
         {}},
        {"pre at 40", "pre", 2, 5, {}, 40, false, 0, "Сайн эхлэл! Сэдвээ судлаад дахин үзье.", {}},
        {"pre at 39", "pre", 39, 100, {}, 39, false, 0,
         "Зүгээр — яг үүний тулд сурна! Сэдвээ дуусгаад дахин үзье.", {}},
        {"a repeated first test never compares", "pre", 9, 10, pre(2, 10), 90, false, 0,
         "Гайхалтай — аль хэдийн их зүйл мэддэг юм байна!", {}},
        {"8/10 after 5/10", "post", 8, 10, pre(5, 10), 80, true, 30,
         "Ахиц гарлаа! 🎉 {0} → {1} зөв.", {"5", "8"}},
        {"6/8 after 6/10 compares percents", "post", 6, 8, pre(6, 10), 75, true, 15,
         "Ахиц гарлаа! 🎉 {0} → {1} зөв.", {"6", "6"}},
        {"the same score", "post", 5, 10, pre(5, 10), 50, true, 0,
         "Ижил түвшин — дахин давтаад үзээрэй.", {}},
        {"lower", "post", 3, 10, pre(5, 10), 30, true, -20,
         "Энэ удаад бага гарлаа — дахин оролдоорой, чадна!", {}},
        {"a final test without a first one", "post", 8, 10, stored(std::nullopt, std::pair{1, 10}),
         80, false, 0, "Гайхалтай! 🎉 Дахин өгөөд ч дүнгээ баталгаажуулж болно.", {}},
        {"a repeated final test is compared with the first", "post", 6, 10,
         stored(std::pair{4, 10}, std::pair{9, 10}), 60, true, 20,
         "Ахиц гарлаа! 🎉 {0} → {1} зөв.", {"4", "6"}},
        {"final without first, middling", "post", 5, 10, {}, 50, false, 0,
         "Сайн байна! Дахин өгөөд дүнгээ сайжруулж болно.", {}},
        {"final without first, low", "post", 1, 10, {}, 10, false, 0,
         "Сэдвээ дахин давтаад дахин өгөөрэй — чадна!", {}},
        {"no questions", "pre", 0, 0, {}, 0, false, 0,
         "Зүгээр — яг үүний тулд сурна! Сэдвээ дуусгаад дахин үзье.", {}},
    };
    for (const Case& c : cases) {
        const TopicTestOutcome o = topicTestOutcome(c.phase, c.score, c.total, c.before, 1);
        EXPECT_EQ(o.percent, c.percent) << c.name;
        EXPECT_EQ(o.pre.has_value(), c.compared) << c.name;
        EXPECT_EQ(o.delta, c.delta) << c.name;
        EXPECT_EQ(o.message, (TopicTestText{QString::fromUtf8(c.message), c.args})) << c.name;
    }
}

TEST(TopicTestRules, TheButtonsFollowTheWrongAnswers)
{
    const TopicTestOutcome someWrong = topicTestOutcome("pre", 8, 10, {}, 2);
    EXPECT_TRUE(someWrong.reviewFirst);
    EXPECT_EQ(someWrong.reviewLabel, QString::fromUtf8("АЛДААГАА ХАРАХ"));
    const TopicTestOutcome allRight = topicTestOutcome("pre", 10, 10, {}, 0);
    EXPECT_FALSE(allRight.reviewFirst);
    EXPECT_EQ(allRight.reviewLabel, QString::fromUtf8("ХАРИУГАА ХАРАХ"));
}

TEST(TopicTestRules, IntroTextsByPhaseAndStoredResults)
{
    const TopicTestResult both = stored(std::pair{3, 10}, std::pair{7, 10});
    const TopicTestResult onlyPre = stored(std::pair{3, 10});
    EXPECT_EQ(topicTestIntroText("pre", &both, 8).args, QStringList{"8"});
    EXPECT_EQ(topicTestIntroText("post", &both, 8),
              (TopicTestText{QString::fromUtf8("Сүүлийн дүн {0}/{1}. Дахин өгөөд сайжруулж болно."),
                             {"7", "10"}}));
    EXPECT_EQ(topicTestIntroText("post", &onlyPre, 8).args, (QStringList{"3", "10"}));
    EXPECT_EQ(topicTestIntroText("post", nullptr, 8),
              (TopicTestText{QString::fromUtf8("Сэдвээ дуусгалаа! 🎉 Одоо {0} асуулттай сорилоо "
                                               "өгөөд дүнгээ үзье."),
                             {"8"}}));
}

TEST(TopicTestRules, TheReviewOpensFromTheCardAtTheQuestionWithItsFilter)
{
    const std::vector<int> wrong = {1, 4};  // questions 2 and 5
    EXPECT_EQ(topicReviewStart(std::nullopt, wrong), (TopicReviewStart{1, true}));
    EXPECT_EQ(topicReviewStart(3, wrong), (TopicReviewStart{3, false}));  // chip 4
    EXPECT_EQ(topicReviewStart(4, wrong), (TopicReviewStart{4, true}));   // chip 5
    EXPECT_EQ(topicReviewStart(std::nullopt, {}), (TopicReviewStart{0, false}));
}

TEST(TopicTestRules, TheReviewStartsAndSwitchesKeepingTheShownQuestion)
{
    // Index 3 is right, so the wrong-only list starts at its first entry (question 2).
    TopicReviewNav opened(10, {1, 4}, 3, true);
    EXPECT_TRUE(opened.onlyWrong());
    EXPECT_EQ(opened.position(), 0);
    EXPECT_EQ(opened.question(), 1);

    TopicReviewNav none(3, {}, 2, true);
    EXPECT_FALSE(none.onlyWrong());
    EXPECT_EQ(none.question(), 2);
    none.setOnlyWrong(true);
    EXPECT_FALSE(none.onlyWrong());

    struct Case {
        int shown;  // question index in the all filter
        int position;
        int question;
    };
    for (const Case& c : {Case{3, 0, 1}, Case{4, 1, 4}}) {
        TopicReviewNav nav(10, {1, 4}, c.shown, false);
        nav.setOnlyWrong(true);
        EXPECT_EQ(nav.position(), c.position) << c.shown;
        EXPECT_EQ(nav.question(), c.question) << c.shown;
        nav.setOnlyWrong(false);
        EXPECT_EQ(nav.question(), c.question) << c.shown;  // back to all keeps it
    }
}

TEST(TopicTestRules, TheReviewHeaderCountsPositionsOrQuestions)
{
    TopicReviewNav nav(10, {1, 4}, 4, true);
    EXPECT_EQ(nav.header("T").args, (QStringList{"T", "2", "2"}));
    EXPECT_FALSE(nav.canGoOn());
    EXPECT_TRUE(nav.canGoBack());
    nav.setOnlyWrong(false);
    EXPECT_EQ(nav.header("T").args, (QStringList{"T", "5", "10"}));
    TopicReviewNav one(1, {0}, 0, true);
    EXPECT_FALSE(one.canGoBack());
    EXPECT_FALSE(one.canGoOn());
    nav.goTo(99);
    EXPECT_EQ(nav.question(), 9);
}

TEST(TopicTestRules, TheReviewIsTallFrom600)
{
    EXPECT_TRUE(topicReviewTall(600));
    EXPECT_FALSE(topicReviewTall(599));
    EXPECT_FALSE(topicReviewTall(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace zirvel
