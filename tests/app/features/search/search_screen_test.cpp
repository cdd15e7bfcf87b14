// The search page over a small index: shortcuts by who is signed in, sections collapsed to five
// hits until expanded and collapsed again by the next letter, the scope first, the empty state,
// and Enter opening the top hit.
#include "../../data/catalogue/catalogue_fixture.h"
#include "app/core/content/content_store.h"
#include "app/core/content/subject_pack_service.h"
#include "app/core/services/analytics.h"
#include "app/core/widgets/fit_text.h"
#include "app/data/search/search_index_builder.h"
#include "app/data/search/search_pages.h"
#include "app/features/search/search_screen.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/app/hashing.h"
#include "platform/storage/preferences.h"
#include "platform/time/async.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/input/focus_order.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QTest>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using search::SearchEntry;
using search::SearchKind;

SearchEntry entry(SearchKind kind, const QString& id, const QString& title, const QString& route)
{
    SearchEntry e;
    e.kind = kind;
    e.id = id;
    e.title = title;
    e.route = route;
    e.derive();
    return e;
}

SearchIndexPtr sampleIndex()
{
    std::vector<SearchEntry> entries;
    for (const char* id : {"login", "parents", "feedback", "me"}) {
        const search::SearchPage* p = search::searchPageById(QString::fromLatin1(id));
        entries.push_back(entry(SearchKind::page, p->id, p->title,
                                p->route.value_or(QStringLiteral("/"))));
    }
    // Six biology topics and six groups with "атом"; the groups score higher.
    for (int i = 1; i <= 6; ++i) {
        entries.push_back(entry(SearchKind::topic, QStringLiteral("t%1").arg(i),
                                QStringLiteral("Атомын бүтэц %1").arg(i),
                                QStringLiteral("/topic/t%1").arg(i)));
        entries.back().subject = QStringLiteral("bio");
        entries.push_back(entry(SearchKind::group, QStringLiteral("g%1").arg(i),
                                QStringLiteral("Атом %1").arg(i), QStringLiteral("/group/g%1").arg(i)));
    }
    // Exactly five simulators.
    for (int i = 1; i <= 5; ++i)
        entries.push_back(entry(SearchKind::simulator, QStringLiteral("s%1").arg(i),
                                QStringLiteral("Молекул %1").arg(i),
                                QStringLiteral("/simulator/s%1").arg(i)));
    return std::make_shared<const search::SearchIndex>(std::move(entries));
}

class SearchScreenTest : public ::testing::Test {
protected:
    test_support::TestEnv env;
    platform::time::FakeTime time;
    catalogue_test::Catalogue catalogue;
    std::unique_ptr<platform::state::ProviderContainer> container;
    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::ScreenHost* screens = nullptr;
    platform::ui::OverlayHost* overlays = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> routerView;
    std::optional<AppUser> user;
    std::vector<platform::state::Override> extraOverrides;
    // The current subject each pushed page saw when it was built.
    QStringList subjectAtPush;

    ~SearchScreenTest() override { close(); }

    void close()
    {
        routerView.reset();
        router.reset();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        container.reset();
    }

