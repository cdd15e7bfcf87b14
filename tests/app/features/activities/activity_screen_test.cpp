#include "activity_screen_fixture.h"
#include "../zone_scope.h"

#include "app/core/services/first_run_prefs.h"
#include "app/core/services/presence.h"
#include "app/data/offline_store.h"
#include "app/features/activities/activity_completion.h"
#include "app/features/activities/content/lab/calc_game.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/quiz/paged_cards_game.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "platform/router/system_back.h"

#include <boost/json/serialize.hpp>
#include <cstdlib>
#include <map>
#include <set>
#include <ctime>

namespace activity_test {
namespace {

namespace json = boost::json;

// ---- streak and rewards (no screen) ----

using zirvel::test::ZoneScope;

TEST(ActivityStreak, CountsCalendarDaysOfTheLocalClock)
{
    struct Row {
        const char* name;
        const char* zone;
        const char* last;  // ISO with offset, or empty for none
        QDate today;
        int streak;
        int expected;
    };
    const Row rows[] = {
        {"no last date", "UTC", "", {2026, 3, 10}, 5, 1},
        {"earlier today", "UTC", "2026-03-10T06:00:00Z", {2026, 3, 10}, 5, 5},
        {"yesterday", "UTC", "2026-03-09T22:00:00Z", {2026, 3, 10}, 5, 6},
        {"two days ago", "UTC", "2026-03-08T12:00:00Z", {2026, 3, 10}, 5, 1},
        {"in the future", "UTC", "2026-03-12T12:00:00Z", {2026, 3, 10}, 5, 1},
        // The day of the spring change has 23 hours; it is still one day.
        {"across the clock change", "Europe/Berlin", "2026-03-29T08:00:00Z", {2026, 3, 30}, 2, 3},
        // 00:30 on the 25th in Berlin is the 24th in UTC: still yesterday for the learner.
        {"just after midnight", "Europe/Berlin", "2026-10-24T22:30:00Z", {2026, 10, 26}, 2, 3},
        // 07:00 and 09:00 in UTC+8 are one local day, though the first is the day before in UTC.
        {"two mornings in UTC+8", "Asia/Ulaanbaatar", "2026-03-09T23:00:00Z", {2026, 3, 10}, 4, 4},
    };
    for (const Row& row : rows) {
        ZoneScope zone(row.zone);
        std::optional<QDateTime> last;
        if (*row.last)
            last = QDateTime::fromString(QString::fromLatin1(row.last), Qt::ISODate);
        EXPECT_EQ(nextStreakDays(row.today, last, row.streak), row.expected) << row.name;
    }
}

TEST(ActivityRewards, SkipUnlockedUnknownAndEmptyAllTopicsBadges)
{
    auto badge = [](const char* json) { return BadgeDef::fromJson(json::parse(json).as_object()); };
    const std::vector<BadgeDef> badges = {
        badge(R"({"_id":"1","slug":"first","unlockCriteria":"firstStar"})"),
        badge(R"({"_id":"2","slug":"had","unlockCriteria":"firstStar"})"),
        badge(R"({"_id":"3","slug":"odd","unlockCriteria":"somethingNew","criteriaValue":0})"),
        badge(R"({"_id":"4","slug":"all-bio","unlockCriteria":"allTopics","subject":"bio"})"),
        badge(
            R"({"_id":"5","slug":"streak-3","unlockCriteria":"streakMilestone","criteriaValue":3})"),
        badge(
            R"({"_id":"6","slug":"stars-10","unlockCriteria":"starsMilestone","criteriaValue":10})"),
    };
    const std::vector<StickerDef> stickers = {
        StickerDef::fromJson(
            json::parse(R"({"_id":"s","slug":"atom","unlockAtStars":1})").as_object()),
        StickerDef::fromJson(
            json::parse(R"({"_id":"t","slug":"fire","unlockAtStars":12})").as_object()),
    };
    UserProgress progress;
    progress.unlockedBadges.insert("had");
    const NewRewards rewards = newRewardsFor(progress, {}, "act-1", 3, badges, stickers);
    EXPECT_EQ(rewards.badges, (QStringList{"first", "streak-3"}));
    EXPECT_EQ(rewards.stickers, QStringList{"atom"});
    EXPECT_EQ(completionSnackText(0), "⭐ Даалгавар дууслаа! +1 од");
    EXPECT_EQ(completionSnackText(3), "⭐ Даалгавар дууслаа! +1 од · шинэ шагнал: 3");
}

TEST(ActivityExamNotice, CountsThePartJustSentAndSaysNothingForAPreview)
{
    auto exam = [](const char* text) {
        return std::optional<TeacherExam>(TeacherExam::fromJson(json::parse(text).as_object()));
    };
    const auto four = exam(R"({"_id":"e","items":[{"_id":"1","status":"done"},{"_id":"2"},
        {"_id":"3"},{"_id":"4"}]})");
    const auto more = examSubmittedNotice(four, "2");
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->more);
    EXPECT_EQ(more->text, "Багшид илгээгдлээ ✓ Дараагийн хэсэг: 3/4");
    const auto last = examSubmittedNotice(exam(R"({"_id":"e","items":[{"_id":"1","status":"done"},
        {"_id":"2"}]})"),
                                          "2");
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->more);
    EXPECT_EQ(last->text, "Багшид илгээгдлээ ✓");
    EXPECT_FALSE(
        examSubmittedNotice(exam(R"({"_id":"e","preview":true,"items":[{"_id":"2"}]})"), "2"));
}

