// A learner's finishes against the app's local server (server/main.js on loopback): a signed-in
// learner finishes a card lesson and a quiz while the server is away, and each finish reaches
// the server once, within seconds of its return, with nothing else done in the app; while it is
// away the app waits quietly on the pages that show the finish (a few tries and wakeups, not a
// loop). A guest's finish shows at once on the topic page and on the progress page, and every
// page that counts progress counts a finish of either subject at once, for a guest and signed in.
#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/services/api_client.h"
#include "app/features/activities/content/quiz/paged_cards_game.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/shell/zirvel_app.h"
#include "app/state/catalogue/current_subject.h"
#include "platform/http/http_client.h"
#include "platform/state/services.h"
#include "support/outside_peer.h"
#include "support/server/local_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <boost/json/object.hpp>
#include <iostream>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using test_support::LocalServer;

const QString kTopic = QStringLiteral("bodisyn-tuluv");

std::string textsOf(const JourneyApp& app)
{
    return app.visibleTexts().join(" | ").toStdString();
}

// Every text the item and its children draw, joined by spaces.
QString textUnder(const QGraphicsItem* item)
{
    if (!item || !item->isVisible())
        return {};
    QStringList parts{drawnText(item)};
    for (const QGraphicsItem* child : item->childItems())
        parts << textUnder(child);
    parts.removeAll(QString());
    return parts.join(u' ');
}

// The shown item with this key, in sight or scrolled away.
const QGraphicsItem* laidOut(const JourneyApp& app, const QString& key)
{
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (QGraphicsObject* object = item->toGraphicsObject();
            object && object->isVisible() && object->objectName() == key)
            return object;
    return nullptr;
}

// An activity played as a learner plays it, up to its last press (`before` runs just before it).
struct Played {
    const char* key;  // the test's name
    const char* name;
    QString activity;
    std::function<void(JourneyApp&, const std::function<void()>& before)> play;
};

// A card lesson played to its end.
void playLesson(JourneyApp& app, const std::function<void()>& before)
{
    ASSERT_TRUE(app.waitFor("lesson-done")) << textsOf(app);
    auto* cards = qobject_cast<PagedCardsGame*>(app.find("lesson"));
    ASSERT_TRUE(cards);
    for (int i = 0; i + 1 < cards->count(); ++i) {
        app.click("lesson-done");
        app.run(700);
    }
    ASSERT_EQ(cards->highestSeen(), cards->count() - 1);
    before();
    app.click("lesson-done");
}

std::vector<Played> playedKinds()
{
    return {
        {"lesson", "card lesson", QStringLiteral("act-states-lesson"), playLesson},
        {"quiz", "quiz", QStringLiteral("act-states-quiz"),
         [](JourneyApp& app, const std::function<void()>& before) {
             ASSERT_TRUE(app.waitFor("quiz-game")) << textsOf(app);
             auto* quiz = qobject_cast<QuizGame*>(app.find("quiz-game"));
             ASSERT_TRUE(quiz);
             const auto right = [&](int i) {
                 return QStringLiteral("quiz-option/%1/%2").arg(i).arg(quiz->questions()[i].correct);
             };
             app.click(right(0));
             app.click("quiz-done");
             app.run(600);
             app.click(right(1));
             app.click("quiz-done");
             ASSERT_TRUE(app.waitFor("quiz-review"));
             before();
             app.click("quiz-continue");
         }},
    };
}

// Whether the server holds a finish of the activity for the learner.
bool heldByServer(const LocalServer& server, const QString& token, const QString& activity)
{
    const LocalServer::Reply reply = server.request("GET", QStringLiteral("/api/me/progress"), nullptr, token);
    if (reply.status != 200 || !reply.json.is_object())
        return false;
    const auto* done = reply.json.as_object().if_contains("completedActivities");
    if (!done || !done->is_array())
        return false;
    for (const auto& entry : done->as_array())
        if (entry.is_object()) {
            const auto* id = entry.as_object().if_contains("activityId");
            if (id && id->is_string() && QString::fromStdString(std::string(id->as_string())) == activity)
                return true;
        }
    return false;
}

// Counts the events the main thread handles while it lives. A loop that keeps it busy without
// sending anything (a retry armed at once, a page laid out again at every pass) handles hundreds
// of thousands a second; an app that waits handles a few, besides those of a page it builds.
class Wakeups : public QObject {
public:
    Wakeups() { QCoreApplication::instance()->installEventFilter(this); }
    ~Wakeups() override { QCoreApplication::instance()->removeEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++events;
        return false;
    }
};

std::string playedName(const ::testing::TestParamInfo<Played>& info)
{
    return info.param.key;
}

class JourneyProgressOutage : public ::testing::TestWithParam<Played> {};

