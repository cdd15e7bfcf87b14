#include "app/core/json/json_errors.h"
#include "app/data/catalogue/catalogue_repositories.h"
#include "catalogue_fixture.h"
#include "platform/time/fake_time.h"

using namespace zirvel;
using catalogue_test::Catalogue;

namespace {

MinAgeViewer viewer(AgeBand band, std::optional<int> birthYear = {})
{
    return MinAgeViewer{band, birthYear};
}

void setYear(platform::time::FakeTime& time, int year)
{
    time->setWallClock(QDateTime(QDate(year, 6, 1), QTime(12, 0), Qt::LocalTime));
}

// Chemistry: an adults-only group (g18) with a topic and an activity; an open group; a topic
// without group. Biology: a teen group, and a topic that no activity refers to.
void fill(Catalogue& c)
{
    c.put("groups.json", R"([{"_id":"g18","slug":"adult","minAge":18,"order":2},
                             {"_id":"g0","slug":"open","order":1},
                             {"_id":"g13","minAge":13,"order":3}])");
    c.put("topics.json", R"([{"_id":"t18","slug":"t-adult","group":{"_ref":"g18"},"order":1},
                             {"_id":"t0","slug":"t-open","group":"g0","order":2},
                             {"_id":"t0b","slug":"t-open-b","group":"g0","order":1},
                             {"_id":"tx","slug":"t-free","group":""}])");
    c.put("activities.json", R"([{"_id":"a18","topic":{"_ref":"t18"}},
                                 {"_id":"a0","topic":"t0","order":2},
                                 {"_id":"a0b","topic":"t0","order":1}])");
    c.put("bio/groups.json", R"([{"_id":"bio-g13","slug":"bio-teen","minAge":13},
                                 {"_id":"bio-g0","slug":"bio-open"},
                                 {"_id":"bio-empty","slug":"bio-empty"}])");
    c.put("bio/topics.json", R"([{"_id":"bio-t13","slug":"bio-t-teen","group":"bio-g13"},
                                 {"_id":"bio-t0","slug":"bio-t-open","group":"bio-g0"},
                                 {"_id":"bio-tlone","slug":"bio-t-lone","group":"bio-empty"}])");
    c.put("bio/activities.json", R"([{"_id":"bio-a13","topic":"bio-t13"},
                                     {"_id":"bio-a0","topic":"bio-t0"},
                                     {"_id":"bio-anon"}])");
}

QStringList idsOf(const auto& records)
{
    QStringList out;
    for (const auto& r : records)
        out << r.id;
    return out;
}

}  // namespace

