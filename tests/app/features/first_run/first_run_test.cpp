#include "../../state/state_fixture.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/services/first_run_prefs.h"
#include "app/core/services/geo_country.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/auth/auth_screen.h"
#include "app/features/feedback/feedback_screen.h"
#include "app/features/first_run/heard_from.h"
#include "app/state/run_memory.h"
#include "app/features/first_run/language_pick_screen.h"
#include "app/features/first_run/onboarding_screen.h"
#include "app/features/first_run/subject_pick_screen.h"
#include "app/features/parents/parents_screen.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/text/paragraph.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>
#include <QTextLayout>

namespace zirvel::test {
namespace {

using platform::router::RouteDef;
using platform::router::RouteMatch;

// The pages behind a router with stand-ins for home and sign-in, inside an overlay host.
class FirstRunTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        const std::vector<Subject> both = {subjectById(QStringLiteral("chem")),
                                           subjectById(QStringLiteral("bio"))};
        overrides = {visibleSubjectsProvider.overrideWithValue(both),
                     multiSubjectProvider.overrideWithValue(true),
                     subjectReadyProvider.overrideWithValue([](const Subject&) { return true; })};
        api.handler = [this](const ApiCall& call) { return reply(call); };
    }
    void TearDown() override
    {
        view.reset();
        router.reset();
        delete overlays;
        overlays = nullptr;
        StateTest::TearDown();
    }

    virtual ApiReply reply(const ApiCall& call)
    {
        if (call.method == "GET" && call.path == "/api/me")
            return {200, userReply()};
        return {};
    }

    void signIn()
    {
        storeToken();
        ASSERT_TRUE(restored().user);
    }

    void start(const QString& at)
    {
        overlays = new platform::ui::OverlayHost;
        scene.addItem(overlays);
        overlays->resize(1280, 720);
        screens = new platform::ui::ScreenHost;
        overlays->setContent(screens);
        platform::router::RouterConfig config;
        const auto add = [&](const QString& path, std::function<QGraphicsWidget*()> make) {
            RouteDef def;
            def.pattern = path;
            def.builder = [make](const RouteMatch&) { return make(); };
            config.routes.append(def);
        };
        const auto stub = [](const QString& name) {
            return [name] {
                auto* page = new QGraphicsWidget;
                page->setObjectName(name);
                return page;
            };
        };
        add(QStringLiteral("/"), stub(QStringLiteral("home")));
        add(QStringLiteral("/login"), stub(QStringLiteral("login")));
        add(QStringLiteral("/target"), stub(QStringLiteral("target")));
        add(QStringLiteral("/language"), [this] { return makeLanguagePickScreen(context); });
        add(QStringLiteral("/onboarding"), [this] { return makeOnboardingScreen(context); });
        add(QStringLiteral("/subject"), [this] { return makeSubjectPickScreen(context); });
        add(QStringLiteral("/heard-from"), [this] { return makeHeardFromScreen(context); });
        add(QStringLiteral("/parents"), [this] { return makeParentsScreen(context); });
        add(QStringLiteral("/feedback"), [this] { return makeFeedbackScreen(context); });
        config.initialLocation = at;
        router = std::make_unique<platform::router::Router>(config);
        context.router = router.get();
        context.container = &c();
        context.shouldAskSubject = [this]() -> QCoro::Task<bool> {
            ++asked;
            co_return askSubject;
        };
        context.ensureSubjectReady = [this](Subject subject) -> QCoro::Task<bool> {
            ensured.append(subject.id);
            co_return subjectReady;
        };
        context.takePendingNav = [this] { return std::exchange(pending, std::nullopt); };
        view = std::make_unique<platform::router::RouterView>(router.get(), screens, overlays);
        router->start();
    }

