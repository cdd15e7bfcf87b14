// The friends page against the scripted API: add by code locks the field while its request is
// out, and the requests sheet lists both directions or says that none wait.
#include "../../state/state_fixture.h"

#include "app/features/people/friends_screen.h"
#include "platform/ui/layout/text_input.h"

#include "platform/ui/paint/render_image.h"

#include <QDir>
#include <QGraphicsScene>

namespace zirvel::test {
namespace {

QGraphicsWidget* findIn(const QList<QGraphicsItem*>& items, const QString& key)
{
    for (QGraphicsItem* item : items)
        if (item->isWidget() && static_cast<QGraphicsWidget*>(item)->objectName() == key)
            return static_cast<QGraphicsWidget*>(item);
    return nullptr;
}

class FriendsScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        storeToken();
        storeCachedUser();
        api.handler = [this](const ApiCall& call) {
            if (call.path == "/api/me")
                return ApiReply{200, userReply()};
            if (call.method == "POST")
                return ApiReply{400, R"({"error":"Код олдсонгүй"})"};
            return ApiReply{200, friendsBody};
        };
    }
    void TearDown() override
    {
        delete screen;
        StateTest::TearDown();
    }
    QGraphicsWidget* find(const QString& key) const { return findIn(scene.items(), key); }
    std::string friendsBody =
        R"({"friendCode":"ZRV-AB12CD","friends":[{"id":"f1","name":"Dorj","online":true}],
            "pendingIncoming":[],"pendingOutgoing":[]})";
    QGraphicsScene scene;
    QPointer<FriendsScreen> screen;
};

TEST_F(FriendsScreenTest, TheCodeFieldIsLockedWhileItsRequestIsOutAndKeepsItsTextOnARefusal)
{
    restored();
    screen = new FriendsScreen(c(), nullptr);
    scene.addItem(screen);
    screen->resize(1280, 720);
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("friend-row-f1")) != nullptr; }));
    auto* input = qobject_cast<platform::ui::LineInput*>(find(QStringLiteral("friends-code-input")));
    ASSERT_TRUE(input);

    input->setText(QStringLiteral("zrv-ab12cd"));
    screen->addByCode();
    settle();
    EXPECT_EQ(calls(QStringLiteral("/api/me/friends/request")), 0) << "the own code is refused";

    input->setText(QStringLiteral(" QQ77 "));
    screen->addByCode();
    EXPECT_TRUE(screen->busy());
    EXPECT_FALSE(input->isEnabled());
    screen->addByCode();
    ASSERT_TRUE(waitUntil([&] { return !screen->busy(); }));
    settle();
    const auto sent = api.callsTo(QStringLiteral("/api/me/friends/request"));
    ASSERT_EQ(sent.size(), 1u) << "a second press while busy sends nothing";
    EXPECT_EQ(sent[0].body.at("code").as_string(), "QQ77");
    EXPECT_TRUE(input->isEnabled());
    EXPECT_EQ(input->text(), QStringLiteral(" QQ77 ")) << "a refusal keeps the text";

    // The page at the wide and the small window when ZIRVEL_PEOPLE_SHOTS names a folder.
    if (const QString dir = qEnvironmentVariable("ZIRVEL_PEOPLE_SHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            screen->resize(size);
            settle(50);
            platform::ui::saveScenePng(&scene, QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + QStringLiteral("/friends-") +
                                           QString::number(size.width()) + QStringLiteral(".png"),
                                       1.0);
        }
    }
}

TEST_F(FriendsScreenTest, TheRequestsSheetListsBothDirectionsOrSaysNoneWait)
{
    QGraphicsScene sheetScene;
    auto* empty = makeFriendRequestsContent(FriendsSnapshot{}, [](QString, bool) {});
    sheetScene.addItem(empty);
    EXPECT_TRUE(findIn(sheetScene.items(), QStringLiteral("requests-empty")));

    FriendsSnapshot snapshot;
    snapshot.pendingIncoming.push_back({QStringLiteral("r1"), QStringLiteral("u7"),
                                        QStringLiteral("Saraa"), std::nullopt});
    snapshot.pendingOutgoing.push_back({QStringLiteral("r2"), QStringLiteral("u8"),
                                        QStringLiteral("Bold"), std::nullopt});
    std::vector<std::pair<QString, bool>> answered;
    auto* full = makeFriendRequestsContent(snapshot, [&](QString id, bool accept) {
        answered.emplace_back(id, accept);
    });
    QGraphicsScene fullScene;
    fullScene.addItem(full);
    EXPECT_FALSE(findIn(fullScene.items(), QStringLiteral("requests-empty")));
    EXPECT_TRUE(findIn(fullScene.items(), QStringLiteral("request-out-r2")));
    EXPECT_FALSE(findIn(fullScene.items(), QStringLiteral("request-accept-r2")))
        << "an outgoing request cannot be accepted";
    ASSERT_TRUE(findIn(fullScene.items(), QStringLiteral("request-accept-r1")));
    ASSERT_TRUE(findIn(fullScene.items(), QStringLiteral("request-decline-r1")));
}

}  // namespace
}  // namespace zirvel::test
