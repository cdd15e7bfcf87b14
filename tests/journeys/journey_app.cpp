#include "journeys/journey_app.h"

#include "journeys/layout_check.h"

#include "app/core/l10n/app_locale.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"
#include "platform/storage/app_files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "support/run_task.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace zirvel::journey {

namespace {

// A desktop of one 1920 × 1040 work area at 96 DPI.
class JourneyPlatform final : public zirvel::host::HostPlatform {
public:
    std::optional<zirvel::host::MonitorInfo> primaryMonitor() const override
    {
        return zirvel::host::MonitorInfo{QRect(0, 0, 1920, 1040), 96};
    }
    double windowDpi(const QWidget*) const override { return 96; }
    std::optional<bool> prefersDark() const override { return std::nullopt; }
    bool attachParentConsole() override { return false; }
};

constexpr std::chrono::microseconds kFrame(16667);

bool drawn(const QGraphicsItem* item)
{
    return item->isVisible() && item->effectiveOpacity() > 0.01;
}

}  // namespace

SignedInLearner refereeLearner()
{
    return {.token = QStringLiteral("learner"),
            .id = QStringLiteral("learner-1"),
            .name = QString::fromUtf8("Сурагч"),
            .email = QStringLiteral("learner@example.mn")};
}

JourneyOptions signedInOptions(const QString& backend, const SignedInLearner& learner)
{
    JourneyOptions options;
    options.backend = backend;
    options.seed = [learner] {
        const QJsonObject account{{"_id", learner.id},
                                  {"email", learner.email},
                                  {"name", learner.name},
                                  {"birthYear", 2010},
                                  {"heardFrom", "friend"}};
        auto& store = platform::storage::secureStore();
        zirvel::test::runTask(store.write(QStringLiteral("auth_token"), learner.token), 2000);
        zirvel::test::runTask(
            store.write(QStringLiteral("auth_user_cache"),
                        QString::fromUtf8(QJsonDocument(account).toJson(QJsonDocument::Compact))),
            2000);
    };
    return options;
}

JourneyOptions tokenSignedInOptions(const QString& backend, const QString& token)
{
    JourneyOptions options;
    options.backend = backend;
    options.seed = [token] {
        zirvel::test::runTask(
            platform::storage::secureStore().write(QStringLiteral("auth_token"), token), 2000);
    };
    return options;
}

bool hasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