// ---- the page ----

TEST_F(ActivityScreenTest, FinishingSendsOneCompletionShowsTheStarAndCloses)
{
    signIn();
    open("/activity/act-sim");
    tap("simulator-done");
    tap("simulator-done");  // the second press meets a completion in progress
    ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
    const auto sent = posts("/api/me/progress/complete/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/api/me/progress/complete/act-sim");
    // Nothing new to unlock: the lists are left out.
    EXPECT_EQ(sent[0].untimedBody(), R"({"topicId":"top-a","stars":1})");
    ASSERT_TRUE(snack());
    EXPECT_EQ(snackText(), "⭐ Даалгавар дууслаа! +1 од");
    EXPECT_EQ(snack()->options().durationMs, 2000);
}

TEST_F(ActivityScreenTest, OpeningLogsAndSetsPresenceAndAnUnknownIdSaysSo)
{
    open("/activity/act-notes");
    EXPECT_EQ(analyticsCount("activity_start"), 1);
    ASSERT_TRUE(Presence::current());
    EXPECT_EQ(json::serialize(*Presence::current()),
              R"({"type":"activity","id":"act-notes","title":"Тэмдэглэл"})");
    open("/activity/nope");
    settle();
    ASSERT_TRUE(find("activity-message"));
    EXPECT_FALSE(find("activity-back"));  // no back control with the message
}

// Leaving the activity takes the learner's presence back home, so friends stop reading that they
// play it; an activity opened from another one keeps its own presence when the first one goes.
TEST_F(ActivityScreenTest, LeavingTheActivityClearsItsPresenceButNotTheNextOnes)
{
    const auto presence = [] {
        return Presence::current() ? json::serialize(*Presence::current()) : std::string("none");
    };
    open("/activity/act-notes");
    ASSERT_EQ(presence(), R"({"type":"activity","id":"act-notes","title":"Тэмдэглэл"})");
    router->requestBack();
    ASSERT_TRUE(until([&] {
        settle(50);
        return !screen();
    }));
    EXPECT_EQ(presence(), R"({"type":"home"})");

    open("/activity/act-notes");
    QPointer<ActivityDetailScreen> first = screen();
    router->replace(QStringLiteral("/activity/act-read"));
    ASSERT_TRUE(until([&] {
        settle(50);
        return !first && screen();
    }));
    EXPECT_EQ(presence(), R"({"type":"activity","id":"act-read","title":"Унших"})");
}

// Nothing to play, nothing to finish: an activity without content and one whose kind is not
// built yet offer only a way back, send no completion and queue none for a guest.
TEST_F(ActivityScreenTest, AnActivityWithNothingToPlayIsLeftWithoutAStar)
{
    struct Row {
        const char* id;
        const char* view;
        bool signedIn;
    };
    bool signedIn = false;
    for (const Row& row : {Row{"act-read", "activity-body", false},
                           Row{"act-notes", "activity-body", true},
                           Row{"act-label", "activity-broken", true}}) {
        SCOPED_TRACE(row.id);
        if (row.signedIn && !signedIn) {
            EXPECT_TRUE(
                zirvel::test::runTask(service(offlineStoreProvider).pendingCompletions()).empty());
            signIn();
            signedIn = true;
        }
        open(QStringLiteral("/activity/") + row.id);
        ASSERT_TRUE(find(row.view));
        EXPECT_FALSE(find("activity-done") && find("activity-done")->isVisible());
        ASSERT_TRUE(find("activity-leave"));
        tap("activity-leave");
        ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
        settle();
        EXPECT_TRUE(posts("/api/me/progress/complete/").empty());
        EXPECT_EQ(snack(), nullptr);
    }
}

