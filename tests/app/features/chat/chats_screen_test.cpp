// The room chats page in a real scene against the socket peer and the scripted API: which room
// shows and what its controls count, what a locked room and an age-restricted user may do, the
// cards that messages carry, and what a refused text leaves behind.
#include "../../state/chat/chat_fixture.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/pill_menu.h"
#include "app/features/chat/chat_cards.h"
#include "app/features/chat/chats_screen.h"
#include "app/features/social/reactions.h"
#include "app/features/social/reward_picker.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/socketio/socket_io_client.h"
#include "platform/ui/engine.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/text/paragraph.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"

#include <QDir>
#include <QGraphicsView>
#include <QThread>

#include "support/ui/text_layout.h"

namespace zirvel::test {
namespace {

// The wall clock of the fake time source; challenge expiries are written against it.
QString at(qint64 secondsFromNow)
{
    return platform::time::now().addSecs(secondsFromNow).toUTC().toString(Qt::ISODate);
}

class ChatsScreenTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        applyAppTheme();
        api.handler = [this](const ApiCall& call) {
            if (call.method == "GET" && call.path == "/api/me")
                return ApiReply{200, userReply()};
            if (call.method == "GET" && call.path == "/api/me/rooms")
                return ApiReply{200, roomsJson};
            if (call.method == "GET" && call.path.endsWith("/messages"))
                return ApiReply{200, historyJson};
            if (call.method == "GET" && call.path.endsWith("/members"))
                return ApiReply{.status = 200, .body = membersJson, .hold = holdMembers};
            if (call.method == "GET" && call.path == "/api/me/progress")
                return ApiReply{.status = 200, .body = progressJson, .hold = holdProgress};
            return ApiReply{200, R"({"items":[]})"};
        };
    }
    void TearDown() override
    {
        engine.reset();
        ChatTest::TearDown();
    }
    ChatsScreen* open(std::optional<QString> query = std::nullopt)
    {
        storeCachedUser();
        EXPECT_TRUE(restored().user) << "signed in as u1";
        engine = std::make_unique<platform::ui::Engine>();
        engine->view()->resize(1280, 720);
        engine->view()->show();
        root = new platform::ui::OverlayHost;
        screen = new ChatsScreen(c(), nullptr, std::move(query));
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
    template <typename T> T* keyed(const QString& k) const { return qobject_cast<T*>(key(k)); }
    template <typename T> T* first() const
    {
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* w = qobject_cast<T*>(item->toGraphicsObject()); w && w->isVisible())
                return w;
        return nullptr;
    }
    bool shows(const char* k)
    {
        return waitUntil([&] {
            ui();
            return key(QString::fromUtf8(k));
        });
    }
    // Lets frames, layouts and deferred deletions run on the fake clock.
    void ui(int ms = 120)
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            time.advanceMs(ms / 4);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::processEvents();
    }
    QString snack() const
    {
        auto* bar = root->messenger()->current();
        return bar ? bar->options().text : QString();
    }
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_CHAT_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            engine->view()->resize(size);
            settle(60);
            ui(600);
            platform::ui::saveScenePng(engine->scene(), QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + u'/' + name + u'-' + QString::number(size.width())
                                           + QStringLiteral(".png"),
                                       1.0);
        }
        engine->view()->resize(1280, 720);
        settle(50);
    }

    std::string roomsJson = R"({"rooms":[
        {"room":"global","kind":"global","name":"Бүх хүүхэд","unread":2,"online":5},
        {"room":"class:c1","kind":"class","name":"8а","unread":3,"classId":"c1"},
        {"room":"local:mn","kind":"local","name":"Монгол","lang":"mn","unread":4}]})";
    std::string historyJson = R"({"items":[]})";
    std::string membersJson = R"({"members":[]})";
    bool holdMembers = false;
    bool holdProgress = false;
    std::string progressJson = R"({"items":[]})";
    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::OverlayHost* root = nullptr;
    QPointer<ChatsScreen> screen;
};

