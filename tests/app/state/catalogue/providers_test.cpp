#include "../../data/catalogue/catalogue_fixture.h"
#include "app/core/services/analytics.h"
#include "app/core/services/remote_config.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/recent_topic.h"
#include "app/state/search/search_index_provider.h"
#include "support/run_task.h"
#include "platform/storage/preferences.h"
#include "support/test_env.h"

#include <QCoreApplication>

using namespace zirvel;
using namespace platform::state;
using catalogue_test::Catalogue;

namespace {

const Subject& chem()
{
    return kSubjects[0];
}
const Subject& bio()
{
    return kSubjects[1];
}

AppUser user(const QString& id, std::optional<AgeBand> band = AgeBand::adult, QStringList beta = {})
{
    AppUser u;
    u.id = id;
    u.ageBand = band;
    u.betaSubjects = std::move(beta);
    return u;
}

QStringList idsOf(const std::vector<Subject>& list)
{
    QStringList out;
    for (const Subject& s : list)
        out << s.id;
    return out;
}

class CatalogueProviders : public ::testing::Test {
protected:
    ~CatalogueProviders() override { container.reset(); }
    ProviderContainer& make()
    {
        container = std::make_unique<ProviderContainer>(std::vector<Override>{
            staticDataProvider.overrideWithValue(&catalogue.data),
            contentRevisionProvider.overrideWith(
                [this](Ref& ref) { return ref.watchNotifier(catalogue.revision); }),
            subjectReadyProvider.overrideWith([this](Ref&) -> std::function<bool(const Subject&)> {
                return [this](const Subject& s) { return s.id == "chem" || bioReady; };
            }),
        });
        return *container;
    }
    void signIn(std::optional<AppUser> u)
    {
        container->setState(catalogueUserProvider, std::move(u));
    }
    std::optional<QString> pref(const QString& key)
    {
        auto it = prefs->values().find(key);
        if (it == prefs->values().end())
            return std::nullopt;
        return std::get<QString>(it->second);
    }
    void settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    // Fresh services (remote subjects: chemistry only; no analytics subject) and preferences.
    test_support::TestEnv env;
    const std::shared_ptr<platform::storage::MemoryPreferences> prefs = env.prefs;
    Catalogue catalogue;
    bool bioReady = true;
    std::unique_ptr<ProviderContainer> container;
};

}  // namespace

TEST_F(CatalogueProviders, VisibleSubjectsFollowServerAndBetaLists)
{
    auto& c = make();
    EXPECT_EQ(idsOf(c.read(visibleSubjectsProvider)), QStringList{"chem"});
    EXPECT_FALSE(c.read(multiSubjectProvider));

    signIn(user("u1", AgeBand::teen, {"bio"}));
    EXPECT_EQ(c.read(catalogVisibleProvider), (QStringList{"chem", "bio"}));
    EXPECT_TRUE(c.read(multiSubjectProvider));
    signIn(std::nullopt);
    EXPECT_EQ(c.read(catalogVisibleProvider), QStringList{"chem"});

    service(remoteConfigProvider).subjects.setValue({"bio", "xx", "chem"});
    EXPECT_EQ(c.read(catalogVisibleProvider), (QStringList{"chem", "bio"}));
}

TEST_F(CatalogueProviders, ViewerAndAgeFlags)
{
    auto& c = make();
    EXPECT_FALSE(c.read(minAgeViewerProvider));
    EXPECT_FALSE(c.read(isUnder13Provider));
    EXPECT_FALSE(c.read(isAgeRestrictedProvider));

    int viewerChanges = 0;
    auto sub = c.listen(minAgeViewerProvider, [&](const auto&) { ++viewerChanges; });
    AppUser child = user("u1", AgeBand::under13);
    child.ageRestricted = false;
    signIn(child);
    EXPECT_TRUE(c.read(isUnder13Provider));
    EXPECT_FALSE(c.read(isAgeRestrictedProvider));
    EXPECT_EQ(c.read(minAgeViewerProvider), (MinAgeViewer{AgeBand::under13, std::nullopt}));
    child.name = QStringLiteral("Бат");
    signIn(child);
    c.read(minAgeViewerProvider);
    settle();
    EXPECT_EQ(viewerChanges, 1);
}

TEST_F(CatalogueProviders, CurrentSubjectRestoresAndStoresTheChoice)
{
    prefs->values();
    zirvel::test::runTask(platform::storage::preferences().setString(kSubjectPrefKey, "bio"));
    {
        auto& c = make();
        // Only chemistry visible: no load, and biology is refused.
        EXPECT_EQ(c.read(currentSubjectProvider).id, QStringLiteral("chem"));
        zirvel::test::runTask(
            c.notifier(currentSubjectProvider)->set(bio(), QStringLiteral("header")));
        EXPECT_EQ(c.read(currentSubjectProvider).id, QStringLiteral("chem"));
        EXPECT_FALSE(service(analyticsProvider).subject());

        signIn(user("u1", AgeBand::adult, {"bio"}));
        c.read(currentSubjectProvider);
        settle();
        EXPECT_EQ(c.read(currentSubjectProvider).id, QStringLiteral("bio"));
        EXPECT_EQ(service(analyticsProvider).subject(), QStringLiteral("bio"));

        zirvel::test::runTask(
            c.notifier(currentSubjectProvider)->set(chem(), QStringLiteral("header")));
        EXPECT_EQ(pref(kSubjectPrefKey), QStringLiteral("chem"));
        // Back to one visible subject: the analytics subject is cleared.
        signIn(std::nullopt);
        EXPECT_EQ(c.read(currentSubjectProvider).id, QStringLiteral("chem"));
        EXPECT_FALSE(service(analyticsProvider).subject());
    }
    // Biology stored but not ready: chemistry, and the stored choice stays.
    env.services().invalidate(subjectMemoryProvider);  // the next start
    zirvel::test::runTask(platform::storage::preferences().setString(kSubjectPrefKey, "bio"));
    bioReady = false;
    auto& c = make();
    signIn(user("u1", AgeBand::adult, {"bio"}));
    c.read(currentSubjectProvider);
    settle();
    EXPECT_EQ(c.read(currentSubjectProvider).id, QStringLiteral("chem"));
    EXPECT_EQ(pref(kSubjectPrefKey), QStringLiteral("bio"));
}

