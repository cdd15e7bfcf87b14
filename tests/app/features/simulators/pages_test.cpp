#include "app/core/l10n/app_locale.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sim_guide.h"
#include "app/state/repository_providers.h"
#include "platform/app/system.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/scene/messenger.h"
#include "sim_shell_fixture.h"
#include "support/http/raw_peers.h"
#include "support/http/test_http_server.h"

#include <QTcpServer>
#include <tuple>

using namespace zirvel;
using namespace sim_shell_test;

namespace {

class SimPagesTest : public SimShellTest {
protected:
    SimDetailBody* body() const
    {
        return dynamic_cast<SimDetailBody*>(find(QStringLiteral("sim-detail-body")));
    }
    // The text of the snack bar the page shows now, or empty.
    QString snack() const
    {
        auto* messenger = platform::ui::Messenger::of(top());
        return messenger && messenger->current() ? messenger->current()->options().text : QString();
    }
};

}  // namespace

TEST(SimDetailRules, TallFromFiveHundredAndLessonVisibility)
{
    const SimDetailLayout tall = simDetailLayout(QSizeF(1000, 500));
    EXPECT_TRUE(tall.tall);
    EXPECT_EQ(std::pair(tall.leftFlex, tall.rightFlex), std::pair(5, 6));
    const SimDetailLayout low = simDetailLayout(QSizeF(1000, 499));
    EXPECT_FALSE(low.tall);
    EXPECT_EQ(std::pair(low.leftFlex, low.rightFlex), std::pair(4, 7));
    // Centred, at most 1100 × 560, then the margins.
    EXPECT_EQ(simDetailLayout(QSizeF(1280, 720)).content, QRectF(90 + 20, 80 + 14, 1058, 530));

    const QSet<QString> hidden = {QStringLiteral("t-hidden")};
    struct Case {
        const char* topic;
        bool viewer;
        const QSet<QString>* sets;
        bool shown;
    } cases[] = {
        {"", false, nullptr, false},        {"t-open", true, &hidden, true},
        {"t-hidden", true, &hidden, false}, {"t-hidden", false, &hidden, true},
        {"t-hidden", true, nullptr, true},  // the sets are still loading
    };
    for (const Case& c : cases)
        EXPECT_EQ(simLessonVisible(QString::fromLatin1(c.topic), c.viewer, c.sets), c.shown)
            << c.topic << c.viewer;
}

TEST_F(SimPagesTest, ColumnsAndButtonsFollowTheHeightGiven)
{
    putSims({simJson(QStringLiteral("sim-a"), QStringLiteral("acid_base"), QStringLiteral("t1")),
             simJson(QStringLiteral("sim-b"), QStringLiteral("acid_base"))});
    open(QStringLiteral("/simulator/sim-a"), {1000, 500});
    ASSERT_TRUE(body());
    EXPECT_TRUE(body()->tall());
    const double total = 1000 - 42 - 22;
    EXPECT_NEAR(body()->leftColumn()->size().width(), total * 5 / 11, 0.01);
    ASSERT_TRUE(body()->lessonButton());

    open(QStringLiteral("/simulator/sim-a"), {1000, 499});
    ASSERT_TRUE(body());
    EXPECT_FALSE(body()->tall());
    EXPECT_NEAR(body()->leftColumn()->size().width(), total * 4 / 11, 0.01);
    // Not tall: equal widths in one row.
    EXPECT_NEAR(body()->playButton()->size().width(), body()->lessonButton()->size().width(), 0.01);

    // No topic: PLAY alone spans the row.
    open(QStringLiteral("/simulator/sim-b"), {1000, 499});
    ASSERT_TRUE(body());
    EXPECT_FALSE(body()->lessonButton());
    EXPECT_NEAR(body()->playButton()->size().width(), body()->rightColumn()->size().width(), 0.01);
}