JourneyApp::JourneyApp(JourneyOptions options)
    : m_home(std::make_unique<QTemporaryDir>())
{
    // A fresh profile: every place the app or Qt keeps files is under the temporary home.
    const QString home = m_home->path();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
    qputenv("ZIRVEL_APP_SUPPORT_DIR", (home + "/app").toUtf8());
    // Offline: the servers' addresses refuse at once, and no proxy stands in for them.
    for (const char* name :
         {"ZIRVEL_BACKEND_URL", "ZIRVEL_GEO_URL", "ZIRVEL_CONTENT_CDN", "ZIRVEL_GUIDE_URL"})
        qputenv(name, "http://127.0.0.1:9");
    if (!options.backend.isEmpty())
        qputenv("ZIRVEL_BACKEND_URL", options.backend.toUtf8());
    for (const char* name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    platform::storage::setAppFilesRoot(home + "/app");
    platform::storage::setPreferences(std::make_shared<platform::storage::FilePreferences>(
        platform::storage::appFiles().path(QStringLiteral("preferences.json"))));
    platform::storage::setSecureStore(std::make_shared<platform::storage::FakeSecureStore>());
    m_time->setWallClock(options.now);
    // The learner of a journey has given an age as a guest once (grown up: nothing is hidden);
    // a journey about the age question removes it in its seed.
    zirvel::test::runTask(platform::storage::preferences().setString(
                              QStringLiteral("guest_age_band"), QStringLiteral("adult")),
                          2000);
    if (options.seed)
        options.seed();

    m_paced = !options.backend.isEmpty();
    m_paceFakeStartUs = m_time->monotonicUs();
    m_paceWall.start();
    m_platform = std::make_unique<JourneyPlatform>();
    m_host = std::make_unique<zirvel::host::AppHost>(*m_platform);
    if (!m_host->start({}))
        ADD_FAILURE() << "the app did not start";
    runUntil([this] { return m_host->window().isVisible(); }, 2000);
    m_host->window().activateWindow();
    QApplication::setActiveWindow(&m_host->window());
    resizeView(options.window);
    view()->viewport()->setUpdatesEnabled(options.drawn);
    run(50);
}

JourneyApp::~JourneyApp()
{
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QGraphicsView* JourneyApp::view() const
{
    return m_host->engine().view();
}

void JourneyApp::saveShot(const QString& name) const
{
    const QByteArray dir = qgetenv("ZIRVEL_JOURNEY_SHOTS");
    if (!dir.isEmpty())
        grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void JourneyApp::setDrawn(bool drawn)
{
    view()->viewport()->setUpdatesEnabled(drawn);
}

QImage JourneyApp::grab() const
{
    QWidget* viewport = view()->viewport();
    const bool drawn = viewport->updatesEnabled();
    viewport->setUpdatesEnabled(true);
    const QImage picture = view()->grab().toImage();
    viewport->setUpdatesEnabled(drawn);
    return picture;
}

void JourneyApp::frame(int frames)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Every animation frame is delivered; the view draws once per step.
    constexpr qint64 kAheadMs = 1000;
    for (int i = 0; i < frames; ++i) {
        while (m_paced
               && (m_time->monotonicUs() - m_paceFakeStartUs) / 1000 > m_paceWall.elapsed() + kAheadMs) {
            QThread::msleep(2);
            QCoreApplication::processEvents();
        }
        m_time->advance(kFrame);
    }
    QCoreApplication::processEvents();
}

void JourneyApp::run(int ms)
{
    const qint64 end = m_time->monotonicUs() + qint64(ms) * 1000;
    while (m_time->monotonicUs() < end)
        frame(3);
}

bool JourneyApp::runUntil(const std::function<bool()>& condition, int limitMs)
{
    const qint64 end = m_time->monotonicUs() + qint64(limitMs) * 1000;
    QElapsedTimer wall;
    wall.start();
    while (!condition()) {
        if (m_time->monotonicUs() < end) {
            frame(3);
            continue;
        }
        // The app's time is spent, but peers and the network answer in real time and take
        // longer on a loaded machine: the same span of wall time is given to them, with the
        // app's clock standing still, before the wait fails.
        if (wall.elapsed() >= limitMs)
            return false;
        QThread::msleep(2);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool JourneyApp::useLanguage(const QString& code)
{
    (void)platform::state::service(appLocaleProvider).set(code);
    return waitForLanguage(code);
}

bool JourneyApp::waitForLanguage(const QString& code)
{
    const AppLocale& locale = platform::state::service(appLocaleProvider);
    return runUntil([&] { return locale.current() == code; });
}

bool JourneyApp::escapeToHome()
{
    for (int i = 0; i < 4 && !shown("home"); ++i) {
        pressKey(Qt::Key_Escape);
        run(300);
    }
    return waitFor("home", 3000);
}

bool JourneyApp::leavesSimulatorBothWays(const QString& id, const QString& screenKey,
                                         const QString& category)
{
    const auto gone = [&] { return runUntil([&] { return !shown(screenKey); }, 3000); };
    if (!click("sim-back") || !gone() || !escapeToHome()) {
        qWarning("%s: the back button did not lead home", qPrintable(screenKey));
        return false;
    }
    if (!openSimulator(id, screenKey, category) || !waitFor(screenKey)) {
        qWarning("%s: it did not open again from the list", qPrintable(screenKey));
        return false;
    }
    pressKey(Qt::Key_Escape);
    if (!gone() || !escapeToHome()) {
        qWarning("%s: Escape did not lead home", qPrintable(screenKey));
        return false;
    }
    return true;
}

bool JourneyApp::openSimulator(const QString& id, const QString& screenKey, const QString& category)
{
    if (!waitFor("home-tile/simulators"))
        return false;
    click("home-tile/simulators");
    if (!category.isEmpty()) {
        // A chip past the edge of a row that scrolls is brought in by the row's arrow, as a
        // learner would.
        const QString chip = "sim-cat-" + category;
        waitFor(QStringLiteral("sim-categories"));
        for (int press = 0; press < 6 && !reachable(chip) && reachable("sim-categories-more");
             ++press) {
            click("sim-categories-more");
            run(400);
        }
        if (!waitFor(chip))
            return false;
        click("sim-cat-" + category);
        if (!waitFor("sim-cat-" + category))
            return false;
    }
    // Later cards lie further down the list: the wheel brings them up.
    QWidget* viewport = view()->viewport();
    const QPointF middle = QRectF(viewport->rect()).center();
    // A card counts once at least half of it shows: a sliver at an edge is not a place to
    // click, and a small window may have no room for the whole card. The wheel turns in short
    // steps so that a card is not carried past the place where it would count.
    const auto ready = [&] {
        if (!reachable(id))
            return false;
        const QRectF card = rectInView(id);
        const QRectF shown = card.intersected(QRectF(viewport->rect()));
        return shown.height() >= std::min(card.height(), viewport->height() * 0.8) / 2;
    };
    // Until the card is built (a long list builds its rows as they come near), the wheel turns
    // in long steps. The list is not drawn on the way (the cards' layout and reach do not need
    // it, and drawing every turn of a long list was most of a visit's time); it is drawn again
    // before the card is pressed.
    const bool drawn = viewport->updatesEnabled();
    viewport->setUpdatesEnabled(false);
    const auto drawAgain = qScopeGuard([viewport, drawn] { viewport->setUpdatesEnabled(drawn); });
    for (int turn = 0; turn < 160 && !ready(); ++turn) {
        run(100);
        if (ready())
            break;
        const int step = find(id) ? -60 : -240;
        QWheelEvent wheel(middle, viewport->mapToGlobal(middle), {}, {0, step}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
    }
    viewport->setUpdatesEnabled(drawn);
    if (!waitFor(id))
        return false;
    run(200);
    click(id);
    if (!waitFor("sim-play"))
        return false;
    click("sim-play");
    return waitFor(screenKey);
}

bool JourneyApp::reachable(const QString& key) const
{
    QGraphicsObject* item = find(key);
    if (!item)
        return false;
    const QRectF r = rectInView(item).intersected(QRectF(view()->viewport()->rect()));
    if (r.isEmpty())
        return false;
    // What a click there reaches: the item (or a part of it), unless something that takes
    // clicks lies over it. Layers that take none (effects, empty overlay hosts) do not count.
    // A disabled item that takes clicks, such as a dialog on its way out, swallows the press as
    // the scene delivers it, so it hides what lies under it too.
    for (QGraphicsItem* top : view()->items(r.center().toPoint())) {
        if (top == item || item->isAncestorOf(top))
            return true;
        if (top->acceptedMouseButtons() != Qt::NoButton)
            return false;
    }
    return false;
}

bool JourneyApp::waitFor(const QString& key, int limitMs)
{
    QRectF last;
    int still = 0;
    return runUntil(
        [&] {
            const QRectF now = reachable(key) ? rectInView(key) : QRectF();
            if (now.isEmpty()) {
                still = 0;
                return false;
            }
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        limitMs);
}

QGraphicsObject* JourneyApp::find(const QString& key) const
{
    QGraphicsScene* scene = m_host->engine().scene();
    const QRectF shownArea = view()->mapToScene(view()->viewport()->rect()).boundingRect();
    for (QGraphicsItem* item : scene->items()) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (!object || object->objectName() != key || !drawn(object))
            continue;
        if (!object->sceneBoundingRect().intersects(shownArea))
            continue;
        return object;
    }
    return nullptr;
}

QRectF JourneyApp::rectInView(const QGraphicsItem* item) const
{
    return ::test_support::rectInView(view(), item);
}

QRectF JourneyApp::rectInView(const QString& key) const
{
    return rectInView(find(key));
}

ZirvelApp* JourneyApp::root() const
{
    for (QGraphicsItem* item : view()->scene()->items())
        if (auto* root = qobject_cast<ZirvelApp*>(item->toGraphicsObject()))
            return root;
    return nullptr;
}

bool JourneyApp::openRoute(const QString& location)
{
    ZirvelApp* app = root();
    if (app)
        (void)app->router().push(location);
    return app != nullptr;
}

void JourneyApp::dragInItem(const QGraphicsItem* item, QPointF from, QPointF to)
{
    QWidget* viewport = view()->viewport();
    const QPoint a = view()->mapFromScene(item->mapToScene(from));
    const QPoint b = view()->mapFromScene(item->mapToScene(to));
    QTest::mousePress(viewport, Qt::LeftButton, {}, a);
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(viewport, a + (b - a) * i / 6);
    run(50);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, b);
    run(80);
}

bool JourneyApp::starShown(int limitMs)
{
    return runUntil([this] { return visibleTexts().join(u' ').contains(QString::fromUtf8("⭐")); },
                    limitMs);
}

int JourneyApp::pixelsOf(const QString& key, QRgb colour) const
{
    const QRect box = rectInView(key).toAlignedRect().intersected(view()->viewport()->rect());
    if (box.isEmpty())
        return 0;
    QImage image(box.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        view()->render(&painter, QRectF(image.rect()), box);
    }
    constexpr int kNear = 24;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(qRed(line[x]) - qRed(colour)) <= kNear
                && std::abs(qGreen(line[x]) - qGreen(colour)) <= kNear
                && std::abs(qBlue(line[x]) - qBlue(colour)) <= kNear)
                ++count;
    }
    return count;
}

bool JourneyApp::click(const QString& key)
{
    if (!reachable(key)) {
        ADD_FAILURE() << "nothing to click at " << key.toStdString();
        return false;
    }
    const QRectF r = rectInView(key).intersected(QRectF(view()->viewport()->rect()));
    clickAt(r.center().toPoint());
    return true;
}

void JourneyApp::clickAt(QPoint viewPos, Qt::MouseButton button)
{
    QTest::mouseClick(view()->viewport(), button, Qt::NoModifier, viewPos);
    frame();
}

void JourneyApp::pressKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    if (scanCode == 0) {
        QTest::keyClick(view(), Qt::Key(key), modifiers);
    } else {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, 0);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0);
        QCoreApplication::sendEvent(view(), &press);
        QCoreApplication::sendEvent(view(), &release);
    }
    frame();
}