TEST_F(CatalogueProviders, RecentTopicMovesFromGuestToAccountOnce)
{
    auto& c = make();
    zirvel::test::runTask(c.notifier(recentTopicProvider("chem"))->save("atom"));
    zirvel::test::runTask(c.notifier(recentTopicProvider("bio"))->save("bio-cell"));
    EXPECT_EQ(pref("recent_topic_slug"), QStringLiteral("atom"));
    EXPECT_EQ(pref("recent_topic_slug.bio"), QStringLiteral("bio-cell"));

    signIn(user("u1"));
    c.read(recentTopicProvider("chem"));
    settle();
    EXPECT_EQ(c.read(recentTopicProvider("chem")), RecentTopic{"atom"});
    EXPECT_EQ(pref("recent_topic_slug_u1"), QStringLiteral("atom"));
    EXPECT_FALSE(pref("recent_topic_slug"));

    signIn(std::nullopt);
    c.read(recentTopicProvider("chem"));
    settle();
    EXPECT_FALSE(c.read(recentTopicProvider("chem")));
}

TEST_F(CatalogueProviders, HiddenRecentTopicAndPackActivationRefresh)
{
    catalogue.put("groups.json", R"([{"_id":"g18","minAge":18}])");
    catalogue.put("topics.json", R"([{"_id":"t","slug":"adult-topic","group":"g18"}])");
    catalogue.put("activities.json", "[]");
    zirvel::test::runTask(
        platform::storage::preferences().setString("recent_topic_slug_u1", "adult-topic"));
    auto& c = make();
    signIn(user("u1", AgeBand::teen, {"bio"}));
    auto sub = c.listen(visibleRecentTopicProvider("chem"), [](const auto&) {});
    settle();
    zirvel::test::runTask(c.future(minAgeHiddenProvider));
    settle();
    EXPECT_FALSE(c.read(visibleRecentTopicProvider("chem")));
    signIn(user("u1", AgeBand::adult, {"bio"}));
    settle();
    EXPECT_EQ(c.read(visibleRecentTopicProvider("chem")), RecentTopic{"adult-topic"});

    // Biology's groups appear once its pack activates, without a restart.
    zirvel::test::runTask(c.notifier(currentSubjectProvider)->set(bio()));
    auto groupsSub = c.listen(subjectGroupsProvider, [](const auto&) {});
    auto groupsNow = [&] {
        settle();
        const AsyncValue<std::vector<Group>> value = c.read(subjectGroupsProvider);
        return value.valueOrNull() ? *value.valueOrNull() : std::vector<Group>{Group{}};
    };
    EXPECT_TRUE(groupsNow().empty());
    catalogue.put("bio/groups.json", R"([{"_id":"bio-g"}])");
    catalogue.put("bio/topics.json", R"([{"_id":"bio-t","group":"bio-g"}])");
    catalogue.put("bio/activities.json", R"([{"_id":"bio-a","topic":"bio-t"}])");
    catalogue.revision.setValue(1);
    const auto groups = groupsNow();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].id, QStringLiteral("bio-g"));
}

// The search index follows the catalogue: an index built before new content arrived (a pack that
// activates, an update in another language) is built again from the new lists, so a simulator
// that came with them is found.
TEST_F(CatalogueProviders, TheSearchIndexIsBuiltAgainWhenNewContentArrives)
{
    catalogue.put("groups.json", "[]");
    catalogue.put("topics.json", "[]");
    catalogue.put("activities.json", "[]");
    catalogue.put("simulators.json",
                  R"([{"_id":"sim-a","title":"Атом","slug":"atom","kind":"build_an_atom"}])");
    auto& c = make();
    auto sub = c.listen(searchIndexProvider, [](const auto&) {});
    const auto titles = [&] {
        const SearchIndexPtr index = zirvel::test::runTask(c.future(searchIndexProvider));
        QStringList out;
        for (const search::SearchEntry& e : index->entries())
            if (e.kind == search::SearchKind::simulator)
                out << e.title;
        return out;
    };
    EXPECT_EQ(titles(), QStringList{"Атом"});
    catalogue.put("simulators.json",
                  R"([{"_id":"sim-a","title":"Атом","slug":"atom","kind":"build_an_atom"},
                      {"_id":"sim-m","title":"Хольц ялгах","slug":"mix","kind":"mixture_lab"}])");
    catalogue.revision.setValue(1);
    settle();
    EXPECT_EQ(titles(), (QStringList{"Атом", "Хольц ялгах"}));
}
