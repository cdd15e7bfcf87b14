#pragma once
// A window with the simulator routes over the screen host under an overlay host, a catalogue held
// in memory and the app's state, with fake time, fake preferences and a started analytics queue.
#include "../../data/catalogue/catalogue_fixture.h"
#include "app/core/services/analytics.h"
#include "app/core/services/click_sound.h"
#include "app/core/services/presence.h"
#include "app/core/services/remote_config.h"
#include "app/features/simulators/simulator_detail_screen.h"
#include "app/features/simulators/simulator_list_screen.h"
#include "app/features/simulators/simulator_run_screen.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include "support/test_env.h"
#include "support/ui/find_key.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QTest>
#include <boost/json/serialize.hpp>

namespace sim_shell_test {

inline QGraphicsWidget* findKey(QGraphicsItem* root, const QString& key)
{
    return test_support::findShownKey(root, key);
}

// One catalogue record of the simulators file.
inline QString simJson(const QString& id, const QString& kind, const QString& topic = {},
                       const QString& title = QStringLiteral("Сим"))
{
    return QStringLiteral(
               R"({"_id":"%1","title":"%4","slug":"%1","kind":"%2","topic":"%3",)"
               R"("summary":"Товч","description":"Тайлбар","emoji":"⚗️"})")
        .arg(id, kind, topic, title);
}

class SimShellTest : public ::testing::Test {
protected:
    // Fresh services for each test; built before and ended after everything below.
    test_support::TestEnv m_env;

    SimShellTest()
    {
        m_previousPrefs = platform::storage::setPreferences(prefs);
        service(zirvel::remoteConfigProvider).subjects.setValue({QStringLiteral("chem")});
        zirvel::test::runTask(service(zirvel::analyticsProvider).init(QStringLiteral("1.0")), 5000);
        service(zirvel::clickSoundProvider).init();
    }
    ~SimShellTest() override
    {
        close();
        platform::storage::setPreferences(m_previousPrefs);
    }

    void putSims(const QStringList& records)
    {
        catalogue.put(QStringLiteral("simulators.json"),
                      QLatin1Char('[') + records.join(QLatin1Char(',')) + QLatin1Char(']'));
    }

    // The window goes before the state its pages watch.
    void close()
    {
        routerView.reset();
        router.reset();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        container.reset();
    }

    // Starts the app's state and the window at a location (again from scratch when open).
    void open(const QString& location, QSize size = {1280, 720})
    {
        using namespace zirvel;
        close();
        using namespace platform::state;
        container = std::make_unique<ProviderContainer>(std::vector<Override>{
            staticDataProvider.overrideWithValue(&catalogue.data),
            contentRevisionProvider.overrideWith(
                [this](Ref& ref) { return ref.watchNotifier(catalogue.revision); }),
            subjectReadyProvider.overrideWith([](Ref&) -> std::function<bool(const Subject&)> {
                return [](const Subject&) { return true; };
            }),
        });
        platform::router::RouterConfig config;
        const auto plain = [](const platform::router::RouteMatch& m) {
            auto* w = new QGraphicsWidget;
            w->setObjectName(QStringLiteral("page:") + m.location.path());
            return w;
        };
        config.routes = {
            {QStringLiteral("home"), QStringLiteral("/"), plain, {}, {}},
            {QStringLiteral("simulators"),
             QStringLiteral("/simulators"),
             [this](const auto&) { return makeSimulatorListScreen(shell()); },
             {},
             {}},
            {QStringLiteral("simulatorRun"),
             QStringLiteral("/simulator/:id/run"),
             [this](const auto& m) { return makeSimulatorRunScreen(shell(), *m.param("id")); },
             {},
             {}},
            {QStringLiteral("simulator"),
             QStringLiteral("/simulator/:id"),
             [this](const auto& m) { return makeSimulatorDetailScreen(shell(), *m.param("id")); },
             {},
             {}},
            {QStringLiteral("topic"), QStringLiteral("/topic/:slug"), plain, {}, {}},
        };
        config.initialLocation = location;
        engine = std::make_unique<platform::ui::Engine>();
        // The overlay host over the screens gives pages their snack bars, as in the app.
        auto* overlays = new platform::ui::OverlayHost;
        screens = new platform::ui::ScreenHost;
        overlays->setContent(screens);
        engine->setRoot(overlays);
        engine->view()->resize(size);
        engine->view()->show();
        (void)QTest::qWaitForWindowExposed(engine->view());
        router = std::make_unique<platform::router::Router>(config);
        routerView = std::make_unique<platform::router::RouterView>(router.get(), screens);
        router->start();
        settle();
    }

    zirvel::SimShell shell() { return {container.get(), router.get()}; }

    // Advances fake time and runs what was deferred through the event loop.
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
    QGraphicsWidget* top() const { return screens->top(); }
    QGraphicsWidget* find(const QString& key) const { return findKey(top(), key); }
    void tap(const QString& key)
    {
        auto* item = find(key);
        if (!item)
            throw std::runtime_error("no item " + key.toStdString());
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    QString path() const { return router->currentPath(); }
    std::string presence() const
    {
        const auto& current = zirvel::Presence::current();
        return current ? boost::json::serialize(*current) : std::string("none");
    }
    int eventCount(const std::string& name) const
    {
        int n = 0;
        for (const auto& r : service(zirvel::analyticsProvider).queuedRecords())
            n += r.at("event").as_string() == name;
        return n;
    }

    platform::time::FakeTime time;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs =
        std::make_shared<platform::storage::MemoryPreferences>();
    catalogue_test::Catalogue catalogue;
    std::unique_ptr<platform::state::ProviderContainer> container;
    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::ScreenHost* screens = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> routerView;

private:
    std::shared_ptr<platform::storage::Preferences> m_previousPrefs;
};

}  // namespace sim_shell_test
