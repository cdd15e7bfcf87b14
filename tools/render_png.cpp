// render_png: starts the whole application offscreen as the desktop program starts it (its
// window, start-up and desktop zoom), in a fresh profile of a returning user, offline, optionally
// opens a route and drives it, and writes what the window shows to a PNG.
//   render_png out.png [width height] [--route /path] [--click key]... [--type text]...
//     [--enter] [--first-run]
// The steps run in the order given; --type types into the focused field, --enter presses Enter.
#include "app/shell/zirvel_app.h"
#include "host/app_host.h"
#include "platform/router/router.h"
#include "platform/storage/app_files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: render_png out.png [width height] [--route /path] [--click key]...\n"
                 "                  [--type text]... [--enter] [--first-run]\n");
    return 2;
}

class OffscreenDesktop final : public zirvel::host::HostPlatform {
public:
    std::optional<zirvel::host::MonitorInfo> primaryMonitor() const override
    {
        return zirvel::host::MonitorInfo{QRect(0, 0, 1920, 1040), 96};
    }
    double windowDpi(const QWidget*) const override { return 96; }
    std::optional<bool> prefersDark() const override { return std::nullopt; }
    bool attachParentConsole() override { return false; }
};

void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool pumpUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        pump(50);
    }
    return true;
}

QGraphicsObject* shown(QGraphicsScene* scene, const QString& key)
{
    for (QGraphicsItem* item : scene->items())
        if (QGraphicsObject* o = item->toGraphicsObject();
            o && o->objectName() == key && o->isVisible() && o->effectiveOpacity() > 0.01)
            return o;
    return nullptr;
}

struct Step {
    enum Kind { route, click, type, enter } kind;
    QString value;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // A profile of its own, and no server: what is drawn does not depend on the machine.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    for (const char* name : {"ZIRVEL_BACKEND_URL", "ZIRVEL_GEO_URL", "ZIRVEL_CONTENT_CDN"})
        qputenv(name, "http://127.0.0.1:9");
    QApplication application(argc, argv);

    QStringList args = application.arguments().mid(1);
    std::vector<Step> steps;
    bool firstRun = false;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&](Step::Kind kind) {
            if (i + 1 >= args.size())
                return false;
            steps.push_back({kind, args[++i]});
            return true;
        };
        if (a == QLatin1String("--route")   ? !value(Step::route)
            : a == QLatin1String("--click") ? !value(Step::click)
            : a == QLatin1String("--type")  ? !value(Step::type)
                                            : false)
            return usage();
        if (a == QLatin1String("--enter"))
            steps.push_back({Step::enter, {}});
        else if (a == QLatin1String("--first-run"))
            firstRun = true;
        else if (!a.startsWith(QLatin1String("--")))
            positional << a;
        else if (a != QLatin1String("--route") && a != QLatin1String("--click")
                 && a != QLatin1String("--type"))
            return usage();
    }
    if (positional.size() != 1 && positional.size() != 3)
        return usage();
    QSize size(1280, 720);
    if (positional.size() == 3) {
        bool okWidth = false, okHeight = false;
        size = QSize(positional[1].toInt(&okWidth), positional[2].toInt(&okHeight));
        if (!okWidth || !okHeight || size.isEmpty())
            return usage();
    }

    platform::storage::setAppFilesRoot(home.path() + "/app");
    auto prefs = std::make_shared<platform::storage::FilePreferences>(
        platform::storage::appFiles().path(QStringLiteral("preferences.json")));
    platform::storage::setPreferences(prefs);
    platform::storage::setSecureStore(std::make_shared<platform::storage::FakeSecureStore>());
    if (!firstRun) {
        prefs->setString(QStringLiteral("app_locale_v1"), QStringLiteral("mn"));
        prefs->setBool(QStringLiteral("onboarding_seen_v1"), true);
    }

    int status = 0;
    {
        OffscreenDesktop desktop;
        zirvel::host::AppHost host(desktop);
        if (!host.start({})) {
            std::fprintf(stderr, "render_png: the application did not start\n");
            return 1;
        }
        pumpUntil([&] { return host.window().isVisible(); }, 5000);
        host.window().resize(size);
        QApplication::setActiveWindow(&host.window());
        QGraphicsView* view = host.engine().view();
        QGraphicsScene* scene = host.engine().scene();
        const QString firstPage =
            firstRun ? QStringLiteral("language-pick") : QStringLiteral("home");
        if (!pumpUntil([&] { return shown(scene, firstPage) != nullptr; }, 20000))
            std::fprintf(stderr, "render_png: %s never showed\n", qPrintable(firstPage));
        pump(800);
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::route:
                if (auto* app = zirvel::ZirvelApp::current())
                    app->router().push(step.value);
                break;
            case Step::click: {
                QGraphicsObject* item = nullptr;
                pumpUntil([&] { return (item = shown(scene, step.value)) != nullptr; }, 5000);
                if (!item) {
                    std::fprintf(stderr, "render_png: no %s to click\n", qPrintable(step.value));
                    status = 1;
                    break;
                }
                const QPoint at = view->mapFromScene(item->sceneBoundingRect().center());
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                                      type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                       : Qt::NoButton,
                                      Qt::NoModifier);
                    QCoreApplication::sendEvent(view->viewport(), &event);
                }
                break;
            }
            case Step::type:
                for (const QChar c : step.value) {
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                    QCoreApplication::sendEvent(view, &press);
                }
                break;
            case Step::enter: {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(view, &press);
                break;
            }
            }
            pump(900);
        }
        pump(600);
        // What the window shows: the view's pixels, through the zoom the app applied.
        if (!view->grab().save(positional[0])) {
            std::fprintf(stderr, "render_png: cannot write %s\n", qPrintable(positional[0]));
            status = 1;
        }
    }
    platform::ui::CacheRegistry::clearAll();
    return status;
}
