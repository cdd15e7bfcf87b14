// The direct chat page against the socket peer: a refused send keeps the composer's text and
// tells why, a sent one empties it; a peer missing from the friend list still gets a header; an
// id that could leave its path segment shows no chat. Over the app's overlay host and a router:
// the header's duel and menu buttons, the connection strip, the report of a message from its
// long press and a reward sent from the picker.
#include "../../state/chat/chat_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/chat/direct_chat_rules.h"
#include "app/features/chat/direct_chat_screen.h"
#include "app/features/social/reactions.h"
#include "app/state/repository_providers.h"
#include "app/state/social/friends_controller.h"
#include "platform/router/router.h"
#include "platform/ui/engine.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"

#include <QDir>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>

namespace zirvel::test {
namespace {

class DirectChatScreenTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        api.handler = [](const ApiCall& call) {
            if (call.path == "/api/me/friends")
                return ApiReply{200, R"({"friends":[],"incoming":[],"outgoing":[]})"};
            return ApiReply{200, R"({"items":[]})"};
        };
    }
    void TearDown() override
    {
        delete screen;
        ChatTest::TearDown();
    }
    DirectChatScreen* open(const char* peer)
    {
        screen = new DirectChatScreen(c(), nullptr, QString::fromUtf8(peer));
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        scene.addItem(screen);
        screen->resize(854, 480);
        return screen;
    }
    template <typename T = QGraphicsWidget> T* find(const QString& key) const
    {
        for (QGraphicsItem* item : scene.items())
            if (auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
                w && w->objectName() == key)
                if (auto* t = qobject_cast<T*>(w))
                    return t;
        return nullptr;
    }
    // Saves the page at the wide and the small window when ZIRVEL_CHAT_SHOTS names a folder.
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_CHAT_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            screen->resize(size);
            settle(50);
            platform::ui::saveScenePng(&scene, QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + u'/' + name + u'-' + QString::number(size.width())
                                           + QStringLiteral(".png"),
                                       1.0);
        }
    }
    QGraphicsScene scene;
    QPointer<DirectChatScreen> screen;
};

TEST_F(DirectChatScreenTest, ARefusedSendKeepsTheTextAndASentOneEmptiesTheComposer)
{
    connect();
    script("chat:send", R"([{"ok":false,"code":"BLOCKED"},
        {"ok":true,"data":{"message":{"id":"m1","fromUserId":"u1","text":"salam"}}}])");
    open("f1");
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("chat-empty")) != nullptr; }));
    auto* input = find<platform::ui::LineInput>(QStringLiteral("chat-input"));
    ASSERT_TRUE(input);

    input->setText(QStringLiteral("salam"));
    screen->send();
    ASSERT_TRUE(waitUntil([&] { return sent("chat:send").size() == 1; }));
    settle(200);
    EXPECT_EQ(input->text(), QStringLiteral("salam")) << "the text waits for another try";
    EXPECT_TRUE(find(QStringLiteral("chat-empty")));

    screen->send();
    ASSERT_TRUE(waitUntil([&] { return input->text().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("bubble-m1")) != nullptr; }));
    EXPECT_EQ(sent("chat:send").size(), 2u);
    push("chat:message", R"({"id":"m2","fromUserId":"f1","text":"Сайн уу! 👋","at":"2026-03-04T01:05:00Z"})");
    EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("bubble-m2")) != nullptr; }));
    shot(QStringLiteral("direct-chat"));

    // A blank composer sends nothing.
    input->setText(QStringLiteral("   "));
    screen->send();
    settle(100);
    EXPECT_EQ(sent("chat:send").size(), 2u);
}

