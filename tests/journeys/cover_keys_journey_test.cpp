// With the keyboard alone through everything that covers the window: a moderation notice, the
// teacher-exam prompt, a poll, the language sheet and the parents' question. In each, Tab walks
// its own controls only and comes round again, Escape does what its way out does (and nothing to
// the page beneath), and when it goes the ring is back where it was.
#include "journeys/journey_app.h"

#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"
#include "support/http/test_http_server.h"

#include <QGraphicsObject>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <algorithm>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner with one unseen warning, one open teacher exam and one poll, each gone once answered.
class CoverServer {
public:
    CoverServer()
    {
        m_server.server().setMissingHandler(
            [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                const QString path = request.url().path(QUrl::FullyEncoded);
                const bool post = request.method() == QHttpServerRequest::Method::Post;
                QByteArray reply = "{}";
                int status = 200;
                if (path == "/api/me") {
                    reply = R"({"user":{"_id":"u1","email":"bat@example.mn","name":"Бат","hasPassword":true,
                        "linkedProviders":[],"birthYear":2010,"heardFrom":"friend"}})";
                } else if (path == "/api/config") {
                    reply = R"({"subjects":["chem"],"eeshSubjects":["chem"]})";
                } else if (path == "/api/me/progress") {
                    reply = R"({"starsTotal":0,"topicTests":[]})";
                } else if (path == "/api/me/exams") {
                    reply = R"({"classes":[],"exams":[{"id":"e1","title":"Хими 9","teacherName":"Дорж багш",
                        "className":"9а","open":true,"startsAt":"2026-03-01T00:00:00Z",
                        "endsAt":"2026-03-25T00:00:00Z","items":[{"id":"i1","kind":"quiz","title":"Атом",
                        "status":"todo","questions":[{"q":"H?","options":["1","2"]}]}],
                        "doneCount":0,"totalCount":1}]})";
                } else if (path == "/api/eesh/assignments") {
                    reply = R"({"assignments":[]})";
                } else if (path == "/api/me/notices") {
                    reply = seen ? R"({"notices":[]})"
                                 : R"({"notices":[{"id":"n1","kind":"warning","text":"Чатад эелдэг бичээрэй."}]})";
                } else if (path == "/api/me/notices/n1/seen" && post) {
                    seen = true;
                    status = 204;
                } else if (path == "/api/me/polls/pending") {
                    reply = later ? R"({"poll":null})"
                                  : R"({"poll":{"id":"p1","question":"Аль хичээл таалагддаг вэ?",
                                        "options":["Хими","Биологи"]}})";
                } else if (path == "/api/me/polls/p1/later" && post) {
                    later = true;
                    status = 204;
                }
                if (status == 204)
                    responder.write(QHttpServerResponder::StatusCode::NoContent);
                else
                    responder.write(reply, "application/json",
                                    QHttpServerResponder::StatusCode(status));
            });
    }
    QString baseUrl() const { return m_server.baseUrl(); }

    bool seen = false;
    bool later = false;

private:
    test_support::http::TestHttpServer m_server;
};

// The item under the ring, by key, among these; empty when the ring is on none of them.
QString ringOn(const JourneyApp& app, const QStringList& keys)
{
    const QGraphicsObject* ring = app.find(QStringLiteral("focus-ring"));
    if (!ring || !ring->isVisible())
        return {};
    const QRectF around = app.rectInView(ring).adjusted(-1, -1, 1, 1);
    for (const QString& key : keys)
        if (const QGraphicsObject* item = app.find(key); item && around.contains(app.rectInView(item)))
            return key;
    return {};
}

// Tab `count` times (more than the card has controls, so the ring comes round): the ring stays
// inside the card with the key and, over the presses, stands on every one of `stops`.
void tabsStayInside(JourneyApp& app, const QString& card, const QStringList& stops, int count)
{
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        const QString was = visited.value(visited.size() - 1, QStringLiteral("-"));
        app.pressKey(Qt::Key_Tab);
        const auto inside = [&] {
            const QGraphicsObject* ring = app.find(QStringLiteral("focus-ring"));
            return ring && ring->isVisible()
                   && app.rectInView(card).adjusted(-8, -8, 8, 8).contains(app.rectInView(ring));
        };
        // The ring follows its control within a frame or two.
        EXPECT_TRUE(app.runUntil([&] { return inside() && (stops.size() == 1 || ringOn(app, stops) != was); }, 1000))
            << card.toStdString() << ": Tab " << i << " put the ring outside the card";
        if (!inside()) {
            const QRectF r = app.rectInView(app.find(QStringLiteral("focus-ring")));
            const QRectF c = app.rectInView(card);
            app.saveShot(card + QStringLiteral("-ring-outside"));
            FAIL() << card.toStdString() << ": Tab " << i << ": ring " << r.x() << "," << r.y() << " "
                   << r.width() << "x" << r.height() << " card " << c.x() << "," << c.y() << " "
                   << c.width() << "x" << c.height();
        }
        visited << ringOn(app, stops);
    }
    for (const QString& stop : stops)
        EXPECT_TRUE(visited.contains(stop)) << card.toStdString() << ": " << stop.toStdString()
                                            << " never reached; " << visited.join(',').toStdString();
}