TEST_P(JourneyProgressOutage, AFinishMadeWhileTheServerIsAwayReachesItWhenItIsBackAndTheWaitIsQuiet)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    const Played& kind = GetParam();
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const LocalServer::Learner account = server.registerLearner(QString::fromUtf8("Сараа"));
    ASSERT_FALSE(account.id.isEmpty());
    SignedInLearner me;
    me.token = account.token;
    me.id = account.id;
    me.name = account.name;
    me.email = account.email;
    JourneyApp app(signedInOptions(server.url().toString(), me));
    ASSERT_TRUE(app.signedInFirstRunToHome()) << textsOf(app);
    WallClock clock(app);

    // The app's tries to send a finish, counted as they leave.
    int tries = 0;
    service(apiClientProvider).http().addRequestInterceptor(
        [&tries](platform::http::HttpRequest& request) -> QCoro::Task<void> {
            if (request.method.toUpper() == "POST"
                && request.path.startsWith(QStringLiteral("/api/me/progress/complete/")))
                ++tries;
            co_return;
        });

    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/") + kind.activity));
    kind.play(app, [&] { server.kill(); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(clock.untilShown(QStringLiteral("activity-done-snack"))) << textsOf(app);

    // Away for long enough to cover the first wait between tries, the doubled one and the longest
    // one once more, half of it on the progress page and half on the daily page (pages that show
    // the finish, laid out while the server is away): a try every few seconds and a main thread
    // that mostly sleeps.
    const int awayMs = 20'000;
    const int triesBefore = tries;
    ASSERT_TRUE(clock.escapeToHome());
    ASSERT_TRUE(app.openRoute(QStringLiteral("/progress")));
    ASSERT_TRUE(clock.untilShown(QStringLiteral("progress-screen"))) << textsOf(app);
    int awayEvents = 0;
    {
        Wakeups wakeups;
        clock.wait(awayMs / 2);
        awayEvents += wakeups.events;
    }
    ASSERT_TRUE(app.openRoute(QStringLiteral("/daily")));
    ASSERT_TRUE(clock.untilShown(QStringLiteral("daily-screen"))) << textsOf(app);
    {
        Wakeups wakeups;
        clock.wait(awayMs / 2);
        awayEvents += wakeups.events;
    }
    const int awayTries = tries - triesBefore;
    EXPECT_GE(awayTries, 1);
    EXPECT_LE(awayTries, awayMs / 4000 + 3);
    EXPECT_LT(awayEvents, awayMs * 2) << "events handled while away";

    // Back: the finish arrives with nothing done in the app, once.
    ASSERT_TRUE(server.restart()) << server.errorText().toStdString();
    QElapsedTimer back;
    back.start();
    bool arrived = false;
    while (!arrived && back.elapsed() < 20'000) {
        clock.wait(250);
        arrived = heldByServer(server, account.token, kind.activity);
    }
    std::cout << "[ outage ] " << kind.name << ": " << awayTries << " tries, " << awayEvents
              << " events handled in " << awayMs / 1000 << " s away; on the server "
              << back.elapsed() / 1000.0 << " s after its return" << std::endl;
    EXPECT_TRUE(arrived);
    EXPECT_LE(back.elapsed(), 10'000);
    ASSERT_TRUE(clock.escapeToHome());
    const LocalServer::Reply progress =
        server.request("GET", QStringLiteral("/api/me/progress"), nullptr, account.token);
    ASSERT_EQ(progress.status, 200);
    EXPECT_EQ(progress.json.as_object().at("completedActivities").as_array().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, JourneyProgressOutage, ::testing::ValuesIn(playedKinds()), playedName);

TEST(JourneyGuestProgress, AGuestsFinishShowsAtOnceOnTheTopicAndTheProgressPage)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    JourneyOptions options;
    options.backend = server.url().toString();
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome()) << textsOf(app);
    WallClock clock(app);

    int finished = 0;
    for (const Played& kind : playedKinds()) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/") + kind.activity));
        kind.play(app, [] {});
        ASSERT_FALSE(HasFatalFailure());
        // The second finish also invites the guest to keep the progress: put off.
        ASSERT_TRUE(clock.until([&] {
            return app.shown(QStringLiteral("activity-done-snack")) || app.reachable(QStringLiteral("guest-save-later"));
        })) << textsOf(app);
        if (app.reachable(QStringLiteral("guest-save-later"))) {
            ASSERT_TRUE(app.waitFor(QStringLiteral("guest-save-later")));
            app.click(QStringLiteral("guest-save-later"));
        }
        ++finished;
        ASSERT_TRUE(clock.escapeToHome());

        ASSERT_TRUE(app.openRoute(QStringLiteral("/topic/") + kTopic));
        ASSERT_TRUE(clock.untilShown(QStringLiteral("topic-progress-count"))) << textsOf(app);
        app.run(300);
        const QString count = textUnder(app.find(QStringLiteral("topic-progress-count")));
        std::cout << "[ guest ] " << kind.name << ": topic page «" << count.toStdString() << "»";
        EXPECT_TRUE(count.contains(QStringLiteral("%1 /").arg(finished))) << count.toStdString();
        ASSERT_TRUE(clock.escapeToHome());

        ASSERT_TRUE(app.openRoute(QStringLiteral("/progress")));
        ASSERT_TRUE(clock.untilShown(QStringLiteral("progress-screen"))) << textsOf(app);
        app.run(500);
        const QString row = textUnder(laidOut(app, QStringLiteral("progress-topic-") + kTopic));
        std::cout << "; progress page «" << row.toStdString() << "»" << std::endl;
        EXPECT_TRUE(row.contains(QStringLiteral("%1 /").arg(finished))) << row.toStdString();
        ASSERT_TRUE(clock.escapeToHome());
    }
}

