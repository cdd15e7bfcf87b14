#include "app/core/l10n/app_locale.h"
#include "app/core/services/invite_links.h"
#include "app/data/models/chat_records.h"
#include "app/features/frame/live_wiring.h"
#include "app/zirvel_app.h"
#include "frame_fixture.h"
#include "platform/http/http_error.h"
#include "platform/router/router.h"
#include "platform/state/provider_scope.h"
#include "platform/time/fake_time.h"
#include "platform/ui/scene/messenger.h"
#include "support/run_task.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;
using zirvel::test::runTask;

namespace {

TEST(NotificationLinks, PayloadsOpenTheirLocationsWithIdsEncoded)
{
    struct Case {
        QVariantMap payload;
        std::optional<QString> location;
    } cases[] = {
        {{{"type", "chat"}, {"fromUserId", "u/1"}}, QString("/chat/u%2F1")},
        {{{"type", "chat"}, {"fromUserId", ""}}, QString("/friends")},
        {{{"type", "room"}, {"room", "class:7a"}}, QString("/chats?room=class%3A7a")},
        {{{"type", "room"}}, QString("/chats")},
        {{{"type", "friend_accepted"}}, QString("/friends")},
        {{{"type", "assistant"}}, QString("/assistant")},
        {{{"type", "duel_invite"}}, QString("/duel")},
        {{{"type", "race_invite"}}, QString("/race")},
        {{{"type", "tournament"}, {"id", "t 1"}}, QString("/tournament/t%201")},
        {{{"type", "tournament"}, {"id", 5}}, QString("/tournaments")},
        {{{"type", "exam"}, {"examId", "e1"}}, QString("/exam/e1")},
        {{{"type", "exam"}}, QString("/daily")},
        {{{"type", "eesh_assignment"}, {"subject", "bio"}}, QString("/eesh?subject=bio")},
        {{{"type", "eesh_assignment"}, {"subject", "chem"}}, QString("/eesh")},
        {{{"type", "open"}, {"to", "/labs"}}, QString("/labs")},
        {{{"type", "open"}, {"to", "/me"}}, std::nullopt},
        {{{"type", "unknown"}}, std::nullopt},
        {{{"type", 3}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deepLinkLocation(c.payload), c.location)
            << c.payload.value("type").toString().toStdString();
    EXPECT_TRUE(PendingNav::holdFor(""));
    EXPECT_TRUE(PendingNav::holdFor("/splash"));
    EXPECT_TRUE(PendingNav::holdFor("/language?x=1"));
    EXPECT_FALSE(PendingNav::holdFor("/"));
}

TEST(RealtimeBanners, ShowOnlyWhereTheyHelp)
{
    EXPECT_TRUE(chatBannerShows("u1", std::nullopt, "/"));
    EXPECT_FALSE(chatBannerShows("u1", QString("u1"), "/"));
    EXPECT_TRUE(chatBannerShows("u1", QString("u2"), "/chat/u2"));
    EXPECT_FALSE(chatBannerShows("u1", std::nullopt, "/chat/u1"));
    EXPECT_FALSE(chatBannerShows("a b", std::nullopt, "/chat/a%20b"));

    const std::optional<QString> me = QString("me");
    EXPECT_TRUE(roomBannerShows("class:1", "u1", me, std::nullopt, "/"));
    EXPECT_FALSE(roomBannerShows("global", "u1", me, std::nullopt, "/"));
    EXPECT_FALSE(roomBannerShows("teachers", "u1", me, std::nullopt, "/"));
    EXPECT_FALSE(roomBannerShows("class:1", "me", me, std::nullopt, "/"));
    EXPECT_FALSE(roomBannerShows("class:1", "u1", me, QString("class:1"), "/"));
    EXPECT_TRUE(roomBannerShows("class:1", "u1", me, QString("class:2"), "/"));
    EXPECT_FALSE(roomBannerShows("class:1", "u1", me, std::nullopt, "/chats?room=class%3A2"));

    EXPECT_TRUE(tourBannerShows("mn", "/", "t1"));
    EXPECT_FALSE(tourBannerShows("en", "/", "t1"));
    EXPECT_FALSE(tourBannerShows("mn", "/duel/play", "t1"));
    EXPECT_FALSE(tourBannerShows("mn", "/race/play", "t1"));
    EXPECT_FALSE(tourBannerShows("mn", "/tournament/t1/match/0", "t1"));
    EXPECT_TRUE(tourBannerShows("mn", "/tournament/t2/match/0", "t1"));
}

TEST(Invitations, UnknownDuelModeIsDeclinedAndWithdrawalClosesTheDialog)
{
    EXPECT_EQ(inviteActionFor(true, true, false), InviteAction::show);
    EXPECT_EQ(inviteActionFor(true, false, false), InviteAction::decline);
    EXPECT_EQ(inviteActionFor(true, true, true), InviteAction::none);
    EXPECT_EQ(inviteActionFor(false, true, true), InviteAction::closeDialogs);
    EXPECT_EQ(inviteActionFor(false, true, false), InviteAction::none);
}

class InviteCode : public test::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        InviteLinks::resetForTest();
    }
    void TearDown() override
    {
        InviteLinks::resetForTest();
        FrameTest::TearDown();
    }
    // A code that arrived by link: stored, then restored as at a start.
    static void arrive(const QString& code)
    {
        runTask(InviteLinks::persist(code));
        InviteLinks::resetForTest();
        runTask(InviteLinks::init());
    }
    InviteProcessor processor()
    {
        return InviteProcessor({
            .currentPath = [this] { return path; },
            .signIn = [this] { return signIn; },
            .lookup = [this](QString code) -> QCoro::Task<FriendsRepository::CodeOwner> {
                ++lookups;
                if (answer)
                    co_return *answer;
                if (refusal)
                    throw platform::http::HttpError::fromResponse(
                        "GET", QUrl("http://x/api"), 404, {}, R"({"error":"Код олдсонгүй"})");
                throw std::runtime_error("no route to host " + code.toStdString());
            },
            .banner = [this](const QString& text) { banners << text; },
            .push = [this](const QString& location) { pushes << location; },
        });
    }

    QString path = "/";
    SignInSnapshot signIn{false, false};
    std::optional<FriendsRepository::CodeOwner> answer;
    bool refusal = false;
    int lookups = 0;
    QStringList banners, pushes;
};

TEST_F(InviteCode, GuestIsSentToSignInOncePerCode)
{
    arrive("ABC");
    auto p = processor();
    path = "/splash";
    runTask(p.process());
    EXPECT_TRUE(pushes.isEmpty());  // held while the splash shows
    path = "/";
    runTask(p.process());
    runTask(p.process());
    EXPECT_EQ(pushes, QStringList({"/login"}));
    EXPECT_EQ(banners.size(), 1);
    arrive("XYZ");
    runTask(p.process());
    EXPECT_EQ(pushes.size(), 2);
    EXPECT_EQ(InviteLinks::pendingCode(), QString("XYZ"));
}

TEST_F(InviteCode, SignedInUserOpensTheInviterOrHearsWhyNot)
{
    signIn = {false, true};
    arrive("ABC");
    auto p = processor();
    runTask(p.process());  // no answer: kept for later, nothing shown
    EXPECT_EQ(InviteLinks::pendingCode(), QString("ABC"));
    EXPECT_TRUE(banners.isEmpty());
    EXPECT_FALSE(p.busy());

    answer = FriendsRepository::CodeOwner{false, "u/9"};
    runTask(p.process());
    EXPECT_EQ(pushes, QStringList({"/user/u%2F9"}));
    EXPECT_FALSE(InviteLinks::pendingCode());

    answer.reset();
    refusal = true;
    arrive("DEF");
    runTask(p.process());
    EXPECT_EQ(banners, QStringList({"Код олдсонгүй"}));
    EXPECT_FALSE(InviteLinks::pendingCode());
}

TEST_F(InviteCode, CodeIsKeptForAtMostSevenDays)
{
    platform::time::FakeTime time;
    arrive("OLD");
    EXPECT_EQ(InviteLinks::pendingCode(), QString("OLD"));
    time.advanceMs(InviteLinks::kMaxAgeMs - 1);
    InviteLinks::resetForTest();
    runTask(InviteLinks::init());
    EXPECT_EQ(InviteLinks::pendingCode(), QString("OLD"));
    time.advanceMs(1);
    InviteLinks::resetForTest();
    runTask(InviteLinks::init());
    EXPECT_FALSE(InviteLinks::pendingCode());
}

class RootView : public test::FrameTest {
protected:
    void TearDown() override
    {
        delete app;
        FrameTest::TearDown();
    }
    ZirvelApp* build()
    {
        app = new ZirvelApp(c());
        scene.addItem(app);
        app->resize(1000, 640);
        return app;
    }
    static ChatMessage chat(const char* from)
    {
        ChatMessage m;
        m.fromUserId = from;
        m.text = "сайн уу";
        return m;
    }
    QGraphicsScene scene;
    QPointer<ZirvelApp> app;
};

TEST_F(RootView, StartsAtSplashAndSuppressesTheOpenChatsBanner)
{
    platform::time::FakeTime time;
    build();
    EXPECT_EQ(app->router().currentPath(), "/splash");
    signIn(QString("me"));
    app->router().go("/chat/u1");
    app->onIncomingChat(chat("u1"));
    EXPECT_EQ(app->messenger()->current(), nullptr);
    liveHooks().activeChatPeer = [](ZirvelApp&) { return std::optional<QString>("u2"); };
    app->onIncomingChat(chat("u2"));
    EXPECT_EQ(app->messenger()->current(), nullptr);
    liveHooks().activeChatPeer = nullptr;
    app->onIncomingChat(chat("u3"));
    ASSERT_NE(app->messenger()->current(), nullptr);
    EXPECT_EQ(app->messenger()->current()->objectName(), "realtime-banner");
}

TEST_F(RootView, NotificationDuringSplashIsHeld)
{
    platform::time::FakeTime time;
    PendingNav::target().reset();
    build();
    app->onPushOpen({{"type", "assistant"}});
    EXPECT_EQ(PendingNav::target(), QString("/assistant"));
    EXPECT_EQ(app->router().currentPath(), "/splash");
    PendingNav::target().reset();
}

TEST_F(RootView, LanguageChangeRebuildsTheStateTreeAndStartsAtSplash)
{
    platform::time::FakeTime time;
    AppFrame frame;
    frame.start();
    ASSERT_TRUE(frame.app());
    const int generation = frame.scope().generation();
    frame.app()->router().go("/groups");
    QPointer<ZirvelApp> first = frame.app();
    runTask(AppLocale::instance().set("en"));
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(frame.app());
    EXPECT_EQ(frame.scopeKey(), "locale-en");
    EXPECT_EQ(frame.scope().generation(), generation + 1);
    EXPECT_EQ(frame.app()->router().currentPath(), "/splash");
    runTask(AppLocale::instance().set("mn"));
    AppLocale::instance().resetForTest();
}

}  // namespace
