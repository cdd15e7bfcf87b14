#include "../catalogue_screen_fixture.h"

#include "app/features/progress/progress_screen.h"
#include "app/features/progress/progress_topic_cards.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

const char* kTopics = R"([
  {"_id":"t1","title":"Төлөв","slug":"tuluv","group":{"_ref":"g1"},"order":1},
  {"_id":"t2","title":"Хольц","slug":"holits","group":{"_ref":"g1"},"order":2}])";
const char* kBadges = R"([
  {"_id":"b1","slug":"first-star","title":"A","unlockCriteria":"firstStar","order":1},
  {"_id":"b2","slug":"streak-3","title":"B","unlockCriteria":"streakMilestone","order":2}])";

class ProgressScreenTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        catalogue.put("groups.json", R"([{"_id":"g1","title":"G","slug":"g","order":1}])");
        catalogue.put("topics.json", kTopics);
        catalogue.put("activities.json", "[]");
        catalogue.put("badges.json", kBadges);
        catalogue.put("stickers.json", "[]");
        screensUnderTest = {{"/progress", [this](const platform::router::RouteMatch&) {
                                 return makeProgressScreen(c(), router.get(), ProgressSection::top);
                             }}};
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == "/api/me")
            return {200, zirvel::test::userReply()};
        if (call.path == "/api/me/progress")
            return {200, progressJson};
        return {404, "{}"};
    }
    QString valueOf(const char* stat) const
    {
        const QStringList texts = textsIn(QString::fromLatin1(stat));
        return texts.isEmpty() ? QString() : texts.front();
    }

    // A badge held without a definition, and a completed activity of a topic outside the
    // catalogue: neither counts.
    std::string progressJson = R"({"starsTotal":5,"streakDays":3,"activitiesCompleted":3,
        "completedActivities":[
          {"activityId":"a1","topicId":"t1","completedAt":"2026-03-01T10:00:00Z"},
          {"activityId":"a2","topicId":"t1","completedAt":"2026-03-02T10:00:00Z"},
          {"activityId":"a9","topicId":"gone","completedAt":"2026-03-03T10:00:00Z"}],
        "unlockedBadges":["first-star","no-such-badge"],"unlockedStickers":[],
        "topicTests":[
          {"topicId":"t1","pre":{"score":2,"total":8},"post":{"score":5,"total":8}},
          {"topicId":"t2","pre":{"score":4,"total":8}},
          {"topicId":"hidden","pre":{"score":5,"total":10},"post":{"score":2,"total":10}}]})";
};

TEST_F(ProgressScreenTest, TheStatsAndBadgeCountCountOnlyWhatTheCatalogueKnows)
{
    storeToken();
    storeCachedUser();
    restored();
    open(QStringLiteral("/progress"), QStringLiteral("progress-stat-topics"));
    ASSERT_TRUE(waitUntil([&] { return valueOf("progress-stat-stars") == "5"; }, 4000));
    settle();
    EXPECT_EQ(valueOf("progress-stat-streak"), "3");
    EXPECT_EQ(valueOf("progress-stat-activities"), "3");
    EXPECT_EQ(valueOf("progress-stat-topics"), "1");
    EXPECT_EQ(textsIn(QStringLiteral("progress-badge-count")), QStringList{"1 / 2 тэмдэг"});
    // Signed in, in Mongolian, with no age given: the exam link, with its line for no data.
    EXPECT_EQ(textsIn(QStringLiteral("progress-eesh-link")),
              (QStringList{"ЭЕШ-ийн ахиц", "Шалгалт, бэлтгэл, алдааны дэвтэр"}));
    // One row for the topic with a final test; the hidden topic still counts in the average:
    // (+38 − 30) ÷ 2 = 4.
    EXPECT_EQ(textsIn(QStringLiteral("test-gain-row:tuluv")),
              (QStringList{"Төлөв", "2 → 5 / 8", "+38%"}));
    EXPECT_FALSE(find(QStringLiteral("test-gain-row:holits")));
    EXPECT_EQ(textsIn(QStringLiteral("test-gain-avg")), QStringList{"+4%"});
    // The started topic with its stars and activities done.
    EXPECT_EQ(textsIn(QStringLiteral("progress-topic-tuluv")),
              (QStringList{"Төлөв", "★", "2", "2"}));
    tap(QStringLiteral("progress-eesh-link"));
    EXPECT_EQ(location(), QStringLiteral("/eesh/progress"));
    router->pop();
    settle();
    tap(QStringLiteral("progress-topic-tuluv"));
    EXPECT_EQ(location(), QStringLiteral("/topic/tuluv"));
}

