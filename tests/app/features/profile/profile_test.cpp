// Profile: the shown name and the test-progress lines, the provider rows of the sign-in methods
// card, and the page itself (what shows for whom, the user's own words kept as typed); the home
// header's log-in button for guests.
#include "app/core/l10n/l10n_string.h"
#include "app/core/winter/new_year_fireworks.h"
#include "app/core/winter/winter_theme.h"
#include "app/features/activities/activity_completion.h"
#include "app/features/home/home_screen.h"
#include "app/features/profile/login_methods_card.h"
#include "app/features/profile/profile_screen.h"
#include "app/features/profile/profile_texts.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "app/state/social/friends_controller.h"
#include "platform/router/router.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

AppUser makeUser(const char* json)
{
    return AppUser::fromJson(boost::json::parse(json).as_object());
}

TopicTestResult result(std::optional<int> pre, std::optional<int> post)
{
    boost::json::object o;
    o["total"] = 10;
    if (pre)
        o["pre"] = boost::json::object{{"score", *pre}, {"total", 100}};
    if (post)
        o["post"] = boost::json::object{{"score", *post}, {"total", 100}};
    return TopicTestResult::fromJson(o);
}

TEST(ProfileTexts, ShownNameFallsBackToTheMailbox)
{
    const AppUser named = makeUser(R"({"_id":"1","email":"bat@x.mn","name":"Бат"})");
    const AppUser blank = makeUser(R"({"_id":"1","email":"saraa@x.mn","name":""})");
    const AppUser odd = makeUser(R"({"_id":"1","email":"no-at-sign"})");
    EXPECT_EQ(profileShownName(named), "Бат");
    EXPECT_EQ(profileAvatarSeed(named), "Бат");
    EXPECT_EQ(profileShownName(blank), "saraa");
    EXPECT_EQ(profileAvatarSeed(blank), "saraa@x.mn");
    EXPECT_EQ(profileShownName(odd), "no-at-sign");
}

TEST(ProfileTexts, TestProgressLines)
{
    EXPECT_FALSE(testProgressTexts({}));
    struct Case {
        std::vector<TopicTestResult> results;
        QString title, line;
    } cases[] = {
        {{result(40, 50), result(40, 60), result(50, 45)},
         QString::fromUtf8("Сорилын ахиц: дунджаар +8%"),
         QString::fromUtf8("3 сэдэвт эхний/эцсийн сорилоо өгсөн")},
        {{result(40, std::nullopt), result(30, std::nullopt)},
         QString::fromUtf8("Сорилын ахиц"),
         QString::fromUtf8("Эхний сорил өгсөн: 2 сэдэв · дуусгаад дахин өгөөрэй")},
        {{result(std::nullopt, 70)},
         QString::fromUtf8("Сорилын ахиц"),
         QString::fromUtf8(
             "Эцсийн сорил өгсөн: 1 сэдэв · дараагийн сэдвээ эхний сорилоор эхлээрэй")},
        {{result(40, std::nullopt), result(std::nullopt, 70)},
         QString::fromUtf8("Сорилын ахиц"),
         QString::fromUtf8("Эхний сорил 1, эцсийн сорил 1 сэдэвт · дуусгаад дахин өгөөрэй")},
    };
    for (const Case& c : cases) {
        const auto t = testProgressTexts(c.results);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->title, c.title);
        EXPECT_EQ(t->line, c.line);
    }
}

TEST(LoginMethods, GoogleAlwaysOthersOnlyWhenLinked)
{
    const auto names = [](const QStringList& linked) {
        QStringList out;
        for (const LoginProviderRow& r : loginProviderRows(linked))
            out << wireName(r.provider) + (r.linked ? "+" : "-");
        return out;
    };
    EXPECT_EQ(names({}), QStringList({"google-"}));
    EXPECT_EQ(names({"google", "facebook"}), QStringList({"facebook+", "google+"}));
    EXPECT_EQ(names({"apple"}), QStringList({"google-", "apple+"}));
}