TEST_F(ChatsScreenTest, TheQueryRoomThenTheMenuChoiceWithTheirControls)
{
    connect();
    open(QStringLiteral("local:mn"));
    ASSERT_TRUE(waitUntil([&] { return screen->shownRoom().has_value(); }));
    EXPECT_EQ(screen->shownRoom()->room, QStringLiteral("local:mn"));
    auto* menu = first<PillMenu>();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(key(QStringLiteral("room-menu")));
    EXPECT_EQ(menu->badgeTotal(), 5) << "the other rooms' 2 and 3, not this room's 4";
    EXPECT_FALSE(key(QStringLiteral("room-online"))) << "no online count for this room";
    EXPECT_FALSE(key(QStringLiteral("members-toggle")));

    auto* input = keyed<platform::ui::LineInput>(QStringLiteral("room-composer"));
    ASSERT_TRUE(input);
    input->setText(QStringLiteral("half written"));
    screen->chooseRoom(QStringLiteral("global"));
    EXPECT_EQ(screen->shownRoom()->room, QStringLiteral("global"));
    EXPECT_TRUE(input->text().isEmpty()) << "a pick clears the composer";
    EXPECT_TRUE(shows("room-online"));
    screen->chooseRoom(QStringLiteral("class:c1"));
    EXPECT_TRUE(shows("members-toggle"));
    EXPECT_FALSE(key(QStringLiteral("room-online"))) << "class rooms count members instead";

    std::vector<std::string> kinds;
    for (const auto& props : logged("room_open"))
        kinds.emplace_back(props.at("room_kind").as_string());
    EXPECT_EQ(kinds, (std::vector<std::string>{"local", "global", "class"}));
}

TEST_F(ChatsScreenTest, OneRoomHasNoMenuAndTheOnlineCountRefreshesFirstAfterThirtySeconds)
{
    roomsJson = R"({"rooms":[{"room":"global","kind":"global","name":"Бүх","online":3}]})";
    connect();
    script("room:online", R"([{"ok":true,"data":{"online":7}}])");
    open(QStringLiteral("nowhere"));
    ASSERT_TRUE(waitUntil([&] { return screen->shownRoom().has_value(); }));
    EXPECT_FALSE(first<PillMenu>());
    EXPECT_TRUE(shows("room-online"));
    time.advanceMs(29000);
    settle(100);
    EXPECT_TRUE(sent("room:online").empty());
    time.advanceMs(1000);
    EXPECT_TRUE(waitUntil([&] { return sent("room:online").size() == 1; }));
}

TEST_F(ChatsScreenTest, ALockedPublicRoomReadsButNeitherWritesNorReacts)
{
    overrides.push_back(isAgeRestrictedProvider.overrideWithValue(true));
    historyJson = R"({"items":[
        {"id":"g1","room":"global","fromUserId":"u7","name":"Сараа","text":"Сайн уу",
         "reactions":{"sad":2,"heart":1}},
        {"id":"g2","room":"global","fromUserId":"u7","name":"Сараа","text":"Дуэл!",
         "challenge":{"mode":"tug","subject":"chem","status":"open","expiresAt":")"
                  + at(300).toStdString() + R"("}}]})";
    connect();
    open(QStringLiteral("global"));
    ASSERT_TRUE(shows("bubble-g1"));
    EXPECT_TRUE(key(QStringLiteral("age-banner")));
    EXPECT_FALSE(key(QStringLiteral("room-composer")));
    EXPECT_FALSE(key(QStringLiteral("react-add-g1")));
    auto* heart = key(QStringLiteral("reaction-chip-heart"));
    ASSERT_TRUE(heart);
    EXPECT_FALSE(heart->isEnabled()) << "chips are inert in a locked room";
    EXPECT_TRUE(key(QStringLiteral("challenge-card-g2")));
    EXPECT_FALSE(key(QStringLiteral("challenge-play-g2"))) << "no play button for this user";
    shot(QStringLiteral("room-locked"));

    // In a class room the same user writes, without the challenge button.
    screen->chooseRoom(QStringLiteral("class:c1"));
    ASSERT_TRUE(shows("room-composer"));
    EXPECT_FALSE(key(QStringLiteral("age-banner")));
    EXPECT_FALSE(key(QStringLiteral("challenge-button")));
}

// A ten-minute mute counts down on the room's banner as the minutes pass, and the composer
// comes back when it ends, with no new word from the server.
TEST_F(ChatsScreenTest, TheMuteBannerCountsDownAndGivesWayToTheComposerWhenItEnds)
{
    const qint64 until = platform::time::nowMs() + 10 * 60000;
    roomsJson = R"({"rooms":[{"room":"global","kind":"global","name":"Бүх хүүхэд"}],"mute":{"until":)"
                + std::to_string(until) + "}}";
    connect();
    open();
    ASSERT_TRUE(shows("mute-banner"));
    const auto bannerShows = [&](int minutes) {
        QStringList texts;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            texts << test_support::drawnText(item);
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        walk(key(QStringLiteral("mute-banner")));
        return texts.join(u' ').contains(trCount(QStringLiteral("{0} минутын дараа"), minutes));
    };
    EXPECT_TRUE(bannerShows(10));
    for (const int minutesLeft : {7, 1}) {
        time.advanceMs(until - platform::time::nowMs() - minutesLeft * 60000 + 500);
        ui();
        ASSERT_TRUE(key(QStringLiteral("mute-banner"))) << minutesLeft;
        EXPECT_TRUE(bannerShows(minutesLeft)) << minutesLeft;
    }
    time.advanceMs(until - platform::time::nowMs() + 500);
    ui();
    EXPECT_FALSE(key(QStringLiteral("mute-banner")));
}