TEST(ProgressTestGains, TheScoreLineNamesBothTotalsOnlyWhenTheyDiffer)
{
    struct Row {
        std::optional<TopicTestAttempt> first;
        TopicTestAttempt final;
        const char* line;
    };
    const Row rows[] = {
        {TopicTestAttempt{2, 8}, {5, 8}, "2 → 5 / 8"},
        {TopicTestAttempt{3, 10}, {5, 12}, "3/10 → 5/12"},
        {std::nullopt, {5, 8}, "— → 5 / 8"},
    };
    for (const Row& r : rows) {
        TopicTestResult result;
        result.pre = r.first;
        result.post = r.final;
        EXPECT_EQ(testGainScoreLine(result), QString::fromUtf8(r.line));
    }
}

TEST_F(ProgressScreenTest, AGuestGetsNoExamLinkAndNoDefinitionsGiveNoughtOfNought)
{
    catalogue.put("badges.json", "[]");
    restored();
    open(QStringLiteral("/progress"), QStringLiteral("progress-stat-topics"));
    EXPECT_EQ(textsIn(QStringLiteral("progress-badge-count")), QStringList{"0 / 0 тэмдэг"});
    EXPECT_FALSE(find(QStringLiteral("progress-eesh-link")));
    tap(QStringLiteral("page-back"));
    EXPECT_EQ(location(), QStringLiteral("/"));
}

TEST_F(ProgressScreenTest, OpenedAtTheBadgesTheBadgeCardStarts72BelowTheTop)
{
    QString many = "[";
    for (int i = 0; i < 15; ++i)
        many +=
            QStringLiteral(
                R"(%1{"_id":"b%2","slug":"s%2","title":"Тэмдэг %2","unlockCriteria":"starsMilestone","criteriaValue":%2,"order":%2})")
                .arg(i ? "," : "")
                .arg(i);
    catalogue.put("badges.json", many + "]");
    restored();
    for (const ProgressSection section : {ProgressSection::top, ProgressSection::badges}) {
        screensUnderTest = {{"/progress", [this, section](const platform::router::RouteMatch&) {
                                 return makeProgressScreen(c(), router.get(), section);
                             }}};
        open(QStringLiteral("/progress"), QStringLiteral("progress-badges"), {700, 380});
        settle();
        const double top = find(QStringLiteral("progress-badges"))->sceneBoundingRect().top();
        if (section == ProgressSection::badges)
            EXPECT_NEAR(top, 72, 6);  // the card's shadow reaches a little above it
        else
            EXPECT_GT(top, 150);
    }
}

TEST(ProgressStatsRow, FourInARowFrom716TwoRowsOfTwoBelow)
{
    for (const double width : {716.0, 715.0}) {
        ProgressStatsRow row(1, 2, 3, 4);
        row.setGeometry(QRectF(0, 0, width, 400));
        QCoreApplication::processEvents();
        QList<double> tops;
        for (QGraphicsItem* child : row.childItems())
            tops << child->pos().y();
        std::sort(tops.begin(), tops.end());
        EXPECT_EQ(tops.front() == tops.back(), width == 716.0) << width;
    }
}

}  // namespace
