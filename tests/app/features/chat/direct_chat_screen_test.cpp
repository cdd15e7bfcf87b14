// The direct chat page against the socket peer: a refused send keeps the composer's text and
// tells why, a sent one empties it; a peer missing from the friend list still gets a header; an
// id that could leave its path segment shows no chat.
#include "../../state/chat/chat_fixture.h"

#include "app/features/chat/direct_chat_rules.h"
#include "app/features/chat/direct_chat_screen.h"
#include "app/features/social/reactions.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/paint/render_image.h"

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

TEST_F(DirectChatScreenTest, APeerOutsideTheFriendListIsAnOfflineFriend)
{
    connect();
    open("stranger");
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("chat-empty")) != nullptr; }));
    EXPECT_TRUE(find(QStringLiteral("chat-presence-offline")));
    EXPECT_FALSE(find(QStringLiteral("chat-presence-online")));
    EXPECT_TRUE(find(QStringLiteral("chat-peer-name")));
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

}  // namespace
}  // namespace zirvel::test