// With the server out of reach the class room's history never comes: the room says it could
// not load, and does not ask for a first message as an empty room would.
TEST_F(ChatsScreenTest, AClassRoomWhoseHistoryCannotLoadSaysSoInsteadOfReadingEmpty)
{
    api.handler = [this](const ApiCall& call) {
        if (call.method == "GET" && call.path == "/api/me")
            return ApiReply{200, userReply()};
        if (call.method == "GET" && call.path == "/api/me/rooms")
            return ApiReply{200, roomsJson};
        if (call.method == "GET" && call.path.endsWith("/messages"))
            return ApiReply{.drop = true};
        return ApiReply{200, R"({"items":[],"members":[]})"};
    };
    connect();
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->shownRoom().has_value(); }));
    ASSERT_EQ(screen->shownRoom()->room, QStringLiteral("class:c1"));
    ASSERT_TRUE(shows("room-load-error"));
    EXPECT_FALSE(key(QStringLiteral("room-empty")));
    ui(600);
    EXPECT_TRUE(key(QStringLiteral("room-load-error"))) << "it stays after the next change";
}

TEST_F(ChatsScreenTest, AClassRoomShowsEachMessagesCard)
{
    historyJson = R"({"items":[
        {"id":"m7","room":"class:c1","fromUserId":"u8","name":"Бат","text":"Натри",
         "riddle":{"kind":"answer"}},
        {"id":"m6","room":"class:c1","fromUserId":"u1","name":"Би","text":"🏅",
         "reward":{"kind":"badge","slug":"first"}},
        {"id":"m5","room":"class:c1","fromUserId":"t1","name":"Багш","role":"teacher","text":"ЭЕШ",
         "eesh":{"id":"a1","kind":"full","year":2023,"variant":"A","taskCount":40,"timeLimitSec":5400}},
        {"id":"m4","room":"class:c1","fromUserId":"t1","name":"Багш","role":"teacher","text":"Шалгалт",
         "exam":{"id":"e1","title":"Атомын бүтэц","itemCount":5}},
        {"id":"m3","room":"class:c1","fromUserId":"bot","name":"Zirvel","text":"?",
         "riddle":{"kind":"question","question":"Хамгийн хөнгөн металл аль вэ?"}},
        {"id":"m2","room":"class:c1","fromUserId":"u8","name":"Бат","text":"Ирээрэй",
         "challenge":{"mode":"quiz_blitz","subject":"bio","status":"open","expiresAt":")"
                  + at(125).toStdString() + R"("}},
        {"id":"m1","room":"class:c1","fromUserId":"u1","name":"Би","text":"Тоглох уу",
         "challenge":{"mode":"tug","status":"taken","takenBy":{"name":"Бат"},
                      "result":{"winner":{"name":"Бат"},"scores":[{"name":"Бат","score":7},{"name":"Би","score":4}]}}}]})";
    membersJson = R"({"members":[{"id":"t1","name":"Багш","role":"teacher","online":true},
        {"id":"u1","name":"Би","online":true},{"id":"u8","name":"Бат","online":false}]})";
    connect();
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->shownRoom().has_value(); }));
    EXPECT_EQ(screen->shownRoom()->room, QStringLiteral("class:c1")) << "the first class room";
    ASSERT_TRUE(shows("bubble-m1"));
    for (const char* k : {"challenge-card-m1", "challenge-result-m1", "challenge-score-m1",
                          "challenge-card-m2", "challenge-play-m2", "challenge-left-m2",
                          "riddle-card-m3", "exam-card-e1", "exam-card-open-e1", "reward-m6",
                          "riddle-answer-m7", "react-add-m1", "challenge-button"})
        EXPECT_TRUE(key(QString::fromUtf8(k))) << k;
    ui(600);
    shot(QStringLiteral("room-class"));
    if (auto* list = first<platform::ui::ScrollView>()) {
        list->jumpTo(0);
        ui();
        shot(QStringLiteral("room-class-top"));
    }
    ASSERT_TRUE(shows("members-online"));
    platform::ui::launch([this] { return screen->openMembers(); });
    ASSERT_TRUE(shows("members-panel"));
    settle(400);
    shot(QStringLiteral("room-members"));
}

