// The live screen of a tournament match fed by the tournament referee of tests/peers: the watch's
// answer fills the board, each `tour:live` the referee sends moves it on, and leaving the screen
// gives the watch back. The test steers the match from a second client.
#include "tour_referee_fixture.h"

#include "app/features/race/race_rules.h"
#include "app/features/tournament/tournament_live_screen.h"
#include "app/shell/routes.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/ui/layout/text_block.h"

#include <gtest/gtest.h>

namespace {

using namespace tour_referee_test;
namespace json = boost::json;

class TourLivePeerTest : public TourRefereeTest {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        TourRefereeTest::SetUp();
        startReferee();
        plainRoutes << "/tournament/:id";
        screensUnderTest = {
            {"/tournament/:id/live/:idx",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentLiveScreen(c(), *router, route_args::routeId(m, QStringLiteral("id")),
                                                 route_args::matchIndex(m));
             }},
        };
    }
    // Connects both clients and opens the match's live screen over the home page.
    void watch(Peer& peer, const QString& id)
    {
        connectApp();
        ASSERT_TRUE(waitUntil([&] { return peer.client->isConnected(); }, 5000));
        open(QStringLiteral("/"), QStringLiteral("page:/"));
        (void)router->push(QStringLiteral("/tournament/%1/live/0").arg(id));
    }
    // The referee plays these events of the match, one `tour:live` each.
    static void step(Peer& peer, const char* id, const std::vector<std::pair<const char*, const char*>>& events,
                     int face = 0)
    {
        json::array list;
        for (const auto& [kind, user] : events)
            list.push_back(json::object{{"kind", kind}, {"user", user}, {"face", face}});
        ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("test:live_step"), {{"id", id}, {"idx", 0}, {"events", list}})));
    }
    static json::object counts(Peer& peer, const char* id)
    {
        return Peer::data(peer.ask(QStringLiteral("test:tour_counts"), {{"id", id}}));
    }
    // Every text inside the item with this key, translated or shown as written, in tree order.
    QStringList shown(const QString& key) const
    {
        QStringList out;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                out << t->shownText();
            else if (auto* b = qobject_cast<platform::ui::TextBlock*>(item->toGraphicsObject()))
                out << b->text();
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        if (QGraphicsWidget* root = find(key))
            walk(root);
        return out;
    }
    QString one(const QString& key) const { return shown(key).join(QString()); }
    // The part of the item that is drawn, in scene coordinates: its box cut by every ancestor
    // that clips its children.
    static QRectF drawn(QGraphicsItem* item)
    {
        QRectF r = item->sceneBoundingRect();
        for (QGraphicsItem* p = item->parentItem(); p; p = p->parentItem())
            if (p->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                r &= p->sceneBoundingRect();
        return r;
    }
    int feedLines() const
    {
        int n = 0;
        while (find(QStringLiteral("tour-live-age-%1").arg(n)))
            ++n;
        return n;
    }
    void leave()
    {
        router->pop();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }
};