    void open(const QString& location)
    {
        close();
        using namespace platform::state;
        std::vector<Override> overrides{
            staticDataProvider.overrideWithValue(&catalogue.data),
            searchIndexProvider.overrideWithValue(sampleIndex()),
            catalogueUserProvider.overrideWith([this](Ref&) { return user; }),
            isUnder13Provider.overrideWithValue(false),
            isAgeRestrictedProvider.overrideWithValue(false),
        };
        overrides.insert(overrides.end(), extraOverrides.begin(), extraOverrides.end());
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        platform::router::RouterConfig config;
        const auto plain = [this](const platform::router::RouteMatch& m) {
            if (container->read(multiSubjectProvider))
                subjectAtPush << container->read(currentSubjectProvider).id;
            auto* w = new QGraphicsWidget;
            w->setObjectName(QStringLiteral("page:") + m.location.format());
            return w;
        };
        config.routes = {
            {QStringLiteral("home"), QStringLiteral("/"), plain, {}, {}},
            {QStringLiteral("topic"), QStringLiteral("/topic/:slug"), plain, {}, {}},
            {QStringLiteral("group"), QStringLiteral("/group/:slug"), plain, {}, {}},
            {QStringLiteral("search"), QStringLiteral("/search"),
             [this](const platform::router::RouteMatch& m) {
                 return makeSearchScreen({container.get(), router.get()},
                                         m.location.query(QStringLiteral("scope")));
             },
             {}, {}},
        };
        config.initialLocation = QStringLiteral("/");
        engine = std::make_unique<platform::ui::Engine>();
        screens = new platform::ui::ScreenHost;
        overlays = new platform::ui::OverlayHost;
        overlays->setContent(screens);
        engine->setRoot(overlays);
        engine->view()->resize(1280, 720);
        engine->view()->show();
        (void)QTest::qWaitForWindowExposed(engine->view());
        router = std::make_unique<platform::router::Router>(config);
        routerView =
            std::make_unique<platform::router::RouterView>(router.get(), screens, overlays);
        router->start();
        settle();
        router->push(location);
        settle();
    }

    void settle(qint64 ms = 300)
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            time->advanceMs(ms / 3);
        }
        screens->finishTransition();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    SearchScreen* screen() const { return qobject_cast<SearchScreen*>(screens->top()); }

    QGraphicsWidget* find(const QString& key) const
    {
        for (QGraphicsItem* item : engine->view()->scene()->items()) {
            if (!item->isWidget() || !item->isVisible())
                continue;
            auto* w = static_cast<QGraphicsWidget*>(item);
            if (w->objectName() == key && screen() && screen()->isAncestorOf(w))
                return w;
        }
        return nullptr;
    }

    void type(const QString& text)
    {
        screen()->field()->setText(text);
        settle();
    }

    void click(const QString& key)
    {
        QGraphicsWidget* w = find(key);
        ASSERT_NE(w, nullptr) << key.toStdString();
        QGraphicsView* view = engine->view();
        const QPoint at = view->mapFromScene(w->mapToScene(w->rect().center()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        settle();
    }

    QString shownText(const QString& key) const
    {
        auto* t = qobject_cast<FitText*>(find(key));
        return t ? t->text() : QString();
    }
};

// A language change builds the page and the state anew: the query stays. Leaving the page forgets
// it, by its back button or by the router's back.
TEST_F(SearchScreenTest, TheQueryOutlivesALanguageChangeButNotLeavingThePage)
{
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        open(QStringLiteral("/search"));
        type(QStringLiteral("кальци"));
        open(QStringLiteral("/search"));
        ASSERT_TRUE(screen());
        EXPECT_EQ(screen()->field()->text(), QStringLiteral("кальци"));
        if (byButton)
            click(QStringLiteral("search-back"));
        else
            EXPECT_TRUE(router->requestBack());
        settle();
        EXPECT_FALSE(screen());
        router->push(QStringLiteral("/search"));
        settle();
        ASSERT_TRUE(screen());
        EXPECT_EQ(screen()->field()->text(), QString());
    }
}

TEST_F(SearchScreenTest, ShortcutsFollowTheSignIn)
{
    struct Case {
        bool signedIn;
        bool login, parents, feedback;
    };
    for (const Case c : {Case{false, true, false, false}, Case{true, false, true, true}}) {
        SCOPED_TRACE(c.signedIn);
        user.reset();
        if (c.signedIn) {
            AppUser u;
            u.id = QStringLiteral("u1");
            user = u;
        }
        open(QStringLiteral("/search"));
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(find(QStringLiteral("search-shortcut-login")) != nullptr, c.login);
        EXPECT_EQ(find(QStringLiteral("search-shortcut-parents")) != nullptr, c.parents);
        EXPECT_EQ(find(QStringLiteral("search-shortcut-feedback")) != nullptr, c.feedback);
        EXPECT_NE(find(QStringLiteral("search-shortcut-me")), nullptr);
    }
}

