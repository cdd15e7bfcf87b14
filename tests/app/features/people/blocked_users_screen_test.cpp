// The blocked users page against the scripted API: what each answer of the list shows, and an
// unblock that reloads the list while a refused one leaves it as it was.
#include "../../state/state_fixture.h"

#include "app/features/people/blocked_users_screen.h"
#include "app/core/widgets/sticker_button.h"

#include "platform/ui/paint/render_image.h"

#include <QDir>
#include <QGraphicsScene>

namespace zirvel::test {
namespace {

constexpr const char* kTwo =
    R"({"blocks":[{"id":"b1","name":"Dorj"},{"id":"b2","name":"Saraa"}]})";

class BlockedUsersScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        storeToken();
    }
    void TearDown() override
    {
        delete screen;
        StateTest::TearDown();
    }
    void open()
    {
        screen = new BlockedUsersScreen(c(), nullptr);
        scene.addItem(screen);
        screen->resize(854, 480);
    }
    QGraphicsWidget* find(const QString& key) const
    {
        for (QGraphicsItem* item : scene.items())
            if (item->isWidget() && static_cast<QGraphicsWidget*>(item)->objectName() == key)
                return static_cast<QGraphicsWidget*>(item);
        return nullptr;
    }
    // Saves the page at the wide and the small window when ZIRVEL_PEOPLE_SHOTS names a folder.
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_PEOPLE_SHOTS");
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
    QPointer<BlockedUsersScreen> screen;
};

TEST_F(BlockedUsersScreenTest, EachAnswerOfTheListHasItsView)
{
    struct Case {
        const char* name;
        ApiReply reply;
        const char* shown;
        const char* absent;
    };
    const Case cases[] = {
        {"two users", {200, kTwo}, "blocked-row-b2", "blocked-empty"},
        {"empty list", {200, R"({"blocks":[]})"}, "blocked-empty", "blocked-error"},
        {"absent list", {200, "{}"}, "blocked-empty", "blocked-error"},
        {"server error", {500, R"({"error":"x"})"}, "blocked-error", "blocked-empty"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        api.handler = [&](const ApiCall&) { return k.reply; };
        open();
        EXPECT_TRUE(waitUntil([&] { return find(QString::fromUtf8(k.shown)) != nullptr; }));
        EXPECT_FALSE(find(QString::fromUtf8(k.absent)));
        shot(QStringLiteral("blocked-") + QString::fromUtf8(k.name).replace(u' ', u'-'));
        delete screen;
    }
}

TEST_F(BlockedUsersScreenTest, AnUnblockReloadsTheListAndARefusedOneLeavesIt)
{
    bool refuse = true;
    bool lifted = false;
    api.handler = [&](const ApiCall& call) {
        if (call.method == "DELETE") {
            if (refuse)
                return ApiReply{500, R"({"error":"no"})"};
            lifted = true;
            return ApiReply{200, "{}"};
        }
        return ApiReply{200, lifted ? R"({"blocks":[{"id":"b2","name":"Saraa"}]})" : kTwo};
    };
    open();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("blocked-row-b1")) != nullptr; }));
    auto* button = qobject_cast<StickerButton*>(find(QStringLiteral("blocked-unblock-b1")));
    ASSERT_TRUE(button);

    screen->unblock({QStringLiteral("b1"), QStringLiteral("Dorj"), std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("/api/me/block/b1")) == 1; }));
    settle();
    EXPECT_TRUE(find(QStringLiteral("blocked-row-b1"))) << "a refused unblock keeps the row";
    EXPECT_EQ(calls(QStringLiteral("/api/me/blocks")), 1) << "and loads nothing again";

    refuse = false;
    screen->unblock({QStringLiteral("b1"), QStringLiteral("Dorj"), std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("/api/me/blocks")) == 2; }));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("blocked-row-b2")) != nullptr; }));
    EXPECT_FALSE(find(QStringLiteral("blocked-row-b1")));
    EXPECT_EQ(api.callsTo(QStringLiteral("/api/me/block/b1")).back().method, "DELETE");
}

}  // namespace
}  // namespace zirvel::test
