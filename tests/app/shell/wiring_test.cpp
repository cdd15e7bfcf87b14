#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/invite_links.h"
#include "app/core/services/session_events.h"
#include "app/core/services/socket_service.h"
#include "app/data/models/chat_records.h"
#include "app/data/models/tour_records.h"
#include "app/features/gates/exam_prompt_gate.h"
#include "app/features/gates/mod_notice_gate.h"
#include "app/features/gates/poll_gate.h"
#include "app/shell/live_wiring.h"
#include "app/shell/routes.h"
#include "app/shell/zirvel_app.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/race/race_controller.h"
#include "app/state/social/friends_controller.h"
#include "frame_fixture.h"
#include "platform/http/http_error.h"
#include "platform/router/router.h"
#include "platform/state/provider_scope.h"
#include "platform/time/fake_time.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/screen_host.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <boost/json/parse.hpp>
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
        {{{"type", "open"}, {"to", "/periodic"}}, QString("/periodic")},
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
    // A code that arrived by link: stored, then restored as at a start.
    void arrive(const QString& code)
    {
        runTask(InviteLinks::persist(code));
        restart();
    }
    // What a new start holds: nothing pending until the stored code is read.
    void restart()
    {
        env->services().invalidate(pendingInviteProvider);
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
    restart();
    EXPECT_EQ(InviteLinks::pendingCode(), QString("OLD"));
    time.advanceMs(1);
    restart();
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
    static void say(const char* name, const char* data)
    {
        service(socketServiceProvider)
            .deliverForTest(
                SocketEvent{QString::fromUtf8(name), boost::json::parse(data).as_object()});
        QCoreApplication::processEvents();
    }
    // Lets a closing dialog finish and go.
    static void settle(platform::time::FakeTime& time)
    {
        time.advanceMs(500);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The dialog or card with this key, when it shows.
    QGraphicsItem* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene.items()) {
            auto* widget = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
            if (widget && widget->objectName() == key && widget->isVisible())
                return item;
        }
        return nullptr;
    }
    void tap(QGraphicsItem* item)
    {
        const QPointF at = item->boundingRect().center();
        for (auto type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent event(type);
            event.setButton(Qt::LeftButton);
            event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton
                                                                     : Qt::NoButton);
            event.setPos(at);
            event.setScenePos(item->mapToScene(at));
            event.setButtonDownPos(Qt::LeftButton, at);
            event.setButtonDownScenePos(Qt::LeftButton, item->mapToScene(at));
            scene.sendEvent(item, &event);
        }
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
    // The open direct chat is the unread counter's partner; the message comes over the socket.
    c().notifier(unreadProvider)->setActive(QString("u2"));
    app->router().go("/groups");
    say("chat:message", R"({"fromUserId":"u2","text":"hi"})");
    EXPECT_EQ(app->messenger()->current(), nullptr);
    say("chat:message", R"({"fromUserId":"u3","text":"hi"})");
    ASSERT_NE(app->messenger()->current(), nullptr);
    EXPECT_EQ(app->messenger()->current()->objectName(), "realtime-banner");
    EXPECT_TRUE(app->messenger()->current()->options().text.contains(QString::fromUtf8("Найз")));
}