// The keyboard reaches the keypad as soon as the page shows; Escape leaves at once while nothing
// is placed and asks first once something is, and a view with nothing to place never asks.
TEST_F(ActivityScreenTest, KeysTypeIntoTheKeypadAndEscapeAsksOnlyWhenAnswersWouldBeLost)
{
    signIn();
    const auto escape = [&] {
        platform::router::SystemBack back(router.get(), engine->view());
        QTest::keyClick(engine->view(), Qt::Key_Escape);
        settle();
    };
    open("/activity/act-calc");
    escape();
    EXPECT_EQ(router->currentPath(), "/");

    open("/activity/act-calc");
    auto* calc = qobject_cast<CalcGame*>(screen()->game());
    ASSERT_TRUE(calc);
    QTest::keyClick(engine->view(), Qt::Key_5);
    QTest::keyClick(engine->view(), Qt::Key_8);
    QTest::keyClick(engine->view(), Qt::Key_Comma, Qt::NoModifier);
    QTest::keyClick(engine->view(), Qt::Key_5);
    QTest::keyClick(engine->view(), Qt::Key_7);
    QTest::keyClick(engine->view(), Qt::Key_Backspace);
    EXPECT_EQ(calc->answer(0), "58.5");
    EXPECT_TRUE(screen()->played());

    escape();
    ASSERT_TRUE(find("activity-leave-confirm"));
    EXPECT_EQ(router->currentPath(), "/activity/act-calc");
    tap("activity-leave-confirm-no");
    settle();
    EXPECT_FALSE(find("activity-leave-confirm"));
    EXPECT_EQ(calc->answer(0), "58.5");  // the answer is still there
    escape();
    tap("activity-leave-confirm-yes");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
    EXPECT_TRUE(posts("/api/me/progress/complete/").empty());

    // Pages to read hold no answers: turning one is no reason to ask.
    open("/activity/act-lesson");
    tapAt(screen()->mapToScene(QPointF(500, 300)));
    escape();
    EXPECT_EQ(router->currentPath(), "/");
}

// The page's own ← is the same way out as Escape: with nothing placed it leaves at once (its own
// press is no answer), with an answer typed it asks, and staying keeps the answer.
TEST_F(ActivityScreenTest, TheOnScreenBackAsksLikeEscapeOnceAnAnswerIsPlaced)
{
    signIn();
    open("/activity/act-calc");
    tap("activity-back");
    settle();
    EXPECT_FALSE(find("activity-leave-confirm"));
    EXPECT_EQ(router->currentPath(), "/");

    open("/activity/act-calc");
    auto* calc = qobject_cast<CalcGame*>(screen()->game());
    ASSERT_TRUE(calc);
    QTest::keyClick(engine->view(), Qt::Key_7);
    tap("activity-back");
    settle();
    ASSERT_TRUE(find("activity-leave-confirm"));
    EXPECT_EQ(router->currentPath(), "/activity/act-calc");
    tap("activity-leave-confirm-no");
    settle();
    EXPECT_EQ(calc->answer(0), "7");
    tap("activity-back");
    settle();
    tap("activity-leave-confirm-yes");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
    EXPECT_TRUE(posts("/api/me/progress/complete/").empty());
}

// A quiz with a duration shows the time it has left under the back control, counted from the
// page's opening; at 0:00 it stays, red, and the quiz can still be answered. A quiz without a
// duration, and any other activity, shows no clock.
TEST_F(ActivityScreenTest, AQuizWithADurationShowsTheTimeItHasLeft)
{
    catalogue.put("activities.json",
                  QString::fromUtf8(kActivities)
                      .replace(R"("type":"quiz","order":1})",
                               R"("type":"quiz","order":1,"durationSeconds":60})"));
    signIn();
    const auto clock = [&] {
        auto* t = qobject_cast<zirvel::FitText*>(find("activity-timer-text"));
        return t ? t->text() : QStringLiteral("<none>");
    };
    open("/activity/act-quiz");
    EXPECT_EQ(clock(), "1:00");
    settle(15000);
    ASSERT_TRUE(until([&] { return clock() == "0:45"; })) << clock().toStdString();
    settle(50000);
    ASSERT_TRUE(until([&] { return clock() == "0:00"; })) << clock().toStdString();
    auto* quiz = qobject_cast<QuizGame*>(screen()->game());
    ASSERT_TRUE(quiz);
    quiz->select(0, 0);
    EXPECT_EQ(quiz->answers().value(0, -1), 0);

    open("/activity/act-calc");
    EXPECT_FALSE(find("activity-timer"));
}