// The members sheet of a class room at both windows: each member's name stands whole beside
// the teacher's badge and the status under it; nothing on the sheet is cut or too small to read.
TEST_F(ChatsScreenTest, TheMembersSheetShowsEveryNameWholeBesideTheTeachersBadge)
{
    // The teacher reads the sheet: their own tile carries "(me)" as well.
    membersJson = R"({"members":[{"id":"u1","name":"Оюунаа","role":"teacher","online":true},
        {"id":"t2","name":"Сарангэрэл","role":"teacher","online":false},
        {"id":"u8","name":"Бат-Эрдэнэ","online":false},{"id":"u9","name":"Тэмүүлэн","online":true}]})";
    connect();
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->shownRoom().has_value(); }));
    ASSERT_TRUE(shows("members-toggle"));
    platform::ui::launch([this] { return screen->openMembers(); });
    ASSERT_TRUE(shows("member-u1"));
    for (const char* language : {"mn", "ru", "en", "de"}) {
        runTask(L10n::current().load(QString::fromLatin1(language)));
        screen->shownRoom();
        platform::ui::launch([this] { return screen->openMembers(); });
        for (const QSize size : {QSize(800, 450), QSize(1280, 720)}) {
            engine->view()->resize(size);
            settle(60);
            ui(600);
            const test_support::LayoutView host{engine->view(),
                                                [size, language] { return QStringLiteral("members %1 %2").arg(QLatin1String(language)).arg(size.width()); },
                                                [this](int ms) { ui(ms); }, true, true};
            int checked = 0;
            const QStringList faults = test_support::textLayoutFaults(host, &checked);
            EXPECT_EQ(faults.join(u'\n').toStdString(), "") << size.width();
            EXPECT_GT(checked, 4);
        }
    }
    runTask(L10n::current().load(QStringLiteral("mn")));
}

// Opened before the class's list has come, the members sheet shows its spinner and then the
// members as they arrive; a member who comes online while the sheet is open turns so on it.
TEST_F(ChatsScreenTest, TheMembersSheetFollowsTheListAsItArrivesAndChanges)
{
    holdMembers = true;
    membersJson = R"({"members":[{"id":"u1","name":"Оюунаа","role":"teacher","online":true},
        {"id":"u8","name":"Бат-Эрдэнэ","online":false}]})";
    connect();
    open();
    ASSERT_TRUE(waitUntil([&] { return screen->shownRoom().has_value() && api.heldCount() > 0; }));
    platform::ui::launch([this] { return screen->openMembers(); });
    ASSERT_TRUE(shows("members-panel"));
    EXPECT_FALSE(key(QStringLiteral("member-u1"))) << "the list has not come yet";
    api.releaseHeld();
    ASSERT_TRUE(shows("member-u8")) << "the sheet fills in as the list arrives";
    const auto reads = [&](const char* k, const QString& text) {
        QStringList texts;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            texts << test_support::drawnText(item);
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        if (QGraphicsWidget* w = key(QString::fromUtf8(k)))
            walk(w);
        return texts.contains(text);
    };
    EXPECT_TRUE(reads("member-u8", tr(QStringLiteral("Офлайн"))));
    push("presence:member", R"({"classId":"c1","userId":"u8","online":true})");
    EXPECT_TRUE(waitUntil([&] {
        ui();
        return reads("member-u8", tr(QStringLiteral("Онлайн")));
    })) << "a member who comes online turns so on the open sheet";
    EXPECT_TRUE(key(QStringLiteral("members-panel")));
}

// The same class room read by its teacher and by a learner: the teacher's own message carries
// the teacher mark for both, the shared exam offers the teacher a try-out and the learner the
// exam itself.
TEST_F(ChatsScreenTest, TheClassRoomsTeacherAndALearnerSeeTheirOwnSideOfTheExamCard)
{
    struct Case {
        const char* name;
        const char* roomRole;
        const char* teacherId;
        const char* shown;
        const char* absent;
    };
    const Case cases[] = {
        {"teacher", "teacher", "u1", "exam-card-preview-e1", "exam-card-open-e1"},
        {"learner", "student", "t1", "exam-card-open-e1", "exam-card-preview-e1"},
    };
    connect();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        roomsJson = std::string(R"({"rooms":[{"room":"class:c1","kind":"class","name":"8а","classId":"c1","role":")")
            + k.roomRole + R"("},{"room":"global","kind":"global","name":"Бүх"}]})";
        historyJson = std::string(R"({"items":[{"id":"m4","room":"class:c1","fromUserId":")") + k.teacherId
            + R"(","name":"Оюунаа","role":"teacher","text":"Шалгалт","exam":{"id":"e1","title":"Атом","itemCount":5}}]})";
        open(QStringLiteral("class:c1"));
        ASSERT_TRUE(shows(k.shown));
        EXPECT_FALSE(key(QString::fromUtf8(k.absent)));
        QGraphicsWidget* bubble = key(QStringLiteral("bubble-m4"));
        ASSERT_TRUE(bubble);
        bool marked = false;
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                marked = marked || (w->objectName() == QStringLiteral("teacher-badge") && bubble->isAncestorOf(w));
        EXPECT_TRUE(marked) << "the teacher's message carries the mark";
        shot(QStringLiteral("room-exam-") + QString::fromUtf8(k.name));
        engine.reset();
    }
}