// The field takes no more past the longest a message may be, and a line under it says so; an
// emoji counts as one character.
TEST_F(DirectChatScreenTest, TheComposerSaysWhenTheTextIsAsLongAsAMessageMayBe)
{
    connect();
    open("f1");
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("chat-empty")) != nullptr; }));
    auto* input = find<platform::ui::LineInput>(QStringLiteral("chat-input"));
    auto* note = find<zirvel::FitText>(QStringLiteral("chat-limit-note"));
    ASSERT_TRUE(input && note);
    struct Case {
        QString text;
        bool note;
    };
    const QString full(499, QLatin1Char('a'));
    const std::vector<Case> cases = {
        {QStringLiteral("salam"), false},
        {full, false},
        {full + QStringLiteral("b"), true},
        {full + QString::fromUtf8("👍🏽"), true},
        {full + QStringLiteral("bcd"), true},
        {full, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text.size());
        input->setText(k.text);
        settle();
        EXPECT_EQ(note->isVisible(), k.note);
    }
    EXPECT_TRUE(note->text().contains(QStringLiteral("500"))) << note->text().toStdString();
}

TEST_F(DirectChatScreenTest, APeerOutsideTheFriendListIsAnOfflineFriend)
{
    connect();
    open("stranger");
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("chat-empty")) != nullptr; }));
    EXPECT_TRUE(find(QStringLiteral("chat-presence-offline")));
    EXPECT_FALSE(find(QStringLiteral("chat-presence-online")));
    EXPECT_TRUE(find(QStringLiteral("chat-peer-name")));
}

// A friend who blocks the learner (or ends the friendship) while the chat is open leaves the
// friend list; the header keeps their name, offline, instead of a stand-in.
TEST_F(DirectChatScreenTest, APeerWhoLeavesTheFriendListKeepsTheirNameInTheHeader)
{
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/me/friends")
            return ApiReply{200, R"({"friends":[{"id":"f1","name":"Сараа","online":true}],"incoming":[],"outgoing":[]})"};
        return ApiReply{200, R"({"items":[]})"};
    };
    connect();
    auto friends = c().notifier(friendsControllerProvider);
    FriendsSnapshot withSaraa;
    Friend saraa;
    saraa.id = QStringLiteral("f1");
    saraa.name = QString::fromUtf8("Сараа");
    saraa.online = true;
    withSaraa.friends = {saraa};
    friends->setState(platform::state::AsyncValue<FriendsSnapshot>::data(withSaraa));
    open("f1");
    const auto headerName = [&] {
        auto* name = find<platform::ui::TextBlock>(QStringLiteral("chat-peer-name"));
        return name ? name->text() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return headerName() == QString::fromUtf8("Сараа"); })) << headerName().toStdString();
    EXPECT_TRUE(find(QStringLiteral("chat-presence-online")));
    friends->setState(platform::state::AsyncValue<FriendsSnapshot>::data(FriendsSnapshot{}));
    settle(50);
    EXPECT_EQ(headerName(), QString::fromUtf8("Сараа"));
    EXPECT_TRUE(find(QStringLiteral("chat-presence-offline")));
}

