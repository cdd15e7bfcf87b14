// The direct chat page against the socket peer: a refused send keeps the composer's text and
// tells why, a sent one empties it; a peer missing from the friend list still gets a header; an
// id that could leave its path segment shows no chat.
#include "../../state/chat/chat_fixture.h"

#include "app/features/chat/direct_chat_screen.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/paint/render_image.h"

#include <QDir>

#include <QGraphicsScene>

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
