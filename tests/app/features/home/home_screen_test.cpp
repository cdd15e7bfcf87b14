// Home: tile badges and dots, the header's width thresholds, the start button's target and the
// order of the first-run prompts on fake time.
#include "app/core/services/first_run_prefs.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/home/home_header_layout.h"
#include "app/features/home/home_prompts.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/user_progress.h"
#include "app/features/home/home_screen.h"
#include "app/features/home/home_tile_grid.h"
#include "app/features/home/home_tile_view.h"
#include "app/state/run_memory.h"
#include "platform/state/container.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "platform/time/shared_tick.h"

#include <QAction>
#include <QCoreApplication>
#include <QCoroSignal>
#include <QGraphicsScene>
#include <QPointer>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(HomeBadges, FriendsAddAssistantChatsCountClassRoomsGuestsGetNeither)
{
    struct Case {
        HomeUnread unread;
        int friends, chats;
        bool chatDot;
    } cases[] = {
        {{.signedIn = true, .direct = 2, .assistant = 3, .classRooms = 4}, 5, 4, false},
        {{.signedIn = false, .direct = 2, .assistant = 3, .classRooms = 4, .publicRooms = true},
         2,
         0,
         false},
        {{.signedIn = true, .publicRooms = true}, 0, 0, true},
        {{.signedIn = true, .direct = 150}, 150, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(homeBadgeCount("/friends", c.unread), c.friends);
        EXPECT_EQ(homeBadgeCount("/chats", c.unread), c.chats);
        EXPECT_EQ(homeDot("/chats", c.unread), c.chatDot);
        EXPECT_EQ(homeBadgeCount("/duel", c.unread), 0);
        EXPECT_FALSE(homeDot("/friends", c.unread));
    }
    EXPECT_EQ(homeBadgeText(150), "99+");
    EXPECT_EQ(homeBadgeText(99), "99");
}

TEST(HomeHeader, LeftAreaGivesWayInOrder)
{
    // Several subjects, subject button natural width 150, scale 1.
    struct Multi {
        double width;
        bool iconOnly, lang, search;
    } multi[] = {
        {328, false, true, true},   // N + 178
        {327, false, false, true},  // language goes first
        {260, false, false, true},  // N + 110
        {259, true, false, true},   // then the subject turns icon-only
        {128, true, false, true},   // search stays down to 62 + 6 + 54 + 6
        {127, true, false, false},
    };
    for (const Multi& m : multi) {
        const HomeHeaderLayout l = homeHeaderLayout(m.width, 1, true, 150);
        SCOPED_TRACE(m.width);
        EXPECT_TRUE(l.subjectButton);
        EXPECT_EQ(l.subjectIconOnly, m.iconOnly);
        EXPECT_EQ(l.languageButton, m.lang);
        EXPECT_EQ(l.searchPill, m.search);
    }
    // One subject, scale 1.25: the language button from 150, named from 375.
    struct Single {
        double width;
        bool lang, compact;
    } single[] = {{149, false, true}, {150, true, true}, {374, true, true}, {375, true, false}};
    for (const Single& s : single) {
        const HomeHeaderLayout l = homeHeaderLayout(s.width, 1.25, false, 0);
        SCOPED_TRACE(s.width);
        EXPECT_FALSE(l.subjectButton);
        EXPECT_EQ(l.languageButton, s.lang);
        EXPECT_EQ(l.languageCompact, s.compact);
        EXPECT_TRUE(l.searchPill);
    }
    EXPECT_EQ(headerButtonMaxWidth(300), 120);
    EXPECT_EQ(headerButtonMaxWidth(1280), 384);
    EXPECT_EQ(headerLetterSpacing(QStringLiteral("ҮРГЭЛЖЛҮҮЛЭХ")), 1.4);  // 12 characters
    EXPECT_EQ(headerLetterSpacing(QStringLiteral("ҮРГЭЛЖЛҮҮЛЭХЭ")), 0.6);
}

TEST(HomeHeader, StartGoesToRecentThenStartTopicThenGroups)
{
    EXPECT_EQ(homeStartLocation(QString("acids"), QString("atoms")), "/topic/acids");
    EXPECT_EQ(homeStartLocation(std::nullopt, QString("atoms")), "/topic/atoms");
    EXPECT_EQ(homeStartLocation(std::nullopt, std::nullopt), "/groups");
}

// A window being resized moves and refits the tiles it has (their pictures stay loaded); other
// tiles make new cards.
// A learner who has finished activities in the subject continues even where this device
// remembers no topic (signed in on a new computer): the topic of the last one finished.
TEST(HomeHeader, ContinuesTheRecentTopicElseTheTopicFinishedInLast)
{
    std::vector<Topic> topics(3);
    topics[0].id = QStringLiteral("t1");
    topics[0].slug = QStringLiteral("atoms");
    topics[0].subjectId = QStringLiteral("chem");
    topics[1].id = QStringLiteral("t2");
    topics[1].slug = QStringLiteral("acids");
    topics[1].subjectId = QStringLiteral("chem");
    topics[2].id = QStringLiteral("b1");
    topics[2].slug = QStringLiteral("cells");
    topics[2].subjectId = QStringLiteral("bio");
    auto done = [](const char* topic, int day) {
        CompletedActivity a;
        a.activityId = QStringLiteral("a%1").arg(day);
        a.topicId = QString::fromLatin1(topic);
        a.completedAt = QDateTime(QDate(2026, 3, day), QTime(10, 0), Qt::UTC);
        return a;
    };
    UserProgress progress;
    progress.completedActivities = {done("t2", 2), done("t1", 5), done("b1", 9), done("t2", 3)};
    UserProgress none;
    struct Case {
        const char* name;
        std::optional<QString> recent;
        const UserProgress* progress;
        const char* subject;
        std::optional<QString> slug;
    };
    const Case cases[] = {
        {"the recent topic first", QString("acids"), &progress, "chem", QString("acids")},
        {"else the topic finished in last", std::nullopt, &progress, "chem", QString("atoms")},
        {"of the current subject only", std::nullopt, &progress, "bio", QString("cells")},
        {"nothing finished: none", std::nullopt, &none, "chem", std::nullopt},
        {"progress still loading: none", std::nullopt, nullptr, "chem", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(homeContinueSlug(c.recent, c.progress, &topics, QString::fromLatin1(c.subject)),
                  c.slug);
    }
}

TEST(HomeGrid, ANewSizeKeepsTheCardsAndRefitsTheirLabels)
{
    platform::state::ProviderContainer container;
    QGraphicsScene scene;
    auto* grid = new HomeTileGrid(container, [](const QString&) {});
    scene.addItem(grid);
    grid->resize(900, 520);
    QCoreApplication::processEvents();
    const QList<HomeTileCard*> before = grid->cards();
    ASSERT_GE(before.size(), 4);
    QList<QPointer<HomeTileCard>> kept(before.begin(), before.end());

    for (const QSizeF size : {QSizeF(899, 519), QSizeF(420, 700)}) {
        grid->resize(size);
        QCoreApplication::processEvents();
        const QList<HomeTileCard*> after = grid->cards();
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i) {
            ASSERT_TRUE(kept[i]);
            EXPECT_EQ(after[i], kept[i].data());
            EXPECT_EQ(after[i]->geometry().size(), after[i]->look().rect.size());
            EXPECT_DOUBLE_EQ(after[i]->label()->style().size, after[i]->look().label.size);
        }
    }
    EXPECT_NE(before.front()->look().rect.size(), QSizeF());
}

TEST(HomeTournament, ReadyMatchCountsDownAndVanishesLiveMatchOpensTheTournament)
{
    platform::time::FakeTime time;
    MyTournament t;
    t.id = QStringLiteral("t 1");
    t.name = QStringLiteral("Spring {0}");  // a placeholder in a name stays as written
    MyTournamentMatch m;
    m.idx = 4;
    m.label = QStringLiteral("Final");
    m.status = TourMatchStatus::ready;
    m.deadline = QDateTime::fromMSecsSinceEpoch(platform::time::nowMs() + 65'000);
    t.match = m;
    auto* ready = new HomeTournamentStrip(t, [](const QString&) {});
    EXPECT_TRUE(ready->shows());
    EXPECT_TRUE(ready->text().contains("Spring {0} · Final · 1:05")) << ready->text().toStdString();
    // Not on screen yet: no timer runs.
    EXPECT_EQ(time->pendingTimers(), 0);
    time.advanceMs(1000);
    EXPECT_TRUE(ready->text().contains("1:05"));
    QGraphicsScene scene;
    scene.addItem(ready);
    EXPECT_EQ(platform::time::tickSubscribers(std::chrono::seconds(1)), 1);
    time.advanceMs(1000);
    EXPECT_TRUE(ready->text().contains("1:03"));
    EXPECT_EQ(ready->target(), "/tournament/t%201/match/4");
    time.advanceMs(63'000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ready->shows());
    EXPECT_EQ(ready->preferredSizeFor({600, -1}).height(), 0);
    // A strip with nothing to count down to stops listening.
    EXPECT_EQ(platform::time::tickSubscribers(std::chrono::seconds(1)), 0);
    EXPECT_EQ(time->pendingTimers(), 0);

    t.match->status = TourMatchStatus::live;
    HomeTournamentStrip live(t, [](const QString&) {});
    EXPECT_TRUE(live.shows());
    EXPECT_TRUE(live.text().endsWith(QString::fromUtf8("явагдаж байна")));
    EXPECT_EQ(live.target(), "/tournament/t%201");
}

AppUser user(std::optional<QString> heardFrom, std::optional<int> birthYear, bool teacher = false)
{
    boost::json::object json;
    json["_id"] = "u1";
    json["email"] = "a@b.mn";
    if (heardFrom)
        json["heardFrom"] = heardFrom->toStdString();
    if (birthYear)
        json["birthYear"] = *birthYear;
    if (teacher)
        json["signupRole"] = "teacher";
    return AppUser::fromJson(json);
}

class HomePrompts : public ::testing::Test {
protected:
    void SetUp() override { previous = platform::storage::setPreferences(prefs); }
    void TearDown() override { platform::storage::setPreferences(previous); }

    HomePromptSteps steps()
    {
        HomePromptSteps s;
        s.alive = [this] { return alive; };
        s.resumeSavedSubject = [this]() -> QCoro::Task<bool> {
            log << "resume";
            co_return resumes;
        };
        s.multiSubject = [this] { return multi; };
        s.shouldAskSubject = [this]() -> QCoro::Task<bool> {
            log << "gate";
            co_return askSubject;
        };
        s.user = [this] { return signedIn; };
        s.push = [this](const QString& l) { log << "push " + l; };
        s.askBirthYear = [this]() -> QCoro::Task<std::optional<int>> {
            log << "birth-year sheet";
            co_return year;
        };
        s.saveBirthYear = [this](int y) -> QCoro::Task<void> {
            log << QString("save %1").arg(y);
            if (saveFails)
                throw std::runtime_error("offline");
            co_return;
        };
        s.snack = [this](const QString& t) { log << "snack " + t; };
        return s;
    }
    // Runs the prompts to the end on fake time.
    void run()
    {
        bool done = false;
        auto wrapper = [](HomePromptSteps s, bool* flag) -> QCoro::Task<void> {
            co_await runHomePrompts(std::move(s));
            *flag = true;
        };
        auto task = wrapper(steps(), &done);
        time.advanceMs(kHomePromptDelayMs - 1);
        EXPECT_TRUE(log.isEmpty()) << "nothing before 1200 ms";
        time.advanceMs(1);
        for (int i = 0; i < 50 && !done; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(done);
    }
    // Whether the user's flag of that name is stored.
    bool flag(const char* key)
    {
        for (const auto& [k, v] : prefs->values())
            if (k.startsWith(QLatin1String(key)) && k.contains(QLatin1String("u1")))
                return true;
        return false;
    }

    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs =
        std::make_shared<platform::storage::MemoryPreferences>();
    std::shared_ptr<platform::storage::Preferences> previous;
    QStringList log;
    bool alive = true, resumes = false, multi = true, askSubject = false, saveFails = false;
    std::optional<AppUser> signedIn;
    std::optional<int> year;
};

TEST_F(HomePrompts, OnlyTheFirstThatAppliesIsAsked)
{
    resumes = true;
    signedIn = user(std::nullopt, std::nullopt);
    run();
    EXPECT_EQ(log, QStringList({"resume"}));

    log.clear();
    resumes = false;
    askSubject = true;
    run();
    EXPECT_EQ(log, QStringList({"resume", "gate", "push /subject"}));

    log.clear();
    askSubject = false;
    run();
    EXPECT_EQ(log, QStringList({"resume", "gate", "push /heard-from"}));

    // One subject: no gate; a guest gets nothing more.
    log.clear();
    multi = false;
    signedIn.reset();
    run();
    EXPECT_EQ(log, QStringList({"resume"}));
}

// A store that fails keeps no flag; what the learner settled in this run is still not asked again
// by the home page a language change builds.
TEST_F(HomePrompts, WhatWasSettledInThisRunIsNotAskedAgainWhenTheStoreFails)
{
    multi = false;
    prefs->setFailing(true);
    year = 2011;
    signedIn = user(QStringLiteral("friend"), std::nullopt);
    run();
    EXPECT_EQ(log, QStringList({"resume", "birth-year sheet", "save 2011"}));
    log.clear();
    run();
    EXPECT_EQ(log, QStringList({"resume"})) << "the year was given in this run";

    signedIn = user(std::nullopt, std::nullopt);
    log.clear();
    run();
    EXPECT_EQ(log, QStringList({"resume", "push /heard-from"}));
    settleFirstRunPrompt(QString::fromLatin1(kHeardFromPromptFlag), QStringLiteral("u1"));  // skipped
    log.clear();
    run();
    EXPECT_EQ(log, QStringList({"resume"}));
    prefs->setFailing(false);
}

// The learner opened a page while home waited: nothing opens over it; the question comes once
// home is in view again, and not at all when home is gone by then.
TEST_F(HomePrompts, APromptWaitsUntilHomeIsInViewAgain)
{
    askSubject = true;
    for (const bool comesBack : {true, false}) {
        SCOPED_TRACE(comesBack);
        log.clear();
        alive = true;
        bool inView = false, done = false;
        HomePromptSteps s = steps();
        // Stands for the router's page changes.
        QAction routeChanged;
        s.untilInView = [&]() -> QCoro::Task<void> {
            log << "wait";
            while (!inView && alive)
                co_await qCoro(&routeChanged, &QAction::triggered);
        };
        auto wrapper = [](HomePromptSteps st, bool* flag) -> QCoro::Task<void> {
            co_await runHomePrompts(std::move(st));
            *flag = true;
        };
        auto task = wrapper(s, &done);
        time.advanceMs(kHomePromptDelayMs);
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(log, QStringList({"resume", "gate", "wait"}));
        EXPECT_FALSE(done);
        if (comesBack)
            inView = true;
        else
            alive = false;
        routeChanged.trigger();
        for (int i = 0; i < 50 && !done; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(done);
        EXPECT_EQ(log.contains("push /subject"), comesBack) << log.join(u'|').toStdString();
    }
}

TEST_F(HomePrompts, BirthYearAfterHeardFromFlagIsSetOnlyWhenSaved)
{
    multi = false;
    signedIn = user(QString("friend"), std::nullopt);
    year = 2010;
    saveFails = true;
    run();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[1], "birth-year sheet");
    EXPECT_EQ(log[2], "save 2010");
    EXPECT_TRUE(log[3].startsWith("snack "));
    EXPECT_FALSE(flag(kBirthYearPromptFlag)) << "asked again next time";

    log.clear();
    saveFails = false;
    run();
    EXPECT_EQ(log, QStringList({"resume", "birth-year sheet", "save 2010"}));
    EXPECT_TRUE(flag(kBirthYearPromptFlag));

    // Flag set: not asked again. A teacher or a known year is never asked.
    log.clear();
    run();
    EXPECT_EQ(log, QStringList({"resume"}));
    prefs = std::make_shared<platform::storage::MemoryPreferences>();
    platform::storage::setPreferences(prefs);
    for (const AppUser& u : {user(QString("x"), std::nullopt, true), user(QString("x"), 2009)}) {
        log.clear();
        signedIn = u;
        run();
        EXPECT_EQ(log, QStringList({"resume"}));
    }
}

TEST_F(HomePrompts, HeardFromFlagLetsTheBirthYearThroughAndLeavingStops)
{
    multi = false;
    signedIn = user(std::nullopt, std::nullopt);
    bool set = false;
    auto mark = [&]() -> QCoro::Task<void> {
        co_await FirstRunPrefs::setForUser(QString::fromLatin1(kHeardFromPromptFlag), "u1");
        set = true;
    };
    auto t = mark();
    for (int i = 0; i < 20 && !set; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(set);
    run();
    EXPECT_EQ(log, QStringList({"resume", "birth-year sheet"}));
    EXPECT_TRUE(flag(kBirthYearPromptFlag)) << "closed without a year: not asked again";

    log.clear();
    alive = false;
    run();
    EXPECT_TRUE(log.isEmpty());
}

}  // namespace
}  // namespace zirvel