TEST_F(DirectChatScreenTest, ChipsInTheirOrderToggleTheOwnReactionAndARefusalPutsItBack)
{
    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/me/friends")
            return ApiReply{200, R"({"friends":[],"incoming":[],"outgoing":[]})"};
        return ApiReply{200, R"({"items":[{"id":"m1","fromUserId":"f1","text":"Сайн уу",
            "reactions":{"sad":2,"heart":1}}]})"};
    };
    connect();
    script("chat:react", R"([{"ok":true,"data":{"reactions":{"sad":3,"heart":1},"myReaction":"sad"}},
        {"ok":false,"code":"RATE_LIMITED"}])");
    QGraphicsView view(&scene);
    view.setSceneRect(0, 0, 854, 480);
    view.resize(854, 480);
    view.show();
    open("f1");
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("reaction-chip-sad")) != nullptr; }));
    settle(100);
    EXPECT_TRUE(find(QStringLiteral("react-add-m1"))) << "the add button opens the sheet";
    auto* heart = find(QStringLiteral("reaction-chip-heart"));
    auto* sad = find(QStringLiteral("reaction-chip-sad"));
    ASSERT_TRUE(heart);
    EXPECT_LT(heart->scenePos().x(), sad->scenePos().x()) << "heart stands before sad";
    auto chips = [&] {
        for (QGraphicsItem* item : scene.items())
            if (auto* c = qobject_cast<ReactionChips*>(item->toGraphicsObject()))
                return c->chips();
        return std::vector<ReactionChip>{};
    };
    auto tap = [&](const QString& k) {
        QGraphicsWidget* item = find(k);
        ASSERT_TRUE(item) << k.toStdString();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.mapFromScene(item->mapToScene(item->rect().center())));
    };

    // Tapping a kind sets it as mine; the server's counts then stand.
    tap(QStringLiteral("reaction-chip-sad"));
    ASSERT_TRUE(waitUntil([&] { return sent("chat:react").size() == 1; }));
    EXPECT_EQ(sent("chat:react")[0].as_object().at("messageId").as_string(), "m1");
    EXPECT_EQ(sent("chat:react")[0].as_object().at("kind").as_string(), "sad");
    ASSERT_TRUE(waitUntil([&] {
        const auto c = chips();
        return c.size() == 2 && c[1].kind == "sad" && c[1].count == 3 && c[1].mine;
    }));

    // Tapping the own kind again clears it; a refusal brings it back and tells why.
    tap(QStringLiteral("reaction-chip-sad"));
    ASSERT_TRUE(waitUntil([&] { return sent("chat:react").size() == 2; }));
    EXPECT_TRUE(sent("chat:react")[1].as_object().at("kind").is_null());
    settle(200);
    const auto after = chips();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].count, 3);
    EXPECT_TRUE(after[1].mine) << "the refused clear is undone";
}

TEST_F(DirectChatScreenTest, AFailedLoadReachesTheErrorReporterAndTheChatLivesOn)
{
    // The first load holds a page that cannot be read; the app's reporter hears of it.
    std::vector<std::string> pages = {R"({"items":"broken"})",
                                      R"({"items":[{"id":"m1","fromUserId":"f1","text":"a"}],
                                          "hasMore":true,"nextBefore":"m1"})",
                                      R"({"items":[{"id":7}]})"};
    int historyCalls = 0;
    api.handler = [&](const ApiCall& call) {
        if (call.path == "/api/me/friends")
            return ApiReply{200, R"({"friends":[],"incoming":[],"outgoing":[]})"};
        if (call.method != "GET" || !call.path.startsWith(QStringLiteral("/api/me/chat/")))
            return ApiReply{200, "{}"};
        const std::string& page = pages[std::min<size_t>(historyCalls++, pages.size() - 1)];
        return ApiReply{200, page};
    };
    std::vector<std::exception_ptr> escaped;
    platform::ui::setCoroutineErrorHook([&](std::exception_ptr e) { escaped.push_back(e); });
    connect();
    open("f1");
    ASSERT_TRUE(waitUntil([&] { return !logged("app_error").empty(); }));
    EXPECT_EQ(logged("app_error")[0].at("kind").as_string(), "chat");
    EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("chat-empty")) != nullptr; }))
        << "the spinner gives way after a failed first load";
    delete screen;
    settle(100);

    // An older page that fails escapes the controller and reaches the catch-all of launched
    // work; the shown messages stay and the button still works.
    QGraphicsView view(&scene);
    view.setSceneRect(0, 0, 854, 480);
    view.resize(854, 480);
    view.show();
    open("f1");
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("chat-load-more")) != nullptr; }));
    settle(300);  // the friend list's answer rebuilds the page once more; the button then stays put
    auto press = [&] {
        QGraphicsWidget* more = find(QStringLiteral("chat-load-more"));
        ASSERT_TRUE(more);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.mapFromScene(more->mapToScene(more->rect().center())));
    };
    press();
    ASSERT_TRUE(waitUntil([&] { return escaped.size() == 1; }));
    EXPECT_TRUE(find(QStringLiteral("bubble-m1")));
    press();
    EXPECT_TRUE(waitUntil([&] { return escaped.size() == 2; })) << "a second try goes out";
    EXPECT_EQ(historyCalls, 4);
    platform::ui::setCoroutineErrorHook({});
}

