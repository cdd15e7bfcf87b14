// The leaderboard page against the scripted API: the first board is asked with "auto", the
// snapshot's class then decides the header, medals follow the rank, the own row is marked and
// opens nothing, and picking a class asks for exactly that class.
#include "../../state/state_fixture.h"
#include "pull_down.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/pill_menu.h"
#include "app/features/people/leaderboard_screen.h"
#include "platform/ui/layout/text_block.h"

#include "platform/ui/paint/render_image.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace zirvel::test {
namespace {

const char* kClassBoard = R"({"scope":"class","classId":"c7",
    "classes":[{"id":"c7","name":"7а","school":"12-р сургууль"},{"id":"c9","name":"9б"}],
    "me":{"rank":2,"xp":40},
    "items":[{"id":"u2","rank":1,"name":"Saraa","xp":50},
             {"id":"u1","rank":2,"name":"Bat","xp":40,"isMe":true,"className":"7а"},
             {"id":"u3","rank":2,"name":"Tuya","xp":40,"className":"7а"},
             {"id":"u4","rank":4,"name":"Dorj","xp":10}]})";

class LeaderboardScreenTest : public StateTest {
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
        screen = new LeaderboardScreen(c(), nullptr);
        scene.addItem(screen);
        screen->resize(854, 480);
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
        screen->resize(854, 480);
    }
    QGraphicsWidget* find(const QString& key) const
    {
        for (QGraphicsItem* item : scene.items())
            if (item->isWidget() && static_cast<QGraphicsWidget*>(item)->objectName() == key)
                return static_cast<QGraphicsWidget*>(item);
        return nullptr;
    }
    // The texts inside a widget, in no particular order.
    static QStringList textsOf(QGraphicsItem* root)
    {
        QStringList out;
        if (auto* text = dynamic_cast<FitText*>(root))
            out << text->text();
        if (auto* text = dynamic_cast<platform::ui::TextBlock*>(root))
            out << text->text();
        for (QGraphicsItem* child : root->childItems())
            out << textsOf(child);
        return out;
    }
    QStringList boardPaths() const
    {
        QStringList out;
        for (const ApiCall& call : api.callsTo(QStringLiteral("/api/me/leaderboard")))
            out << call.query;
        return out;
    }
    // A tap at the item's centre, through the scene.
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
    QGraphicsScene scene;
    QPointer<LeaderboardScreen> screen;
};

TEST_F(LeaderboardScreenTest, TheSnapshotsClassDecidesTheHeaderAndMedalsFollowTheRank)
{
    api.handler = [](const ApiCall&) { return ApiReply{200, kClassBoard}; };
    open();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("board-row-3")) != nullptr; }));
    ASSERT_FALSE(boardPaths().isEmpty());
    EXPECT_TRUE(boardPaths().first().contains(QStringLiteral("scope=auto"))) << boardPaths().first().toStdString();

    EXPECT_EQ(textsOf(find(QStringLiteral("board-title"))),
              QStringList{QString::fromUtf8("12-Р СУРГУУЛЬ · 7А АНГИ")});

    struct Row {
        int index;
        const char* mark;
        const char* name;
        bool tappable;
    };
    const Row rows[] = {
        {0, "🥇", "Saraa", true},
        {1, "🥈", "Bat (би)", false},  // own row: no class, opens nothing
        {2, "🥈", "Tuya (7а)", true},  // a shared rank keeps its medal in the third place
        {3, "#4", "Dorj", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QGraphicsWidget* row = find(QStringLiteral("board-row-") + QString::number(r.index));
        ASSERT_TRUE(row);
        const QStringList texts = textsOf(row);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(r.mark))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(r.name))) << texts.join(u'|').toStdString();
        EXPECT_EQ(qobject_cast<StickerButton*>(row) != nullptr, r.tappable);
    }
    EXPECT_TRUE(find(QStringLiteral("board-me")));
    shot(QStringLiteral("leaderboard-class"));
}