TEST_F(SearchScreenTest, SixHitsCollapseToFiveUntilExpandedAndTheNextLetterCollapses)
{
    open(QStringLiteral("/search"));
    type(QStringLiteral("атом"));
    ASSERT_GE(screen()->sections().size(), 2u);
    EXPECT_EQ(screen()->sections().front().kind, SearchKind::group);
    EXPECT_NE(find(QStringLiteral("search-hit-group-g5")), nullptr);
    EXPECT_EQ(find(QStringLiteral("search-hit-group-g6")), nullptr);
    auto* more = find(QStringLiteral("search-more-topic"));
    ASSERT_NE(more, nullptr);
    click(QStringLiteral("search-more-group"));
    EXPECT_TRUE(screen()->expanded(SearchKind::group));
    EXPECT_NE(find(QStringLiteral("search-hit-group-g6")), nullptr);
    EXPECT_EQ(find(QStringLiteral("search-hit-topic-t6")), nullptr);
    type(QStringLiteral("атомы"));
    EXPECT_FALSE(screen()->expanded(SearchKind::group));

    // Exactly five hits show all five and no button.
    type(QStringLiteral("молекул"));
    EXPECT_NE(find(QStringLiteral("search-hit-simulator-s5")), nullptr);
    EXPECT_EQ(find(QStringLiteral("search-more-simulator")), nullptr);
}

TEST_F(SearchScreenTest, TheScopeComesFirstAndEnterOpensTheTopHit)
{
    open(QStringLiteral("/search?scope=topic"));
    type(QStringLiteral("атом"));
    ASSERT_FALSE(screen()->sections().empty());
    EXPECT_EQ(screen()->sections().front().kind, SearchKind::topic);
    Q_EMIT screen()->field()->submitted(screen()->field()->text());
    settle();
    EXPECT_EQ(router->currentLocation().format(), QStringLiteral("/topic/t1"));
}

// From the keyboard the results are walked as a list: Down and Up move the ring from hit to hit
// through the sections, stopping at the ends; Enter opens the hit under it.
TEST_F(SearchScreenTest, DownAndUpWalkTheResultsAndEnterOpensTheOneUnderTheRing)
{
    open(QStringLiteral("/search?scope=topic"));
    QApplication::setActiveWindow(engine->view());
    type(QStringLiteral("атом"));
    platform::ui::KeyboardFocus keys(engine->view(), [this]() -> QGraphicsItem* { return screen(); });
    const auto ringOn = [&] {
        const auto* item = qobject_cast<const QGraphicsWidget*>(
            keys.current() ? keys.current()->toGraphicsObject() : nullptr);
        return item ? item->objectName() : QString();
    };
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(engine->view(), key);
        settle();
    };
    for (int i = 0; i < 8 && !ringOn().startsWith(QStringLiteral("search-hit-")); ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(ringOn(), QStringLiteral("search-hit-topic-t1"));
    // The section's «all» button heads the list; Up stops there.
    press(Qt::Key_Up);
    EXPECT_EQ(ringOn(), QStringLiteral("search-more-topic"));
    press(Qt::Key_Up);
    EXPECT_EQ(ringOn(), QStringLiteral("search-more-topic"));
    const QStringList down = {"search-hit-topic-t1", "search-hit-topic-t2", "search-hit-topic-t3",
                              "search-hit-topic-t4", "search-hit-topic-t5", "search-more-group",
                              "search-hit-group-g1"};
    for (const QString& next : down) {
        press(Qt::Key_Down);
        EXPECT_EQ(ringOn(), next);
    }
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Up);
    EXPECT_EQ(ringOn(), QStringLiteral("search-hit-topic-t4"));
    press(Qt::Key_Return);
    EXPECT_EQ(router->currentLocation().format(), QStringLiteral("/topic/t4"));
}