// Once a timed quiz is answered right its review sheet opens, and the clock stops there: reading
// the explanations takes nothing off the time.
TEST_F(ActivityScreenTest, TheQuizClockStopsWhenTheReviewOpens)
{
    catalogue.put("activities.json",
                  QString::fromUtf8(kActivities)
                      .replace(R"("type":"quiz","order":1})",
                               R"("type":"quiz","order":1,"durationSeconds":60})"));
    catalogue.put("activity_content.json",
                  QString::fromUtf8(kContent)
                      .replace(R"("questions":[{"q":"Q","options":["a"],"correct":0}])",
                               R"("questions":[{"q":"Q","options":["a","b"],"correct":0,"explain":"E"}])"));
    signIn();
    const auto clock = [&] {
        auto* t = qobject_cast<zirvel::FitText*>(find("activity-timer-text"));
        return t ? t->text() : QStringLiteral("<none>");
    };
    open("/activity/act-quiz");
    auto* quiz = qobject_cast<QuizGame*>(screen()->game());
    ASSERT_TRUE(quiz);
    settle(10000);
    ASSERT_TRUE(until([&] { return clock() == "0:50"; })) << clock().toStdString();
    quiz->select(0, 0);
    quiz->pressDone();
    ASSERT_TRUE(quiz->reviewOpen());
    settle(20000);
    EXPECT_EQ(clock().toStdString(), "0:50");
}

TEST_F(ActivityScreenTest, FinishingAgainOnlyCloses)
{
    progressJson = R"({"starsTotal":1,"activitiesCompleted":1,"streakDays":1,
        "completedActivities":[{"activityId":"act-sim","stars":1,"completedAt":"2026-03-09T12:00:00Z"}]})";
    signIn();
    open("/activity/act-sim");
    tap("simulator-done");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
    EXPECT_TRUE(posts("/api/me/progress/complete/").empty());
    EXPECT_EQ(snack(), nullptr);
}

TEST_F(ActivityScreenTest, NewRewardsGoInTheBodyAndTheSnackCountsThem)
{
    progressJson = R"({"starsTotal":9,"activitiesCompleted":9,"streakDays":1,
        "lastActivityDate":"2026-03-09T12:00:00Z","unlockedBadges":[],"unlockedStickers":[]})";
    badges =
        R"([{"_id":"b1","slug":"first-star","title":"A","unlockCriteria":"firstStar","order":1},
        {"_id":"b2","slug":"stars-10","title":"B","unlockCriteria":"starsMilestone","criteriaValue":10,"order":2},
        {"_id":"b3","slug":"all-bio","title":"C","unlockCriteria":"allTopics","subject":"bio","order":3},
        {"_id":"b4","slug":"odd","title":"D","unlockCriteria":"later","order":4}])";
    stickers = R"([{"_id":"s1","slug":"flask","title":"F","unlockAtStars":10,"order":1},
        {"_id":"s2","slug":"fire","title":"G","unlockAtStars":11,"order":2}])";
    catalogue.put("badges.json", badges);
    catalogue.put("stickers.json", stickers);
    signIn();
    open("/activity/act-sim");
    ActivityGame* game = screen()->game();
    tap("simulator-done");
    // The page rebuilds with completing set, but keeps the game it shows.
    EXPECT_TRUE(screen()->completing());
    EXPECT_EQ(screen()->game(), game);
    ASSERT_TRUE(until([&] { return !posts("/api/me/progress/complete/").empty(); }));
    ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
    EXPECT_EQ(
        posts("/api/me/progress/complete/")[0].untimedBody(),
        R"({"topicId":"top-a","stars":1,"unlockBadges":["first-star","stars-10"],"unlockStickers":["flask"]})");
    EXPECT_EQ(snackText(), "⭐ Даалгавар дууслаа! +1 од · шинэ шагнал: 3");
    EXPECT_EQ(analyticsCount("badge_earned"), 2);
}

TEST_F(ActivityScreenTest, ARefusedCompletionShowsTheErrorAndDoneWorksAgain)
{
    completeReply = {400, R"({"error":"bad"})"};
    signIn();
    open("/activity/act-sim");
    tap("simulator-done");
    ASSERT_TRUE(until([&] { return snack() != nullptr; }));
    settle();
    // The server's words, not the request's technical description.
    EXPECT_EQ(snackText(), "bad");
    EXPECT_EQ(snack()->options().background, QColor::fromRgba(0xFFD94B3D));
    EXPECT_EQ(snack()->options().durationMs, 4000);
    EXPECT_EQ(router->currentPath(), "/activity/act-sim");
    EXPECT_FALSE(screen()->completing());

    completeReply = {200, "{}"};
    tap("simulator-done");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
    EXPECT_EQ(posts("/api/me/progress/complete/").size(), 2u);
}

