// The friends page live against the local server: the app's socket as one learner and a second
// client as their friend-to-be. The friend's request shows in the open sheet, accepting it tells
// both sides, and the friend's presence with a screen title shows on its row.
#include "../../state/chat/chat_fixture.h"

#include "app/features/people/friends_screen.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"
#include "support/server/local_server.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace zirvel::test {
namespace {

using test_support::LocalServer;

class PeopleLiveTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (scripts/setup.sh)");
        // As the app's engine: no index, items are found by walking the scene.
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        ASSERT_TRUE(local.start()) << local.errorText().toStdString();
        me = local.registerLearner(QString::fromUtf8("Бат"));
        dorj = local.registerLearner(QStringLiteral("Dorj"));
        ASSERT_FALSE(me.id.isEmpty());
        ASSERT_FALSE(dorj.id.isEmpty());
        saraa = local.registerLearner(QString::fromUtf8("Сараа"));
        ASSERT_TRUE(local.befriend(me, saraa));
        AuthSession::set(me.id);
        AppConfig::setBackendBaseUrl(local.url().toString());
        auto options = http().options();
        options.baseUrl = local.url().toString();
        http().setOptions(options);

        platform::socketio::SocketIoOptions socketOptions;
        socketOptions.url = local.url();
        friendClient = std::make_unique<platform::socketio::SocketIoClient>(socketOptions);
        friendClient->setAuth(boost::json::object{{"token", dorj.token.toStdString()}});
        friendEvents = friendClient->subscribe([this](const platform::socketio::SocketEvent& e) {
            friendGot.push_back(e.name);
        });
        friendClient->connect();
        ASSERT_TRUE(waitUntil([&] { return friendClient->isConnected(); }, 5000));
    }
    void TearDown() override
    {
        delete host;
        settle(50);
        friendEvents = {};
        friendClient.reset();
        ChatTest::TearDown();
    }
    QGraphicsWidget* find(const QString& key) const
    {
        for (QGraphicsItem* item : scene.items())
            if (item->isWidget() && item->isVisible()
                && static_cast<QGraphicsWidget*>(item)->objectName() == key)
                return static_cast<QGraphicsWidget*>(item);
        return nullptr;
    }
    bool until(const std::function<bool()>& done) { return waitUntil(done, 6000); }
    void tap(const QString& key)
    {
        // An item that has just come (a request's row, built when the request lands) is placed
        // before the tap reads where it is: on a busy machine the wait that found it may return
        // with its layout still pending, and the tap would land where the row is not.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QGraphicsWidget* item = find(key);
        ASSERT_TRUE(item) << key.toStdString();
        const QPointF at = item->mapToScene(item->rect().center());
        for (const QEvent::Type type :
             {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent event(type);
            event.setButton(Qt::LeftButton);
            event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton
                                                                      : Qt::NoButton);
            event.setScenePos(at);
            event.setPos(item->mapFromScene(at));
            QCoreApplication::sendEvent(&scene, &event);
        }
        settle();
    }
    // The app signed in as `me`, its socket connected.
    void signedIn()
    {
        runTask(service(tokenStorageProvider).save(me.token));
        const std::string user = R"({"_id":")" + me.id.toStdString()
                                 + R"(","email":"a@b.mn","name":"Bat","hasPassword":true,)"
                                   R"("linkedProviders":[],"canChangeName":true})";
        storeCachedUser(user.c_str());
        restored();
        runTask(socket().connect());
        ASSERT_TRUE(waitUntil([] { return socket().connected.value(); }, 5000));
    }

    LocalServer local;
    LocalServer::Learner me;
    LocalServer::Learner dorj;
    LocalServer::Learner saraa;  // a friend already, so the list has a row before the request
    std::unique_ptr<platform::socketio::SocketIoClient> friendClient;
    platform::socketio::Subscription friendEvents;
    std::vector<QString> friendGot;
    QGraphicsScene scene;
    QPointer<platform::ui::OverlayHost> host;
};

TEST_F(PeopleLiveTest, AFriendsRequestReachesTheOpenSheetAndAcceptingItTellsBothSides)
{
    signedIn();
    int appAccepted = 0;
    auto accepted = socket().on(QStringLiteral("friend:accepted"),
                                [&](const SocketEvent&) { ++appAccepted; });

    auto* overlays = new platform::ui::OverlayHost;
    auto* screens = new platform::ui::ScreenHost;
    overlays->setContent(screens);
    scene.addItem(overlays);
    overlays->resize(1280, 720);
    host = overlays;
    auto* page = new FriendsScreen(c(), nullptr);
    screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
    ASSERT_TRUE(until([&] { return find(QStringLiteral("friend-row-") + saraa.id) != nullptr; }));
    page->openRequests();
    ASSERT_TRUE(until([&] { return find(QStringLiteral("requests-empty")) != nullptr; }));

    // The friend asks by the app user's friend code.
    const auto mine = local.request("GET", QStringLiteral("/api/me/friends"), nullptr, me.token);
    ASSERT_EQ(mine.status, 200);
    const auto sent = local.request("POST", QStringLiteral("/api/me/friends/request"),
                                    boost::json::object{{"code", mine.json.at("friendCode")}}, dorj.token);
    ASSERT_EQ(sent.status, 200) << boost::json::serialize(sent.json);
    const QString accept = QStringLiteral("request-accept-")
                           + QString::fromUtf8(sent.json.at("requestId").as_string().c_str());
    ASSERT_TRUE(until([&] { return find(accept) != nullptr; })) << "the friend's request shows in the open sheet";
    EXPECT_TRUE(find(QStringLiteral("friends-requests-count")));

    tap(accept);
    ASSERT_TRUE(until([&] {
        return appAccepted == 1
               && std::count(friendGot.begin(), friendGot.end(), QStringLiteral("friend:accepted")) == 1;
    })) << "both sides hear of the accept";
    ASSERT_TRUE(until([&] { return find(QStringLiteral("requests-empty")) != nullptr; }));
    const QString row = QStringLiteral("friend-row-") + dorj.id;
    ASSERT_TRUE(until([&] { return find(row) != nullptr; }));

    friendClient->emit(QStringLiteral("presence:update"),
                       boost::json::object{{"screen", boost::json::object{{"type", "game"}, {"title", "Дуэль"}}}});
    ASSERT_TRUE(until([&] { return find(QStringLiteral("friend-presence-") + dorj.id + QStringLiteral("-online")) != nullptr; }))
        << "a green dot";
    // The row is built again as the presence changes: its status is looked up afresh each time.
    const QString statusKey = QStringLiteral("friend-status-") + dorj.id;
    const auto status = [&] {
        auto* block = dynamic_cast<platform::ui::TextBlock*>(find(statusKey));
        return block ? block->text() : QString();
    };
    EXPECT_TRUE(until([&] { return status() == QString::fromUtf8("«Дуэль» тоглож байна"); }))
        << status().toStdString();
}

}  // namespace
}  // namespace zirvel::test
