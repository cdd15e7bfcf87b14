#pragma once
// A window with the labs routes ("/", "/labs" and each lab page the test adds) on a fake clock,
// the catalogue in memory, chemistry and biology visible, and the sound and haptic logs empty at
// the start. The lab tests share it: open a page, tap keys, read what the page shows.
#include "../../data/catalogue/catalogue_fixture.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/click_sound.h"
#include "app/core/services/remote_config.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/labs/labs_screen.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/app/system.h"
#include "platform/media/haptics.h"
#include "platform/media/sound_player.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/storage/preferences.h"
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"
#include "support/test_env.h"
#include "support/ui/find_key.h"
#include "support/ui/text_layout.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace lab_kit_test {

inline QGraphicsWidget* findKey(QGraphicsItem* root, const QString& key)
{
    return test_support::findShownKey(root, key);
}

// The first text shown at or under `item` (empty when none).
inline QString textIn(QGraphicsItem* item)
{
    if (!item)
        return {};
    if (auto* t = dynamic_cast<zirvel::FitText*>(item))
        return t->text();
    for (auto* child : item->childItems())
        if (QString s = textIn(child); !s.isEmpty())
            return s;
    return {};
}

// Keys under `root` that start with `prefix`, in scene order (top to bottom, left to right).
inline QStringList keysWithPrefix(QGraphicsItem* root, const QString& prefix)
{
    QStringList out;
    std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
        if (!item || !item->isVisible())
            return;
        if (auto* o = item->toGraphicsObject(); o && o->objectName().startsWith(prefix))
            out << o->objectName();
        for (auto* child : item->childItems())
            walk(child);
    };
    walk(root);
    return out;
}

// A page factory for a lab route, given the fixture's state and router.
using LabPageFactory = std::function<QGraphicsWidget*(zirvel::SimShell)>;

class LabPageTest : public ::testing::Test {
protected:
    test_support::TestEnv m_env;