// A disk that takes nothing from the start: a finish the server does not have either says it
// could not be saved and waits in memory; one the server took shows its star.
TEST_F(ActivityScreenTest, AFinishNeitherTheDiskNorTheServerHoldsSaysItWasNotSaved)
{
    platform::storage::setPreferences(
        std::make_shared<platform::storage::FilePreferences>("/dev/null/zirvel/preferences.json"));
    struct Row {
        const char* activity;
        bool signedIn;
        bool serverTakes;
    };
    for (const Row& row : {Row{"act-sim", false, false}, Row{"act-lamp", true, false},
                           Row{"act-lens", true, true}}) {
        SCOPED_TRACE(row.activity);
        closeWindow();
        container.reset();
        if (row.signedIn)
            signIn();
        else
            restored();
        completeReply = row.serverTakes ? zirvel::test::ApiReply{200, "{}"}
                                        : zirvel::test::ApiReply{0, {}, true};
        open(QStringLiteral("/activity/") + row.activity);
        tap("simulator-done");
        ASSERT_TRUE(until([&] { return router->currentPath() == "/" && snack(); }));
        if (row.serverTakes) {
            EXPECT_TRUE(snackText().startsWith(QString::fromUtf8("⭐"))) << snackText().toStdString();
        } else {
            EXPECT_EQ(snackText(), unsavedCompletionText());
            EXPECT_EQ(snack()->options().background, QColor::fromRgba(AppColors::red));
            bool waits = false;
            for (const auto& e :
                 zirvel::test::runTask(service(offlineStoreProvider).pendingCompletions()))
                waits = waits || e.at("activityId").as_string() == row.activity;
            EXPECT_TRUE(waits);
        }
        snack()->dismiss();
        settle();
    }
}

// A guest whose disk takes nothing is invited to save at the second finish: the red "not saved"
// notice gives way to the invitation's card and comes back once the learner puts it off.
TEST_F(ActivityScreenTest, TheNotSavedNoticeLeavesTheSaveInvitationFreeAndComesBackAfter)
{
    platform::storage::setPreferences(
        std::make_shared<platform::storage::FilePreferences>("/dev/null/zirvel/preferences.json"));
    closeWindow();
    container.reset();
    restored();
    completeReply = zirvel::test::ApiReply{0, {}, true};
    open(QStringLiteral("/activity/act-sim"));
    tap("simulator-done");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/" && snack(); }));
    snack()->dismiss();
    settle();
    open(QStringLiteral("/activity/act-lamp"));
    tap("simulator-done");
    ASSERT_TRUE(until([&] { return find("guest-save-later") != nullptr; }));
    const platform::ui::SnackBar* notice = overlays->messenger()->current();
    EXPECT_TRUE(!notice || notice->objectName() != QLatin1String("activity-unsaved-snack")
                || notice->phase() == platform::ui::SnackBar::Phase::Leaving);
    settle(600);
    tap("guest-save-later");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/" && snack(); }));
    EXPECT_EQ(snackText(), unsavedCompletionText());
}

// Content that is there but cannot be read says so, with a way to load it again and a way back.
TEST_F(ActivityScreenTest, ContentThatCannotBeReadSaysSo)
{
    catalogue.put("activity_content.json", R"({"act-notes":42})");
    open("/activity/act-notes");
    ASSERT_TRUE(find("activity-unloaded"));
    EXPECT_TRUE(find("activity-retry"));
    ASSERT_TRUE(find("activity-leave"));
    tap("activity-retry");
    settle();
    EXPECT_TRUE(find("activity-unloaded"));
    tap("activity-leave");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
}

TEST_F(ActivityScreenTest, AGuestQueuesOnTheDeviceAndIsInvitedOnceAtTheSecondCompletion)
{
    open("/activity/act-sim");
    tap("simulator-done");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
    settle();
    EXPECT_FALSE(find("guest-save-register"));

    open("/activity/act-lamp");
    tap("simulator-done");
    ASSERT_TRUE(until([&] { return find("guest-save-register") != nullptr; }));
    // The star notice does not lie over the sheet: it has left, or is leaving, as the sheet rises.
    const platform::ui::SnackBar* notice = overlays->messenger()->current();
    EXPECT_TRUE(!notice || notice->objectName() != QLatin1String("activity-done-snack")
                || notice->phase() == platform::ui::SnackBar::Phase::Leaving);
    settle(600);
    tap("guest-save-register");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/register"; }));
    EXPECT_TRUE(posts("/api/me/progress/complete/").empty());
    const auto pending = zirvel::test::runTask(service(offlineStoreProvider).pendingCompletions());
    EXPECT_EQ(pending.size(), 2u);

    // Never again on this installation.
    open("/activity/act-lens");
    tap("simulator-done");
    ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
    settle(600);
    EXPECT_FALSE(find("guest-save-register"));
}

