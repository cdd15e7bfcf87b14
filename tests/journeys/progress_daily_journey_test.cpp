#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/data/offline_store.h"
#include "platform/storage/preferences.h"
#include "support/run_task.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

struct Page {
    const char* name;
    const char* tile;
    const char* screen;
    QStringList shows;  // keys a new learner sees on it
};

void PrintTo(const Page& page, std::ostream* out)
{
    *out << page.name;
}

class JourneyHomePages : public ::testing::TestWithParam<Page> {};

// A new learner opens the page from its home tile in the large and the smallest window, sees
// it whole across, and leaves by Escape and by the page's back button.
TEST_P(JourneyHomePages, OpensFromItsTileAtBothSizesAndLeadsBack)
{
    const Page page = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(size.width());
        app.resizeView(size);
        ASSERT_TRUE(app.waitFor(page.tile));
        app.click(page.tile);
        ASSERT_TRUE(app.waitFor(page.screen));
        app.run(800);
        for (const QString& key : page.shows)
            EXPECT_TRUE(app.shown(key))
                << key.toStdString() << ": " << app.visibleTexts().join(" | ").toStdString();
        const QRectF view = app.view()->viewport()->rect();
        for (const QString& key : app.keyedItemsOutsideView()) {
            const QRectF r = app.rectInView(key);
            EXPECT_TRUE(r.left() >= -1 && r.right() <= view.width() + 1) << key.toStdString();
        }
        app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.waitFor("home", 3000));
    }
    app.click(page.tile);
    ASSERT_TRUE(app.waitFor("page-back"));
    app.click("page-back");
    ASSERT_TRUE(app.waitFor("home", 3000));
}

INSTANTIATE_TEST_SUITE_P(, JourneyHomePages,
                         ::testing::Values(Page{"Progress",
                                                "home-tile/progress",
                                                "progress-screen",
                                                {"progress-title", "progress-badge-count"}},
                                           Page{"Daily",
                                                "home-tile/daily",
                                                "daily-screen",
                                                {"daily-hero", "daily-streak-days"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A profile that was signed in on an earlier start, where no keyring kept the session: its
// progress is still the account's, so the learner starts as a guest.
JourneyOptions sessionLostOptions()
{
    JourneyOptions options;
    options.window = QSize(854, 480);
    options.seed = [] {
        auto& prefs = platform::storage::preferences();
        zirvel::test::runTask(prefs.setString(OfflineStore::kOwnerKey, QStringLiteral("u1")));
        zirvel::test::runTask(prefs.setString(
            OfflineStore::kCacheKey,
            QStringLiteral(R"({"starsTotal":12,"streakDays":4,"activitiesCompleted":12})")));
    };
    return options;
}

class JourneyLostSession : public ::testing::TestWithParam<const char*> {};

// The guest's progress page shows zeros and says why: the progress is on the account, and the
// sign-in the note offers opens the sign-in page.
TEST_P(JourneyLostSession, TheProgressPageSaysTheProgressIsOnTheAccountAndOffersTheSignIn)
{
    const QString language = QString::fromLatin1(GetParam());
    JourneyApp app(sessionLostOptions());
    ASSERT_TRUE(app.firstRunToHome(language));
    ASSERT_TRUE(app.openRoute(QStringLiteral("/progress")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("progress-account-note")))
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_EQ(shownText(app, QStringLiteral("progress-stat-stars-value")), u"0");
    EXPECT_TRUE(app.reachable(QStringLiteral("progress-sign-in")));
    expectReadable(app, QStringLiteral("progress page of a guest"));
    app.run(800);
    app.saveShot(QStringLiteral("progress_session_lost_") + language);
    ASSERT_TRUE(app.click(QStringLiteral("progress-sign-in")));
    EXPECT_TRUE(app.waitFor(QStringLiteral("auth-screen")))
        << app.visibleTexts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(, JourneyLostSession, ::testing::Values("en", "ru"));

// Signed in on this computer for the first time (offline, from the cached account) with progress
// from elsewhere: no topic is remembered here, and home still offers to continue, in the topic of
// the activity finished last.
TEST(JourneyHomeContinue, ASignedInLearnerWithProgressIsOfferedToContinue)
{
    JourneyOptions options = signedInOptions();
    options.seed = [account = options.seed] {
        account();
        auto& prefs = platform::storage::preferences();
        zirvel::test::runTask(prefs.setString(OfflineStore::kOwnerKey, QStringLiteral("u1")));
        zirvel::test::runTask(prefs.setString(
            OfflineStore::kCacheKey,
            QStringLiteral(R"({"starsTotal":1,"streakDays":1,"activitiesCompleted":1,)"
                           R"("completedActivities":[{"activityId":"act-states-quiz",)"
                           R"("topicId":"top-states","completedAt":"2026-03-09T10:00:00Z"}]})")));
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().contains(u"ҮРГЭЛЖЛҮҮЛЭХ"); }))
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.visibleTexts().contains(u"ЭХЛЭХ"));
    app.click(QStringLiteral("home-start"));
    EXPECT_TRUE(app.waitFor(QStringLiteral("activity-tile:act-states-quiz")))
        << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
