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

}  // namespace
}  // namespace zirvel::test