    template <typename T> T* top() const { return qobject_cast<T*>(router->top()->item.data()); }
    QString path() const { return router->currentPath(); }
    QStringList stack() const
    {
        QStringList out;
        for (const auto& page : router->pages())
            out.append(page.location().path());
        return out;
    }
    QString snack() const
    {
        auto* bar = overlays->messenger()->current();
        return bar ? bar->options().text : QString();
    }
    // Empty preferences from here on.
    void freshPrefs()
    {
        prefs = std::make_shared<platform::storage::MemoryPreferences>();
        platform::storage::setPreferences(prefs);
    }
    static bool seenIntro()
    {
        return runTask(FirstRunPrefs::get(QString::fromLatin1(kOnboardingSeenKey)));
    }
    static bool promptMarked()
    {
        return runTask(FirstRunPrefs::getForUser(QString::fromLatin1(kHeardFromPromptKey),
                                                 QStringLiteral("u1")));
    }
    bool waitFor(const QString& at)
    {
        return waitUntil([&] { return path() == at; });
    }

    QGraphicsScene scene;
    platform::ui::OverlayHost* overlays = nullptr;
    platform::ui::ScreenHost* screens = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> view;
    AccountScreenContext context;
    bool askSubject = true;
    bool subjectReady = true;
    int asked = 0;
    QStringList ensured;
    std::optional<QString> pending;
};

TEST_F(FirstRunTest, LanguageSlidesAndSubjectLeadHomeWithTheFlagsStored)
{
    ASSERT_TRUE(waitUntil([&] { return !auth().loading; }));
    start(QStringLiteral("/language"));
    auto* language = top<LanguagePickScreen>();
    ASSERT_TRUE(language);
    EXPECT_EQ(language->suggestion(), service(appLocaleProvider).suggested());
    language->choose(QStringLiteral("mn"));
    language->choose(QStringLiteral("en"));  // the first tap is the only one that counts
    ASSERT_TRUE(waitFor(QStringLiteral("/onboarding")));
    EXPECT_EQ(pref(QStringLiteral("app_locale_v1")), QStringLiteral("mn"));
    EXPECT_TRUE(service(appLocaleProvider).hasChosen());

    auto* slides = top<OnboardingScreen>();
    ASSERT_TRUE(slides);
    for (int i = 0; i < kOnboardingPages; ++i)
        slides->next();
    ASSERT_TRUE(waitFor(QStringLiteral("/subject")));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(seenIntro());

    // Opened by replacing the location: choosing cannot pop and goes home.
    auto* pick = top<SubjectPickScreen>();
    ASSERT_TRUE(pick);
    ASSERT_EQ(pick->subjects().size(), 2u);
    subjectReady = false;
    pick->pick(pick->subjects()[1]);
    settle();
    EXPECT_EQ(path(), "/subject");  // a download that did not finish keeps the page
    EXPECT_FALSE(pref(QString::fromLatin1(kSubjectPrefKey)));
    subjectReady = true;
    pick->pick(pick->subjects()[1]);
    ASSERT_TRUE(waitFor(QStringLiteral("/")));
    EXPECT_EQ(ensured, QStringList({"bio", "bio"}));
    EXPECT_EQ(pref(QString::fromLatin1(kSubjectPrefKey)), QStringLiteral("bio"));
    EXPECT_EQ(stack(), QStringList({"/"}));

    // Pushed from home, a back request pops back home and stores nothing.
    freshPrefs();
    router->push(QStringLiteral("/subject"));
    ASSERT_EQ(path(), "/subject");
    EXPECT_TRUE(router->requestBack());
    EXPECT_EQ(stack(), QStringList({"/"}));
    EXPECT_FALSE(pref(QString::fromLatin1(kSubjectPrefKey)));
    // Opened in place of the stack, backing out goes home.
    router->go(QStringLiteral("/subject"));
    EXPECT_TRUE(router->requestBack());
    EXPECT_EQ(stack(), QStringList({"/"}));
}