TEST_F(DirectChatScreenTest, CompactDropsTheAvatarAndPresenceAndKeepsTheNameAndComposer)
{
    // A phone with its keyboard open tightens; a tablet or a closed keyboard does not.
    EXPECT_TRUE(directChatCompact(true, false));
    EXPECT_FALSE(directChatCompact(true, true));
    EXPECT_FALSE(directChatCompact(false, false));

    api.handler = [](const ApiCall& call) {
        if (call.path == "/api/me/friends")
            return ApiReply{200, R"({"friends":[],"incoming":[],"outgoing":[]})"};
        return ApiReply{200, R"({"items":[
            {"id":"m2","fromUserId":"f1","text":"Маргааш уулзъя","at":"2026-03-04T01:06:00Z"},
            {"id":"m1","fromUserId":"u1","text":"Сайн уу","at":"2026-03-04T01:05:00Z"}]})"};
    };
    connect();
    open("f1");
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("bubble-m2")) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("chat-presence-offline")) != nullptr; }));
    EXPECT_FALSE(screen->compact()) << "the desktop has no on-screen keyboard";
    EXPECT_TRUE(find(QStringLiteral("chat-avatar")));
    EXPECT_TRUE(find(QStringLiteral("chat-presence-line")));

    screen->setCompact(true);
    settle(50);
    for (const char* gone : {"chat-avatar", "chat-presence-offline", "chat-presence-line"})
        EXPECT_FALSE(find(QString::fromUtf8(gone))) << gone;
    for (const char* kept : {"chat-peer-name", "chat-back", "chat-input", "chat-send",
                             "reward-picker", "bubble-m1", "bubble-m2"})
        EXPECT_TRUE(find(QString::fromUtf8(kept))) << kept;
    shot(QStringLiteral("direct-chat-compact"));

    screen->setCompact(false);
    settle(50);
    EXPECT_TRUE(find(QStringLiteral("chat-avatar")));
    EXPECT_TRUE(find(QStringLiteral("chat-presence-offline")));
    shot(QStringLiteral("direct-chat-normal"));
}

TEST_F(DirectChatScreenTest, ARefusedRouteIdShowsNoChat)
{
    // The route passes route_args::routeId, which gives none for "..", "a/b" or control characters.
    QGraphicsWidget* page = makeDirectChatScreen(c(), nullptr, std::nullopt);
    ASSERT_TRUE(page);
    EXPECT_FALSE(qobject_cast<DirectChatScreen*>(page));
    delete page;
    QGraphicsWidget* chat = makeDirectChatScreen(c(), nullptr, QStringLiteral("f1"));
    EXPECT_TRUE(qobject_cast<DirectChatScreen*>(chat));
    delete chat;
}