// The points are the server's count apart from the stars: each row and the own strip show the
// stars, duel wins and race wins beside them, so 13 stars never read as a bare "0 points".
TEST_F(LeaderboardScreenTest, RowsAndTheOwnStripShowStarsAndWinsBesideThePoints)
{
    api.handler = [](const ApiCall&) {
        return ApiReply{200, R"({"scope":"global","me":{"rank":2,"xp":0,"stars":13,"duelWins":0,"raceWins":1},
            "items":[{"id":"u2","rank":1,"name":"Saraa","xp":30,"stars":4,"duelWins":3,"raceWins":0},
                     {"id":"u1","rank":2,"name":"Bat","xp":0,"stars":13,"raceWins":1,"isMe":true}]})"};
    };
    open();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("board-row-1")) != nullptr; }));
    struct Case {
        const char* key;
        const char* stats;
        const char* points;
    };
    const Case cases[] = {
        {"board-row-0", "⭐4  ⚔️3  🎲0", "30 оноо"},
        {"board-row-1", "⭐13  ⚔️0  🎲1", "0 оноо"},
        {"board-me", "⭐13  ⚔️0  🎲1", "0 оноо"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QStringList texts = textsOf(find(QString::fromLatin1(c.key)));
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.stats))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.points))) << texts.join(u'|').toStdString();
    }
}

// Pulling the board down asks for the scope shown again, and the ranking stays on the page
// until the new one replaces it.
TEST_F(LeaderboardScreenTest, PullingTheBoardDownAsksForItAgainAndKeepsItMeanwhile)
{
    int answered = 0;
    api.handler = [&](const ApiCall&) {
        ++answered;
        // The second answer ranks someone new first.
        return ApiReply{200, answered == 1
                                 ? R"({"scope":"global","me":{"rank":0},"items":[{"id":"u2","rank":1,"name":"Saraa","xp":30}]})"
                                 : R"({"scope":"global","me":{"rank":0},"items":[{"id":"u5","rank":1,"name":"Nomin","xp":60}]})"};
    };
    open();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("board-row-0")) != nullptr; }));
    settle(30);
    QGraphicsWidget* pull = find(QStringLiteral("board-refresh"));
    ASSERT_TRUE(pull);
    pullDown(scene, find(QStringLiteral("board-row-0"))->mapToScene(QPointF(20, 10)), 260);
    // Right after the pull, before the answer: the old ranking is still there.
    QGraphicsWidget* row = find(QStringLiteral("board-row-0"));
    ASSERT_TRUE(row);
    EXPECT_TRUE(textsOf(row).contains(QStringLiteral("Saraa")));
    ASSERT_TRUE(waitUntil([&] {
        QGraphicsWidget* now = find(QStringLiteral("board-row-0"));
        return now && textsOf(now).contains(QStringLiteral("Nomin"));
    }));
    EXPECT_EQ(boardPaths().size(), 2);
    EXPECT_EQ(boardPaths().back(), boardPaths().front()) << "the same scope";
}

TEST_F(LeaderboardScreenTest, PickingAClassAsksForThatClassAndAnEmptyFriendsBoardSaysSo)
{
    api.handler = [](const ApiCall& call) {
        if (call.query.contains(QStringLiteral("scope=friends")))
            return ApiReply{200, R"({"scope":"friends","me":{"rank":0},"items":[],
                                     "classes":[{"id":"c7","name":"7а"}]})"};
        return ApiReply{200, kClassBoard};
    };
    open();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("lb-scope-menu")) != nullptr; }));
    // The scope menu of a user with classes: one option per class, then friends and everyone.
    PillMenu* menu = nullptr;
    for (QGraphicsItem* item = find(QStringLiteral("lb-scope-menu")); item && !menu;
         item = item->parentItem())
        menu = dynamic_cast<PillMenu*>(item);
    ASSERT_TRUE(menu);
    menu->setOpen(true);
    settle(300);
    QStringList rows;
    for (QGraphicsWidget* row : menu->rows())
        rows << row->objectName();
    EXPECT_TRUE(rows.contains(QStringLiteral("lb-scope-class:c9"))) << rows.join(u' ').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("lb-scope-friends")));
    EXPECT_TRUE(rows.contains(QStringLiteral("lb-scope-global")));
    shot(QStringLiteral("leaderboard-class-menu"));
    menu->choose(QStringLiteral("class:c9"));
    ASSERT_TRUE(waitUntil([&] {
        return boardPaths().last().contains(QStringLiteral("scope=class&classId=c9"));
    })) << boardPaths().join(u' ').toStdString();

    screen->choose(QStringLiteral("friends"));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("board-empty")) != nullptr; }));
    EXPECT_EQ(textsOf(find(QStringLiteral("board-empty"))),
              QStringList{QString::fromUtf8("Найз нэмээд өрсөлдөөрэй! 🤝")});
    EXPECT_FALSE(find(QStringLiteral("board-me"))) << "rank 0 shows no own strip";
    EXPECT_EQ(textsOf(find(QStringLiteral("board-title"))),
              QStringList{QString::fromUtf8("ХЭН ТЭРГҮҮЛЖ БАЙНА?")});
    shot(QStringLiteral("leaderboard-friends-empty"));
}