TEST_F(TourLivePeerTest, TheRefereesUpdatesMoveTheDuelBoardAndLeavingGivesTheWatchBack)
{
    Peer peer(referee.url());
    watch(peer, QStringLiteral("spring"));

    // The watch's answer: the record, the snapshot on the board, the viewers of the match.
    until([&] { return find(QStringLiteral("tour-live-board")); }, "the watched snapshot on the board");
    EXPECT_TRUE(shown(QStringLiteral("tour-live-side-user-a")).contains(QString::fromUtf8("Сараа")));
    EXPECT_TRUE(shown(QStringLiteral("tour-live-side-user-b")).contains(QString::fromUtf8("Тэмүүлэн")));
    EXPECT_EQ(one(QStringLiteral("tour-live-score-user-a")), QStringLiteral("2"));
    EXPECT_EQ(one(QStringLiteral("tour-live-status-user-a")), QString::fromUtf8("ТЭРГҮҮЛЖ БАЙНА"));
    EXPECT_EQ(one(QStringLiteral("tour-live-status-user-b")), QString::fromUtf8("1 ОНОО ДУТУУ"));
    EXPECT_EQ(one(QStringLiteral("tour-live-progress")), QStringLiteral("4 / 30"));
    EXPECT_EQ(find(QStringLiteral("tour-live-strip"))->property("chips").toInt(), 0);
    EXPECT_EQ(feedLines(), 0);
    // Two watched before; focusing the match makes the app the third.
    until([&] { return one(QStringLiteral("tour-live-badge")) == QString::fromUtf8("LIVE · 3 ҮЗЭГЧ"); },
          "the viewers with the app");

    // One right answer: level scores, the next question, a chip and a feed line.
    step(peer, "spring", {{"right", "user-b"}});
    until([&] { return one(QStringLiteral("tour-live-score-user-b")) == QStringLiteral("2"); }, "the first update");
    EXPECT_EQ(one(QStringLiteral("tour-live-status-user-a")), QString::fromUtf8("ТЭНЦҮҮ"));
    EXPECT_EQ(one(QStringLiteral("tour-live-status-user-b")), QString::fromUtf8("ТЭНЦҮҮ"));
    EXPECT_EQ(one(QStringLiteral("tour-live-progress")), QStringLiteral("5 / 30"));
    EXPECT_EQ(shown(QStringLiteral("tour-live-strip")), QStringList{QString::fromUtf8("Т")});
    EXPECT_EQ(feedLines(), 1);
    EXPECT_EQ(shown(QStringLiteral("tour-live-feed")).value(0), QString::fromUtf8("Тэмүүлэн 4-р асуултад зөв хариуллаа"));

    // A wrong answer, then the player drops out: the newest line is on top.
    step(peer, "spring", {{"wrong", "user-a"}, {"offline", "user-a"}});
    until([&] { return feedLines() == 3; }, "two more lines");
    EXPECT_EQ(one(QStringLiteral("tour-live-status-user-a")), QString::fromUtf8("ХОЛБОЛТ ТАСАРСАН"));
    QStringList feed = shown(QStringLiteral("tour-live-feed"));
    EXPECT_EQ(feed.value(0), QString::fromUtf8("Сараа: холболт тасарлаа"));
    EXPECT_EQ(feed.value(1), QString::fromUtf8("Сараа 4-р асуултад буруу хариуллаа"));

    // Back online and 41 more points (21 for Сараа, 20 for Тэмүүлэн): 45 events in all, of which
    // the feed keeps the newest 40 and the strip the newest that fit.
    std::vector<std::pair<const char*, const char*>> rest{{"online", "user-a"}};
    for (int i = 0; i < 41; ++i)
        rest.push_back({"right", i % 2 == 0 ? "user-a" : "user-b"});
    step(peer, "spring", rest);
    until([&] { return one(QStringLiteral("tour-live-score-user-a")) == QStringLiteral("23"); }, "the last update");
    EXPECT_EQ(one(QStringLiteral("tour-live-score-user-b")), QStringLiteral("22"));
    EXPECT_EQ(one(QStringLiteral("tour-live-status-user-a")), QString::fromUtf8("ТЭРГҮҮЛЖ БАЙНА"));
    EXPECT_EQ(one(QStringLiteral("tour-live-status-user-b")), QString::fromUtf8("1 ОНОО ДУТУУ"));
    EXPECT_EQ(one(QStringLiteral("tour-live-progress")), QStringLiteral("26 / 30"));
    EXPECT_EQ(feedLines(), 40);
    feed = shown(QStringLiteral("tour-live-feed"));
    EXPECT_EQ(feed.value(0), QString::fromUtf8("Сараа 25-р асуултад зөв хариуллаа"));
    EXPECT_EQ(feed.value(2), QString::fromUtf8("Тэмүүлэн 24-р асуултад зөв хариуллаа"));
    EXPECT_FALSE(feed.contains(QString::fromUtf8("Тэмүүлэн 4-р асуултад зөв хариуллаа")));  // the oldest went
    // More lines than the box holds: the rest scroll inside it instead of running past it.
    const QRectF box = find(QStringLiteral("tour-live-feed"))->sceneBoundingRect();
    EXPECT_GT(find(QStringLiteral("tour-live-age-39"))->sceneBoundingRect().bottom(), box.bottom());
    for (int n = 0; n < 40; ++n) {
        const QRectF line = drawn(find(QStringLiteral("tour-live-age-%1").arg(n)));
        EXPECT_TRUE(line.isEmpty() || box.contains(line)) << n;
    }
    const QStringList chips = shown(QStringLiteral("tour-live-strip"));
    const int fit = find(QStringLiteral("tour-live-strip"))->property("chips").toInt();
    EXPECT_EQ(chips.size(), fit);
    EXPECT_GT(fit, 2);
    EXPECT_LT(fit, 42);  // more scorers than chips: the newest, ending with the last point
    EXPECT_EQ(chips.mid(chips.size() - 2), (QStringList{QString::fromUtf8("Т"), QString::fromUtf8("С")}));

    // Leaving gives back the focus and the watch, once each.
    leave();
    ASSERT_TRUE(waitUntil([&] { return counts(peer, "spring")["unwatch"].to_number<int>() == 1; }, 5000));
    const json::object seen = counts(peer, "spring");
    EXPECT_EQ(seen.at("watch").to_number<int>(), 1);
    EXPECT_EQ(seen.at("watchMatch").to_number<int>(), 1);
    EXPECT_EQ(seen.at("unwatchMatch").to_number<int>(), 1);
    EXPECT_EQ(seen.at("unwatch").to_number<int>(), 1);
}