// However narrow the column, the heading never wraps its last word onto a line of its own. The
// lines are those of the block's own layout: its text in its font, broken as it breaks them.
TEST_F(FirstRunTest, TheLanguageHeadingNeverLeavesItsLastWordAlone)
{
    start(QStringLiteral("/language"));
    auto* heading = dynamic_cast<platform::ui::TextBlock*>(
        platform::ui::findByKey(top<LanguagePickScreen>(), QStringLiteral("language-heading")));
    ASSERT_TRUE(heading);
    const QString lastWord = heading->text().simplified().section(QLatin1Char(' '), -1);
    int wrapped = 0;
    for (qreal width = 60; width < heading->naturalWidth() + 20; width += 2) {
        QTextLayout layout(heading->text(), heading->shownFont());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << heading->text().mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        // The block shows two lines at most.
        if (lines.size() != 2)
            continue;
        ASSERT_EQ(heading->lineCountForWidth(width), 2) << "at " << width;
        ++wrapped;
        EXPECT_NE(lines.last(), lastWord) << "at " << width << ": " << lines.join(" / ").toStdString();
    }
    EXPECT_GT(wrapped, 0);
}

TEST_F(FirstRunTest, LanguageHighlightFollowsTheCountryLookup)
{
    service(appLocaleProvider).setDeviceLocalesForTest(QStringList{QStringLiteral("xx-YY")});
    start(QStringLiteral("/language"));
    auto* page = top<LanguagePickScreen>();
    // The suggested tile is the one with the chevron.
    const auto lit = [&](const QString& code) {
        QList<QGraphicsItem*> open = {
            platform::ui::findByKey(page, QStringLiteral("pick-lang-") + code)};
        while (!open.isEmpty()) {
            QGraphicsItem* item = open.takeLast();
            if (!item)
                continue;
            if (auto* object = item->toGraphicsObject();
                object && qobject_cast<KitIconView*>(object))
                return true;
            open.append(item->childItems());
        }
        return false;
    };
    EXPECT_EQ(page->suggestion(), "mn");
    EXPECT_TRUE(lit(QStringLiteral("mn")));
    GeoCountry::setCurrent(QStringLiteral("DE"));
    EXPECT_EQ(page->suggestion(), "en");
    EXPECT_TRUE(lit(QStringLiteral("en")));
    EXPECT_FALSE(lit(QStringLiteral("mn")));
}