// A learner with no friends is alone on the friends board the server sends (it lists them among
// their friends): that board says so under their own row, as an empty one does. A board of
// everyone with the learner alone on it says nothing of friends.
TEST_F(LeaderboardScreenTest, AFriendsBoardOfTheLearnerAloneSaysToAddFriends)
{
    struct Case {
        const char* name;
        const char* board;
        bool empty;
        int rows;
    };
    const Case cases[] = {
        {"alone among friends",
         R"({"scope":"friends","me":{"rank":1,"xp":0},"items":[{"id":"u1","rank":1,"name":"Bat","xp":0,"isMe":true}]})",
         true, 1},
        {"one friend",
         R"({"scope":"friends","me":{"rank":2,"xp":0},"items":[{"id":"u2","rank":1,"name":"Saraa","xp":5},{"id":"u1","rank":2,"name":"Bat","xp":0,"isMe":true}]})",
         false, 2},
        {"alone among everyone",
         R"({"scope":"global","me":{"rank":1,"xp":0},"items":[{"id":"u1","rank":1,"name":"Bat","xp":0,"isMe":true}]})",
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string board = c.board;
        api.handler = [board](const ApiCall&) { return ApiReply{200, board}; };
        delete screen;
        screen = nullptr;
        container.reset();  // a board of its own for each case
        open();
        ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("board-row-0")) != nullptr; }));
        settle(50);
        EXPECT_TRUE(find(QStringLiteral("board-row-") + QString::number(c.rows - 1)));
        EXPECT_FALSE(find(QStringLiteral("board-row-") + QString::number(c.rows)));
        EXPECT_FALSE(find(QStringLiteral("board-error")));
        QGraphicsWidget* empty = find(QStringLiteral("board-empty"));
        EXPECT_EQ(empty != nullptr, c.empty);
        if (empty && c.empty)
            EXPECT_EQ(textsOf(empty), QStringList{QString::fromUtf8("Найз нэмээд өрсөлдөөрэй! 🤝")});
    }
}

// A board that fails to load says so and offers to load it again; the retry asks for the same
// board and shows it.
TEST_F(LeaderboardScreenTest, AFailedBoardOffersARetryThatLoadsItAgain)
{
    bool refuse = true;
    api.handler = [&refuse](const ApiCall&) {
        return refuse ? ApiReply{500, "{}"} : ApiReply{200, kClassBoard};
    };
    open();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("board-error")) != nullptr; }));
    EXPECT_EQ(textsOf(find(QStringLiteral("board-error"))),
              QStringList{QString::fromUtf8("Ачаалж чадсангүй. Дахин оролдоно уу.")});
    auto* retry = qobject_cast<StickerButton*>(find(QStringLiteral("board-error-retry")));
    ASSERT_TRUE(retry);
    refuse = false;
    const qsizetype asked = boardPaths().size();
    press(retry);
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("board-row-3")) != nullptr; }));
    EXPECT_FALSE(find(QStringLiteral("board-error")));
    ASSERT_EQ(boardPaths().size(), asked + 1);
    EXPECT_TRUE(boardPaths().last().contains(QStringLiteral("scope=auto")));
}

}  // namespace
}  // namespace zirvel::test