// A finish of one subject's lesson, by a guest or a signed-in learner.
struct Row {
    const char* key;  // the test's name
    bool signedIn;
    const char* subject;
    QString subjectId;  // the subject the learner chose on an earlier start
    QString activity;
    QString topic;
    QString group;
};

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.key;
}

class JourneyProgressShown : public ::testing::TestWithParam<Row> {};

// Every page that counts progress, read after one finish.
TEST_P(JourneyProgressShown, EveryPageThatCountsProgressCountsAFinishAtOnce)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    const Row& lesson = GetParam();
    const bool signedIn = lesson.signedIn;
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    JourneyOptions options;
    if (signedIn) {
        const LocalServer::Learner account = server.registerLearner(QString::fromUtf8("Сараа"));
        ASSERT_FALSE(account.id.isEmpty());
        SignedInLearner me;
        me.token = account.token;
        me.id = account.id;
        me.name = account.name;
        me.email = account.email;
        options = signedInOptions(server.url().toString(), me);
    }
    options.backend = server.url().toString();
    options.seed = [seed = options.seed, subject = lesson.subjectId] {
        if (seed)
            seed();
        seedInstalledBiology();
        zirvel::test::runTask(platform::storage::preferences().setString(
            QLatin1String(kSubjectPrefKey), subject));
    };
    JourneyApp app(options);
    ASSERT_TRUE(signedIn ? app.signedInFirstRunToHome() : app.firstRunToHome()) << textsOf(app);
    WallClock clock(app);
    ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/") + lesson.activity));
    playLesson(app, [] {});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(clock.untilShown(QStringLiteral("activity-done-snack"))) << textsOf(app);
    ASSERT_TRUE(clock.escapeToHome());

    struct Place {
        const char* name;
        QString route;
        QString key;
        QString shows;
    };
    const Place places[] = {
        {"topic page", QStringLiteral("/topic/") + lesson.topic,
         QStringLiteral("topic-progress-count"), QStringLiteral("1 / ")},
        {"chapter list", QStringLiteral("/group/") + lesson.group,
         QStringLiteral("topic-row:") + lesson.topic, QStringLiteral("1 / ")},
        {"progress page", QStringLiteral("/progress"),
         QStringLiteral("progress-topic-") + lesson.topic, QStringLiteral("1 / ")},
        {"progress page's stars", QStringLiteral("/progress"),
         QStringLiteral("progress-stat-stars-value"), QStringLiteral("1")},
        {"daily", QStringLiteral("/daily"), QStringLiteral("daily-streak-days"),
         QStringLiteral("1")},
        {"home's continue card", QStringLiteral("/"), QStringLiteral("home-start"),
         QString::fromUtf8("ҮРГЭЛЖЛҮҮЛЭХ")},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_TRUE(app.openRoute(place.route));
        QString seen;
        const bool shows = clock.until(
            [&] {
                seen = textUnder(laidOut(app, place.key));
                return seen.contains(place.shows);
            },
            8000);
        std::cout << "[ shown ] " << (signedIn ? "signed in" : "guest") << ", "
                  << lesson.subject << ", " << place.name << ": «" << seen.toStdString()
                  << "»" << std::endl;
        EXPECT_TRUE(shows) << seen.toStdString() << " on " << textsOf(app);
        ASSERT_TRUE(clock.escapeToHome());
    }
}

std::vector<Row> rows()
{
    const Row chemistry{"", false, "chemistry", QStringLiteral("chem"), QStringLiteral("act-states-lesson"),
                        kTopic, QStringLiteral("bodis")};
    const Row biology{"", false, "biology", QStringLiteral("bio"), QStringLiteral("bio-act-division-lesson"),
                      QStringLiteral("bio-esiin-khuvaagdal"), QStringLiteral("bio-es-ba-bie")};
    const auto as = [](Row row, const char* key, bool signedIn) {
        row.key = key;
        row.signedIn = signedIn;
        return row;
    };
    return {as(chemistry, "guest_chemistry", false), as(biology, "guest_biology", false),
            as(chemistry, "signed_in_chemistry", true), as(biology, "signed_in_biology", true)};
}

INSTANTIATE_TEST_SUITE_P(, JourneyProgressShown, ::testing::ValuesIn(rows()), rowName);

}  // namespace
}  // namespace zirvel::journey