    LabPageTest()
    {
        m_previousPrefs = platform::storage::setPreferences(prefs);
        service(zirvel::remoteConfigProvider)
            .subjects.setValue({QStringLiteral("chem"), QStringLiteral("bio")});
        service(zirvel::clickSoundProvider).init();
        platform::app::setOpenUrlHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
        platform::media::haptics::clearLog();
        platform::media::SoundPlayer::instance().clearLog();
    }
    ~LabPageTest() override
    {
        close();
        if (m_language)
            zirvel::test::runTask(zirvel::L10n::current().load(QStringLiteral("mn")));
        platform::app::setOpenUrlHandler({});
        platform::storage::setPreferences(m_previousPrefs);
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

    // Starts the state and the window at `location`, `/` below it when `withHome`.
    void open(const QString& location, QSize size = {1280, 720}, bool withHome = true)
    {
        using namespace zirvel;
        using namespace platform::state;
        close();
        std::vector<Override> overrides{
            staticDataProvider.overrideWithValue(&catalogue.data),
            subjectReadyProvider.overrideWith([](Ref&) -> std::function<bool(const Subject&)> {
                return [](const Subject&) { return true; };
            }),
            isAgeRestrictedProvider.overrideWith(
                [this](Ref& ref) { return ref.watchNotifier(ageRestricted); }),
        };
        container = std::make_unique<ProviderContainer>(std::move(overrides));
        platform::router::RouterConfig config;
        const auto plain = [](const platform::router::RouteMatch& m) {
            auto* w = new QGraphicsWidget;
            w->setObjectName(QStringLiteral("page:") + m.location.path());
            return w;
        };
        config.routes = {
            {QStringLiteral("home"), QStringLiteral("/"), plain, {}, {}},
            {QStringLiteral("labs"),
             QStringLiteral("/labs"),
             [this](const auto&) { return makeLabsScreen(shell()); },
             {},
             {}},
        };
        for (const auto& [pattern, factory] : labPages)
            config.routes.push_back({pattern,
                                     pattern,
                                     [this, f = factory](const auto&) { return f(shell()); },
                                     {},
                                     {}});
        config.routes.push_back(
            {QStringLiteral("lab"), QStringLiteral("/labs/:id"), plain, {}, {}});
        config.initialLocation = withHome ? QStringLiteral("/") : location;
        engine = std::make_unique<platform::ui::Engine>();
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
        if (withHome && location != QLatin1String("/"))
            (void)router->push(location);
        settle();
    }

    zirvel::SimShell shell() { return {container.get(), router.get()}; }

    void setSubject(const char* id)
    {
        using namespace zirvel;
        test::runTask(
            container->notifier(currentSubjectProvider)->set(subjectById(QString::fromLatin1(id))));
        settle();
    }

    // Advances fake time in frames of 10 ms and runs what was deferred.
    void settle(qint64 ms = 300)
    {
        for (qint64 t = 0; t < ms; t += 10) {
            QCoreApplication::processEvents();
            time.advanceMs(10);
        }
        screens->finishTransition();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QGraphicsWidget* top() const { return screens->top(); }
    QGraphicsWidget* find(const QString& key) const { return findKey(top(), key); }
    bool shown(const QString& key) const { return find(key) != nullptr; }
    void tap(const QString& key, qint64 settleMs = 300)
    {
        auto* item = find(key);
        ASSERT_TRUE(item) << "no item " << key.toStdString();
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        settle(settleMs);
    }
    // A system back request (Escape, the mouse's back button).
    bool back()
    {
        const bool taken = router->requestBack();
        settle();
        return taken;
    }
    QString path() const { return router->currentPath(); }
    QStringList sounds() const
    {
        QStringList out;
        for (const auto& r : platform::media::SoundPlayer::instance().log())
            out << r.kind;
        return out;
    }
    std::vector<platform::media::Haptic> haptics() const
    {
        std::vector<platform::media::Haptic> out;
        for (const auto& r : platform::media::haptics::log())
            out.push_back(r.kind);
        return out;
    }
    // The lab sounds played since the logs were last emptied, without their "lab_" prefix.
    QStringList labSounds() const
    {
        QStringList out;
        for (const QString& s : sounds())
            if (s.startsWith(QLatin1String("lab_")))
                out << s.mid(4);
        return out;
    }
    void clearLogs()
    {
        platform::media::haptics::clearLog();
        platform::media::SoundPlayer::instance().clearLog();
    }
    // The first text shown at or under the item with this key.
    QString text(const char* key) const { return textIn(find(QString::fromLatin1(key))); }

    // Shows the texts in `code` ("en", "ru", …) from now on, Mongolian again after the test; call
    // before opening the page.
    void useLanguage(const char* code)
    {
        zirvel::test::runTask(zirvel::L10n::current().load(QString::fromLatin1(code)));
        m_language = true;
    }

    // What the layout check finds in the window now: texts cut, broken or too small, and with
    // `scroll` also every scroll area's ends and whether it shows that it scrolls.
    QStringList layoutFaults(bool scroll = true)
    {
        const QSize window = engine->view()->viewport()->size();
        test_support::LayoutView host{engine->view(),
                                      [this, window] {
                                          return QStringLiteral("%1 %2×%3")
                                              .arg(path())
                                              .arg(window.width())
                                              .arg(window.height());
                                      },
                                      [this](int ms) { settle(ms); }, true};
        host.scrollCue = true;
        QStringList faults = test_support::textLayoutFaults(host);
        if (scroll)
            faults << test_support::scrollLayoutFaults(host);
        faults.removeDuplicates();
        return faults;
    }

    // The window's pixels as the frames so far left them (a frame repaints only what changed).
    QImage windowPixels() const
    {
        QBackingStore* store = engine->view()->window()->backingStore();
        QPaintDevice* device = store ? store->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image)
            return {};
        return static_cast<QImage*>(device)->copy();
    }
    // The window's pixels once all of it has been painted again from what it shows now.
    QImage repaintedWindowPixels()
    {
        QCoreApplication::processEvents();
        engine->view()->viewport()->repaint();
        return windowPixels();
    }

    platform::time::FakeTime time;
    std::shared_ptr<platform::storage::MemoryPreferences> prefs =
        std::make_shared<platform::storage::MemoryPreferences>();
    catalogue_test::Catalogue catalogue;
    platform::state::Notifier<bool> ageRestricted{false};
    QList<QUrl> opened;
    // Lab pages the test opens, by route pattern ("/labs/soda").
    std::vector<std::pair<QString, LabPageFactory>> labPages;
    std::unique_ptr<platform::state::ProviderContainer> container;
    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::ScreenHost* screens = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> routerView;

private:
    std::shared_ptr<platform::storage::Preferences> m_previousPrefs;
    bool m_language = false;
};

// One lab's page at `route`, made by `make`: `openLab` opens it over home with the logs empty,
// `page` is the page on top.
template <class Screen>
class LabScreenTest : public LabPageTest {
protected:
    LabScreenTest(const char* route, QGraphicsWidget* (*make)(zirvel::SimShell))
        : m_route(QString::fromLatin1(route))
    {
        labPages.push_back({m_route, make});
    }
    void openLab(QSize size = {1280, 720})
    {
        open(m_route, size);
        clearLogs();
    }
    Screen* page() const { return dynamic_cast<Screen*>(top()); }

private:
    QString m_route;
};

}  // namespace lab_kit_test
