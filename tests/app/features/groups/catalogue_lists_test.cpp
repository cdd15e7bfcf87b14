#include "../catalogue_screen_fixture.h"

#include "app/features/groups/group_list_screen.h"
#include "app/features/groups/topic_list_screen.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

// Three chapters: two without a number (shown by their place), the last without topics.
const char* kGroups = R"([
  {"_id":"g1","title":"Бодис","slug":"bodis","order":0,"accent":"#3D84C6"},
  {"_id":"g2","title":"Атом","slug":"atom","order":0,"accent":"not a colour"},
  {"_id":"g3","title":"Урвал","slug":"urval","order":12}])";
const char* kTopics = R"([
  {"_id":"t1","title":"Төлөв","slug":"tuluv","group":{"_ref":"g1"},"order":1,"grades":[9,7]},
  {"_id":"t2","title":"Хольц","slug":"holits","group":{"_ref":"g1"},"order":2,"grades":[8,9],
   "description":"Ялгах аргууд"},
  {"_id":"t3","title":"Бөөм","slug":"buum","group":{"_ref":"g2"},"order":1,"grades":[8]}])";
const char* kActivities = R"([
  {"_id":"a1","title":"A","topic":{"_ref":"t1"},"type":"quiz","order":1},
  {"_id":"a2","title":"B","topic":{"_ref":"t1"},"type":"quiz","order":2},
  {"_id":"a3","title":"C","topic":{"_ref":"t3"},"type":"quiz","order":1}])";

class CatalogueListsTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        catalogue.put("groups.json", kGroups);
        catalogue.put("topics.json", kTopics);
        catalogue.put("activities.json", kActivities);
        screensUnderTest = {
            {"/groups",
             [this](const platform::router::RouteMatch&) {
                 return makeGroupListScreen(c(), router.get());
             }},
            {"/group/:groupSlug",
             [this](const platform::router::RouteMatch& m) {
                 return makeTopicListScreen(c(), router.get(), *m.param("groupSlug"));
             }},
        };
    }
};

TEST_F(CatalogueListsTest, GroupRowsNumberTheChaptersCountTheTopicsAndOpenTheGroup)
{
    open(QStringLiteral("/groups"), QStringLiteral("group-row:urval"));
    struct Row {
        const char* key;
        QStringList texts;
    };
    // Grades 7 and 9 read as a span; a group without topics has no grade chip and no count.
    const Row rows[] = {
        {"group-row:bodis", {"БҮЛЭГ 01", "7–9-р анги", "Бодис", "2 сэдэв"}},
        {"group-row:atom", {"БҮЛЭГ 02", "8-р анги", "Атом", "1 сэдэв"}},
        {"group-row:urval", {"БҮЛЭГ 12", "Урвал", "..."}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(textsIn(QString::fromLatin1(r.key)), r.texts) << r.key;

    tap(QStringLiteral("search-pill"));
    EXPECT_EQ(location(), QStringLiteral("/search?scope=group"));
    router->pop();
    settle();
    tap(QStringLiteral("group-row:atom"));
    EXPECT_EQ(location(), QStringLiteral("/group/atom"));
}

TEST_F(CatalogueListsTest, TopicRowsCarryTheirNumberGradesAndActivityCount)
{
    open(QStringLiteral("/group/bodis"), QStringLiteral("topic-row:holits"));
    EXPECT_EQ(textsIn(QStringLiteral("topic-row:tuluv")),
              (QStringList{"СЭДЭВ 01", "7, 9-р анги", "Төлөв", "2 даалгавар"}));
    EXPECT_EQ(textsIn(QStringLiteral("topic-row:holits")),
              (QStringList{"СЭДЭВ 02", "8–9-р анги", "Хольц", "Ялгах аргууд", "0 даалгавар"}));
    EXPECT_TRUE(textsIn(QStringLiteral("catalogue-title")).contains("Бодис"));

    tap(QStringLiteral("search-pill"));
    EXPECT_EQ(location(), QStringLiteral("/search?scope=topic"));
    router->pop();
    settle();
    tap(QStringLiteral("topic-row:tuluv"));
    EXPECT_EQ(location(), QStringLiteral("/topic/tuluv"));
}

TEST_F(CatalogueListsTest, AnUnknownGroupSaysItHasNoTopicsAndBackGoesToTheGroups)
{
    open(QStringLiteral("/group/none"), QStringLiteral("topic-list-empty"));
    EXPECT_EQ(textsIn(QStringLiteral("catalogue-title")), QStringList{"Сэдвүүд"});
    tap(QStringLiteral("page-back"));
    EXPECT_EQ(location(), QStringLiteral("/"));  // popped to what lay below
}

}  // namespace