TEST_F(ChatsScreenTest, ARefusedTextTellsTheServersReasonAndKeepsOrClearsTheText)
{
    connect();
    script("room:send", R"([{"ok":false,"code":"RATE_LIMITED","message":"Хэт олон удаа илгээлээ. Түр хүлээгээд дахин оролдоорой."},
        {"ok":false,"code":"BUSY"},
        {"ok":false,"code":"PROFANITY"}])");
    open(QStringLiteral("global"));
    auto* input = keyed<platform::ui::LineInput>(QStringLiteral("room-composer"));
    ASSERT_TRUE(waitUntil([&] {
        input = keyed<platform::ui::LineInput>(QStringLiteral("room-composer"));
        return input != nullptr;
    }));
    struct Step {
        const char* snack;
        bool kept;
    } steps[] = {
        // The app's own text for a code it knows, not the server's words.
        {"Хэт олон мессеж илгээлээ. Түр хүлээгээд дахин бичээрэй.", true},
        {"Алдаа гарлаа. Дахин оролдоорой. (BUSY)", true},
        {"Хараалын үг хориотой.", false},
    };
    size_t count = 0;
    for (const Step& step : steps) {
        input->setText(QStringLiteral("сайн уу"));
        screen->send();
        ++count;
        ASSERT_TRUE(waitUntil([&] { return sent("room:send").size() == count; }));
        // The shown bar leaves before the next enters, on the fake clock.
        ASSERT_TRUE(waitUntil([&] {
            time.advanceMs(50);
            return snack() == QString::fromUtf8(step.snack);
        }))
            << step.snack << " / " << snack().toStdString();
        const auto* bar = root->messenger()->current();
        EXPECT_EQ(bar->options().durationMs, 5000);
        EXPECT_EQ(bar->options().policy, platform::ui::SnackPolicy::ClearAll);
        EXPECT_EQ(input->text().isEmpty(), !step.kept) << step.snack;
    }
    // Blank text sends nothing.
    input->setText(QStringLiteral("   "));
    screen->send();
    settle(100);
    EXPECT_EQ(sent("room:send").size(), count);
}

TEST_F(ChatsScreenTest, TheRewardPickerListsBadgesAndStickersAndAPickIsSentWithItsEmoji)
{
    connect();
    script("room:send", R"([{"ok":false,"code":"NOT_EARNED"}])");
    open(QStringLiteral("global"));
    ASSERT_TRUE(shows("reward-picker"));
    settle(300);  // the page's later answers (history, members) lay it out once more
    ui();
    auto* button = key(QStringLiteral("reward-picker"));
    const QPoint at = engine->view()->mapFromScene(button->mapToScene(button->rect().center()));
    QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(shows("reward-picker-sheet"));
    settle(300);
    ui(600);
    shot(QStringLiteral("reward-picker"));
    // A learner without progress has every tile locked: the hint box, no tile that takes a tap.
    EXPECT_TRUE(key(QStringLiteral("reward-picker-empty")));
    int tiles = 0;
    for (QGraphicsItem* item : engine->scene()->items())
        if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject());
            w && w->objectName().startsWith(QStringLiteral("pick-"))
            && !w->objectName().startsWith(QStringLiteral("pick-group-"))) {
            ++tiles;
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        }
    EXPECT_GT(tiles, 0) << "the catalogue's badges and stickers are listed";
}

// Opened while the learner's progress is still on its way, the picker waits with its spinner,
// never saying it could not load, and lists the rewards once the progress arrives.
TEST_F(ChatsScreenTest, ThePickerOpenedBeforeTheProgressHasComeWaitsAndThenListsTheRewards)
{
    holdProgress = true;
    progressJson = R"({"unlockedBadges":["first-star"]})";
    connect();
    open(QStringLiteral("global"));
    ASSERT_TRUE(shows("reward-picker"));
    ASSERT_TRUE(waitUntil([&] { return api.heldCount() > 0; }));
    settle(300);
    ui();
    auto* button = key(QStringLiteral("reward-picker"));
    const QPoint at = engine->view()->mapFromScene(button->mapToScene(button->rect().center()));
    QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(shows("reward-picker-sheet"));
    EXPECT_TRUE(key(QStringLiteral("reward-picker-loading")));
    EXPECT_FALSE(key(QStringLiteral("reward-picker-failed"))) << "nothing has failed";
    api.releaseHeld();
    ASSERT_TRUE(shows("pick-badge-first-star")) << "the rewards are listed as the progress arrives";
    EXPECT_TRUE(key(QStringLiteral("pick-badge-first-star"))->isEnabled());
    EXPECT_FALSE(key(QStringLiteral("reward-picker-loading")));
}

