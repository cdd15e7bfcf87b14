// The friends page against the scripted API: add by code locks the field while its request is
// out, and the requests sheet lists both directions or says that none wait.
#include "../../state/state_fixture.h"
#include "pull_down.h"
#include "support/ui/text_layout.h"

#include "app/features/people/friends_screen.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/app/system.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include "platform/ui/paint/render_image.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

namespace zirvel::test {
namespace {

QGraphicsWidget* findIn(const QList<QGraphicsItem*>& items, const QString& key)
{
    for (QGraphicsItem* item : items)
        if (item->isWidget() && item->isVisible()
            && static_cast<QGraphicsWidget*>(item)->objectName() == key)
            return static_cast<QGraphicsWidget*>(item);
    return nullptr;
}

class FriendsScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // As the app's engine: no index, items are found by walking the scene.
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        storeToken();
        storeCachedUser();
        api.handler = [this](const ApiCall& call) {
            if (call.path == "/api/me")
                return ApiReply{200, userReply()};
            if (call.path == "/api/me/assistant/summary")
                return ApiReply{200, R"({"enabled":true,"unread":2})"};
            if (call.method == "POST" && call.path.endsWith(QStringLiteral("/respond"))) {
                friendsBody = afterAnswer;
                return ApiReply{200, "{}"};
            }
            if (call.method == "DELETE") {
                friendsBody = afterAnswer;
                return ApiReply{cancelStatus, "{}"};
            }
            if (call.method == "POST")
                return ApiReply{400, R"({"error":"Код олдсонгүй"})"};
            return ApiReply{friendsStatus, friendsBody};
        };
    }
    void TearDown() override
    {
        delete host;
        delete screen;
        StateTest::TearDown();
    }
    QGraphicsWidget* find(const QString& key) const { return findIn(scene.items(), key); }
    // The page inside the app's overlay and screen hosts, so that sheets and snack bars show.
    void openHosted()
    {
        restored();
        auto* overlays = new platform::ui::OverlayHost;
        auto* screens = new platform::ui::ScreenHost;
        overlays->setContent(screens);
        scene.addItem(overlays);
        overlays->resize(1280, 720);
        screen = new FriendsScreen(c(), nullptr);
        screens->setStack({screen}, platform::ui::ScreenHost::Transition::None);
        host = overlays;
        // Both loads in: the friends, and the assistant's summary (always offered here), which
        // comes on its own request and may land after them.
        ASSERT_TRUE(waitUntil([&] {
            return (find(QStringLiteral("friends-own-code")) || find(QStringLiteral("friends-age-note")))
                   && find(QStringLiteral("friends-assistant"));
        }));
        settle(50);
        // The rows they brought are placed before a test reads where they are.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    void tap(const QString& key, int times = 1)
    {
        QGraphicsWidget* item = find(key);
        ASSERT_TRUE(item) << key.toStdString();
        for (int i = 0; i < times; ++i)
            press(item);
        settle();
    }
    void press(QGraphicsWidget* item)
    {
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
    }
    QString snackText() const
    {
        auto* messenger = platform::ui::Messenger::of(screen);
        return messenger && messenger->current() ? messenger->current()->options().text : QString();
    }
    void shotAll(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_PEOPLE_SHOTS");
        if (dir.isEmpty() || !host)
            return;
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            host->resize(size);
            // Let sheets and snack bars finish sliding in on the test clock.
            for (int i = 0; i < 10; ++i) {
                time.advanceMs(60);
                settle(20);
            }
            platform::ui::saveScenePng(&scene, QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + QStringLiteral("/friends-") + name + u'-' +
                                           QString::number(size.width()) + QStringLiteral(".png"),
                                       1.0);
        }
        host->resize(1280, 720);
        settle(50);
    }
    std::string afterAnswer;
    int cancelStatus = 200;
    int friendsStatus = 200;
    QPointer<platform::ui::OverlayHost> host;
    static constexpr const char* kNoFriends =
        R"({"friendCode":"ZRV-AB12CD","friends":[],"pendingIncoming":[],"pendingOutgoing":[]})";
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

TEST_F(FriendsScreenTest, AnAgeRestrictedUserSeesOnlyTheNoteAndTheAssistantRowLeadsTheList)
{
    for (const bool restricted : {false, true}) {
        SCOPED_TRACE(restricted ? "restricted" : "13 or older");
        overrides = {isAgeRestrictedProvider.overrideWithValue(restricted)};
        container.reset();
        openHosted();
        EXPECT_EQ(find(QStringLiteral("friends-age-note")) != nullptr, restricted);
        for (const char* key : {"friends-own-code", "friends-copy", "friends-code-input",
                                "friends-add", "friends-invite"})
            EXPECT_EQ(find(QString::fromUtf8(key)) != nullptr, !restricted) << key;
        // What stays for everyone: the requests, the blocked list and the friends.
        EXPECT_TRUE(find(QStringLiteral("friends-requests")));
        EXPECT_TRUE(find(QStringLiteral("friends-blocked")));
        QGraphicsWidget* assistant = find(QStringLiteral("friends-assistant"));
        QGraphicsWidget* friendRow = find(QStringLiteral("friend-row-f1"));
        ASSERT_TRUE(assistant && friendRow);
        EXPECT_LT(assistant->mapToScene(QPointF()).y(), friendRow->mapToScene(QPointF()).y())
            << "the assistant row comes first";
        EXPECT_TRUE(find(QStringLiteral("friends-assistant-unread")));
        if (restricted)
            shotAll(QStringLiteral("age-restricted"));
        delete host;
        settle(50);
    }
}

TEST_F(FriendsScreenTest, CopyingPutsTheCodeOnTheClipboardAndSaysSoAndAnEmptyCodeIsNotCopied)
{
    openHosted();
    platform::app::setClipboardText(QStringLiteral("before"));
    ASSERT_TRUE(find(QStringLiteral("friends-copy"))->isEnabled());
    tap(QStringLiteral("friends-copy"));
    EXPECT_EQ(platform::app::clipboardText(), QStringLiteral("ZRV-AB12CD"));
    EXPECT_EQ(snackText(), QString::fromUtf8("Код хуулагдлаа 📋"));
    delete host;
    settle(50);

    friendsBody = R"({"friendCode":"","friends":[],"pendingIncoming":[],"pendingOutgoing":[]})";
    container.reset();
    openHosted();
    platform::app::setClipboardText(QStringLiteral("before"));
    EXPECT_FALSE(find(QStringLiteral("friends-copy"))->isEnabled());
    screen->copyCode();
    settle();
    EXPECT_EQ(platform::app::clipboardText(), QStringLiteral("before"));
    EXPECT_TRUE(snackText().isEmpty()) << "no message without a real copy";
}

TEST_F(FriendsScreenTest, TheOpenSheetFollowsReloadsAndAnAcceptedLastRequestLeavesItEmpty)
{
    friendsBody = R"({"friendCode":"ZRV-AB12CD",
        "friends":[{"id":"f1","name":"Dorj","online":true,"screen":{"type":"game","title":"Дуэль"}},
                   {"id":"f2","name":"Saraa","online":false}],
        "pendingIncoming":[{"requestId":"r1","from":{"id":"u7","name":"Bold"}}],"pendingOutgoing":[]})";
    afterAnswer = R"({"friendCode":"ZRV-AB12CD",
        "friends":[{"id":"u7","name":"Bold","online":true}],
        "pendingIncoming":[],"pendingOutgoing":[]})";
    openHosted();
    EXPECT_TRUE(find(QStringLiteral("friend-presence-f1-online")));
    EXPECT_TRUE(find(QStringLiteral("friend-status-f1")));
    EXPECT_TRUE(find(QStringLiteral("friend-presence-f2-offline")));
    EXPECT_TRUE(find(QStringLiteral("friends-requests-count")));
    shotAll(QStringLiteral("normal"));

    screen->openRequests();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("request-accept-r1")) != nullptr; }));
    settle(400);
    shotAll(QStringLiteral("sheet"));
    tap(QStringLiteral("request-accept-r1"));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("requests-empty")) != nullptr; }))
        << "the open sheet shows the reloaded list";
    EXPECT_FALSE(find(QStringLiteral("request-accept-r1")));
    EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("friend-row-u7")) != nullptr; }));
    EXPECT_FALSE(find(QStringLiteral("friends-requests-count")));
}