TEST_F(SearchScreenTest, PunctuationShowsTheEmptyStateAndEnterDoesNothing)
{
    open(QStringLiteral("/search"));
    type(QStringLiteral("  ?! "));
    EXPECT_TRUE(screen()->sections().empty());
    EXPECT_EQ(shownText(QStringLiteral("search-empty")), QStringLiteral("«?!» олдсонгүй"));
    Q_EMIT screen()->field()->submitted(screen()->field()->text());
    settle();
    EXPECT_EQ(router->currentLocation().path(), QStringLiteral("/search"));
}

TEST_F(SearchScreenTest, ABiologyHitWithTwoSubjectsSwitchesTheSubjectBeforeItsPageOpens)
{
    const auto prefs = std::make_shared<platform::storage::MemoryPreferences>();
    const auto previousPrefs = platform::storage::setPreferences(prefs);
    test::runTask(service(analyticsProvider).init(QStringLiteral("1.0")), 5000);
    // Both subjects visible; biology's pack counts as installed (nothing to download).
    Subject chem = subjectById(QStringLiteral("chem"));
    Subject bio = subjectById(QStringLiteral("bio"));
    bio.downloadable = false;
    extraOverrides = {
        subjectRegistryProvider.overrideWithValue(std::vector<Subject>{chem, bio}),
        visibleSubjectsProvider.overrideWithValue(std::vector<Subject>{chem, bio}),
        subjectReadyProvider.overrideWithValue([](const Subject&) { return true; }),
    };
    const auto switches = [] {
        std::vector<boost::json::object> out;
        for (const auto& r : service(analyticsProvider).queuedRecords()) {
            if (r.at("event").as_string() == "subject_switch")
                out.push_back(r);
        }
        return out;
    };
    struct Case {
        const char* startIn;
        const char* typed;
        const char* opens;
        const char* subjectAfter;
        size_t switchesLogged;
    };
    // A biology topic from chemistry switches; a hit of the current subject or one without a
    // subject never does.
    const Case cases[] = {
        {"chem", "атомын бүтэц 2", "/topic/t2", "bio", 1},
        {"bio", "атомын бүтэц 2", "/topic/t2", "bio", 0},
        {"chem", "атом 3", "/group/g3", "chem", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startIn);
        const size_t before = switches().size();
        subjectAtPush.clear();
        open(QStringLiteral("/search"));
        ASSERT_TRUE(container->read(multiSubjectProvider));
        test::runTask(container->notifier(currentSubjectProvider)
                    ->set(subjectById(QString::fromLatin1(c.startIn))));
        ASSERT_EQ(container->read(currentSubjectProvider).id, QString::fromLatin1(c.startIn));
        subjectAtPush.clear();
        type(QString::fromUtf8(c.typed));
        Q_EMIT screen()->field()->submitted(screen()->field()->text());
        settle();
        EXPECT_EQ(router->currentLocation().format(), QString::fromLatin1(c.opens));
        EXPECT_EQ(container->read(currentSubjectProvider).id, QString::fromLatin1(c.subjectAfter));
        // The page was built after the switch.
        EXPECT_EQ(subjectAtPush, QStringList{QString::fromLatin1(c.subjectAfter)});
        const auto logged = switches();
        ASSERT_EQ(logged.size() - before, c.switchesLogged);
        if (c.switchesLogged) {
            const auto& props = logged.back().at("props").as_object();
            EXPECT_EQ(props.at("subject").as_string(), "bio") << boost::json::serialize(props);
            EXPECT_EQ(props.at("place").as_string(), "search") << boost::json::serialize(props);
        }
    }
    close();
    platform::storage::setPreferences(previousPrefs);
}