TEST_F(FirstRunTest, LanguagePickRoutesBySignInAndIntroFlag)
{
    struct Case {
        bool signedIn;
        bool seen;
        std::optional<QString> held;
        QStringList stack;
    };
    const Case cases[] = {
        {false, true, QStringLiteral("/target"), {"/"}},  // a guest's held target is dropped
        {true, false, QStringLiteral("/target"), {"/", "/target"}},
        {true, false, std::nullopt, {"/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack.join(u' ').toStdString());
        TearDown();
        SetUp();
        freshPrefs();
        if (c.signedIn)
            signIn();
        else
            ASSERT_TRUE(waitUntil([&] { return !auth().loading; }));
        if (c.seen)
            runTask(FirstRunPrefs::set(QString::fromLatin1(kOnboardingSeenKey)));
        start(QStringLiteral("/language"));
        pending = c.held;
        top<LanguagePickScreen>()->choose(QStringLiteral("mn"));
        ASSERT_TRUE(waitUntil([&] { return stack() == c.stack; }));
        EXPECT_FALSE(pending);
    }
}

TEST_F(FirstRunTest, SlidesLeaveHomeOrToSignInAndHideSignInForAUser)
{
    ASSERT_TRUE(waitUntil([&] { return !auth().loading; }));
    start(QStringLiteral("/onboarding"));
    // Skipping on the first page is finishing; the gate says no here.
    askSubject = false;
    top<OnboardingScreen>()->finish();
    ASSERT_TRUE(waitFor(QStringLiteral("/")));
    EXPECT_EQ(top<OnboardingScreen>(), nullptr);
    EXPECT_TRUE(seenIntro());

    freshPrefs();
    router->go(QStringLiteral("/onboarding"));
    top<OnboardingScreen>()->login();
    EXPECT_EQ(path(), "/login");
    settle();
    EXPECT_TRUE(seenIntro());

    controller()->publish(
        AuthState{AppUser::fromJson(parseJson(kUserJson).as_object()), false, std::nullopt});
    router->go(QStringLiteral("/onboarding"));
    settle();
    QGraphicsItem* loginButton =
        platform::ui::findByKey(top<OnboardingScreen>(), QStringLiteral("onboarding-login"));
    ASSERT_TRUE(loginButton);
    EXPECT_FALSE(loginButton->isVisible());
}

// The chapter tape over a slide reads as large as the slide's step line, in the languages whose
// word for it is longest: the card shrinks as a whole in a small window, and the tape's word must
// not fall below the rest.
TEST_F(FirstRunTest, TheChapterTapeReadsAtTheStepLinesSize)
{
    ASSERT_TRUE(waitUntil([&] { return !auth().loading; }));
    for (const char* language : {"mn", "fr", "de", "sv"}) {
        SCOPED_TRACE(language);
        (void)service(appLocaleProvider).set(QString::fromLatin1(language));
        ASSERT_TRUE(waitUntil([&] { return service(appLocaleProvider).current() == QLatin1String(language); }));
        start(QStringLiteral("/onboarding"));
        auto* screen = top<OnboardingScreen>();
        ASSERT_TRUE(screen);
        QGraphicsItem* tape = platform::ui::findByKey(screen, QStringLiteral("onboarding-tape"));
        QGraphicsItem* step = platform::ui::findByKey(screen, QStringLiteral("onboarding-step"));
        ASSERT_TRUE(tape && step);
        platform::ui::RecordingDevice device(QSize(1600, 1000));
        device.setTextsOnly(true);
        {
            QPainter painter(&device);
            painter.setTransform(tape->sceneTransform());
            QStyleOptionGraphicsItem option;
            option.exposedRect = tape->boundingRect();
            tape->paint(&painter, &option, nullptr);
        }
        const auto runs = device.ofKind(platform::ui::PaintRecord::Kind::Text);
        ASSERT_EQ(runs.size(), 1u);
        const QTransform t = runs.front()->transform;
        const double tapePx = platform::ui::fontPixelSize(runs.front()->font) * std::hypot(t.m21(), t.m22());
        const QTransform s = step->sceneTransform();
        const double stepPx = dynamic_cast<const platform::ui::Paragraph*>(step)->paragraphFontPx()
                              * std::hypot(s.m21(), s.m22());
        EXPECT_GE(tapePx, stepPx - 0.05) << runs.front()->text.toStdString();
    }
    (void)service(appLocaleProvider).set(QStringLiteral("mn"));
    ASSERT_TRUE(waitUntil([&] { return service(appLocaleProvider).current() == QLatin1String("mn"); }));
}

class HeardFromTest : public FirstRunTest {
protected:
    ApiReply reply(const ApiCall& call) override
    {
        if (call.path == "/api/me/heard-from") {
            sent.push_back(call.body);
            if (failHeardFrom)
                return {500, "{}"};
            return {
                200,
                userReply(
                    R"({"_id":"u1","email":"a@b.mn","heardFrom":"other","hasPassword":true,"linkedProviders":[]})")};
        }
        if (call.method == "DELETE" && call.path == "/api/me")
            return {failDelete ? 500 : 200, "{}"};
        return FirstRunTest::reply(call);
    }
    std::vector<json::value> sent;
    bool failHeardFrom = false;
    bool failDelete = false;
};

TEST_F(HeardFromTest, OtherOpensTheFieldThenSendsTrimmedTextAndMarksThePrompt)
{
    signIn();
    start(QStringLiteral("/"));
    router->push(QStringLiteral("/heard-from"));
    auto* page = top<HeardFromScreen>();
    ASSERT_TRUE(page);
    page->choose(QStringLiteral("other"));
    settle();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(page->form().otherOpen);
    page->form().field->setText(QStringLiteral("  радио  "));
    page->submitOther();
    page->choose(QStringLiteral("google"));  // locked once a key is chosen
    ASSERT_TRUE(waitFor(QStringLiteral("/")));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].as_object().at("heardFrom"), "other");
    EXPECT_EQ(sent[0].as_object().at("heardFromText"), "радио");
    EXPECT_EQ(stack(), QStringList({"/"}));
    EXPECT_TRUE(promptMarked());
    EXPECT_EQ(auth().user->heardFrom, QStringLiteral("other"));
}