TEST_F(FriendsScreenTest, CancellingAnOutgoingRequestSendsItOnceAndReloadsEvenWhenRefused)
{
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        cancelStatus = status;
        friendsBody = R"({"friendCode":"ZRV-AB12CD","friends":[],"pendingIncoming":[],
            "pendingOutgoing":[{"requestId":"r2","to":{"id":"u8","name":"Bold"}}]})";
        afterAnswer = R"({"friendCode":"ZRV-AB12CD","friends":[],"pendingIncoming":[],
            "pendingOutgoing":[]})";
        container.reset();
        openHosted();
        screen->openRequests();
        ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("request-cancel-r2")) != nullptr; }));
        const int before = calls(QStringLiteral("/api/me/friends/request/r2"));
        tap(QStringLiteral("request-cancel-r2"), 2);
        ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("requests-empty")) != nullptr; }))
            << "the list reloads after the cancel, refused or not";
        EXPECT_EQ(calls(QStringLiteral("/api/me/friends/request/r2")) - before, 1)
            << "a second press while the first is out sends nothing";
        EXPECT_TRUE(snackText().isEmpty()) << "a refused cancel is silent";
        delete host;
        settle(50);
    }
}

}  // namespace
}  // namespace zirvel::test

namespace zirvel::test {
namespace {

// A right click (the desktop's long press) at the middle of an item.
void rightClick(QGraphicsScene& scene, QGraphicsWidget* item)
{
    const QPointF at = item->mapToScene(item->rect().center());
    for (const QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(Qt::RightButton);
        event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::RightButton : Qt::NoButton);
        event.setScenePos(at);
        event.setPos(item->mapFromScene(at));
        QCoreApplication::sendEvent(&scene, &event);
    }
}

}  // namespace