void JourneyApp::typeText(const QString& text)
{
    // The test library maps only ASCII characters to keys; any other letter (a Mongolian query)
    // goes in as a key event that carries the letter as its text, as an input method sends it.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(view(), ch.toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, view(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, view(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    frame();
}

void JourneyApp::resizeView(QSize size)
{
    auto& window = m_host->window();
    window.resize(size);
    QCoreApplication::processEvents();
    // A window the window system kept larger or smaller (minimum size) says so in the test.
    frame();
}

QStringList JourneyApp::visibleTexts() const
{
    QStringList out;
    const QRectF shownArea = view()->mapToScene(view()->viewport()->rect()).boundingRect();
    for (QGraphicsItem* item : m_host->engine().scene()->items()) {
        if (!drawn(item) || !item->sceneBoundingRect().intersects(shownArea))
            continue;
        const QString text = drawnText(item);
        if (!text.trimmed().isEmpty())
            out << text;
    }
    return out;
}

QStringList JourneyApp::keyedItemsOutsideView() const
{
    QStringList out;
    const QRectF inside = QRectF(view()->viewport()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (QGraphicsItem* item : m_host->engine().scene()->items()) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (!object || object->objectName().isEmpty() || !drawn(object))
            continue;
        if (object->objectName() == QLatin1String("desktop-zoom-flash"))
            continue;
        // Only the part a clipping ancestor (a scrolled list's viewport) lets through is seen:
        // a card scrolled below the fold is not a control pushed out of the window.
        QRectF r = rectInView(object);
        for (const QGraphicsItem* up = item->parentItem(); up && !r.isEmpty();
             up = up->parentItem())
            if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                r &= rectInView(up);
        if (!r.isEmpty() && !inside.contains(r))
            out << QStringLiteral("%1 %2,%3 %4x%5")
                       .arg(object->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
    }
    return out;
}

bool JourneyApp::firstRunToHome(const QString& language)
{
    if (!waitFor(QStringLiteral("pick-lang-") + language))
        return false;
    click(QStringLiteral("pick-lang-") + language);
    for (int i = 0; i < 12; ++i) {
        if (!runUntil([this] {
                return reachable(QStringLiteral("onboarding-next"))
                       || reachable(QStringLiteral("home"))
                       || reachable(QStringLiteral("subject-pick-chem"));
            }))
            return false;
        if (reachable(QStringLiteral("home")))
            break;
        if (reachable(QStringLiteral("subject-pick-chem"))) {
            waitFor(QStringLiteral("subject-pick-chem"));
            click(QStringLiteral("subject-pick-chem"));
            continue;
        }
        waitFor(QStringLiteral("onboarding-next"));
        click(QStringLiteral("onboarding-next"));
        // The slide, or the page, changes before the next look.
        run(100);
    }
    return waitFor(QStringLiteral("home"));
}

bool JourneyApp::signedInFirstRunToHome()
{
    if (!waitFor(QStringLiteral("pick-lang-mn")))
        return false;
    click(QStringLiteral("pick-lang-mn"));
    const QStringList steps = {"onboarding-next", "subject-pick-chem", "heard-from-skip",
                               "birth-year-later", "exam-prompt-skip"};
    const auto asked = [&]() -> QString {
        for (const QString& key : steps)
            if (reachable(key))
                return key;
        return {};
    };
    for (int i = 0; i < 20; ++i) {
        if (!runUntil([&] { return !asked().isEmpty() || reachable(QStringLiteral("home")); }))
            return false;
        if (const QString key = asked(); !key.isEmpty()) {
            waitFor(key);
            click(key);
            run(300);
            continue;
        }
        // Home, once nothing more is asked for a while.
        run(1500);
        if (asked().isEmpty())
            break;
    }
    return reachable(QStringLiteral("home"));
}

WallClock::WallClock(JourneyApp& app)
    : m_app(app)
    , m_fakeStartUs(app.time().monotonicUs())
{
    m_wall.start();
}

bool WallClock::until(const std::function<bool()>& condition, int limitMs)
{
    const qint64 end = m_wall.elapsed() + qint64(limitMs) * loadStretch();
    while (!condition()) {
        if (m_wall.elapsed() >= end)
            return false;
        step();
    }
    return true;
}

int WallClock::loadStretch()
{
    // A limit in wall time is what an idle machine needs; with more runnable work than cores this
    // process gets a share of one, so a wait is stretched by the machine's load (at most four
    // times).
    double load[1] = {0};
    if (getloadavg(load, 1) != 1)
        return 1;
    const double cores = std::max(1, QThread::idealThreadCount());
    return std::clamp(int(std::ceil(load[0] / cores)), 1, 4);
}

bool WallClock::untilShown(const QString& key, int limitMs)
{
    return until([&] { return m_app.shown(key); }, limitMs);
}

bool WallClock::untilText(const QString& text, int limitMs)
{
    return until([&] { return m_app.visibleTexts().contains(text); }, limitMs);
}

bool WallClock::escapeToHome()
{
    for (int i = 0; i < 6 && !m_app.shown(QStringLiteral("home")); ++i) {
        m_app.pressKey(Qt::Key_Escape);
        until([&] { return m_app.shown(QStringLiteral("home")); }, 1500);
    }
    return untilShown(QStringLiteral("home"), 3000);
}

void WallClock::wait(int ms)
{
    const qint64 end = m_wall.elapsed() + ms;
    while (m_wall.elapsed() < end)
        step();
}

void WallClock::step()
{
    if ((m_app.time().monotonicUs() - m_fakeStartUs) / 1000 > m_wall.elapsed())
        QThread::msleep(5);
    else
        m_app.run(1);
}

}  // namespace zirvel::journey