// The page as the app shows it: inside the overlay host (sheets, snack bars) with a router.
class DirectChatPage : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        applyAppTheme();
        api.handler = [this](const ApiCall& call) {
            if (call.path == "/api/me/friends")
                return ApiReply{200, R"({"friends":[{"id":"f1","name":"Сараа","online":true}],
                                         "incoming":[],"outgoing":[]})"};
            if (call.method == "GET" && call.path.startsWith(QStringLiteral("/api/me/chat/")))
                return ApiReply{200, historyJson};
            if (call.method == "GET" && call.path == "/api/me/progress")
                return ApiReply{200, progressJson};
            return ApiReply{200, "{}"};
        };
        using namespace platform::router;
        RouterConfig config;
        for (const char* pattern : {"/", "/friends", "/duel"}) {
            RouteDef def;
            def.pattern = QString::fromUtf8(pattern);
            def.builder = [](const RouteMatch&) { return new QGraphicsWidget; };
            config.routes.push_back(def);
        }
        router = std::make_unique<Router>(config);
        router->start();
    }
    void TearDown() override
    {
        engine.reset();
        router.reset();
        ChatTest::TearDown();
    }
    DirectChatScreen* open(const QString& peer = QStringLiteral("f1"))
    {
        storeToken();
        storeCachedUser();
        EXPECT_TRUE(restored().user) << "signed in as u1";
        engine = std::make_unique<platform::ui::Engine>();
        engine->view()->resize(1280, 720);
        engine->view()->show();
        root = new platform::ui::OverlayHost;
        screen = new DirectChatScreen(c(), router.get(), peer);
        root->setContent(screen);
        engine->setRoot(root);
        return screen;
    }
    QGraphicsWidget* key(const QString& k) const
    {
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == k && w->isVisible())
                    return w;
        return nullptr;
    }
    // Lets frames, sheets' motion and deferred deletions run on the fake clock.
    void ui(int ms = 600)
    {
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::processEvents();
            time.advanceMs(ms / 6);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::processEvents();
    }
    // Shown and come to rest: a control still sliding in with its page is not yet where a tap
    // would land.
    bool shows(const char* k)
    {
        QPoint last(-1, -1);
        return waitUntil([&] {
            ui(120);
            if (!key(QString::fromUtf8(k)))
                return false;
            const QPoint now = centre(k);
            const bool still = now == last;
            last = now;
            return still;
        });
    }
    QPoint centre(const char* k) const
    {
        QGraphicsWidget* item = key(QString::fromUtf8(k));
        return item ? engine->view()->mapFromScene(item->mapToScene(item->rect().center()))
                    : QPoint(-1, -1);
    }
    void tap(const char* k)
    {
        ASSERT_TRUE(key(QString::fromUtf8(k))) << k;
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, centre(k));
        ui();
    }
    void rightClick(const char* k)
    {
        ASSERT_TRUE(key(QString::fromUtf8(k))) << k;
        QTest::mouseClick(engine->view()->viewport(), Qt::RightButton, {}, centre(k));
        ui();
    }
    QString snack() const
    {
        auto* bar = root->messenger()->current();
        return bar ? bar->options().text : QString();
    }
    QString location() const { return router->pages().back().location().format(); }
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_CHAT_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            engine->view()->resize(size);
            ui();
            platform::ui::saveScenePng(engine->scene(), QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + u'/' + name + u'-' + QString::number(size.width())
                                           + QStringLiteral(".png"),
                                       1.0);
        }
        engine->view()->resize(1280, 720);
        ui();
    }

    std::string historyJson = R"({"items":[
        {"id":"m2","fromUserId":"f1","text":"Маргааш уулзъя","at":"2026-03-04T01:06:00Z"},
        {"id":"m1","fromUserId":"u1","text":"Сайн уу","at":"2026-03-04T01:05:00Z"}]})";
    std::string progressJson = R"({"items":[]})";
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::OverlayHost* root = nullptr;
    QPointer<DirectChatScreen> screen;
};

TEST_F(DirectChatPage, TheHeaderLeadsToTheDuelLobbyWithThePeerAndItsMenuEndsTheFriendship)
{
    // The peer's id travels as the lobby's query value, whatever it holds.
    for (const QString& peer : {QStringLiteral("f1"), QStringLiteral("a&b c")}) {
        connect();
        open(peer);
        ASSERT_TRUE(shows("chat-challenge")) << peer.toStdString();
        tap("chat-challenge");
        ASSERT_EQ(router->currentPath(), QStringLiteral("/duel")) << peer.toStdString();
        EXPECT_EQ(router->pages().back().location().query(QStringLiteral("friend")).value_or(QString()), peer);
        router->go(QStringLiteral("/"));
        engine.reset();
    }

    open();
    ASSERT_TRUE(shows("chat-menu"));
    tap("chat-menu");
    ASSERT_TRUE(shows("moderation-sheet"));
    EXPECT_TRUE(key(QStringLiteral("moderation-report")));
    EXPECT_TRUE(key(QStringLiteral("moderation-block")));
    EXPECT_TRUE(key(QStringLiteral("moderation-remove"))) << "the peer of a direct chat is a friend";
    tap("moderation-remove");
    ASSERT_TRUE(shows("remove-confirm-yes"));
    tap("remove-confirm-yes");
    // The removal goes to the API on loopback and the friends page follows its reply. The wait
    // runs the event loop alone: a fake clock let run meanwhile reaches the request's own time
    // limit before a busy machine has delivered the reply, and the removal fails.
    ASSERT_TRUE(waitUntil([&] { return router->currentPath() == QStringLiteral("/friends"); }))
        << location().toStdString() << " " << snack().toStdString();
    EXPECT_EQ(calls("/api/me/friends/f1"), 1);
}