// The parts of the page around the friend list: the own avatar at the top of the left card, with
// its camera badge and the words that say a tap changes it; the moderation sheet on a long press
// of a friend's row, offering to unfriend; the mascot over an empty list.
TEST_F(FriendsScreenTest, TheOwnAvatarTheRowsLongPressAndTheEmptyListsMascot)
{
    struct Case {
        const char* name;
        std::string body;
        bool friends;
    };
    const Case cases[] = {
        {"one friend", friendsBody, true},
        {"no friends", kNoFriends, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        friendsBody = k.body;
        container.reset();
        openHosted();
        QGraphicsWidget* avatar = find(QStringLiteral("friends-avatar"));
        ASSERT_TRUE(avatar);
        EXPECT_TRUE(find(QStringLiteral("friends-avatar-camera")));
        QGraphicsWidget* hint = find(QStringLiteral("friends-avatar-hint"));
        ASSERT_TRUE(hint);
        QGraphicsWidget* code = find(QStringLiteral("friends-own-code"));
        ASSERT_TRUE(code);
        EXPECT_LT(avatar->mapToScene(QPointF()).y(), code->mapToScene(QPointF()).y())
            << "the avatar row heads the card";
        EXPECT_NEAR(avatar->size().width(), 52, 0.5);
        EXPECT_EQ(find(QStringLiteral("friends-empty-mascot")) != nullptr, !k.friends);
        if (k.friends) {
            QGraphicsWidget* row = find(QStringLiteral("friend-row-f1"));
            ASSERT_TRUE(row);
            rightClick(scene, row);
            ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("moderation-sheet")) != nullptr; }));
            EXPECT_TRUE(find(QStringLiteral("moderation-report")));
            EXPECT_TRUE(find(QStringLiteral("moderation-block")));
            EXPECT_TRUE(find(QStringLiteral("moderation-remove"))) << "marked as a friend";
        }
        delete host;
        settle(50);
    }
}

// A friend's presence under the name has the room of the row left of its buttons: a long lesson
// title («Хольцыг ялгах нь» тоглож байна) reads whole, its line broken rather than cut, in every
// language at both windows.
TEST_F(FriendsScreenTest, AFriendsPresenceReadsWholeBesideTheButtons)
{
    friendsBody = R"({"friendCode":"ZRV-AB12CD","friends":[{"id":"f1","name":"Dorj","className":"8б",
        "online":true,"screen":{"type":"activity","title":"Хольцыг ялгах нь"}}],
        "pendingIncoming":[],"pendingOutgoing":[]})";
    for (const char* language : {"mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"}) {
        runTask(L10n::current().load(QString::fromLatin1(language)));
        container.reset();
        openHosted();
        QGraphicsView view(&scene);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        const QString presence = trArgs(QStringLiteral("«{0}» тоглож байна"), {QStringLiteral("Хольцыг ялгах нь")});
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            SCOPED_TRACE(std::string(language) + " at " + std::to_string(size.width()));
            host->resize(size);
            view.resize(size);
            view.setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
            settle(50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QGraphicsWidget* status = find(QStringLiteral("friend-status-f1"));
            ASSERT_TRUE(status);
            EXPECT_EQ(test_support::paintedTextLines(&view, status).join(u' ').toStdString(), presence.toStdString());
            // Nor does the longer presence push the name or the buttons out of their places.
            const test_support::LayoutView check{
                &view, [] { return QStringLiteral("friends"); }, [this](int ms) { settle(ms); }, true, true};
            const QStringList faults = test_support::textLayoutFaults(check);
            EXPECT_EQ((faults.filter(QStringLiteral("Хольцыг")) + faults.filter(QStringLiteral("Dorj"))).join(u'\n').toStdString(), "");
        }
        delete host;
        settle(50);
    }
    runTask(L10n::current().load(QStringLiteral("mn")));
}