TEST_F(RootView, UsersWordsInBannersAreShownAsWrittenAndOnlyTheAppsTextsTranslated)
{
    platform::time::FakeTime time;
    // A message that happens to equal one of the app's texts must still arrive as written.
    L10n::current().setTable(QStringLiteral("en"),
                             {{QString::fromUtf8("сайн уу"), QStringLiteral("hello")},
                              {QString::fromUtf8("Найз"), QStringLiteral("Friend")}});
    build();
    signIn(QString("me"));
    app->router().go("/groups");
    say("chat:message", R"({"fromUserId":"u3","text":"сайн уу"})");
    ASSERT_NE(app->messenger()->current(), nullptr);
    const QString text = app->messenger()->current()->options().text;
    EXPECT_TRUE(text.contains(QStringLiteral("Friend"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("сайн уу"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("hello"))) << text.toStdString();
    L10n::current().setTable(QStringLiteral("mn"), {});
}

// A stand-in for a play screen while the test runs.
struct PlayScreen {
    explicit PlayScreen(QString pattern)
        : pattern(std::move(pattern))
    {
        registerScreen(this->pattern, [](const ScreenArgs&) { return new QGraphicsWidget; });
    }
    ~PlayScreen() { unregisterScreen(pattern); }
    QString pattern;
};

// The race's play screen is built, so a race invitation opens its card where the user is.
TEST_F(RootView, RaceInvitationsOpenTheirCard)
{
    platform::time::FakeTime time;
    build();
    signIn(QString("me"));
    app->router().go("/groups");
    say("race:invited",
        R"({"inviteId":"r1","roomId":"room1","from":{"id":"f1","name":"Bold"},"goal":30})");
    settle(time);
    EXPECT_TRUE(app->raceDialogOpen());
    EXPECT_EQ(app->router().currentPath(), "/groups");
}

// The duel's play screen is built, so a duel invitation opens its card and a started challenge
// leads into the duel.
TEST_F(RootView, DuelInvitationsAndChallengesLeadIn)
{
    platform::time::FakeTime time;
    build();
    signIn(QString("me"));
    app->router().go("/groups");
    say("duel:invited", R"({"inviteId":"i1","from":{"id":"f1","name":"Bold"},"mode":"tug"})");
    settle(time);
    EXPECT_TRUE(app->duelDialogOpen());
    EXPECT_TRUE(c().read(duelControllerProvider).incomingInvite);
    app->onChallengeStart();
    settle(time);
    EXPECT_EQ(app->router().currentPath(), "/duel/play");
}

TEST_F(RootView, DuelInvitationOpensTheCardUntilWithdrawnAndAnUnknownModeIsDeclined)
{
    platform::time::FakeTime time;
    PlayScreen play("/duel/play");
    build();
    signIn(QString("me"));
    app->router().go("/groups");
    const auto invite = [this] { return c().read(duelControllerProvider).incomingInvite; };

    say("duel:invited", R"({"inviteId":"i1","from":{"id":"f1","name":"Bold"},"mode":"tug"})");
    EXPECT_TRUE(app->duelDialogOpen());
    EXPECT_TRUE(shown("duel-invite"));
    EXPECT_FALSE(shown("duel-invite-report")) << "a friend cannot be reported from the card";
    say("duel:cancelled", R"({"inviteId":"i1"})");
    settle(time);
    EXPECT_FALSE(app->duelDialogOpen());
    EXPECT_FALSE(shown("duel-invite"));
    EXPECT_EQ(app->router().currentPath(), "/groups");

    say("duel:invited", R"({"inviteId":"i2","mode":"no_such_mode"})");
    settle(time);
    EXPECT_FALSE(app->duelDialogOpen());
    EXPECT_FALSE(shown("duel-invite"));
    EXPECT_FALSE(invite()) << "answered no without asking";

    // A stranger's invitation offers the report link; declining clears the invitation.
    say("duel:invited",
        R"({"inviteId":"i3","from":{"id":"s1","name":"Stranger"},"mode":"tug","stranger":true})");
    ASSERT_TRUE(app->duelDialogOpen());
    EXPECT_TRUE(shown("duel-invite-report"));
    ASSERT_TRUE(shown("duel-invite-decline"));
    tap(shown("duel-invite-decline"));
    settle(time);
    EXPECT_FALSE(invite());
    EXPECT_FALSE(app->duelDialogOpen());

    say("duel:invited", R"({"inviteId":"i4","from":{"id":"f1","name":"Bold"},"mode":"tug"})");
    ASSERT_TRUE(shown("duel-invite-accept"));
    tap(shown("duel-invite-accept"));
    settle(time);
    EXPECT_EQ(app->router().currentPath(), "/duel/play");
}

TEST_F(RootView, ReportingAnInvitationClosesItDeclinesAndOffersTheInvitersActions)
{
    platform::time::FakeTime time;
    PlayScreen play("/duel/play");
    build();
    signIn(QString("me"));
    app->router().go("/groups");
    say("duel:invited",
        R"({"inviteId":"i3","from":{"id":"s1","name":"Stranger"},"mode":"tug","stranger":true})");
    ASSERT_TRUE(shown("duel-invite-report"));
    tap(shown("duel-invite-report"));
    settle(time);
    EXPECT_FALSE(app->duelDialogOpen());
    EXPECT_FALSE(shown("duel-invite"));
    EXPECT_FALSE(c().read(duelControllerProvider).incomingInvite) << "the invitation is declined";
    EXPECT_TRUE(shown("moderation-sheet"));
    EXPECT_TRUE(shown("moderation-report"));
    EXPECT_TRUE(shown("moderation-block"));
    EXPECT_FALSE(shown("moderation-remove")) << "the inviter is not a friend";
    EXPECT_EQ(app->router().currentPath(), "/groups");
}

TEST_F(RootView, RaceInvitationOpensItsCard)
{
    platform::time::FakeTime time;
    PlayScreen play("/race/play");
    build();
    signIn(QString("me"));
    app->router().go("/groups");
    say("race:invited",
        R"({"inviteId":"r1","roomId":"room1","from":{"id":"f1","name":"Bold"},"goal":30})");
    EXPECT_TRUE(app->raceDialogOpen());
    EXPECT_TRUE(shown("race-invite"));
    EXPECT_TRUE(c().read(raceControllerProvider).incomingInvite);
}

TEST_F(RootView, GatesLieAroundThePageStackInOrder)
{
    build();
    std::vector<QString> gates;
    for (QGraphicsItem* item = app->screens(); item && item != app; item = item->parentItem()) {
        auto* widget = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
        if (qobject_cast<PollGate*>(widget))
            gates.push_back("poll");
        else if (qobject_cast<ExamPromptGate*>(widget))
            gates.push_back("exam");
        else if (qobject_cast<ModNoticeGate*>(widget))
            gates.push_back("moderation");
    }
    EXPECT_EQ(gates, (std::vector<QString>{"poll", "exam", "moderation"}));
}

TEST_F(RootView, ForcedLogoutLeadsToSignInAndMatchBannerCloses)
{
    platform::time::FakeTime time;
    build();
    signIn(QString("me"));
    app->router().go("/groups");
    service(sessionEventsProvider).triggerForcedLogout(ForcedLogoutReason::deviceMismatch);
    for (int i = 0; i < 100 && app->router().currentPath() != "/login"; ++i) {
        time.advanceMs(100);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(app->router().currentPath(), "/login");
    EXPECT_FALSE(c().read(authControllerProvider).user);
    ASSERT_NE(app->messenger()->current(), nullptr);
    EXPECT_EQ(app->messenger()->current()->options().text,
              QString::fromUtf8("Өөр төхөөрөмж дээр нэвтэрсэн байна."));

    // The match banner replaces the notice; its 8 s run from when it shows, not from the call.
    TourMatchReady ready;
    ready.id = "t1";
    ready.name = "Өвлийн аварга";
    ready.idx = 2;
    ready.label = "1/4";
    app->onTourMatchReady(ready);
    time.advanceMs(platform::ui::Messenger::kFadeMs + 50);
    QPointer<platform::ui::SnackBar> bar = app->messenger()->current();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->objectName(), "realtime-banner");
    time.advanceMs(7600);
    EXPECT_TRUE(bar && bar->phase() != platform::ui::SnackBar::Phase::Leaving);
    time.advanceMs(1000);
    EXPECT_TRUE(!bar || bar->phase() == platform::ui::SnackBar::Phase::Leaving);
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

// The state tree is built anew for the language, and the learner stays on the pages they had
// open (back still leads down the same stack); only the start-up pages start over.
TEST_F(RootView, LanguageChangeRebuildsTheStateTreeAndKeepsThePages)
{
    platform::time::FakeTime time;
    AppFrame frame;
    frame.start();
    ASSERT_TRUE(frame.app());
    const int generation = frame.scope().generation();
    frame.app()->router().go("/groups");
    (void)frame.app()->router().push("/simulators?category=atom");
    QPointer<ZirvelApp> first = frame.app();
    runTask(service(appLocaleProvider).set("en"));
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(frame.app());
    EXPECT_EQ(frame.scopeKey(), "locale-en");
    EXPECT_EQ(frame.scope().generation(), generation + 1);
    EXPECT_EQ(frame.app()->currentLocation(), "/simulators?category=atom");
    EXPECT_EQ(frame.app()->resumableStack(),
              QStringList({"/groups", "/simulators?category=atom"}));
    frame.app()->router().pop();
    EXPECT_EQ(frame.app()->router().currentPath(), "/groups");

    // Still in the start-up: it starts over at the splash.
    frame.app()->router().go("/language");
    runTask(service(appLocaleProvider).set("mn"));
    ASSERT_TRUE(frame.app());
    EXPECT_EQ(frame.app()->router().currentPath(), "/splash");
}

}  // namespace