TEST_F(DirectChatPage, TheStripFollowsTheConnectionAndCompactModeLeavesItAndTheButtonsOut)
{
    open();
    ASSERT_TRUE(shows("chat-reconnect-strip")) << "not connected yet";
    connect();
    EXPECT_TRUE(waitUntil([&] {
        ui(120);
        return !key(QStringLiteral("chat-reconnect-strip"));
    })) << "gone once the socket is up";
    socket().disconnect();
    ASSERT_TRUE(shows("chat-reconnect-strip")) << "back when it drops";
    shot(QStringLiteral("direct-chat-offline"));

    screen->setCompact(true);
    ui();
    for (const char* gone : {"chat-reconnect-strip", "chat-challenge", "chat-menu"})
        EXPECT_FALSE(key(QString::fromUtf8(gone))) << gone;
    screen->setCompact(false);
    ui();
    EXPECT_TRUE(key(QStringLiteral("chat-reconnect-strip")));
    EXPECT_TRUE(key(QStringLiteral("chat-menu")));
}

TEST_F(DirectChatPage, ALongPressReportsThePeersMessageWithItsIdAndMyOwnOffersNoReport)
{
    connect();
    open();
    ASSERT_TRUE(shows("bubble-m1"));
    ASSERT_TRUE(shows("bubble-m2"));

    // My own message: reactions only.
    rightClick("bubble-m1");
    ASSERT_TRUE(shows("reaction-sheet"));
    EXPECT_FALSE(key(QStringLiteral("reaction-report")));
    QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ui();
    ASSERT_FALSE(key(QStringLiteral("reaction-sheet")));

    // The peer's message: the report form names the message.
    rightClick("bubble-m2");
    ASSERT_TRUE(shows("reaction-report"));
    tap("reaction-report");
    ASSERT_TRUE(shows("report-form"));
    auto* detail = qobject_cast<platform::ui::TextArea*>(key(QStringLiteral("report-detail")));
    ASSERT_TRUE(detail);
    detail->setText(QStringLiteral("  бүдүүлэг  "));
    tap("report-send");
    ASSERT_TRUE(waitUntil([&] {
        ui(120);
        return calls("/api/me/report") == 1;
    }));
    const auto body = api.callsTo("/api/me/report")[0].body.as_object();
    EXPECT_EQ(body.at("userId").as_string(), "f1");
    EXPECT_EQ(body.at("messageId").as_string(), "m2");
    EXPECT_EQ(body.at("reason").as_string(), "spam");
    EXPECT_EQ(body.at("detail").as_string(), "бүдүүлэг");
    EXPECT_TRUE(waitUntil([&] {
        ui(120);
        return !key(QStringLiteral("report-form"));
    }));
}

TEST_F(DirectChatPage, AnEarnedBadgeGoesOutFromThePickerAndARefusalAsksForTheProgressAgain)
{
    progressJson = R"({"unlockedBadges":["first-star"]})";
    connect();
    script("chat:send", R"([
        {"ok":true,"data":{"message":{"id":"m9","fromUserId":"u1","text":"⭐",
                                      "reward":{"kind":"badge","slug":"first-star"}}}},
        {"ok":false,"code":"NOT_EARNED"}])");
    open();
    ASSERT_TRUE(shows("bubble-m1"));
    ASSERT_TRUE(shows("reward-picker"));
    tap("reward-picker");
    ASSERT_TRUE(shows("pick-badge-first-star"));
    ASSERT_TRUE(key(QStringLiteral("pick-badge-first-star"))->isEnabled());
    tap("pick-badge-first-star");
    ASSERT_TRUE(waitUntil([&] { return sent("chat:send").size() == 1; }));
    const json::object first = sent("chat:send")[0].as_object();
    EXPECT_EQ(first.at("text").as_string(), "⭐");
    EXPECT_EQ(first.at("reward").at("kind").as_string(), "badge");
    EXPECT_EQ(first.at("reward").at("slug").as_string(), "first-star");
    EXPECT_TRUE(shows("reward-m9")) << "the shared badge shows with its picture";

    // The server counts the badge as not earned: its refusal is told and the progress is read
    // again, so the picker then shows what the server knows.
    const int progressReads = calls("/api/me/progress");
    tap("reward-picker");
    ASSERT_TRUE(shows("pick-badge-first-star"));
    tap("pick-badge-first-star");
    ASSERT_TRUE(waitUntil([&] { return sent("chat:send").size() == 2; }));
    EXPECT_TRUE(waitUntil([&] {
        ui(120);
        return snack() == QString::fromUtf8("Энэ шагналыг та аваагүй байна.");
    })) << snack().toStdString();
    EXPECT_TRUE(waitUntil([&] {
        ui(120);
        return calls("/api/me/progress") > progressReads;
    }));
}