// The page's subject chip shows the simulator's own subject's icon: a biology simulator's is
// biology's, never chemistry's.
TEST_F(SimPagesTest, TheSubjectChipShowsTheSimulatorsOwnSubjectsIcon)
{
    service(remoteConfigProvider).subjects.setValue({QStringLiteral("chem"), QStringLiteral("bio")});
    putSims({simJson(QStringLiteral("sim-a"), QStringLiteral("acid_base"))});
    catalogue.put(QStringLiteral("bio/simulators.json"),
                  QLatin1Char('[') + simJson(QStringLiteral("bio-sim-b"), QStringLiteral("bio_field_sampling"))
                      + QLatin1Char(']'));
    for (const auto& [id, subject, other] :
         {std::tuple{"sim-a", "chem", "bio"}, std::tuple{"bio-sim-b", "bio", "chem"}}) {
        SCOPED_TRACE(id);
        open(QStringLiteral("/simulator/") + QString::fromLatin1(id));
        ASSERT_TRUE(body());
        EXPECT_TRUE(find(QStringLiteral("subject-icon-") + QString::fromLatin1(subject)));
        EXPECT_FALSE(find(QStringLiteral("subject-icon-") + QString::fromLatin1(other)));
    }
}

TEST_F(SimPagesTest, PlayLogsOnceThenOpensTheRunPageAndLessonOpensTheTopic)
{
    putSims({simJson(QStringLiteral("sim-a"), QStringLiteral("acid_base"), QStringLiteral("t 1"))});
    open(QStringLiteral("/simulator/sim-a"));
    tap(QStringLiteral("sim-play"));
    EXPECT_EQ(eventCount("simulator_open"), 1);
    const auto records = service(analyticsProvider).queuedRecords();
    EXPECT_EQ(records.back().at("props").at("kind").as_string(), "acid_base");
    EXPECT_EQ(path(), QStringLiteral("/simulator/sim-a/run"));
    EXPECT_EQ(router->pages().size(), 2u);

    router->pop();
    settle();
    tap(QStringLiteral("sim-lesson"));
    EXPECT_EQ(router->currentLocation().format(), QStringLiteral("/topic/t%201"));
    EXPECT_EQ(eventCount("simulator_open"), 1);
}

TEST_F(SimPagesTest, GuideOpensInTheInterfaceLanguageAndRetriesOnce)
{
    putSims({simJson(QStringLiteral("sim-a"), QStringLiteral("acid_base"))});
    test_support::http::TestHttpServer site;  // answers every path, 404 for the guide's
    setSimGuideHostForTest(site.baseUrl());
    zirvel::test::runTask(service(appLocaleProvider).set(QStringLiteral("en")), 5000);
    std::vector<QUrl> opened;
    std::vector<bool> answers = {false, true, false, false};
    platform::app::setOpenUrlHandler([&](const QUrl& url) {
        opened.push_back(url);
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    open(QStringLiteral("/simulator/sim-a"));
    tap(QStringLiteral("sim-guide"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 2; }, 10000));
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(opened[0].toString(), site.baseUrl() + QStringLiteral("/g/sim-a/en?c=app-guide"));
    EXPECT_EQ(snack(), QString());
    // Two refusals: given up after the second, leaving the address.
    tap(QStringLiteral("sim-guide"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !snack().isEmpty(); }, 10000));
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_EQ(snack(), trArgs(QStringLiteral("Заавар нээгдсэнгүй: {0}"), {opened[3].toString()}));
    EXPECT_TRUE(snack().startsWith(QStringLiteral("The guide"))) << snack().toStdString();

    platform::app::setOpenUrlHandler(nullptr);
    setSimGuideHostForTest({});
    zirvel::test::runTask(service(appLocaleProvider).set(QStringLiteral("mn")), 5000);
    EXPECT_TRUE(simGuideUri(QStringLiteral("x"), QStringLiteral("mn")).path().endsWith("/x/mn"));
}

// Offline the guide's site gives no answer: the page says the guide needs a connection and opens
// no browser on an error page.
TEST_F(SimPagesTest, GuideWithoutAConnectionSaysSoAndOpensNoBrowser)
{
    putSims({simJson(QStringLiteral("sim-a"), QStringLiteral("acid_base"))});
    test_support::http::RefusingPort gone; // every connection is refused
    ASSERT_NE(gone.port(), 0);
    setSimGuideHostForTest(gone.baseUrl());
    int opened = 0;
    platform::app::setOpenUrlHandler([&](const QUrl&) {
        ++opened;
        return true;
    });
    open(QStringLiteral("/simulator/sim-a"));
    tap(QStringLiteral("sim-guide"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !snack().isEmpty(); }, 10000));
    EXPECT_EQ(snack(), QStringLiteral("Заавар интернэтэд байдаг. Интернэт холболтоо шалгаад дахин "
                                      "оролдоно уу."));
    EXPECT_EQ(opened, 0);

    platform::app::setOpenUrlHandler(nullptr);
    setSimGuideHostForTest({});
}