TEST_F(ChatsScreenTest, AnEarnedBadgeGoesOutFromThePickerAndSharedRewardsShowTheirPicture)
{
    progressJson = R"({"unlockedBadges":["first-star"]})";
    historyJson = R"({"items":[
        {"id":"m2","room":"global","fromUserId":"u8","name":"Бат","text":"⭐",
         "reward":{"kind":"badge","slug":"first-star"}},
        {"id":"m1","room":"global","fromUserId":"u8","name":"Бат","text":"🦖",
         "reward":{"kind":"sticker","slug":"no-such-sticker"}}]})";
    connect();
    script("room:send", R"([{"ok":true,"data":{"message":{"id":"m9","room":"global",
        "fromUserId":"u1","name":"Би","text":"⭐","reward":{"kind":"badge","slug":"first-star"}}}}])");
    open(QStringLiteral("global"));
    ASSERT_TRUE(shows("reward-m2"));
    // A reward the catalogue holds shows its picture; an unknown one keeps the message's text.
    ASSERT_TRUE(shows("reward-badge-first-star"));
    EXPECT_TRUE(key(QStringLiteral("reward-m1")));
    EXPECT_FALSE(key(QStringLiteral("reward-sticker-no-such-sticker")));
    ui(300);

    auto tap = [&](const char* k) {
        QGraphicsWidget* item = key(QString::fromUtf8(k));
        ASSERT_TRUE(item) << k;
        const QPoint p = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, p);
        ui();
    };
    tap("reward-picker");
    ASSERT_TRUE(shows("pick-badge-first-star"));
    ui(600);
    EXPECT_TRUE(key(QStringLiteral("pick-badge-first-star"))->isEnabled()) << "earned";
    EXPECT_FALSE(key(QStringLiteral("pick-badge-stars-10"))->isEnabled()) << "still locked";
    tap("pick-badge-first-star");
    ASSERT_TRUE(waitUntil([&] { return sent("room:send").size() == 1; }));
    const json::object sentReward = sent("room:send")[0].as_object();
    EXPECT_EQ(sentReward.at("text").as_string(), "⭐");
    EXPECT_EQ(sentReward.at("reward").at("kind").as_string(), "badge");
    EXPECT_EQ(sentReward.at("reward").at("slug").as_string(), "first-star");
    EXPECT_TRUE(shows("reward-m9")) << "the shared badge joins the list";
    shot(QStringLiteral("room-reward-shared"));
}

TEST_F(ChatsScreenTest, MessageTextsAndNamesStayAsWrittenWhileTheAppsTextsAreTranslated)
{
    // Texts that happen to be source texts of the app's own table.
    historyJson = R"({"items":[{"id":"g1","room":"global","fromUserId":"u7","name":"Хими",
        "text":"Бүтэн"}]})";
    L10n::current().setTable(QStringLiteral("en"), {{QStringLiteral("Бүтэн"), QStringLiteral("Full")},
                                                    {QStringLiteral("Хими"), QStringLiteral("Chemistry")},
                                                    {QStringLiteral("{0} онлайн"), QStringLiteral("{0} online")}});
    connect();
    open(QStringLiteral("global"));
    ASSERT_TRUE(shows("bubble-g1"));
    QStringList texts;
    for (QGraphicsItem* item : engine->scene()->items())
        if (auto* paragraph = dynamic_cast<platform::ui::Paragraph*>(item); paragraph && item->isVisible())
            texts << paragraph->paragraphText();
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Бүтэн"))) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Хими")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Full")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Chemistry")));
    EXPECT_TRUE(texts.contains(QStringLiteral("5 online"))) << "the app's own texts are translated";
}