TEST_F(DirectChatPage, ThePickersTilesShowTheirTitlesAndHintsWhole)
{
    // Nothing earned: every tile is locked and shows how it is earned, the long descriptions too.
    connect();
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(size.width());
        open();
        engine->view()->resize(size);
        ASSERT_TRUE(shows("bubble-m1"));
        ASSERT_TRUE(shows("reward-picker"));
        tap("reward-picker");
        ASSERT_TRUE(shows("reward-picker-sheet"));
        int tiles = 0;
        QStringList cut;
        for (QGraphicsItem* item : engine->scene()->items()) {
            auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject());
            if (!w || !w->objectName().startsWith(QLatin1String("pick-")) || w->objectName().startsWith(QLatin1String("pick-group-")))
                continue;
            ++tiles;
            for (QGraphicsItem* inner : w->childItems().isEmpty() ? QList<QGraphicsItem*>{} : engine->scene()->items(w->sceneBoundingRect()))
                if (auto* text = qobject_cast<FitText*>(inner->toGraphicsObject());
                    text && w->isAncestorOf(text) && (text->paragraphExceeded() || text->cutByBox()))
                    cut << w->objectName() + QStringLiteral(": ") + text->shownText();
        }
        EXPECT_GT(tiles, 10);
        if (size.width() == 1280)
            shot(QStringLiteral("reward-picker-locked"));
        cut.removeDuplicates();
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
        engine.reset();
    }
}

TEST_F(DirectChatPage, AProgressThatFailedToLoadIsAskedAgainWhenThePickerOpensAndFillsItIn)
{
    int progressStatus = 404;  // a refusal, not a passing network failure (which keeps the cache)
    api.handler = [&](const ApiCall& call) {
        if (call.path == "/api/me/friends")
            return ApiReply{200, R"({"friends":[],"incoming":[],"outgoing":[]})"};
        if (call.method == "GET" && call.path.startsWith(QStringLiteral("/api/me/chat/")))
            return ApiReply{200, historyJson};
        if (call.method == "GET" && call.path == "/api/me/progress")
            return ApiReply{progressStatus, R"({"unlockedBadges":["first-star"]})"};
        return ApiReply{200, "{}"};
    };
    connect();
    open();
    ASSERT_TRUE(shows("reward-picker"));
    ASSERT_TRUE(waitUntil([&] {
        ui(120);
        return c().read(userProgressProvider).hasError();
    })) << "the page's first read is refused";

    // The server answers again; the picker opened on the old failure asks once more and lists
    // the reward as soon as the answer comes, without being opened again.
    progressStatus = 200;
    tap("reward-picker");
    ASSERT_TRUE(shows("reward-picker-sheet"));
    ASSERT_TRUE(shows("pick-badge-first-star")) << "the failed read is asked again";
    EXPECT_NE(c().read(userProgressProvider).valueOrNull(), nullptr);
    EXPECT_TRUE(key(QStringLiteral("pick-badge-first-star"))->isEnabled());
}

}  // namespace
}  // namespace zirvel::test