TEST_F(SimPagesTest, AnUnknownIdShowsNotFoundWithAWayBackToTheList)
{
    putSims({});
    for (const char* location : {"/simulator/nope", "/simulator/nope/run"}) {
        open(QString::fromLatin1(location));
        ASSERT_TRUE(find(QStringLiteral("sim-not-found-back"))) << location;
        tap(QStringLiteral("sim-not-found-back"));
        EXPECT_EQ(path(), QStringLiteral("/simulators")) << location;
    }
}

TEST_F(SimPagesTest, RunPageReportsPresenceFromOpeningToTearDown)
{
    putSims({simJson(QStringLiteral("sim-a"), QStringLiteral("acid_base"), {},
                     QStringLiteral("Хүчил"))});
    platform::state::SharedFuture<void> gate;
    catalogue.files->gate = gate;
    open(QStringLiteral("/simulators"));
    router->push(QStringLiteral("/simulator/sim-a/run"));
    EXPECT_EQ(presence(), R"({"type":"simulator","id":"sim-a"})");
    gate.complete();
    settle();
    EXPECT_EQ(presence(), R"({"type":"simulator","id":"sim-a","title":"Хүчил"})");
    router->pop();
    settle();
    EXPECT_EQ(presence(), R"({"type":"home"})");

    // A missing record leaves the presence without a title.
    router->push(QStringLiteral("/simulator/nope/run"));
    settle();
    EXPECT_EQ(presence(), R"({"type":"simulator","id":"nope"})");

    // A run page that replaces another keeps its own presence when the first one goes.
    router->replace(QStringLiteral("/simulator/sim-a/run"));
    settle();
    EXPECT_EQ(presence(), R"({"type":"simulator","id":"sim-a","title":"Хүчил"})");
}

TEST_F(SimPagesTest, UnknownKindsRunComingSoonAndItsBackLeavesTheRunPage)
{
    putSims({simJson(QStringLiteral("sim-a"), QStringLiteral("Acid_base"))});
    open(QStringLiteral("/simulator/sim-a/run"));
    auto* run = qobject_cast<SimulatorRunScreen*>(top());
    ASSERT_TRUE(run);
    auto* view = qobject_cast<ComingSoonView*>(run->simulatorView());
    ASSERT_TRUE(view);

    // A new value of the same record keeps the running view.
    container->invalidate(simulatorByIdProvider);
    settle();
    EXPECT_EQ(run->simulatorView(), view);

    // Opened directly: back goes to the list. Over the detail page: back returns to it.
    tap(QStringLiteral("sim-back"));
    EXPECT_EQ(path(), QStringLiteral("/simulators"));
    router->go(QStringLiteral("/simulator/sim-a"));
    router->push(QStringLiteral("/simulator/sim-a/run"));
    settle();
    tap(QStringLiteral("sim-back"));
    EXPECT_EQ(path(), QStringLiteral("/simulator/sim-a"));
}

// The description's fade covers words only: a short text leaves no paper band over the page
// between its end and PLAY, and a text that runs into the fade is faded. 800 × 450 is the canvas
// of a 1280 × 720 window and of an 854 × 480 one at the usual zoom; 1000 × 600 is a tall page.
TEST_F(SimPagesTest, TheDescriptionFadesOnlyWhereItsWordsReach)
{
    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("Эрвээхэйг шувууны оронд өөрөө агнаж, үе бүрт харанхуй хэлбэр "
                                   "хэрхэн өөрчлөгдөхийг ажигла. ");
    QString longRecord = simJson(QStringLiteral("sim-long"), QStringLiteral("acid_base"));
    longRecord.replace(QStringLiteral("\"Тайлбар\""),
                       QLatin1Char('"') + longText + QLatin1Char('"'));
    putSims({simJson(QStringLiteral("sim-short"), QStringLiteral("acid_base")), longRecord});
    const struct {
        const char* id;
        QSize page;
        bool faded;
    } cases[] = {
        {"sim-short", {800, 450}, false},
        {"sim-short", {1000, 600}, false},
        {"sim-long", {800, 450}, true},
        {"sim-long", {1000, 600}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.page.height()));
        open(QStringLiteral("/simulator/") + QLatin1String(c.id), c.page);
        ASSERT_TRUE(body());
        QGraphicsItem* fade =
            platform::ui::findByKey(body(), QStringLiteral("sim-description-fade"));
        ASSERT_TRUE(fade);
        EXPECT_EQ(fade->isVisible(), c.faded);
    }
}