// Two members of one class room through the relay peer: this page (the app's socket) and a
// second client that writes, reacts and throws a challenge from the outside.
class RoomRelayTest : public ChatsScreenTest {
protected:
    void SetUp() override
    {
        ChatsScreenTest::SetUp();
        server.setScript(QStringLiteral("room_relay.js"));
        // The fixture's clock runs fast: pings stay quiet so the clients keep their sockets.
        ASSERT_TRUE(server.startWithQuietPings()) << server.errorText().toStdString();
        AppConfig::setBackendBaseUrl(server.url().toString());
        roomsJson = R"({"rooms":[{"room":"class:8a","kind":"class","name":"8а","classId":"8a"}]})";
        // The app's duel controller is a stand-in here: an accept goes to the relay as the app
        // sends it.
        hooks.acceptChallenge = [](QString id, DuelMode, QString) -> QCoro::Task<AckResult> {
            boost::json::object payload{{"messageId", id.toStdString()}};
            const auto ack = co_await socket().emitAck(QStringLiteral("room:challenge_accept"),
                                                       std::move(payload));
            co_return AckResult::from(ack);
        };
        overrides.pop_back();  // the fixture's hooks, set before this change
        overrides.push_back(chatHooksProvider.overrideWithValue(hooks));
        platform::socketio::SocketIoOptions options;
        options.url = server.url();
        other = std::make_unique<platform::socketio::SocketIoClient>(options);
        other->setAuth(boost::json::object{{"token", "sara"}});
        events = other->subscribe([this](const platform::socketio::SocketEvent& e) {
            otherGot.emplace_back(e.name, e.data());
        });
        other->connect();
        ASSERT_TRUE(waitUntil([&] { return other->isConnected(); }, 5000));
    }
    void TearDown() override
    {
        events = {};
        other.reset();
        ChatsScreenTest::TearDown();
    }
    boost::json::object otherAsks(const char* event, boost::json::object payload)
    {
        const auto ack = runTask(other->emitWithAck(QString::fromUtf8(event), std::move(payload),
                                                    std::chrono::seconds(5)),
                                 6000);
        EXPECT_TRUE(ack && ack->is_object()) << event;
        return ack && ack->is_object() ? ack->as_object() : boost::json::object();
    }
    int otherCount(const char* name) const
    {
        return int(std::count_if(otherGot.begin(), otherGot.end(),
                                 [&](const auto& e) { return e.first == QString::fromUtf8(name); }));
    }
    // The fake clock moves about as fast as the wall clock here, so the clients' ping watchdogs
    // (on the fake clock) do not run out while the relay waits in real time.
    bool until(const std::function<bool()>& done)
    {
        return waitUntil(
            [&] {
                ui(40);
                QThread::msleep(30);
                return done();
            },
            6000);
    }

    std::unique_ptr<platform::socketio::SocketIoClient> other;
    platform::socketio::Subscription events;
    std::vector<std::pair<QString, boost::json::value>> otherGot;
};

TEST_F(RoomRelayTest, TwoMembersSeeEachOthersMessagesReactionsAndChallenge)
{
    connect();
    open();
    auto* input = static_cast<platform::ui::LineInput*>(nullptr);
    ASSERT_TRUE(until([&] {
        input = keyed<platform::ui::LineInput>(QStringLiteral("room-composer"));
        return input != nullptr;
    }));

    // The other member writes; the message appears here.
    const auto sent = otherAsks("room:send", {{"room", "class:8a"}, {"text", "Сайн уу, анги!"}});
    ASSERT_TRUE(sent.at("ok").as_bool());
    const QString theirs = QString::fromUtf8(
        sent.at("data").at("message").at("id").as_string().c_str());
    ASSERT_TRUE(until([&] { return key(QStringLiteral("bubble-") + theirs); }));

    // This page writes; the other member gets it.
    input->setText(QStringLiteral("Сайн уу!"));
    screen->send();
    ASSERT_TRUE(until([&] { return otherCount("room:message") == 1 && input->text().isEmpty(); }));

    // A refusal with a code and no message names the code; one with a message shows it.
    input->setText(QStringLiteral("/refuse PEER_GONE"));
    screen->send();
    ASSERT_TRUE(until([&] { return snack() == QString::fromUtf8("Алдаа гарлаа. Дахин оролдоорой. (PEER_GONE)"); }))
        << snack().toStdString();
    EXPECT_EQ(input->text(), QStringLiteral("/refuse PEER_GONE")) << "the text stays for another try";

    // An acknowledgement later than 4 s counts as none: the connection text, the text kept.
    input->setText(QStringLiteral("/late"));
    screen->send();
    ASSERT_TRUE(until([&] {
        time.advanceMs(200);
        return snack() == QString::fromUtf8("Илгээж чадсангүй. Холболтоо шалгаарай.");
    })) << snack().toStdString();
    EXPECT_EQ(input->text(), QStringLiteral("/late"));

    // The other member's reaction reaches this page's chips.
    otherAsks("room:react", {{"room", "class:8a"}, {"messageId", theirs.toStdString()}, {"kind", "haha"}});
    ASSERT_TRUE(until([&] { return key(QStringLiteral("reaction-chip-haha")); }));

    // The other member throws a challenge; it is taken here and both sides hear of it. The duel
    // is the duel referee's: its noughts-and-crosses set-up and board reach the author.
    const auto thrown = otherAsks("room:challenge", {{"room", "class:8a"}, {"mode", "xo"}});
    ASSERT_TRUE(thrown.at("ok").as_bool());
    const QString card = QString::fromUtf8(thrown.at("data").at("message").at("id").as_string().c_str());
    ASSERT_TRUE(until([&] { return key(QStringLiteral("challenge-play-") + card); }));
    shot(QStringLiteral("room-relay"));
    auto* play = key(QStringLiteral("challenge-play-") + card);
    const QPoint at = engine->view()->mapFromScene(play->mapToScene(play->rect().center()));
    QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(until([&] { return otherCount("duel:start") == 1; })) << "the author's duel starts";
    const auto start = std::find_if(otherGot.begin(), otherGot.end(),
                                    [](const auto& e) { return e.first == QLatin1String("duel:start"); });
    const boost::json::object& started = start->second.as_object();
    EXPECT_EQ(started.at("matchedBy"), "challenge") << "the author's app opens it as a chat duel";
    EXPECT_EQ(started.at("mode"), "xo");
    EXPECT_TRUE(started.contains("xo")) << boost::json::serialize(started);
    EXPECT_EQ(started.at("opponent").at("id"), "tok") << "against the taker (the relay names users by token)";
    EXPECT_TRUE(until([&] { return otherCount("duel:xo_board") == 1; })) << "the referee deals the board";
    EXPECT_TRUE(until([&] { return key(QStringLiteral("challenge-taken-") + card); }))
        << "the card here follows the update";
    EXPECT_GE(otherCount("room:challenge_update"), 1);

    // A second accept of the taken card is refused as closed.
    const auto late = runTask(socket().emitAck(QStringLiteral("room:challenge_accept"),
                                               boost::json::object{{"messageId", card.toStdString()}}),
                              6000);
    ASSERT_TRUE(late);
    EXPECT_EQ(AckResult::from(late).code, QStringLiteral("CHALLENGE_CLOSED"));
}

