#include "../data/catalogue/catalogue_fixture.h"

#include "app/data/quiz/quiz_question.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "app/state/topic_providers.h"
#include "support/run_task.h"

#include <boost/json/parse.hpp>

namespace zirvel::test {
namespace {

namespace json = boost::json;
using namespace platform::state;

std::vector<QuizQuestion> parse(const char* content)
{
    return parseQuizQuestions(json::parse(content).as_object());
}

TEST(QuizReaderTest, ReadsPromptsOptionsAndTheRightAnswerAfterTheShuffle)
{
    EXPECT_EQ(stableSeed(""), 0);
    EXPECT_EQ(stableSeed("a"), 97);
    EXPECT_EQ(stableSeed("abc"), 96354);

    const auto qs = parse(R"({"questions":[
        {"q":"","prompt":"X","options":["A","B","C","D"]},
        {"q":"Q2","options":["a","b","c","d"],"correct":"2"},
        {"q":"Q3","options":["a","b","c","d"],"correct":2.9},
        {"q":"Q4","options":["a","b","c","d"],"correct":"two"},
        {"q":"Q5","options":["only"],"correct":5},
        {"q":"Q6","options":["A","B","C"],"correct":3},
        {"q":"Q7","options":[1,2.5,true],"explain":"  ","symbol":"flask"},
        {"q":"Q8","options":[],"explain":"why"},
        "not a question",
        {"options":["p","q"],"explain":"why","narration":"n"}
    ]})");
    ASSERT_EQ(qs.size(), 8u);  // the one without options and the text are gone
    EXPECT_EQ(qs[0].prompt, "X");
    EXPECT_EQ(qs[0].options[qs[0].correct], "A");  // no "correct": the first as written
    EXPECT_EQ(qs[1].options[qs[1].correct], "c");
    EXPECT_EQ(qs[2].options[qs[2].correct], "c");
    EXPECT_EQ(qs[3].options[qs[3].correct], "a");
    EXPECT_EQ(qs[4].options, QStringList{"only"});
    EXPECT_EQ(qs[4].correct, 5);
    EXPECT_EQ(qs[5].correct, -1);
    QStringList converted = qs[6].options;
    converted.sort();
    EXPECT_EQ(converted, QStringList({"1", "2.5", "true"}));
    EXPECT_FALSE(qs[6].hasExplanation());
    EXPECT_EQ(qs[6].symbol, "flask");
    EXPECT_EQ(qs[7].prompt, "");
    EXPECT_TRUE(qs[7].hasExplanation());
    EXPECT_FALSE(qs[7].image);

    for (const char* odd : {R"({"questions":{"q":"x"}})", R"({"questions":"x"})", "{}"})
        EXPECT_TRUE(parse(odd).empty()) << odd;
}

TEST(QuizReaderTest, TheOrderDependsOnlyOnThePromptAndIsMixed)
{
    const QStringList written{"a", "b", "c", "d", "e"};
    EXPECT_EQ(shuffleOptions(written, 1, stableSeed("Same")),
              shuffleOptions(written, 1, stableSeed("Same")));
    int moved = 0;
    for (int i = 0; i < 20; ++i) {
        const auto [options, correct] = shuffleOptions(written, 1, stableSeed(QString::number(i)));
        EXPECT_EQ(options[correct], "b");
        moved += options != written;
    }
    EXPECT_GE(moved, 15);
}

// Lists of "<letter><n>" labels, one list per activity, with these lengths.
std::vector<std::vector<QString>> labelled(std::vector<int> lengths)
{
    std::vector<std::vector<QString>> lists;
    for (std::size_t a = 0; a < lengths.size(); ++a) {
        std::vector<QString> list;
        for (int i = 1; i <= lengths[a]; ++i)
            list.push_back(QString(QChar('A' + int(a))) + QString::number(i));
        lists.push_back(list);
    }
    return lists;
}

TEST(TopicTestAssembly, FirstQuestionsOfEveryQuizComeFirstAndTheTestStopsAtTen)
{
    struct Case {
        const char* name;
        std::vector<int> lengths;
        QString expected;
    };
    const Case cases[] = {
        {"nothing to draw on", {}, ""},
        {"uneven quizzes are not filled up", {2, 5, 1}, "A1 B1 C1 A2 B2 B3 B4 B5"},
        {"four of three stop inside the third round", {3, 3, 3, 3},
         "A1 B1 C1 D1 A2 B2 C2 D2 A3 B3"},
        {"one long quiz gives its first ten", {15}, "A1 A2 A3 A4 A5 A6 A7 A8 A9 A10"},
        {"twelve quizzes give the first question of ten", std::vector<int>(12, 2),
         "A1 B1 C1 D1 E1 F1 G1 H1 I1 J1"},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const QString& label : buildTopicTest(labelled(c.lengths)))
            got << label;
        EXPECT_EQ(got.join(' '), c.expected) << c.name;
    }
}

TEST(TopicTestAssembly, OnlyQuizzesCountInTheirOrderWithTiesAsGiven)
{
    const auto make = [](const char* id, ActivityType type, int order) {
        Activity a;
        a.id = id;
        a.type = type;
        a.order = order;
        return a;
    };
    const std::vector<Activity> given = {
        make("three", ActivityType::quiz, 3), make("game", ActivityType::game, 0),
        make("one", ActivityType::quiz, 1),   make("lesson", ActivityType::onol, -5),
        make("two", ActivityType::quiz, 2),   make("practice", ActivityType::practice, 1),
        make("minus", ActivityType::quiz, -1), make("two-b", ActivityType::quiz, 2)};
    QStringList ids;
    for (const Activity& a : topicQuizActivities(given))
        ids << a.id;
    EXPECT_EQ(ids, (QStringList{"minus", "one", "two", "two-b", "three"}));
    EXPECT_TRUE(topicQuizActivities({make("game", ActivityType::game, 0)}).empty());
}