TEST_F(SearchScreenTest, TheClearButtonShowsWithTextAndEmptiesTheFieldKeepingTheFocus)
{
    open(QStringLiteral("/search"));
    EXPECT_EQ(find(QStringLiteral("search-clear")), nullptr);
    type(QStringLiteral("атом"));
    ASSERT_NE(find(QStringLiteral("search-clear")), nullptr);
    ASSERT_TRUE(screen()->field()->isFocused());
    click(QStringLiteral("search-clear"));
    EXPECT_EQ(screen()->field()->text(), QString());
    EXPECT_TRUE(screen()->field()->isFocused());
    EXPECT_EQ(find(QStringLiteral("search-clear")), nullptr);
    EXPECT_NE(find(QStringLiteral("search-shortcut-me")), nullptr);
}

// A learner who starts typing as the page opens keeps every letter: keys pressed before the
// field has taken the focus land in it, in order, and those after go on from there.
TEST_F(SearchScreenTest, LettersTypedWhileThePageOpensAreAllKept)
{
    open(QStringLiteral("/"));
    router->push(QStringLiteral("/search"));
    // The keys go where the desktop sends them: the window's view.
    QWidget* target = engine->view();
    QTest::keyClicks(target, QStringLiteral("a"));
    QCoreApplication::processEvents();
    QTest::keyClicks(target, QStringLiteral("t"));
    settle();
    ASSERT_NE(screen(), nullptr);
    QTest::keyClicks(target, QStringLiteral("om"));
    settle();
    EXPECT_EQ(screen()->field()->text(), QStringLiteral("atom"));
    EXPECT_TRUE(screen()->field()->isFocused());
}

// A named icon without a picture would show the magnifier of entries that have no icon at all.
TEST(SearchIcons, EveryNamedIconOfTheIndexHasAPicture)
{
    QStringList names;
    for (const search::SearchPage& p : search::searchPages())
        if (p.icon)
            names << *p.icon;
    search::SearchIndexInputs in;
    in.language = QStringLiteral("mn");
    in.subjects = kSubjects;
    in.visibleSubjects = {QStringLiteral("chem"), QStringLiteral("bio")};
    for (ActivityType type : {ActivityType::onol, ActivityType::game, ActivityType::practice,
                              ActivityType::quiz}) {
        Activity a;
        a.id = toString(type);
        a.title = QStringLiteral("Даалгавар");
        a.type = type;
        a.subjectId = QStringLiteral("chem");
        in.activities.push_back(a);
    }
    const auto glossary = glossary::BioGlossary::parse(QString::fromUtf8(
        R"([{"id": "chl", "term": "Хлорофилл", "def": "Ногоон пигмент.", "level": "S"}])"));
    in.glossary = &glossary;
    for (const SearchEntry& e : search::buildSearchEntries(in))
        if (e.icon && !e.image)
            names << *e.icon;
    names.removeDuplicates();
    EXPECT_GE(names.size(), 10);
    for (const QString& name : names)
        EXPECT_TRUE(searchIconKnown(name)) << name.toStdString();
}

// A content store on a temporary folder with no built-in files, opened as at a start.
struct TemporaryContentStore {
    QTemporaryDir dir;
    std::unique_ptr<ContentStore> store;

    TemporaryContentStore()
    {
        QDir().mkpath(dir.path() + QStringLiteral("/assets"));
        QDir().mkpath(dir.path() + QStringLiteral("/support"));
        QFile baseline(dir.path() + QStringLiteral("/baseline.json"));
        EXPECT_TRUE(baseline.open(QIODevice::WriteOnly));
        baseline.write(R"({"schema": 3, "builtAt": "2026-01-01T00:00:00Z", "files": {}})");
        baseline.close();
        ContentStoreOptions options;
        options.assetsDir = dir.path() + QStringLiteral("/assets");
        options.baselinePath = baseline.fileName();
        options.supportDir = dir.path() + QStringLiteral("/support");
        store = std::make_unique<ContentStore>(options);
        test::runTask(store->init());
        store->seal();
    }
};

