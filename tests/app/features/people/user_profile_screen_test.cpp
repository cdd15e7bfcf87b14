// The user profile page against the scripted API: the relation decides between the blocked note
// and the buttons, an accepted add turns the stranger into a friend after the reload, and a
// failed load says so.
#include "../../state/state_fixture.h"

#include "app/features/people/user_profile_screen.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"

#include "platform/ui/paint/render_image.h"
#include "platform/ui/text/paragraph.h"

#include <QDir>
#include <QGraphicsScene>

namespace zirvel::test {
namespace {

class UserProfileScreenTest : public StateTest {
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
        screen = new UserProfileScreen(c(), nullptr, QStringLiteral("u7"));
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
    QGraphicsScene scene;
    QPointer<UserProfileScreen> screen;
};

TEST_F(UserProfileScreenTest, TheRelationDecidesBetweenTheNoteAndTheButtons)
{
    struct Case {
        const char* name;
        ApiReply reply;
        const char* shown;
        const char* absent;
        const char* kicker;
        bool more;  // the moderation sheet's button: another user's loaded profile only
    };
    const Case cases[] = {
        {"blocked by them", {200, R"({"id":"u7","name":"Saraa","friendship":"blocked"})"},
         "profile-blocked-note", "profile-action-0", "ХЭРЭГЛЭГЧ", true},
        {"stranger", {200, R"({"id":"u7","name":"Saraa","friendship":"none"})"},
         "profile-action-0", "profile-blocked-note", "ХЭРЭГЛЭГЧ", true},
        {"load fails", {500, "{}"}, "profile-error", "profile-name", "ХЭРЭГЛЭГЧ", false},
        {"friend", {200, R"({"id":"u7","name":"Saraa","friendship":"friends"})"},
         "profile-action-1", "profile-blocked-note", "ХЭРЭГЛЭГЧ", true},
        {"self", {200, R"({"id":"u7","name":"Saraa","friendship":"self"})"}, "profile-action-0",
         "profile-action-1", "МИНИЙ ПРОФАЙЛ", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        api.handler = [&](const ApiCall&) { return k.reply; };
        open();
        EXPECT_TRUE(waitUntil([&] { return find(QString::fromUtf8(k.shown)) != nullptr; }));
        EXPECT_FALSE(find(QString::fromUtf8(k.absent)));
        auto* kicker = qobject_cast<FitText*>(find(QStringLiteral("profile-kicker")));
        ASSERT_TRUE(kicker);
        EXPECT_EQ(kicker->text(), QString::fromUtf8(k.kicker));
        EXPECT_EQ(find(QStringLiteral("profile-more")) != nullptr, k.more);
        if (auto* error = qobject_cast<FitText*>(find(QStringLiteral("profile-error"))))
            EXPECT_EQ(error->text(), QString::fromUtf8("Хэрэглэгч олдсонгүй эсвэл ачаалж чадсангүй."));
        shot(QStringLiteral("profile-") + QString::fromUtf8(k.name).replace(u' ', u'-'));
        delete screen;
    }
}

// A teacher's profile carries the teacher mark under the name; a learner's, or one whose server
// says nothing of the role, carries none.
TEST_F(UserProfileScreenTest, OnlyATeachersProfileShowsTheTeacherMark)
{
    struct Case {
        const char* name;
        const char* reply;
        bool marked;
    };
    const Case cases[] = {
        {"teacher", R"({"id":"u7","name":"Болд","isTeacher":true,"friendship":"none"})", true},
        {"learner", R"({"id":"u7","name":"Саран","isTeacher":false,"friendship":"none"})", false},
        {"role untold", R"({"id":"u7","name":"Саран","friendship":"none"})", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        api.handler = [&](const ApiCall&) { return ApiReply{200, k.reply}; };
        open();
        ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("profile-action-0")) != nullptr; }));
        QGraphicsWidget* mark = find(QStringLiteral("teacher-badge"));
        EXPECT_EQ(mark != nullptr, k.marked);
        if (mark) {
            QString words;
            for (QGraphicsItem* item : scene.items())
                if (auto* text = dynamic_cast<platform::ui::Paragraph*>(item); text && mark->isAncestorOf(item))
                    words += text->paragraphText();
            EXPECT_EQ(words, QString::fromUtf8("БАГШ"));
            const QRectF name = find(QStringLiteral("profile-name"))->sceneBoundingRect();
            EXPECT_GE(mark->sceneBoundingRect().top(), name.bottom() - 0.5) << "under the name";
            shot(QStringLiteral("profile-teacher"));
        }
        delete screen;
    }
}