TEST_F(TourLivePeerTest, ARaceGroupShowsWhoseTurnItIsAndTheLastRoll)
{
    Peer peer(referee.url());
    watch(peer, QStringLiteral("relay"));
    until([&] { return find(QStringLiteral("tour-live-track")); }, "the race track");
    for (const char* id : {"user-a", "user-b", "user-c"})
        EXPECT_TRUE(shown(QStringLiteral("tour-lane-%1").arg(QLatin1String(id))).contains(QStringLiteral("1/30"))) << id;
    EXPECT_EQ(one(QStringLiteral("tour-live-turn")), QString::fromUtf8("Ээлж: Сараа"));

    step(peer, "relay", {{"roll", "user-a"}}, 5);
    until([&] { return shown(QStringLiteral("tour-lane-user-a")).contains(QStringLiteral("6/30")); }, "the first roll");
    EXPECT_EQ(one(QStringLiteral("tour-live-turn")), QString::fromUtf8("Ээлж: Тэмүүлэн · Сараа: шоо 5 → 6-р нүд"));

    // Номин leaves; the turn then skips her.
    step(peer, "relay", {{"leave", "user-c"}, {"roll", "user-b"}}, 4);
    until([&] { return shown(QStringLiteral("tour-lane-user-b")).contains(QStringLiteral("5/30")); }, "the second roll");
    EXPECT_TRUE(shown(QStringLiteral("tour-lane-user-c")).contains(QString::fromUtf8("гарсан")));
    EXPECT_EQ(one(QStringLiteral("tour-live-turn")), QString::fromUtf8("Ээлж: Сараа · Тэмүүлэн: шоо 4 → 5-р нүд"));
    // The lanes keep the race screens' colours.
    EXPECT_EQ(find(QStringLiteral("tour-lane-user-b"))->property("color").value<quint32>(), kRacePlayerColors[1]);

    leave();
    ASSERT_TRUE(waitUntil([&] { return counts(peer, "relay")["unwatch"].to_number<int>() == 1; }, 5000));
    EXPECT_EQ(counts(peer, "relay").at("unwatchMatch").to_number<int>(), 1);
}

}  // namespace