// Every item below `root` with that key.
QList<QGraphicsItem*> find(QGraphicsItem* root, const QString& key)
{
    QList<QGraphicsItem*> out;
    std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
        if (auto* o = item->toGraphicsObject(); o && o->objectName() == key && item->isVisible())
            out << item;
        for (QGraphicsItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return out;
}

class ProfilePage : public ::testing::Test {
protected:
    void SetUp() override { previous = platform::storage::setPreferences(prefs); }
    void TearDown() override
    {
        scene.clear();
        container.reset();
        platform::storage::setPreferences(previous);
        L10n::current().setTable(QStringLiteral("mn"), {});
    }
    void start(bool ageRestricted, bool under13, int unread)
    {
        container = std::make_unique<platform::state::ProviderContainer>(
            std::vector<platform::state::Override>{
                authControllerProvider.overrideWith([](platform::state::Ref& ref) {
                    return std::make_shared<AuthController>(ref.container(), nullptr, nullptr);
                }),
                isAgeRestrictedProvider.overrideWithValue(ageRestricted),
                isUnder13Provider.overrideWithValue(under13),
                totalUnreadProvider.overrideWithValue(unread),
                userProgressProvider.overrideWithValue(UserProgress::empty()),
            });
    }
    void publish(std::optional<AppUser> user)
    {
        AuthState state;
        state.user = std::move(user);
        container->notifier(authControllerProvider)->publish(state);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    QGraphicsWidget* show(QGraphicsWidget* page)
    {
        scene.addItem(page);
        page->setGeometry(QRectF(0, 0, 1280, 720));
        QCoreApplication::processEvents();
        return page;
    }
    bool has(QGraphicsItem* root, const char* key) { return !find(root, key).isEmpty(); }

    test_support::TestEnv env;
    platform::time::FakeTime time;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs =
        std::make_shared<platform::storage::MemoryPreferences>();
    std::shared_ptr<platform::storage::Preferences> previous;
    std::unique_ptr<platform::state::ProviderContainer> container;
    platform::router::Router router{{}};
    QGraphicsScene scene;
};

TEST_F(ProfilePage, ShowsTheUserAsTypedAndHidesWhatTheFlagsForbid)
{
    // A name and an address that happen to be keys of the translation table stay as typed.
    L10n::current().setTable(QStringLiteral("en"),
                             {{QString::fromUtf8("Нар"), "Sun"}, {"nar@x.mn", "translated"}});
    start(true, true, 3);
    publish(makeUser(R"({"_id":"1","email":"nar@x.mn","name":"Нар","country":"MN",
                         "countryOverride":"DE","hasPassword":false,
                         "linkedProviders":["facebook"]})"));
    auto* page = show(new ProfileScreen(SimShell{container.get(), &router}));
    auto* name = dynamic_cast<platform::ui::TextBlock*>(find(page, "profile-name").value(0));
    auto* email = dynamic_cast<platform::ui::TextBlock*>(find(page, "profile-email").value(0));
    ASSERT_TRUE(name && email);
    EXPECT_EQ(name->text(), QString::fromUtf8("Нар"));
    EXPECT_EQ(email->text(), "nar@x.mn");
    EXPECT_TRUE(has(page, "country-flag-DE"));
    EXPECT_FALSE(has(page, "profile-change-name"));
    EXPECT_FALSE(has(page, "profile-invite"));
    EXPECT_FALSE(has(page, "profile-rate-app"));
    EXPECT_FALSE(has(page, "social-links-profile"));
    EXPECT_FALSE(has(page, "profile-test-gain"));
    EXPECT_TRUE(has(page, "profile-friends-unread"));
    // Sign-in methods: no password yet, Facebook linked, Google offered.
    EXPECT_TRUE(has(page, "login-method-create-password"));
    EXPECT_TRUE(has(page, "login-method-facebook"));
    EXPECT_TRUE(has(page, "login-method-link-google"));
    EXPECT_FALSE(has(page, "login-method-apple"));

    publish(std::nullopt);
    EXPECT_TRUE(has(page, "profile-login"));
    EXPECT_FALSE(has(page, "profile-name"));
    EXPECT_FALSE(has(page, "login-method-password"));
}

TEST_F(ProfilePage, OffersWhatAnAdultMayUse)
{
    start(false, false, 0);
    publish(makeUser(R"({"_id":"1","email":"a@x.mn","canChangeName":true})"));
    auto* page = show(new ProfileScreen(SimShell{container.get(), &router}));
    EXPECT_TRUE(has(page, "profile-change-name"));
    EXPECT_TRUE(has(page, "profile-invite"));
    EXPECT_TRUE(has(page, "profile-rate-app"));
    EXPECT_TRUE(has(page, "social-links-profile"));
    EXPECT_FALSE(has(page, "profile-friends-unread"));
    EXPECT_TRUE(has(page, "login-method-password"));
    EXPECT_FALSE(has(page, "login-method-create-password"));
}

TEST_F(ProfilePage, ShortPasswordIsRefusedBeforeAnyRequestAndTypingClearsIt)
{
    start(false, false, 0);
    auto* dialog = new CreatePasswordDialog(*container, QStringLiteral("a@x.mn"));
    show(dialog);
    dialog->field()->setText(QStringLiteral("12345"));
    dialog->save();
    EXPECT_EQ(dialog->errorText(), QString::fromUtf8("6+ тэмдэгт оруулна уу"));
    EXPECT_FALSE(dialog->busy());
    EXPECT_TRUE(has(dialog, "create-password-error"));
    dialog->field()->setText(QStringLiteral("123456"));
    EXPECT_FALSE(dialog->errorText());
    QCoreApplication::processEvents();
    EXPECT_FALSE(has(dialog, "create-password-error"));
}

TEST_F(ProfilePage, HomeOffersLogInToGuestsOnly)
{
    start(false, false, 0);
    publish(std::nullopt);
    auto* home = show(new HomeScreen(SimShell{container.get(), &router}, false));
    EXPECT_TRUE(has(home, "home-login"));
    EXPECT_TRUE(has(home, "home-tile/me"));
    publish(makeUser(R"({"_id":"1","email":"a@x.mn"})"));
    home->setGeometry(QRectF(0, 0, 1280, 721));
    QCoreApplication::processEvents();
    EXPECT_FALSE(has(home, "home-login"));
}

// The star notice after a finish stands over the home it returns to: it covers none of the
// home's tiles or header buttons, in a wide window and a narrow one.
TEST_F(ProfilePage, TheStarNoticeLeavesTheHomesControlsFree)
{
    start(false, false, 0);
    publish(makeUser(R"({"_id":"1","email":"a@x.mn"})"));
    for (const QSizeF window : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(window.width());
        auto* host = new platform::ui::OverlayHost;
        scene.addItem(host);
        auto* home = new HomeScreen(SimShell{container.get(), &router}, false);
        host->setContent(home);
        host->resize(window);
        QCoreApplication::processEvents();
        const platform::ui::SnackBar* bar = host->messenger()->showSnackBar(
            {.text = completionSnackText(1), .textPixelSize = 14, .textWeight = QFont::Black,
             .durationMs = 2000, .key = QStringLiteral("activity-done-snack")});
        ASSERT_TRUE(bar);
        // The home lays out anew where it makes room, over a few frames.
        for (int i = 0; i < 40; ++i) {
            time.advanceMs(50);
            QCoreApplication::processEvents();
        }
        const QRectF notice = bar->sceneBoundingRect();
        int controls = 0;
        for (QGraphicsItem* item : scene.items()) {
            const QGraphicsObject* o = item->toGraphicsObject();
            if (!o || !item->isVisible() || !home->isAncestorOf(item))
                continue;
            const QString key = o->objectName();
            if (!key.startsWith(QLatin1String("home-tile/")) && key != QLatin1String("home-start"))
                continue;
            ++controls;
            // What shows of the tile: the home clips what runs past its edge.
            const QRectF shown = item->sceneBoundingRect() & home->sceneBoundingRect();
            EXPECT_FALSE(notice.intersects(shown))
                << key.toStdString() << " to " << shown.bottom() << ", notice from " << notice.top();
        }
        EXPECT_GE(controls, 10);
        delete host;
    }
}

TEST_F(ProfilePage, HomeHeaderStaysBareOfSnowAndFireworksCoverThePage)
{
    start(false, false, 0);
    publish(std::nullopt);
    auto* home = new HomeScreen(SimShell{container.get(), &router}, false);
    show(home);
    for (const char* key : {"home-start", "home-login"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(has(home, key));
        EXPECT_TRUE(NoSnowCap::inside(find(home, key).value(0)));
    }
    EXPECT_FALSE(NoSnowCap::inside(find(home, "home-tile/me").value(0)));

    NewYearFireworks* fireworks = home->fireworks();
    ASSERT_TRUE(fireworks);
    EXPECT_EQ(fireworks->parentItem(), home);
    EXPECT_GT(fireworks->zValue(), home->content()->zValue());
    home->setGeometry(QRectF(0, 0, 854, 480));
    EXPECT_EQ(fireworks->geometry(), QRectF(0, 0, 854, 480));
}

TEST_F(ProfilePage, HomeFireworksWaitUntilNothingCoversTheHomeRoute)
{
    start(false, false, 0);
    WinterTheme::newYear().setValue(true);
    auto* scope = new WinterScope;
    scene.addItem(scope);
    platform::router::Router* stackRef = nullptr;
    platform::router::RouterConfig config;
    config.routes = {
        {QStringLiteral("home"),
         QStringLiteral("/"),
         [&](const auto&) {
             return new HomeScreen(SimShell{container.get(), stackRef}, false);
         },
         {},
         {}},
        {QStringLiteral("other"),
         QStringLiteral("/other"),
         [](const auto&) { return new QGraphicsWidget; },
         {},
         {}},
    };
    platform::router::Router stack(config);
    stackRef = &stack;
    stack.start();
    auto* home = qobject_cast<HomeScreen*>(stack.top()->item.data());
    ASSERT_TRUE(home);
    home->setParentItem(scope);
    home->resize(1280, 720);
    stack.push(QStringLiteral("/other"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(home->fireworks()->started());
    stack.pop();
    QCoreApplication::processEvents();
    EXPECT_TRUE(home->fireworks()->started());
    scene.clear();
}

}  // namespace
TEST_F(ProfilePage, HomeLeftAloneAsksForNoFramesAndRepaintsNothing)
{
    start(false, false, 0);
    publish(std::nullopt);
    show(new HomeScreen(SimShell{container.get(), &router}, false));
    time->advanceMs(3000);  // the entry animations are over
    QCoreApplication::processEvents();
    EXPECT_FALSE(time->framesRunning());
    int repaints = 0;
    QObject::connect(&scene, &QGraphicsScene::changed, &scene, [&] { ++repaints; });
    time->advanceMs(10000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(time->framesRunning());
    EXPECT_EQ(repaints, 0);
}

}  // namespace zirvel