TEST_F(ActivityScreenTest, LeavingDuringTheSuccessPauseStillRecordsTheActivity)
{
    signIn();
    open("/activity/act-quiz", {1000, 600}, "/register");
    auto* quiz = qobject_cast<QuizGame*>(screen()->game());
    ASSERT_TRUE(quiz);
    quiz->select(0, 0);
    quiz->pressDone();
    EXPECT_EQ(quiz->feedback(), FeedbackState::correct);
    tap("activity-back");  // during the 3 s pause
    settle();
    ASSERT_TRUE(until([&] { return posts("/api/me/progress/complete/").size() == 1; }));
    settle(3000);
    // The late finish leaves the page below alone.
    EXPECT_EQ(router->currentPath(), "/register");
}

// The press that starts a success pause puts the finish on the disk at once: an app killed
// during the pause (no destructor runs to hand the finish over) still has it for the next run,
// and the finish after the pause sends it once and empties the queue.
TEST_F(ActivityScreenTest, TheLastPressPutsTheFinishOnTheDiskBeforeTheSuccessPause)
{
    signIn();
    for (const LastPress& row : lastPresses()) {
        SCOPED_TRACE(row.activity);
        const QString path = QStringLiteral("/api/me/progress/complete/") + row.activity;
        const auto queued = [&] {
            for (const auto& e :
                 zirvel::test::runTask(service(offlineStoreProvider).pendingCompletions()))
                if (e.at("activityId").as_string() == row.activity)
                    return true;
            return false;
        };
        open(QStringLiteral("/activity/") + row.activity);
        ASSERT_TRUE(screen()->game());
        row.lastPress(screen()->game());
        // The fake clock stands still: the pause is still on.
        ASSERT_TRUE(until(queued));
        EXPECT_FALSE(platform::storage::preferences().hasUnsavedChanges());
        EXPECT_TRUE(posts(path).empty());
        settle(3300);
        ASSERT_TRUE(until([&] { return posts(path).size() == 1; }));
        EXPECT_TRUE(until([&] { return !queued(); }));
        EXPECT_EQ(posts(path).size(), 1u);
    }
}