// The name is followed by the round flag of the country the server names; a code that is not two
// letters, or one the flags do not know, shows none and leaves the name as it was.
TEST_F(UserProfileScreenTest, TheNameCarriesTheFlagOfTheLearnersCountry)
{
    struct Case {
        const char* name;
        const char* reply;
        const char* flag;  // nullptr: no flag
    };
    const Case cases[] = {
        {"Mongolia", R"({"id":"u7","name":"Саран","country":"mn","friendship":"none"})", "country-flag-MN"},
        {"Kazakhstan, spaced", R"({"id":"u7","name":"Айгерим","country":" KZ ","friendship":"none"})",
         "country-flag-KZ"},
        {"three letters", R"({"id":"u7","name":"Саран","country":"MNG","friendship":"none"})", nullptr},
        {"unknown code", R"({"id":"u7","name":"Саран","country":"ZZ","friendship":"none"})", nullptr},
        {"no country", R"({"id":"u7","name":"Саран","friendship":"none"})", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        api.handler = [&](const ApiCall&) { return ApiReply{200, k.reply}; };
        open();
        ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("profile-action-0")) != nullptr; }));
        settle(50);
        QGraphicsWidget* flag = nullptr;
        for (QGraphicsItem* item : scene.items())
            if (item->isWidget()
                && static_cast<QGraphicsWidget*>(item)->objectName().startsWith(QLatin1String("country-flag-")))
                flag = static_cast<QGraphicsWidget*>(item);
        if (!k.flag) {
            EXPECT_EQ(flag, nullptr);
        } else {
            ASSERT_NE(flag, nullptr);
            EXPECT_EQ(flag->objectName(), QString::fromLatin1(k.flag));
            const QRectF name = find(QStringLiteral("profile-name"))->sceneBoundingRect();
            const QRectF badge = flag->sceneBoundingRect();
            EXPECT_NEAR(badge.width(), 22, 0.5);
            EXPECT_GE(badge.left(), name.right()) << "after the name";
            EXPECT_NEAR(badge.center().y(), name.center().y(), 2) << "on the name's line";
            shot(QStringLiteral("profile-flag"));
        }
        delete screen;
    }
}

// What the server tells of another learner is shown: presence, shared classes, the day they
// joined, stars, duel and race wins and points.
TEST_F(UserProfileScreenTest, TheProfileShowsTheLearnersStatsAndSince)
{
    api.handler = [](const ApiCall&) {
        return ApiReply{200, R"({"id":"u7","name":"Saraa","friendship":"friends","online":true,
            "stars":42,"duelWins":7,"raceWins":3,"xp":1250,"classes":["9b"],
            "memberSince":"2025-09-01T12:00:00Z"})"};
    };
    open();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("profile-stats")) != nullptr; }));
    const auto textsUnder = [&](const QString& key) {
        QStringList out;
        QGraphicsWidget* root = find(key);
        for (QGraphicsItem* item : scene.items())
            if (root && (item == root || root->isAncestorOf(item)))
                if (auto* text = dynamic_cast<platform::ui::Paragraph*>(item))
                    out << text->paragraphText();
        return out.join('|');
    };
    const QString stats = textsUnder(QStringLiteral("profile-stats"));
    for (const char* part : {"⭐ 42", "⚔️ 7", "🎲 3", "1250", "од", "дуэл", "уралдаан", "оноо"})
        EXPECT_TRUE(stats.contains(QString::fromUtf8(part))) << part << " in " << stats.toStdString();
    EXPECT_TRUE(textsUnder(QStringLiteral("profile-classes")).contains(QStringLiteral("9b")));
    EXPECT_TRUE(textsUnder(QStringLiteral("profile-member-since")).contains(QString::fromUtf8("2025 оны 9-р сарын 1")));
    EXPECT_TRUE(find(QStringLiteral("profile-presence")));
    shot(QStringLiteral("profile-stats"));
}

TEST_F(UserProfileScreenTest, AnAcceptedAddReloadsTheProfileAndABusyPressSendsNothing)
{
    bool added = false;
    api.handler = [&](const ApiCall& call) {
        if (call.method == "POST") {
            added = true;
            return ApiReply{200, R"({"result":"accepted"})"};
        }
        if (call.path.startsWith(QStringLiteral("/api/users/")))
            return ApiReply{200, added ? R"({"id":"u7","name":"Saraa","friendship":"friends"})"
                                       : R"({"id":"u7","name":"Saraa","friendship":"none"})"};
        return ApiReply{200, R"({"friends":[],"pendingIncoming":[],"pendingOutgoing":[]})"};
    };
    open();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("profile-action-0")) != nullptr; }));
    screen->press(ProfileAction::AddFriend);
    screen->press(ProfileAction::AddFriend);
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("/api/users/u7")) >= 2; }));
    settle();
    EXPECT_EQ(calls(QStringLiteral("/api/me/friends/request")), 1);
    auto* first = qobject_cast<StickerButton*>(find(QStringLiteral("profile-action-0")));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isEnabled()) << "busy ends after the reply";
}

TEST_F(UserProfileScreenTest, AProfileClosedWhileItsRequestIsOutIsNeverLoadedAgain)
{
    api.handler = [&](const ApiCall& call) {
        if (call.method == "POST")
            return ApiReply{200, R"({"result":"accepted"})"};
        if (call.path.startsWith(QStringLiteral("/api/users/")))
            return ApiReply{200, R"({"id":"u7","name":"Saraa","friendship":"none"})"};
        return ApiReply{200, R"({"friends":[],"pendingIncoming":[],"pendingOutgoing":[]})"};
    };
    open();
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("profile-action-0")) != nullptr; }));
    screen->press(ProfileAction::AddFriend);
    delete screen;
    ASSERT_TRUE(waitUntil([&] { return calls(QStringLiteral("/api/me/friends/request")) == 1; }));
    settle();
    EXPECT_EQ(calls(QStringLiteral("/api/users/u7")), 1) << "no reload after the page went";
}

}  // namespace
}  // namespace zirvel::test
