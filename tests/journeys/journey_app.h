#pragma once
// The whole app as a user meets it: started in-process exactly as the desktop program starts it
// (the real window, engine, start-up, providers, router and scene), in a fresh profile under a
// temporary home, offline (every server address refuses at once), on fake time. Journeys drive it
// only through input events on the view, at the places where the items with a key are drawn, and
// read back what is on screen: the texts drawn and where items are, in view coordinates.
//
// Each app has a service container of its own while it lives, so a journey that follows another
// in the same process starts from new services, as it would in a process of its own.
#include "host/app_host.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QColor>
#include <QElapsedTimer>
#include <QRectF>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>

class QGraphicsItem;
class QGraphicsObject;
class QGraphicsView;

// Readable texts in test messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zirvel {
class ZirvelApp;
}

namespace zirvel::journey {

struct JourneyOptions {
    QSize window{1280, 720};
    // The wall clock the app starts with.
    QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(10, 0));
    // Preferences written into the fresh profile before start (key → bool / int / string).
    std::function<void()> seed;
    // The API server's address (a scripted server on loopback); empty: offline like the rest.
    QString backend;
    // Whether the window draws itself as the app runs. A journey reads what the scene holds and
    // lays out, and `grab()` draws a picture when one is wanted; drawing every step of a journey
    // into a window no one sees was most of its time.
    bool drawn = false;
};

class JourneyApp {
public:
    explicit JourneyApp(JourneyOptions options = {});
    ~JourneyApp();

    QGraphicsView* view() const;
    // With ZIRVEL_JOURNEY_SHOTS set to a folder, saves the view there as <name>.png, for looking
    // at a step of a journey; does nothing otherwise.
    void saveShot(const QString& name) const;
    // The view as the window draws it now.
    QImage grab() const;
    // Whether the window draws itself from now on (a screen that times what it has drawn, a
    // test that reads the window's own pixels).
    void setDrawn(bool drawn);
    platform::time::FakeTimeSource& time() { return *m_time; }
    zirvel::host::AppHost& host() { return *m_host; }

    // Runs the event loop and fake time in 1/60 s frames for `ms` of fake time.
    void run(int ms);
    // Runs until the condition holds, at most `limitMs` of fake time and, for peers that answer in
    // real time, as much wall time; whether it held.
    bool runUntil(const std::function<bool()>& condition, int limitMs = 10000);
    // Until the item with this key is shown and its page has stopped moving.
    bool waitFor(const QString& key, int limitMs = 10000);

    // The topmost shown item with this key (objectName), or nullptr.
    QGraphicsObject* find(const QString& key) const;
    bool shown(const QString& key) const { return find(key) != nullptr; }
    // Shown, and what a click at its centre would reach (no page or dialog over it).
    bool reachable(const QString& key) const;
    // Where the item is drawn, in view coordinates (empty when not shown).
    QRectF rectInView(const QString& key) const;
    QRectF rectInView(const QGraphicsItem* item) const;

