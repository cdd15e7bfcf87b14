// A learner on the app's local server (server/main.js on loopback) who has finished every
// activity the topic pages of both subjects list, and every topic test, finds every topic done
// everywhere it is counted: on its own page, on the progress page's topic rows and counts, and
// in the badges the server grants for all of a subject's topics and for all topics.
#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/shell/zirvel_app.h"
#include "app/state/repository_providers.h"
#include "app/state/topic_providers.h"
#include "platform/state/providers.h"
#include "support/outside_peer.h"
#include "support/run_task.h"
#include "support/server/local_server.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <boost/json/value.hpp>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using test_support::LocalServer;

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

// The ids of the activity tiles the open topic page lists.
QStringList listedActivities(const JourneyApp& app)
{
    static const QString prefix = QStringLiteral("activity-tile:");
    QStringList ids;
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (QGraphicsObject* object = item->toGraphicsObject();
            object && object->isVisible() && object->objectName().startsWith(prefix))
            ids << object->objectName().mid(prefix.size());
    ids.removeDuplicates();
    return ids;
}

struct TopicSeen {
    Topic topic;
    QStringList activities;
    int testQuestions = 0;
};

TEST(JourneyTopicRewardsServer, EveryListedActivityAndTestFinishedCountsEveryTopicAndBadge)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const LocalServer::Learner account = server.registerLearner(QString::fromUtf8("Сараа"));
    ASSERT_FALSE(account.id.isEmpty());
    SignedInLearner me;
    me.token = account.token;
    me.id = account.id;
    me.name = account.name;
    me.email = account.email;
    // The biology pack came down on an earlier start.
    JourneyOptions options = signedInOptions(server.url().toString(), me);
    options.seed = [seed = options.seed] {
        if (seed)
            seed();
        seedInstalledBiology();
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.signedInFirstRunToHome()) << textsOf(app);
    WallClock clock(app);
    platform::state::ProviderContainer& c = app.root()->container();

    // What each topic's page lists, and how many questions its test asks.
    const std::vector<Topic> topics = test::runTask(c.future(allTopicsProvider));
    ASSERT_GE(topics.size(), 11u);
    std::vector<TopicSeen> seen;
    for (const Topic& topic : topics) {
        SCOPED_TRACE(topic.slug.toStdString());
        ASSERT_TRUE(app.openRoute(QStringLiteral("/topic/") + topic.slug));
        ASSERT_TRUE(clock.until([&] {
            return app.shown(QStringLiteral("topic-progress-count")) && !listedActivities(app).empty();
        })) << textsOf(app);
        app.run(300);
        // The topic's own tiles (a page left a moment ago may still be going).
        QSet<QString> own;
        for (const Activity& a : test::runTask(c.future(activitiesByTopicProvider(topic.slug))))
            own.insert(a.id);
        QStringList listed = listedActivities(app);
        listed.removeIf([&](const QString& id) { return !own.contains(id); });
        ASSERT_FALSE(listed.isEmpty());
        TopicSeen s{topic, listed, 0};
        s.testQuestions =
            int(test::runTask(c.future(topicTestQuestionsProvider(topic.slug))).size());
        seen.push_back(std::move(s));
        ASSERT_TRUE(clock.escapeToHome());
    }

    // Each finished as the app sends a finish and a test, straight to the server.
    for (const TopicSeen& s : seen) {
        for (const QString& id : s.activities) {
            const auto reply = server.request(
                "POST", QStringLiteral("/api/me/progress/complete/") + id,
                boost::json::object{{"topicId", s.topic.id.toStdString()}, {"stars", 1}},
                account.token);
            EXPECT_EQ(reply.status, 200) << id.toStdString();
        }
        if (s.testQuestions == 0)
            continue;
        for (const char* phase : {"pre", "post"}) {
            const auto reply = server.request(
                "POST", QStringLiteral("/api/me/progress/topic-test/") + s.topic.id,
                boost::json::object{{"phase", phase},
                                    {"score", s.testQuestions},
                                    {"total", s.testQuestions},
                                    {"durationSec", 60}},
                account.token);
            EXPECT_EQ(reply.status, 200) << s.topic.slug.toStdString() << " " << phase;
        }
    }

    // The server grants the badges of all topics.
    const auto progress = server.request("GET", QStringLiteral("/api/me/progress"), nullptr,
                                         account.token);
    ASSERT_EQ(progress.status, 200);
    QStringList badges;
    for (const auto& b : progress.json.at("unlockedBadges").as_array())
        badges << QString::fromStdString(std::string(b.as_string()));
    for (const char* slug : {"all-chem-topics", "all-bio-topics", "all-topics"})
        EXPECT_TRUE(badges.contains(QLatin1String(slug))) << slug << " of " << badges.join(' ').toStdString();

    // The app reads it back: every topic page is done with all it lists.
    c.invalidate(userProgressProvider);
    for (const TopicSeen& s : seen) {
        SCOPED_TRACE(s.topic.slug.toStdString());
        const QString all = QStringLiteral("%1 / %1").arg(s.activities.size());
        ASSERT_TRUE(app.openRoute(QStringLiteral("/topic/") + s.topic.slug));
        EXPECT_TRUE(clock.until([&] {
            return textUnder(app.find(QStringLiteral("topic-progress-count"))).contains(all)
                   && app.shown(QStringLiteral("topic-tape-done"));
        })) << textUnder(app.find(QStringLiteral("topic-progress-count"))).toStdString();
        ASSERT_TRUE(clock.escapeToHome());
    }

    // The progress page counts the same: each topic's row full, every topic finished, and the
    // badges of all topics held.
    ASSERT_TRUE(app.openRoute(QStringLiteral("/progress")));
    ASSERT_TRUE(clock.untilShown(QStringLiteral("progress-badges"))) << textsOf(app);
    app.run(500);
    const QString counts = QString::fromUtf8("дуусгасан %1").arg(seen.size());
    EXPECT_TRUE(clock.until([&] {
        return textUnder(laidOut(app, QStringLiteral("progress-screen"))).contains(counts);
    })) << textUnder(laidOut(app, QStringLiteral("progress-screen"))).toStdString();
    for (const TopicSeen& s : seen) {
        const QString row = textUnder(laidOut(app, QStringLiteral("progress-topic-") + s.topic.slug));
        EXPECT_TRUE(row.contains(QStringLiteral("%1 / %1").arg(s.activities.size())))
            << s.topic.slug.toStdString() << ": " << row.toStdString();
    }
    for (const char* slug : {"all-chem-topics", "all-bio-topics", "all-topics"}) {
        const QString tile = textUnder(laidOut(app, QStringLiteral("progress-badge-") + slug));
        EXPECT_TRUE(tile.contains(QString::fromUtf8("Авсан"))) << slug << ": " << tile.toStdString();
    }
    app.saveShot(QStringLiteral("topic-rewards-progress"));
}

}  // namespace
}  // namespace zirvel::journey
