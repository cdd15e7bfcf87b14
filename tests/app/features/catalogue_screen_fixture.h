#pragma once
// A catalogue page on a router over a screen host, with the sample rows given by each test held
// in memory and the app's state around it. The pages a page leads to are plain stand-ins.
#include "../data/catalogue/catalogue_fixture.h"
#include "../state/state_fixture.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/remote_config.h"
#include "app/core/widgets/fit_text.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/ui/engine.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QGraphicsView>
#include <QPointer>
#include <QTest>

namespace catalogue_screen_test {

using namespace zirvel;

class CatalogueScreenTest : public zirvel::test::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        service(remoteConfigProvider).subjects.setValue({QStringLiteral("chem")});
        overrides = {
            staticDataProvider.overrideWithValue(&catalogue.data),
            contentRevisionProvider.overrideWith([this](platform::state::Ref& ref) {
                return ref.watchNotifier(catalogue.revision);
            }),
            subjectReadyProvider.overrideWith(
                [](platform::state::Ref&) -> std::function<bool(const Subject&)> {
                    return [](const Subject&) { return true; };
                }),
        };
        api.handler = [this](const zirvel::test::ApiCall& call) { return reply(call); };
    }
    // What the server answers; every call fails unless a test says otherwise.
    virtual zirvel::test::ApiReply reply(const zirvel::test::ApiCall&) { return {404, "{}"}; }
    void TearDown() override
    {
        close();
        StateTest::TearDown();
    }
    void close()
    {
        routerView.reset();
        router.reset();
        engine.reset();
        overlay = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void open(const QString& location, const QString& waitKey, QSize size = {1000, 700})
    {
        close();
        platform::router::RouterConfig config;
        const auto plain = [](const platform::router::RouteMatch& m) {
            auto* w = new QGraphicsWidget;
            w->setObjectName(QStringLiteral("page:") + m.location.format());
            return w;
        };
        config.routes.append({"home", "/", plain, {}, {}});
        for (const auto& [pattern, build] : screensUnderTest)
            config.routes.append({pattern, pattern, build, {}, {}});
        for (const QString& pattern : plainRoutes)
            config.routes.append({pattern, pattern, plain, {}, {}});
        engine = std::make_unique<platform::ui::Engine>();
        screens = new platform::ui::ScreenHost;
        overlay = nullptr;
        if (withOverlay) {
            overlay = new platform::ui::OverlayHost;
            overlay->setContent(screens);
            engine->setRoot(overlay);
        } else {
            engine->setRoot(screens);
        }
        engine->view()->resize(size);
        engine->view()->show();
        (void)QTest::qWaitForWindowExposed(engine->view());
        router = std::make_unique<platform::router::Router>(config);
        routerView = std::make_unique<platform::router::RouterView>(router.get(), screens, overlay);
        router->start();
        (void)router->push(location);
        EXPECT_TRUE(waitUntil([&] { return find(waitKey) != nullptr; }, 4000))
            << waitKey.toStdString();
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 8; ++i) {
            StateTest::settle(15);
            stepClock();
        }
        screens->finishTransition();
    }
    // How far a settle step moves the app's clock: 200 ms, unless a test against a peer that
    // plays in real time keeps the clock with real time.
    virtual void stepClock() { time->advanceMs(200); }
    QGraphicsWidget* find(const QString& key) const
    {
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* o = item->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                return qobject_cast<QGraphicsWidget*>(o);
        return nullptr;
    }
    // The texts of the FitTexts inside the item with this key, in tree order.
    QStringList textsIn(const QString& key) const
    {
        QStringList out;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                out << t->shownText();
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        if (QGraphicsWidget* root = find(key))
            walk(root);
        return out;
    }
    // Every text the scene draws now: fitted texts and text blocks, in no particular order.
    QStringList drawnTexts() const
    {
        QStringList out;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (!item->isVisible())
                return;
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                out << t->shownText();
            if (auto* t = dynamic_cast<platform::ui::TextBlock*>(item))
                out << t->text();
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        for (QGraphicsItem* item : engine->scene()->items())
            if (!item->parentItem())
                walk(item);
        return out;
    }
    void tap(const QString& key)
    {
        QGraphicsWidget* item = find(key);
        ASSERT_TRUE(item) << key.toStdString();
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    // Taps `key` on a page that rebuilds from that very tap: the tapped part outlives its own
    // tap (deleted inside its handler, the rest of the press would run on a destroyed object),
    // leaves the scene at once, and is gone once the event's deferred deletes have run.
    void tapRetiring(const QString& key)
    {
        const std::string name = key.toStdString();
        QPointer<QGraphicsWidget> old = find(key);
        ASSERT_TRUE(old) << name;
        const QPoint at = engine->view()->mapFromScene(old->mapToScene(old->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(old) << name << " was deleted inside its own tap";
        EXPECT_FALSE(old->scene()) << name << " stayed in the scene after the page was rebuilt";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(old) << name << " outlived the event that let it go";
        settle();
    }
    QString location() const { return router->currentLocation().format(); }

    // The pages under test by route pattern; the routes they lead to are plain pages.
    std::vector<std::pair<QString, platform::router::PageBuilder>> screensUnderTest;
    QStringList plainRoutes = {"/topic/:topicSlug", "/search", "/eesh/progress",
                               "/activity/:activityId"};
    catalogue_test::Catalogue catalogue;
    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::ScreenHost* screens = nullptr;
    // Set before open() for a page that shows snack bars or dialog pages: the screens then sit in
    // an overlay host.
    bool withOverlay = false;
    platform::ui::OverlayHost* overlay = nullptr;
    // Lets the closing overlays play out and be deleted (a closed one stays over the screen,
    // swallowing taps, until its deferred delete runs); true once none is left.
    bool overlaysGone()
    {
        for (int i = 0; i < 10 && overlay && !overlay->overlays().isEmpty(); ++i) {
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return !overlay || overlay->overlays().isEmpty();
    }
    QString snack() const
    {
        auto* bar = overlay ? overlay->messenger()->current() : nullptr;
        return bar ? bar->options().text : QString();
    }
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> routerView;
};

}  // namespace catalogue_screen_test