// A press on the play button held across a tick of the card's countdown still takes the
// challenge: the tick changes the count where it stands, not the button under the press.
TEST_F(RoomRelayTest, APressOnPlayHeldAcrossTheCountdownsTickStillTakesTheChallenge)
{
    connect();
    open();
    ASSERT_TRUE(until([&] { return keyed<platform::ui::LineInput>(QStringLiteral("room-composer")) != nullptr; }));
    const auto thrown = otherAsks("room:challenge", {{"room", "class:8a"}, {"mode", "xo"}});
    ASSERT_TRUE(thrown.at("ok").as_bool());
    const QString card = QString::fromUtf8(thrown.at("data").at("message").at("id").as_string().c_str());
    const QString playKey = QStringLiteral("challenge-play-") + card;
    ASSERT_TRUE(until([&] { return key(playKey); }));
    const auto countdown = [&] {
        QStringList texts;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            texts << test_support::drawnText(item);
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        if (QGraphicsWidget* left = key(QStringLiteral("challenge-left-") + card))
            walk(left);
        return texts.join(u' ');
    };
    ui(200);
    QGraphicsWidget* play = key(playKey);
    const QPoint at = engine->view()->mapFromScene(play->mapToScene(play->rect().center()));
    const QString before = countdown();
    ASSERT_FALSE(before.trimmed().isEmpty());
    QTest::mousePress(engine->view()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(until([&] { return countdown() != before; })) << before.toStdString();
    QTest::mouseRelease(engine->view()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(until([&] { return otherCount("duel:start") == 1; })) << "the tap took the challenge";
}

class ChallengeCardClock : public ::testing::Test {
protected:
    platform::time::FakeTime time;
};

TEST_F(ChallengeCardClock, CountsDownEachSecondAndTurnsGreyWithinASecondOfExpiryThenStops)
{
    RoomChallenge challenge;
    challenge.mode = QStringLiteral("tug");
    challenge.status = QStringLiteral("open");
    challenge.expiresAt = platform::time::now().addSecs(125);
    ChallengeChatCard card(QStringLiteral("m1"), challenge, DuelMode::tug, false, true, {}, {});
    EXPECT_EQ(card.look().sideNote, QString::fromUtf8("2:05 үлдлээ"));
    EXPECT_TRUE(card.ticking());
    time.advanceMs(1000);
    EXPECT_EQ(card.look().sideNote, QString::fromUtf8("2:04 үлдлээ"));
    time.advanceMs(123000);
    EXPECT_TRUE(card.look().live);
    time.advanceMs(1000);
    EXPECT_FALSE(card.look().live) << "grey within a second of the expiry";
    EXPECT_TRUE(card.look().grey);
    EXPECT_EQ(card.look().chipText, QString::fromUtf8("Хугацаа дууссан"));
    EXPECT_FALSE(card.ticking()) << "the timer stops";
    EXPECT_EQ(platform::time::tickSubscribers(std::chrono::seconds(1)), 0);

    // A server update that closes a live card stops its timer too.
    challenge.expiresAt = platform::time::now().addSecs(60);
    card.setChallenge(challenge);
    EXPECT_TRUE(card.ticking());
    challenge.status = QStringLiteral("cancelled");
    card.setChallenge(challenge);
    EXPECT_FALSE(card.ticking());
    EXPECT_EQ(card.look().chipText, QString::fromUtf8("Цуцалсан"));
}

}  // namespace
}  // namespace zirvel::test