// The body by the state of the list: a list that cannot be loaded says so in the middle of the
// body, with no empty card beside it; a loaded one fills the left card and the list.
TEST_F(FriendsScreenTest, TheBodySaysWhenTheListCannotBeLoaded)
{
    struct Case {
        const char* name;
        int status;
        bool failed;
    };
    const Case cases[] = {{"loaded", 200, false}, {"refused", 500, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        friendsStatus = k.status;
        container.reset();
        restored();
        auto* overlays = new platform::ui::OverlayHost;
        auto* screens = new platform::ui::ScreenHost;
        overlays->setContent(screens);
        scene.addItem(overlays);
        overlays->resize(1280, 720);
        screen = new FriendsScreen(c(), nullptr);
        screens->setStack({screen}, platform::ui::ScreenHost::Transition::None);
        host = overlays;
        ASSERT_TRUE(waitUntil([&] {
            return find(QStringLiteral("friends-own-code")) || find(QStringLiteral("friends-failed"));
        }));
        settle(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QGraphicsWidget* body = find(QStringLiteral("friends-body"));
        ASSERT_TRUE(body);
        QGraphicsWidget* failed = find(QStringLiteral("friends-failed"));
        EXPECT_EQ(failed != nullptr, k.failed);
        EXPECT_EQ(find(QStringLiteral("friends-own-code")) != nullptr, !k.failed);
        EXPECT_EQ(find(QStringLiteral("friends-avatar")) != nullptr, !k.failed);
        EXPECT_FALSE(find(QStringLiteral("friends-loading"))) << "no ring once the list answered";
        if (failed) {
            const QRectF inBody = failed->mapRectToItem(body, failed->rect());
            EXPECT_NEAR(inBody.center().x(), body->size().width() / 2, 2) << "centred";
            EXPECT_TRUE(find(QStringLiteral("friends-requests"))->isEnabled() == false);
        }
        delete host;
        settle(50);
    }
}

// Pulling the friend list down loads the friends and the assistant's row again; the empty list
// (the mascot and its words) takes no pull.
TEST_F(FriendsScreenTest, PullingTheListDownLoadsItAgainUnlessItIsEmpty)
{
    struct Case {
        const char* name;
        std::string body;
        bool reloads;
    };
    const Case cases[] = {
        {"one friend", friendsBody, true},
        {"no friends", kNoFriends, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        friendsBody = k.body;
        container.reset();
        openHosted();
        QGraphicsWidget* list = find(QStringLiteral("friends-refresh"));
        ASSERT_TRUE(list);
        const int friendsBefore = calls(QStringLiteral("/api/me/friends"));
        const int assistantBefore = calls(QStringLiteral("/api/me/assistant/summary"));
        // A pull from the list's top, well past the trigger.
        pullDown(scene, list->mapToScene(QPointF(list->size().width() / 2, 30)), 260);
        if (k.reloads) {
            EXPECT_TRUE(waitUntil([&] {
                return calls(QStringLiteral("/api/me/friends")) > friendsBefore
                       && calls(QStringLiteral("/api/me/assistant/summary")) > assistantBefore;
            }));
        } else {
            settle(50);
            EXPECT_EQ(calls(QStringLiteral("/api/me/friends")), friendsBefore);
            EXPECT_EQ(calls(QStringLiteral("/api/me/assistant/summary")), assistantBefore);
        }
        delete host;
        settle(50);
    }
}

}  // namespace zirvel::test