// A finish made while the server is away (the success pause run to its end, the request and the
// tries after it refused) goes once, within seconds of its return and with nothing else asked
// of the server, dated by the last press rather than by the pause's end.
TEST_F(ActivityScreenTest, AFinishMadeWhileTheServerIsAwayGoesWhenItIsBackDatedByTheLastPress)
{
    bool away = false;
    std::map<std::string, int> taken;  // activity → records the server took
    std::map<std::string, std::string> takenAt;
    std::set<QByteArray> keys;
    api.handler = [&](const zirvel::test::ApiCall& call) {
        if (away)
            return zirvel::test::ApiReply{0, {}, true};
        const QString prefix = QStringLiteral("/api/me/progress/complete/");
        if (call.method == "POST" && call.path.startsWith(prefix)
            && keys.insert(call.idempotencyKey).second) {
            const std::string id = call.path.mid(prefix.size()).toStdString();
            ++taken[id];
            takenAt[id] = std::string(call.body.as_object().at("completedAt").as_string());
        }
        return reply(call);
    };
    signIn();
    for (const LastPress& row : lastPresses()) {
        SCOPED_TRACE(row.activity);
        open(QStringLiteral("/activity/") + row.activity);
        ASSERT_TRUE(screen()->game());
        away = true;
        QString pressedAt;
        row.lastPress(screen()->game(), [&] {
            pressedAt = platform::time::now().toUTC().toString(Qt::ISODateWithMs);
        });
        settle(3300);  // the pause runs to its end; the finish finds no server
        ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
        settle(20'000);  // tries while it is away
        EXPECT_EQ(taken[row.activity], 0);
        away = false;
        int waitedMs = 0;
        while (taken[row.activity] == 0 && waitedMs < 10'000) {
            settle(500);
            waitedMs += 500;
        }
        EXPECT_EQ(taken[row.activity], 1) << "waited " << waitedMs << " ms";
        EXPECT_EQ(takenAt[row.activity], pressedAt.toStdString());
        settle(20'000);
        EXPECT_EQ(taken[row.activity], 1);
        EXPECT_TRUE(zirvel::test::runTask(service(offlineStoreProvider).pendingCompletions()).empty());
    }
}

// A guest's finish counts in the progress the pages show as soon as the page closes, and stays
// counted when they are built again.
TEST_F(ActivityScreenTest, AGuestsFinishCountsInTheProgressShownAtOnce)
{
    // Invited to keep the progress already: every finish closes its page.
    zirvel::test::runTask(FirstRunPrefs::set(QString::fromLatin1(kGuestSavePromptKey)));
    for (const LastPress& row : lastPresses()) {
        SCOPED_TRACE(row.activity);
        open(QStringLiteral("/activity/") + row.activity);
        ASSERT_TRUE(screen()->game());
        row.lastPress(screen()->game());
        settle(3300);
        ASSERT_TRUE(until([&] { return router->currentPath() == "/"; }));
        settle();
        const auto shown = c().read(userProgressProvider);
        ASSERT_TRUE(shown.valueOrNull());
        EXPECT_TRUE(shown.valueOrNull()->isActivityDone(row.activity));
        const UserProgress again = zirvel::test::runTask(c().future(userProgressProvider));
        EXPECT_TRUE(again.isActivityDone(row.activity));
    }
    EXPECT_TRUE(posts("/api/me/progress/complete/").empty());
}

// A change of language rebuilds the screens' container. A completion under way is still sent or
// queued, only without the rewards it could no longer work out.
TEST_F(ActivityScreenTest, ACompletionWhoseContainerGoesAwayIsStillSent)
{
    signIn();
    Activity activity;
    activity.id = QStringLiteral("act-quiz");
    activity.topicId = QStringLiteral("top-a");
    auto task = completeActivityStep(c().handle(), activity);
    container.reset();  // before the reward definitions have arrived
    ASSERT_TRUE(until([&] { return posts("/api/me/progress/complete/").size() == 1; }));
    EXPECT_EQ(posts("/api/me/progress/complete/")[0].untimedBody(),
              R"({"topicId":"top-a","stars":1})");
}

// ---- exam parts ----

TEST_F(ActivityScreenTest, AnUntouchedExamPartAsksForWorkAndADonePressIsNoTouch)
{
    signIn();
    open("/exam/ex1/item/it2/activity/act-quiz");
    ASSERT_TRUE(find("exam-part-badge"));
    tap("quiz-done");
    settle();
    ASSERT_TRUE(snack());
    EXPECT_EQ(snack()->objectName(), "exam-untouched-hint");
    EXPECT_EQ(snackText(), "Эхлээд даалгавраа хийгээрэй");
    EXPECT_TRUE(posts("/api/me/exams/").empty());
    EXPECT_FALSE(screen()->touched());

    // A press on the back control counts as work; it also closes the page, so press the page.
    tap("quiz-option/0/0");
    EXPECT_TRUE(screen()->touched());
    time->advanceMs(2 * 86400 * 1000);  // left open for two days
    tap("quiz-done");
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    const auto sent = posts("/api/me/exams/ex1/items/it2/activity");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(json::serialize(sent[0].body), R"({"correct":1,"total":1,"durationSec":86400})");
    EXPECT_EQ(*result, QVariant(true));
    EXPECT_EQ(snackText(), "Багшид илгээгдлээ ✓ Дараагийн хэсэг: 3/4");
    EXPECT_EQ(snack()->options().durationMs, 4000);
}

TEST_F(ActivityScreenTest, ExamReplies)
{
    struct Row {
        const char* name;
        zirvel::test::ApiReply reply;
        bool closes;
        QVariant result;
        QString text;
    };
    const Row rows[] = {
        {"sent, last open part",
         {200, "{}"},
         true,
         true,
         "Багшид илгээгдлээ ✓ Дараагийн хэсэг: 3/4"},
        {"already answered",
         {409, R"({"code":"ALREADY","error":"Аль хэдийн"})"},
         true,
         true,
         "Аль хэдийн"},
        {"closed",
         {409, R"({"code":"EXAM_CLOSED"})"},
         true,
         QVariant(),
         "Шалгалтын хугацаа дууссан."},
    };
    signIn();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        examReply = row.reply;
        open("/exam/ex1/item/it2/activity/act-read");  // a reading part needs no touch
        tap("activity-done");
        ASSERT_TRUE(until([&] { return result.has_value(); }));
        EXPECT_EQ(*result, row.result);
        EXPECT_EQ(snackText(), row.text);
        // A reading part without content counts as done, with no touch needed.
        EXPECT_EQ(json::serialize(posts("/api/me/exams/").back().body.as_object().at("correct")),
                  "1");
    }
    // A teacher's preview shows no notice and still closes.
    examJson = R"({"_id":"ex1","preview":true,"items":[{"_id":"it2","kind":"activity"}]})";
    examReply = {200, "{}"};
    open("/exam/ex1/item/it2/activity/act-read");
    overlays->messenger()->clearAll();
    settle();
    tap("activity-done");
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    settle();
    EXPECT_EQ(*result, QVariant(true));
    EXPECT_EQ(snack(), nullptr);
}

TEST_F(ActivityScreenTest, ANetworkFailureKeepsThePartOpenAndTheNextDoneSendsAgain)
{
    signIn();
    open("/exam/ex1/item/it2/activity/act-read");
    offline();
    tap("activity-done");
    // The client's connect limit runs on fake time.
    for (int i = 0; i < 100 && !snack(); ++i)
        settle(500);
    ASSERT_TRUE(snack());
    EXPECT_TRUE(snackText().startsWith("Алдаа гарлаа: "));
    EXPECT_EQ(snack()->options().background, QColor::fromRgba(0xFFD94B3D));
    EXPECT_FALSE(result.has_value());
    online();
    tap("activity-done");
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    EXPECT_EQ(posts("/api/me/exams/ex1/items/it2/activity").size(), 1u);
}

TEST_F(ActivityScreenTest, BrokenAndBodyPartsScoreNothingInAnExam)
{
    signIn();
    for (const char* id : {"act-notes", "act-label"}) {
        SCOPED_TRACE(id);
        open(QStringLiteral("/exam/ex1/item/it2/activity/") + id);
        tapAt(screen()->mapToScene(QPointF(500, 550)));  // some work on the page
        tap("activity-done");
        ASSERT_TRUE(until([&] { return result.has_value(); }));
        const auto sent = posts("/api/me/exams/ex1/items/it2/activity");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(json::serialize(sent.back().body.as_object().at("correct")), "0");
    }
}

TEST_F(ActivityScreenTest, ASimulatorPartCountsAsOneRightOnceTouched)
{
    signIn();
    open(QStringLiteral("/exam/ex1/item/it2/activity/act-sim"));
    EXPECT_FALSE(find(QStringLiteral("exam-part-badge")));  // the simulator has the whole page
    tap("simulator-done");
    settle();
    EXPECT_TRUE(find(QStringLiteral("exam-untouched-hint")) || snack());
    EXPECT_TRUE(posts("/api/me/exams/ex1/items/it2/activity").empty());
    tapAt(screen()->mapToScene(QPointF(500, 550)));
    tap("simulator-done");
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    const auto sent = posts("/api/me/exams/ex1/items/it2/activity");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(json::serialize(sent.back().body.as_object().at("correct")), "1");
}

TEST_F(ActivityScreenTest, TheExamBadgeStaysOffSimulatorsAndNarrowLabelPages)
{
    signIn();
    struct Row {
        const char* id;
        QSize size;
        bool badge;
    };
    for (const Row& row :
         {Row{"act-sim", {1000, 600}, false}, Row{"act-label", {700, 500}, false},
          Row{"act-label", {1000, 600}, true}, Row{"act-notes", {700, 500}, true}}) {
        open(QStringLiteral("/exam/ex1/item/it2/activity/") + row.id, row.size);
        settle();
        EXPECT_EQ(find("exam-part-badge") != nullptr, row.badge)
            << row.id << " " << row.size.width();
    }
}

// The materials scene finishes with DONE alone; in an exam that press is no work, so the part
// is sent (as one right of one) only once the learner has opened a hot spot.
TEST_F(ActivityScreenTest, TheMaterialsSceneCountsInAnExamOnlyAfterADotTap)
{
    std::string activities = kActivities;
    activities.insert(activities.rfind(']'),
                      R"(,{"_id":"9d31615e-075f-46d0-9608-fa1201733d33","title":"Эд зүйлс",)"
                      R"("topic":{"_ref":"top-a"},"type":"game","order":6})");
    catalogue.put("activities.json", QString::fromStdString(activities));
    registerActivityKits();
    signIn();
    open("/exam/ex1/item/it2/activity/9d31615e-075f-46d0-9608-fa1201733d33");
    ASSERT_TRUE(find("materials-scene"));
    tap("materials-done");
    settle();
    ASSERT_TRUE(snack());
    EXPECT_EQ(snack()->objectName(), "exam-untouched-hint");
    EXPECT_TRUE(posts("/api/me/exams/").empty());

    tap(QStringLiteral("material-dot/Мөс"));
    settle();
    tapAt(screen()->mapToScene(QPointF(100, 300)));  // the shade: the drawer closes
    settle();
    tap("materials-done");
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    const auto sent = posts("/api/me/exams/ex1/items/it2/activity");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(json::serialize(sent[0].body.as_object().at("correct")), "1");
    EXPECT_EQ(json::serialize(sent[0].body.as_object().at("total")), "1");
}


}  // namespace
}  // namespace activity_test