TEST_F(HeardFromTest, AFailedSendSaysSoAndLeavesThePromptForLater)
{
    signIn();
    failHeardFrom = true;
    start(QStringLiteral("/heard-from"));
    top<HeardFromScreen>()->choose(QStringLiteral("friend"));
    ASSERT_TRUE(waitFor(QStringLiteral("/")));
    EXPECT_EQ(snack(), QString::fromUtf8("Хадгалж чадсангүй. Дараа дахин оролдоно уу."));
    EXPECT_FALSE(promptMarked());

    // Skipping marks it.
    router->go(QStringLiteral("/heard-from"));
    top<HeardFromScreen>()->skip();
    settle();
    EXPECT_EQ(path(), "/");
    EXPECT_TRUE(promptMarked());
}

// «Бусад» opens its field under the answers: on the canvas a 1280×720 screen's window is laid
// out on at the desktop zoom (and on the smallest window) that is below the visible part, so
// choosing it scrolls the field and its send button into view and gives the field the focus.
TEST_F(HeardFromTest, OtherScrollsItsFieldIntoViewAndFocusesIt)
{
    signIn();
    for (const QSizeF window : {QSizeF(1280, 720), QSizeF(1088, 612), QSizeF(854, 480)}) {
        SCOPED_TRACE(window.width() * 10000 + window.height());
        const double zoom = desktopZoomFor(window, 100);
        start(QStringLiteral("/heard-from"));
        overlays->resize(window / zoom);
        auto* page = top<HeardFromScreen>();
        ASSERT_TRUE(page);
        settle();
        page->choose(QStringLiteral("other"));
        for (int frame = 0; frame < 4; ++frame) {
            settle();
            time.advanceMs(17);
        }
        platform::ui::LineInput* field = page->form().field;
        ASSERT_TRUE(field);
        EXPECT_EQ(scene.focusItem(), field);
        auto* send = qobject_cast<QGraphicsWidget*>(
            platform::ui::findByKey(page, QStringLiteral("heard-from-other-send"))->toGraphicsObject());
        ASSERT_TRUE(send);
        for (const QGraphicsWidget* item : {static_cast<QGraphicsWidget*>(field), send}) {
            QRectF shown = page->sceneBoundingRect();
            for (const QGraphicsItem* up = item->parentItem(); up; up = up->parentItem())
                if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                    shown &= up->sceneBoundingRect();
            const QRectF box = item->mapRectToScene(item->rect());
            EXPECT_TRUE(shown.contains(box))
                << "box " << box.top() << ".." << box.bottom() << ", shown " << shown.top() << ".."
                << shown.bottom();
        }
        view.reset();
        router.reset();
        delete overlays;
        overlays = nullptr;
    }
}

// Where the flag cannot be stored, the answer and the skip are still kept for the run: the home
// page a language change builds does not ask again.
TEST_F(HeardFromTest, AnAnswerOrASkipHoldsForTheRunWhenTheFlagCannotBeStored)
{
    const QString flag = QString::fromLatin1(kHeardFromPromptKey);
    signIn();
    prefs->setFailing(true);
    start(QStringLiteral("/heard-from"));
    top<HeardFromScreen>()->skip();
    settle();
    EXPECT_EQ(path(), "/");
    EXPECT_FALSE(promptMarked());
    EXPECT_TRUE(firstRunPromptSettled(flag, QStringLiteral("u1")));
    EXPECT_FALSE(firstRunPromptSettled(flag, QStringLiteral("u2")));

    service(runMemoryProvider).settledFirstRunPrompts.clear();
    router->go(QStringLiteral("/heard-from"));
    top<HeardFromScreen>()->choose(QStringLiteral("friend"));
    ASSERT_TRUE(waitFor(QStringLiteral("/")));
    EXPECT_TRUE(firstRunPromptSettled(flag, QStringLiteral("u1")));
    prefs->setFailing(false);
}