// The topic test from quiz contents read through the catalogue.
class TopicTestQuestionsTest : public ::testing::Test {
protected:
    static Activity activity(const char* id, ActivityType type, int order)
    {
        Activity a;
        a.id = id;
        a.topicId = "t1";
        a.type = type;
        a.order = order;
        return a;
    }
    static QString quiz(const char* prefix, int count)
    {
        QStringList questions;
        for (int i = 1; i <= count; ++i)
            questions << QString(R"({"q":"%1%2","options":["x","y"]})").arg(prefix).arg(i);
        return QString(R"({"kind":"quiz","questions":[%1]})").arg(questions.join(','));
    }
    std::vector<QString> prompts(const char* slug)
    {
        ProviderContainer c({
            staticDataProvider.overrideWithValue(&catalogue.data),
            activitiesByTopicProvider.overrideWith([this](Ref&, const QString& s) {
                return platform::state::detail::readyTask(s == "atoms" ? activities
                                                                       : std::vector<Activity>{});
            }),
        });
        std::vector<QString> out;
        for (const QuizQuestion& q : runTask(c.future(topicTestQuestionsProvider(slug))))
            out.push_back(q.prompt);
        return out;
    }

    catalogue_test::Catalogue catalogue;
    std::vector<Activity> activities;
};

TEST_F(TopicTestQuestionsTest, TakesTheQuizActivitiesInTurnUpToTen)
{
    catalogue.put("activity_content.json",
                  QString(R"({"q3":%1,"q1":%2,"q2":%3,"lesson":%4,"match":{"kind":"match"},)"
                          R"("empty":{"kind":"quiz","questions":[]}})")
                      .arg(quiz("C", 7), quiz("A", 4), quiz("B", 2), quiz("L", 3)));
    // Out of order on purpose; "gone" has no content.
    activities = {
        activity("q3", ActivityType::quiz, 3),    activity("gone", ActivityType::quiz, 0),
        activity("q1", ActivityType::quiz, 1),    activity("lesson", ActivityType::onol, 0),
        activity("match", ActivityType::quiz, 2), activity("q2", ActivityType::quiz, 2),
        activity("empty", ActivityType::quiz, 2)};
    EXPECT_EQ(prompts("atoms"),
              (std::vector<QString>{"A1", "B1", "C1", "A2", "B2", "C2", "A3", "C3", "A4", "C4"}));
    EXPECT_TRUE(prompts("other").empty());

    activities = {activity("gone", ActivityType::quiz, 0),
                  activity("match", ActivityType::quiz, 1)};
    EXPECT_TRUE(prompts("atoms").empty());
}

TEST_F(TopicTestQuestionsTest, TwelveQuizzesGiveTheFirstQuestionOfTheTenLowestOrders)
{
    QStringList entries;
    activities.clear();
    // Given from the highest order down, so the assembly must sort them.
    for (int i = 12; i >= 1; --i) {
        const QString id = QString("q%1").arg(i);
        entries << QString(R"("%1":%2)").arg(id, quiz(qPrintable(id + "-"), 2));
        activities.push_back(activity(qPrintable(id), ActivityType::quiz, i));
    }
    catalogue.put("activity_content.json", "{" + entries.join(',') + "}");
    EXPECT_EQ(prompts("atoms"),
              (std::vector<QString>{"q1-1", "q2-1", "q3-1", "q4-1", "q5-1", "q6-1", "q7-1",
                                    "q8-1", "q9-1", "q10-1"}));
}

TEST_F(TopicTestQuestionsTest, TwoRunsGiveTheSameQuestionsWithTheirOptionsInTheSameOrder)
{
    catalogue.put("activity_content.json",
                  R"({"a":{"kind":"quiz","questions":[
                        {"q":"Усны томьёо?","options":["H2O","CO2","NaCl","O2"],"correct":0},
                        {"q":"Давс?","options":["NaCl","H2","He","Ne"],"correct":0}]},
                      "b":{"kind":"quiz","questions":[
                        {"q":"Хүчил?","options":["HCl","NaOH","KOH","H2O"],"correct":0}]}})");
    activities = {activity("b", ActivityType::quiz, 2), activity("a", ActivityType::quiz, 1)};
    const auto run = [this] {
        ProviderContainer c({
            staticDataProvider.overrideWithValue(&catalogue.data),
            activitiesByTopicProvider.overrideWith([this](Ref&, const QString&) {
                return platform::state::detail::readyTask(activities);
            }),
        });
        return runTask(c.future(topicTestQuestionsProvider(QStringLiteral("atoms"))));
    };
    const std::vector<QuizQuestion> first = run();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].prompt, QString::fromUtf8("Усны томьёо?"));
    EXPECT_EQ(first[1].prompt, QString::fromUtf8("Хүчил?"));
    EXPECT_EQ(first[0].options[first[0].correct], "H2O");
    EXPECT_EQ(run(), first);  // prompts, options in order and right answers alike
}

}  // namespace
}  // namespace zirvel::test