TEST_F(SearchScreenTest, ABiologyHitWaitsForBiologysDownloadThenSwitchesAndOpens)
{
    const auto prefs = std::make_shared<platform::storage::MemoryPreferences>();
    const auto previousPrefs = platform::storage::setPreferences(prefs);
    test::runTask(service(analyticsProvider).init(QStringLiteral("1.0")), 5000);
    TemporaryContentStore content;
    ContentStore* store = content.store.get();
    // Biology's pack is one file, served after a short wait by a fake manifest and file server.
    const QByteArray topics = R"([{"_id": "t2", "title": "Атомын бүтэц 2"}])";
    SubjectPackService packs(store);
    packs.language = [] { return QStringLiteral("mn"); };
    int manifestRequests = 0;
    QStringList fetched;
    packs.fetchManifest = [&](const Subject& subject, const QString&,
                              std::optional<QString>) -> QCoro::Task<ManifestResponse> {
        ++manifestRequests;
        co_await platform::time::sleepFor(std::chrono::milliseconds(50));
        boost::json::object files;
        files["assets/data/bio/topics.json"] = boost::json::array{
            QString::fromLatin1(platform::app::sha256(topics).toHex()).toStdString(),
            topics.size(), "topics-1"};
        ManifestResponse r;
        r.status = 200;
        r.body = boost::json::object{{"subject", subject.id.toStdString()},
                                     {"schema", 3},
                                     {"publishedAt", "2026-03-01T00:00:00Z"},
                                     {"base", contentCdnPrefix().toStdString()},
                                     {"files", files}};
        co_return r;
    };
    packs.fetchBlob = [&](QString url, BlobLimits) -> QCoro::Task<QByteArray> {
        fetched << url.section(QLatin1Char('/'), -1);
        co_await platform::time::sleepFor(std::chrono::milliseconds(50));
        co_return topics;
    };
    const Subject chem = subjectById(QStringLiteral("chem"));
    const Subject bio = subjectById(QStringLiteral("bio"));
    ASSERT_TRUE(bio.downloadable);
    extraOverrides = {
        subjectRegistryProvider.overrideWithValue(std::vector<Subject>{chem, bio}),
        visibleSubjectsProvider.overrideWithValue(std::vector<Subject>{chem, bio}),
        contentStoreProvider.overrideWithValue(store),
        subjectPackServiceProvider.overrideWithValue(&packs),
        // As in the app: a subject can be chosen once its content is on the device.
        subjectReadyProvider.overrideWithValue(
            std::function<bool(const Subject&)>([store](const Subject& s) { return store->isReady(s); })),
    };
    open(QStringLiteral("/search"));
    ASSERT_TRUE(container->read(multiSubjectProvider));
    ASSERT_EQ(container->read(currentSubjectProvider).id, QStringLiteral("chem"));
    ASSERT_FALSE(store->isReady(bio));
    subjectAtPush.clear();

    type(QStringLiteral("атомын бүтэц 2"));
    Q_EMIT screen()->field()->submitted(screen()->field()->text());
    // While the pack downloads its page covers the search, and nothing has switched or opened.
    QCoreApplication::processEvents();
    time->advanceMs(20);
    QCoreApplication::processEvents();
    EXPECT_NE(platform::ui::findByKey(engine->view()->scene(), QStringLiteral("subject-download-page")),
              nullptr);
    EXPECT_EQ(container->read(currentSubjectProvider).id, QStringLiteral("chem"));
    EXPECT_EQ(router->currentLocation().path(), QStringLiteral("/search"));
    EXPECT_TRUE(subjectAtPush.isEmpty());

    for (int i = 0; i < 40 && router->currentLocation().path() == QLatin1String("/search"); ++i)
        settle();
    EXPECT_EQ(manifestRequests, 1);
    EXPECT_EQ(fetched, QStringList{QStringLiteral("topics-1")});
    EXPECT_TRUE(store->isReady(bio));
    EXPECT_EQ(router->currentLocation().format(), QStringLiteral("/topic/t2"));
    EXPECT_EQ(container->read(currentSubjectProvider).id, QStringLiteral("bio"));
    // The topic page was built once, after the switch, and the download page has faded out.
    EXPECT_EQ(subjectAtPush, QStringList{QStringLiteral("bio")});
    settle();
    const QGraphicsItem* page =
        platform::ui::findByKey(engine->view()->scene(), QStringLiteral("subject-download-page"));
    EXPECT_TRUE(page == nullptr || !page->isVisible());
    std::vector<boost::json::object> switches;
    for (const auto& r : service(analyticsProvider).queuedRecords()) {
        if (r.at("event").as_string() == "subject_switch")
            switches.push_back(r);
    }
    ASSERT_EQ(switches.size(), 1u);
    const auto& props = switches.back().at("props").as_object();
    EXPECT_EQ(props.at("subject").as_string(), "bio") << boost::json::serialize(props);
    EXPECT_EQ(props.at("place").as_string(), "search") << boost::json::serialize(props);
    close();
    platform::storage::setPreferences(previousPrefs);
}