TEST(MinAge, HiddenByMinAgeTable)
{
    platform::time::FakeTime time;
    setYear(time, 2026);
    const std::optional<MinAgeViewer> none;
    struct Case {
        std::optional<int> minAge;
        std::optional<MinAgeViewer> viewer;
        bool hidden;
    } cases[] = {
        {13, viewer(AgeBand::under13, 2000), true},
        {13, viewer(AgeBand::teen), false},
        {13, viewer(AgeBand::adult), false},
        {18, viewer(AgeBand::under13), true},
        {18, viewer(AgeBand::teen), true},
        {18, viewer(AgeBand::adult), false},
        {16, viewer(AgeBand::teen, 2010), false},
        {16, viewer(AgeBand::under13), true},
        {16, viewer(AgeBand::teen), false},
        {10, viewer(AgeBand::under13), false},
        {10, viewer(AgeBand::adult, 2024), true},
        {0, viewer(AgeBand::under13), false},
        {-3, viewer(AgeBand::under13), false},
        {std::nullopt, viewer(AgeBand::under13), false},
        {18, none, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hiddenByMinAge(c.minAge, c.viewer), c.hidden)
            << c.minAge.value_or(-99) << " "
            << (c.viewer ? c.viewer->toString().toStdString() : "-");

    setYear(time, 2025);
    EXPECT_TRUE(hiddenByMinAge(16, viewer(AgeBand::teen, 2010)));
}

TEST(MinAge, ViewerOfUser)
{
    EXPECT_FALSE(MinAgeViewer::of(std::nullopt));
    AppUser user;
    user.ageBand = AgeBand::teen;
    user.birthYear = 2011;
    EXPECT_EQ(MinAgeViewer::of(user), viewer(AgeBand::teen, 2011));
}

TEST(MinAge, LiveIdsAndHiddenIds)
{
    Catalogue c;
    fill(c);
    const Subject chem = kSubjects[0];
    const Subject bio = kSubjects[1];
    EXPECT_FALSE(c.run(liveSubjectIds(c.data, chem)).has_value());

    const auto bioLive = c.run(liveSubjectIds(c.data, bio));
    ASSERT_TRUE(bioLive);
    EXPECT_EQ(bioLive->topics, (QSet<QString>{"bio-t13", "bio-t0"}));
    EXPECT_EQ(bioLive->groups, (QSet<QString>{"bio-g13", "bio-g0"}));

    const auto teen = c.run(liveSubjectIds(c.data, chem, viewer(AgeBand::teen)));
    ASSERT_TRUE(teen);
    EXPECT_EQ(teen->topics, (QSet<QString>{"t0", "t0b", "tx"}));
    EXPECT_EQ(teen->groups, (QSet<QString>{"g0", "g13"}));

    const MinAgeHidden hidden = c.run(minAgeHiddenIds(c.data, kSubjects, viewer(AgeBand::under13)));
    EXPECT_EQ(hidden.groupIds, (QSet<QString>{"g18", "g13", "bio-g13"}));
    // g13 has no slug: the empty text is dropped.
    EXPECT_EQ(hidden.groupSlugs, (QSet<QString>{"adult", "bio-teen"}));
    EXPECT_EQ(hidden.topicSlugs, (QSet<QString>{"t-adult", "bio-t-teen"}));
    EXPECT_EQ(hidden.activityIds, (QSet<QString>{"a18", "bio-a13"}));
    EXPECT_TRUE(c.run(minAgeHiddenIds(c.data, kSubjects, viewer(AgeBand::adult))).isEmpty());
}

TEST(CatalogueRepositories, AgeHidesGroupsTopicsAndActivitiesEverywhere)
{
    Catalogue c;
    fill(c);
    const Subject chem = kSubjects[0];
    CatalogueSource open{&c.data, kSubjects, std::nullopt};
    CatalogueSource teen{&c.data, kSubjects, viewer(AgeBand::teen)};

    EXPECT_EQ(idsOf(c.run(GroupRepository(open).listFor(chem))), (QStringList{"g0", "g18", "g13"}));
    EXPECT_EQ(idsOf(c.run(GroupRepository(teen).listFor(chem))), (QStringList{"g0", "g13"}));
    EXPECT_FALSE(c.run(GroupRepository(teen).bySlug("adult")));
    EXPECT_TRUE(c.run(GroupRepository(open).bySlug("adult")));
    EXPECT_TRUE(c.run(TopicRepository(teen).listByGroupSlug("adult")).empty());
    EXPECT_EQ(idsOf(c.run(TopicRepository(open).listByGroupSlug("open"))),
              (QStringList{"t0b", "t0"}));
    EXPECT_FALSE(c.run(TopicRepository(teen).bySlug("t-adult")));
    EXPECT_FALSE(c.run(ActivityRepository(teen).byId("a18")));
    EXPECT_TRUE(c.run(ActivityRepository(teen).listByTopicSlug("t-adult")).empty());
    EXPECT_EQ(idsOf(c.run(ActivityRepository(teen).listFor(chem))), (QStringList{"a0", "a0b"}));
    EXPECT_EQ(idsOf(c.run(ActivityRepository(open).listByTopicSlug("t-open"))),
              (QStringList{"a0b", "a0"}));
    EXPECT_EQ(idsOf(c.run(ActivityRepository(open).listAll())),
              (QStringList{"a18", "a0", "a0b", "bio-a13", "bio-a0", "bio-anon"}));
}

TEST(CatalogueRepositories, BiologyShowsOnlyLiveContent)
{
    Catalogue c;
    fill(c);
    const Subject bio = kSubjects[1];
    CatalogueSource open{&c.data, kSubjects, std::nullopt};
    CatalogueSource adult{&c.data, kSubjects, viewer(AgeBand::adult)};
    CatalogueSource child{&c.data, kSubjects, viewer(AgeBand::under13)};

    EXPECT_EQ(idsOf(c.run(TopicRepository(open).listFor(bio))), (QStringList{"bio-t13", "bio-t0"}));
    EXPECT_EQ(idsOf(c.run(GroupRepository(open).listFor(bio))), (QStringList{"bio-g13", "bio-g0"}));
    // Nothing hidden by age: every activity, even one without a topic.
    EXPECT_EQ(c.run(ActivityRepository(adult).listFor(bio)).size(), 3u);
    EXPECT_EQ(idsOf(c.run(ActivityRepository(child).listFor(bio))), QStringList{"bio-a0"});
    EXPECT_EQ(idsOf(c.run(TopicRepository(open).listByGroupSlug("bio-open"))),
              QStringList{"bio-t0"});
}

TEST(CatalogueRepositories, SimulatorsContentsAndFailures)
{
    Catalogue c;
    fill(c);
    c.put("simulators.json",
          R"([{"_id":"sim-b","slug":"b","order":2},{"_id":"sim-a","slug":"a","order":1}])");
    c.put("activity_content.json", R"({"a0":{"kind":"quiz","questions":[]},"a18":[1]})");
    CatalogueSource src{&c.data, kSubjects, std::nullopt};

    EXPECT_EQ(idsOf(c.run(SimulatorRepository(src).listAll())), (QStringList{"sim-a", "sim-b"}));
    EXPECT_TRUE(c.run(SimulatorRepository(src).byId("sim-b")));
    EXPECT_FALSE(c.run(SimulatorRepository(src).byId("b")));
    const auto content = c.run(ActivityContentRepository(src).byId("a0"));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->kind, QStringLiteral("quiz"));
    EXPECT_THROW(c.run(ActivityContentRepository(src).byId("a18")), zirvel::DataTypeError);
    EXPECT_FALSE(c.run(ActivityContentRepository(src).byId("missing")));
    EXPECT_FALSE(c.run(ActivityContentRepository(src).byId("bio-a0")));

    c.put("groups.json", R"([{"_id":1}])");
    c.data.invalidate();
    EXPECT_ANY_THROW(c.run(GroupRepository(src).listFor(kSubjects[0])));
}