// Escape (or the mouse's back button) on the question puts it off like the skip link, so the
// next home page (after a language change, say) does not ask again.
TEST_F(HeardFromTest, LeavingByBackPutsTheQuestionOff)
{
    signIn();
    start(QStringLiteral("/"));
    router->push(QStringLiteral("/heard-from"));
    ASSERT_TRUE(top<HeardFromScreen>());
    EXPECT_TRUE(router->requestBack());
    settle();
    EXPECT_EQ(stack(), QStringList({"/"}));
    EXPECT_TRUE(promptMarked());
    EXPECT_TRUE(sent.empty());
}

// On a machine without a keyring the first sign-in says that it ends with the app; that notice
// stands over the question's page and must leave its skip link free, in a wide window and a
// narrow one.
TEST_F(HeardFromTest, TheSessionNoticeLeavesTheSkipLinkFree)
{
    secure->setFailing(true);
    signIn();
    ASSERT_TRUE(service(tokenStorageProvider).tokenKeptForThisRunOnly());
    for (const QSizeF window : {QSizeF(1280, 720), QSizeF(1088, 612), QSizeF(854, 480), QSizeF(854, 420)}) {
        SCOPED_TRACE(window.width() * 10000 + window.height());
        start(QStringLiteral("/heard-from"));
        overlays->resize(window);
        auto* page = top<HeardFromScreen>();
        ASSERT_TRUE(page);
        settle();
        QGraphicsItem* skip = platform::ui::findByKey(page, QStringLiteral("heard-from-skip"));
        ASSERT_TRUE(skip);
        noteSessionNotKept(page);
        const platform::ui::SnackBar* bar = overlays->messenger()->current();
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar->objectName(), QStringLiteral("auth-session-not-kept"));
        settle();  // the page lays out anew where it makes room
        const QRectF shown = skip->sceneBoundingRect() & page->sceneBoundingRect();
        ASSERT_FALSE(shown.isEmpty());
        // Whole: no scroll area cuts it (a half-cut link is no link to find).
        QRectF cut = skip->sceneBoundingRect();
        for (const QGraphicsItem* up = skip->parentItem(); up; up = up->parentItem())
            if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                cut &= up->sceneBoundingRect();
        EXPECT_GE(cut.height(), skip->sceneBoundingRect().height() - 0.5)
            << "skip " << skip->sceneBoundingRect().top() << ".." << skip->sceneBoundingRect().bottom()
            << ", shown " << cut.top() << ".." << cut.bottom();
        EXPECT_FALSE(bar->sceneBoundingRect().intersects(shown))
            << "bar " << bar->sceneBoundingRect().top() << ".." << bar->sceneBoundingRect().bottom()
            << ", skip " << shown.top() << ".." << shown.bottom();
        overlays->messenger()->clearAll();
        view.reset();
        router.reset();
        delete overlays;
        overlays = nullptr;
    }
}

TEST_F(HeardFromTest, ParentsCardUnlocksAfterAFailureAndGoesOnceAnswered)
{
    signIn();
    start(QStringLiteral("/"));
    router->push(QStringLiteral("/parents"));
    auto* parents = top<ParentsScreen>();
    ASSERT_TRUE(parents);
    ASSERT_TRUE(parents->showsHeardFrom());
    HeardFromCard* card = parents->heardFromCard();
    failHeardFrom = true;
    card->pick(QStringLiteral("youtube"));
    card->pick(QStringLiteral("tiktok"));
    ASSERT_TRUE(waitUntil([&] { return !snack().isEmpty(); }));
    EXPECT_FALSE(card->form().chosen);  // open again
    EXPECT_EQ(sent.size(), 1u);
    failHeardFrom = false;
    card->pick(QStringLiteral("other"));
    card->form().field->setText(QStringLiteral("   "));
    card->pick(QStringLiteral("other"));
    ASSERT_TRUE(waitUntil([&] { return !parents->showsHeardFrom(); }));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[1].as_object().contains("heardFromText"));
    EXPECT_FALSE(promptMarked());  // only the page marks it
}