    // A left click at the centre of the item with this key; false when it is not shown.
    bool click(const QString& key);
    void clickAt(QPoint viewPos, Qt::MouseButton button = Qt::LeftButton);
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 scanCode = 0);
    void typeText(const QString& text);
    // Resizes the window so that its view gets this size.
    void resizeView(QSize size);
    // From home to a simulator's screen as a learner goes: the simulator tile, the category's
    // chip (none: the whole list), the wheel until the card with this record id is in reach,
    // the card and its play button; whether the screen with this key came up.
    bool openSimulator(const QString& id, const QString& screenKey, const QString& category = {});
    // Escape, a page at a time, until home shows; whether it came.
    bool escapeToHome();
    // From an open simulator screen: out by its back button and on to home, in again from the
    // list, out by Escape and on to home; whether every step came through.
    bool leavesSimulatorBothWays(const QString& id, const QString& screenKey,
                                 const QString& category = {});

    // Opens a route ("/activity/<id>") the way a link in the app does, through the app's router;
    // false when there is no app to open it in.
    bool openRoute(const QString& location);
    // The app's root item in the scene (its router, providers and pages); null before it starts.
    ZirvelApp* root() const;
    // A hand's drag in the view between two points of an item's local space, in small moves.
    void dragInItem(const QGraphicsItem* item, QPointF from, QPointF to);
    // Until a finished activity's star is on screen.
    bool starShown(int limitMs = 10000);
    // How many pixels of this colour (a near match, so antialiased edges count) the view shows
    // now inside the item with this key; 0 when it is not shown.
    int pixelsOf(const QString& key, QRgb colour) const;

    // Every text drawn in the view now (labels, wrapped text, fields and their hints).
    QStringList visibleTexts() const;
    // The shown items with a key whose drawn rectangle (the part clipping ancestors let
    // through) is not inside the view.
    QStringList keyedItemsOutsideView() const;

    // From the first page to home through the first-run pages: the language at its key
    // ("mn", "en", …), then every onboarding slide.
    bool firstRunToHome(const QString& language = QStringLiteral("mn"));
    // The same in Mongolian for a signed-in learner, whose new account is asked more on the way
    // (where the learner heard of the app, the birth year, the exam prompt): each put off.
    bool signedInFirstRunToHome();
    // The app's language changed as the settings change it; returns once the app speaks it
    // (the choice is stored and the texts loaded off the frame, so it takes a while).
    bool useLanguage(const QString& code);
    // After the learner picked a language on a page: returns once the app speaks it.
    bool waitForLanguage(const QString& code);

private:
    void frame(int frames = 1);

    std::unique_ptr<QTemporaryDir> m_home;
    // Against a server of its own, the app's clock runs at most a second ahead of the wall clock:
    // a journey's short waits stay quick, and the app's timeouts still mean what they mean to a
    // learner while a loaded server takes its time.
    bool m_paced = false;
    QElapsedTimer m_paceWall;
    qint64 m_paceFakeStartUs = 0;
    platform::time::FakeTime m_time;
    // Made before the profile is seeded and ended after the host, on the app's fake time.
    platform::state::ServiceScope m_services;
    std::unique_ptr<zirvel::host::HostPlatform> m_platform;
    std::unique_ptr<zirvel::host::AppHost> m_host;
};

// For journeys against a server that plays in real time while screens read rounds, turns and
// deadlines off the app's clock: runs the app's fake clock along the wall clock (never more than
// one step ahead).
class WallClock {
public:
    explicit WallClock(JourneyApp& app);

    // Runs until the condition holds, at most `limitMs` of wall time (stretched on a loaded
    // machine); whether it held.
    bool until(const std::function<bool()>& condition, int limitMs = 20000);
    bool untilShown(const QString& key, int limitMs = 20000);
    bool untilText(const QString& text, int limitMs = 20000);
    // Escape, a page at a time, each given its wall time to answer (a page may ask the server
    // before it goes), until home shows; whether it came. What home asks on a first visit may
    // stand over it.
    bool escapeToHome();
    // Lets `ms` of wall time pass.
    void wait(int ms);

private:
    void step();
    static int loadStretch();

    JourneyApp& m_app;
    qint64 m_fakeStartUs;
    QElapsedTimer m_wall;
};

// A learner who signed in on an earlier start. The default is the one the scripted servers know
// by the token "t0"; `refereeLearner()` is the duel referee's own learner.
struct SignedInLearner {
    QString token = QStringLiteral("t0");
    QString id = QStringLiteral("u1");
    QString name = QString::fromUtf8("Бат");
    QString email = QStringLiteral("bat@example.mn");
};
// The --sign-in learner of the duel referee and the servers built on it ("learner-1", token
// "learner").
SignedInLearner refereeLearner();

// Options of a start signed in as `learner` against `backend` (empty: offline): the stored token
// and the cached account, so the start does not wait on the network to be signed in.
JourneyOptions signedInOptions(const QString& backend = {}, const SignedInLearner& learner = {});

// Options of a start with only the token stored, as for a learner whose cached account is gone:
// the account comes from `backend` at start. The scripted servers of the exam pages know "tok".
JourneyOptions tokenSignedInOptions(const QString& backend,
                                    const QString& token = QStringLiteral("tok"));

// Whether the text contains Cyrillic letters.
bool hasCyrillic(const QString& text);

}  // namespace zirvel::journey
