// The queue counts of the lobby, the offered duel subjects and the stored activity wins.
#include "duel_fixture.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/remote_config.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/duel/duel_subjects.h"

namespace zirvel::test {
namespace {

using platform::state::Subscription;

class DuelProvidersTest : public DuelTest {
protected:
    DuelQueueCountMap counts() { return c().read(duelQueueCountsProvider); }
    bool countsBecome(const DuelQueueCountMap& expected)
    {
        return QTest::qWaitFor([&] { return counts() == expected; }, 3000);
    }
};

TEST_F(DuelProvidersTest, QueueCountsFollowTheConnectionWhileWatched)
{
    connectNow();
    answerWith("duel:queue_watch", R"([{"ok":true,"data":{"counts":{"tug":3}}}])");
    Subscription watching = c().listen(duelQueueCountsProvider, [](const DuelQueueCountMap&) {});
    ASSERT_TRUE(countsBecome({{"tug", 3}}));

    say("duel:queue_counts", R"({"counts":{"tug":3,"rps":0,"sort:bio":2,"xo":-1,"memory":"4"}})");
    EXPECT_EQ(counts(), (DuelQueueCountMap{{"tug", 3}, {"sort:bio", 2}}));
    EXPECT_EQ(duelQueueCount(counts(), DuelMode::sort, QStringLiteral("bio")), 2);
    EXPECT_EQ(duelQueueCount(counts(), DuelMode::sort, QStringLiteral("chem")), 0);
    EXPECT_EQ(duelQueueCount(counts(), DuelMode::tug, QStringLiteral("chem")), 3);
    say("duel:queue_counts", R"({})");
    EXPECT_TRUE(counts().isEmpty());

    // A lost connection empties the counts; the next one watches again.
    say("duel:queue_counts", R"({"counts":{"rps":1}})");
    answerWith("duel:queue_watch", R"([{"ok":true,"data":{"counts":{"rps":5}}}])");
    socket().disconnect();
    EXPECT_TRUE(counts().isEmpty());
    connectNow();
    ASSERT_TRUE(countsBecome({{"rps", 5}}));
    EXPECT_EQ(sent("duel:queue_watch").size(), 2u);

    // Closed: unwatched once, and a late answer changes nothing.
    answerWith("duel:queue_watch",
               R"([{"$hold":true,"answer":{"ok":true,"data":{"counts":{"tug":9}}}}])");
    socket().disconnect();
    connectNow();
    auto notifier = c().notifier(duelQueueCountsProvider);
    sync();
    watching.close();
    EXPECT_FALSE(c().exists(duelQueueCountsProvider));
    releaseHeld();
    sync();
    EXPECT_TRUE(notifier->state().isEmpty());
    EXPECT_EQ(sent("duel:queue_unwatch").size(), 1u);
}

TEST_F(DuelProvidersTest, BiologyDuelsAreOfferedOnlyWhenListedAndInMongolian)
{
    const Subject chem = subjectById(QStringLiteral("chem"));
    const Subject bio = subjectById(QStringLiteral("bio"));
    c();
    container =
        std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
            visibleSubjectsProvider.overrideWithValue({chem, bio}),
        });
    RemoteConfig& config = service(remoteConfigProvider);
    const auto ids = [&] {
        QStringList out;
        for (const Subject& s : c().read(duelSubjectsProvider))
            out << s.id;
        return out;
    };
    auto sub = c().listen(duelSubjectsProvider, [](const std::vector<Subject>&) {});
    config.duelSubjects.setValue({QStringLiteral("chem")});
    EXPECT_EQ(ids(), QStringList{"chem"});
    config.duelSubjects.setValue({QStringLiteral("chem"), QStringLiteral("bio")});
    EXPECT_EQ(ids(), (QStringList{"chem", "bio"}));
    runTask(service(appLocaleProvider).set(QStringLiteral("en")));
    EXPECT_EQ(ids(), QStringList{"chem"});
    runTask(service(appLocaleProvider).set(QStringLiteral("mn")));
    EXPECT_EQ(ids(), (QStringList{"chem", "bio"}));
    config.duelSubjects.setValue({QStringLiteral("chem")});

    // With one visible subject only chemistry, whatever the server lists.
    container =
        std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
            visibleSubjectsProvider.overrideWithValue({chem}),
        });
    config.duelSubjects.setValue({QStringLiteral("chem"), QStringLiteral("bio")});
    EXPECT_EQ(ids(), QStringList{"chem"});
    config.duelSubjects.setValue({QStringLiteral("chem")});
}

TEST_F(DuelProvidersTest, StoredWinsReadOnlyAsTwoWholeNumbers)
{
    const std::pair<std::optional<QString>, std::optional<DuelActivityWin>> cases[] = {
        {QStringLiteral("7:4"), DuelActivityWin{7, 4}},
        {QStringLiteral("7"), std::nullopt},
        {QStringLiteral("7:4:1"), std::nullopt},
        {QStringLiteral("a:4"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [text, win] : cases)
        EXPECT_EQ(DuelActivityWins::parse(text), win) << text.value_or("none").toStdString();

    EXPECT_EQ(DuelActivityWins::key("u1", "a1"), QStringLiteral("duel_act_won_u1_a1"));
    runTask(DuelActivityWins::mark("u1", "a1", 7, 4));
    EXPECT_EQ(std::get<QString>(prefs->values().at("duel_act_won_u1_a1")), QStringLiteral("7:4"));
    auto sub =
        c().listen(duelActivityWonProvider(QStringLiteral("a1")),
                   [](const platform::state::AsyncValue<std::optional<DuelActivityWin>>&) {});
    EXPECT_EQ(runTask(c().future(duelActivityWonProvider(QStringLiteral("a1")))),
              (DuelActivityWin{7, 4}));
    signInAs(QStringLiteral("u2"));
    EXPECT_EQ(runTask(c().future(duelActivityWonProvider(QStringLiteral("a1")))), std::nullopt);
    signInAs(std::nullopt);
    EXPECT_EQ(runTask(c().future(duelActivityWonProvider(QStringLiteral("a1")))), std::nullopt);

    // A failing store loses the win silently.
    prefs->setFailing(true);
    runTask(DuelActivityWins::mark("u1", "a2", 1, 0));
    prefs->setFailing(false);
    EXPECT_EQ(runTask(DuelActivityWins::read("u1", "a2")), std::nullopt);
}

}  // namespace
}  // namespace zirvel::test