// From the language page through the first-run pages until the item with the key shows.
bool firstRunUntil(JourneyApp& app, const QString& key)
{
    const QStringList steps = {"pick-lang-mn", "subject-pick-chem", "onboarding-next"};
    for (int i = 0; i < 16; ++i) {
        if (!app.runUntil([&] {
                return app.shown(key)
                       || std::any_of(steps.begin(), steps.end(), [&](const QString& k) { return app.reachable(k); });
            }, 20000))
            return false;
        if (app.shown(key))
            return true;
        for (const QString& step : steps)
            if (app.reachable(step)) {
                app.waitFor(step);
                app.click(step);
                break;
            }
        app.run(100);
    }
    return app.shown(key);
}

// Tab until the ring stands on the item with the key; whether it came.
bool tabTo(JourneyApp& app, const QString& key)
{
    for (int i = 0; i < 60; ++i) {
        if (ringOn(app, {key}) == key)
            return true;
        app.pressKey(Qt::Key_Tab);
        app.runUntil([&] { return !ringOn(app, {key}).isEmpty(); }, 100);
    }
    return ringOn(app, {key}) == key;
}

TEST(JourneyCoverKeys, EveryCoverKeepsTheKeysInsideEscapeLeavesItAndTheRingComesBack)
{
    CoverServer server;
    JourneyApp app(signedInOptions(server.baseUrl()));
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);

    // The warning covers whatever page is up first; its only way out is its button.
    ASSERT_TRUE(app.runUntil([&] { return app.shown("mod-notice-ok"); }, 20000))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("mod-notice-ok"));
    const QString under = root->router().currentPath();
    tabsStayInside(app, "mod-notice-card", {"mod-notice-ok"}, 2);
    if (HasFatalFailure())
        return;
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("mod-notice-ok") && server.seen; }, 5000))
        << "Escape confirms the notice";
    EXPECT_EQ(root->router().currentPath(), under) << "the page beneath stays";

    ASSERT_TRUE(firstRunUntil(app, "exam-prompt-start")) << app.visibleTexts().join(" | ").toStdString();
    // The exam prompt over home: its two buttons only, then Escape skips it and the poll comes.
    ASSERT_TRUE(app.waitFor("exam-prompt-start"));
    tabsStayInside(app, "exam-prompt-card", {"exam-prompt-skip", "exam-prompt-start"}, 3);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(tabTo(app, "exam-prompt-skip"));
    app.saveShot("exam-prompt-ring");
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("exam-prompt-start"); }, 5000))
        << "Escape skips the exam prompt";
    EXPECT_EQ(root->router().currentPath(), "/") << "Escape opened or left nothing beneath";

    ASSERT_TRUE(app.runUntil([&] { return app.shown("poll-later"); }, 10000))
        << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("poll-later"));
    tabsStayInside(app, "poll-card", {"poll-option-0", "poll-option-1", "poll-later"}, 4);
    if (HasFatalFailure())
        return;
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("poll-later") && server.later; }, 5000))
        << "Escape puts the poll off";
    ASSERT_TRUE(app.waitFor("home"));
    EXPECT_EQ(root->router().currentPath(), "/");

    // The language sheet from home's language button: inside it, and back on the button.
    ASSERT_TRUE(tabTo(app, "home-lang"));
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(app.waitFor("language-sheet"));
    tabsStayInside(app, "bottom-sheet",
                   {"lang-mn", "lang-ru", "lang-kk", "lang-uz", "lang-ky", "lang-en", "lang-de", "lang-fr",
                    "lang-es", "lang-pl", "lang-sv"},
                   13);
    if (HasFatalFailure())
        return;
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("language-sheet"); }, 3000));
    EXPECT_TRUE(app.runUntil([&] { return ringOn(app, {"home-lang"}) == "home-lang"; }, 2000))
        << "the ring is back on the button that opened the sheet";
    EXPECT_EQ(root->router().currentPath(), "/");

    // The parents' question from the profile: its field, its check and its close, then Escape
    // closes it and leaves the profile where it was, the ring on the entry that opened it.
    ASSERT_TRUE(app.openRoute(QStringLiteral("/me")));
    ASSERT_TRUE(app.runUntil([&] { return root->router().currentPath() == "/me"; }));
    ASSERT_TRUE(tabTo(app, "profile-parents")) << app.visibleTexts().join(" | ").toStdString();
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(app.waitFor("parental-gate-check"));
    tabsStayInside(app, "parental-gate",
                   {"parental-gate-answer", "parental-gate-check", "parental-gate-close"}, 4);
    if (HasFatalFailure())
        return;
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("parental-gate"); }, 3000));
    EXPECT_EQ(root->router().currentPath(), "/me") << "Escape closed the question only";
    EXPECT_TRUE(app.runUntil([&] { return ringOn(app, {"profile-parents"}) == "profile-parents"; }, 2000))
        << "the ring is back on the entry that opened the question";
}

}  // namespace
}  // namespace zirvel::journey