TEST_F(HeardFromTest, DeletingTheAccountAsksFirstAndSaysWhenItFailed)
{
    signIn();
    start(QStringLiteral("/"));
    router->push(QStringLiteral("/parents"));
    auto* parents = top<ParentsScreen>();
    const auto answer = [&](const platform::ui::OverlayValue& value) {
        parents->deleteAccount();
        ASSERT_TRUE(overlays->topOverlay());
        overlays->topOverlay()->close(value);
    };
    answer(false);
    answer(std::nullopt);  // dismissed
    settle();
    const auto deletes = [&] {
        return std::count_if(api.calls.begin(), api.calls.end(),
                             [](const ApiCall& call) { return call.method == "DELETE"; });
    };
    EXPECT_EQ(deletes(), 0);
    failDelete = true;
    answer(true);
    ASSERT_TRUE(waitUntil([&] { return !snack().isEmpty(); }));
    EXPECT_EQ(deletes(), 1);
    EXPECT_EQ(snack(), QString::fromUtf8("Устгаж чадсангүй. Дахин оролдоно уу."));
    EXPECT_TRUE(auth().user);
    failDelete = false;
    answer(true);
    ASSERT_TRUE(waitFor(QStringLiteral("/login")));
    EXPECT_FALSE(auth().user);
}

class FeedbackTest : public FirstRunTest {
protected:
    ApiReply reply(const ApiCall& call) override
    {
        if (call.path == "/api/me/feedback") {
            if (call.method == "GET") {
                ++lists;
                return {200, R"({"items":[{"id":"t1","messages":[{"text":"hi"}]},{"id":5}]})"};
            }
            posted.push_back(call.body);
            return {failSend ? 500 : 200, R"({"id":"t2"})"};
        }
        return FirstRunTest::reply(call);
    }
    std::vector<json::value> posted;
    int lists = 0;
    bool failSend = false;
};

TEST_F(FeedbackTest, SendsTrimmedTextOnceAndReloadsTheList)
{
    signIn();
    start(QStringLiteral("/feedback"));
    auto* page = top<FeedbackScreen>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return lists == 1; }));
    page->input()->setText(QStringLiteral(" \n  "));
    page->send();
    settle();
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(snack().isEmpty());

    failSend = true;
    page->input()->setText(QStringLiteral("  Сайн уу  "));
    page->send();
    page->send();
    ASSERT_TRUE(waitUntil([&] { return !page->sending(); }));
    EXPECT_EQ(snack(), QString::fromUtf8("Илгээж чадсангүй. Дараа дахин оролдоно уу."));
    EXPECT_EQ(page->input()->text(), QStringLiteral("  Сайн уу  "));

    failSend = false;
    page->send();
    ASSERT_TRUE(waitUntil([&] { return lists == 2; }));
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1].as_object().at("text"), "Сайн уу");
    EXPECT_TRUE(page->input()->text().isEmpty());
}

TEST(SubjectPickSizing, CardsShareTheWidthAndTheIconBoxKeepsItsBounds)
{
    struct Case {
        QSizeF window;
        int cards;
        double scale, iconBox, cardWidth;
    };
    const Case cases[] = {
        // 720 − 2·26 − (35.2 + 6 + 20.25 + 20) − (24 + 10 + 28.8 + 11) = 512.75 → 150
        {{1280, 720}, 2, 1.25, 187.5, 275},
        {{854, 480}, 2, 1.0, 150, 220},
        // Low window: the icon box stops at 56; narrow window: the cards share the width.
        {{900, 200}, 2, 1.0, 56, 106.32},
        {{300, 480}, 2, 1.0, 150, (300 - 30 - 20) / 2.0},
        {{300, 480}, 0, 1.0, 150, 220},
    };
    for (const Case& c : cases) {
        const SubjectPickSizing z = subjectPickSizing(c.window, c.window, c.cards);
        EXPECT_DOUBLE_EQ(z.scale, c.scale);
        EXPECT_NEAR(z.iconBox, c.iconBox, 1e-9) << c.window.width() << "x" << c.window.height();
        EXPECT_NEAR(z.cardWidth, c.cardWidth, 1e-9) << c.window.width() << "x" << c.window.height();
    }
}

}  // namespace
}  // namespace zirvel::test