TEST_F(SearchScreenTest, ABiologyHitWhosePackIsRefusedLeavesTheSubjectAndTheRoute)
{
    const auto prefs = std::make_shared<platform::storage::MemoryPreferences>();
    const auto previousPrefs = platform::storage::setPreferences(prefs);
    test::runTask(service(analyticsProvider).init(QStringLiteral("1.0")), 5000);
    TemporaryContentStore content;
    ContentStore* store = content.store.get();
    SubjectPackService packs(store);
    packs.language = [] { return QStringLiteral("mn"); };
    // The server has no biology pack.
    packs.fetchManifest = [](const Subject&, const QString&,
                             std::optional<QString>) -> QCoro::Task<ManifestResponse> {
        co_await platform::time::sleepFor(std::chrono::milliseconds(20));
        ManifestResponse r;
        r.status = 404;
        co_return r;
    };
    const Subject chem = subjectById(QStringLiteral("chem"));
    const Subject bio = subjectById(QStringLiteral("bio"));
    extraOverrides = {
        subjectRegistryProvider.overrideWithValue(std::vector<Subject>{chem, bio}),
        visibleSubjectsProvider.overrideWithValue(std::vector<Subject>{chem, bio}),
        contentStoreProvider.overrideWithValue(store),
        subjectPackServiceProvider.overrideWithValue(&packs),
        subjectReadyProvider.overrideWithValue(
            std::function<bool(const Subject&)>([store](const Subject& s) { return store->isReady(s); })),
    };
    open(QStringLiteral("/search"));
    subjectAtPush.clear();
    type(QStringLiteral("атомын бүтэц 2"));
    Q_EMIT screen()->field()->submitted(screen()->field()->text());
    settle();
    settle();
    // The download page stays with its failure until the learner leaves it.
    EXPECT_NE(platform::ui::findByKey(engine->view()->scene(), QStringLiteral("subject-download-page")),
              nullptr);
    EXPECT_TRUE(router->requestBack());
    settle();
    settle();
    EXPECT_EQ(router->currentLocation().path(), QStringLiteral("/search"));
    EXPECT_EQ(container->read(currentSubjectProvider).id, QStringLiteral("chem"));
    EXPECT_TRUE(subjectAtPush.isEmpty());
    for (const auto& r : service(analyticsProvider).queuedRecords())
        EXPECT_NE(r.at("event").as_string(), "subject_switch");
    close();
    platform::storage::setPreferences(previousPrefs);
}

}  // namespace
}  // namespace zirvel
