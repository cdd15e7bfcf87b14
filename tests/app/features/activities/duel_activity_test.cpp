#include "activity_screen_fixture.h"

#include "app/core/services/remote_config.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/duel_activity.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/duel/duel_subjects.h"

#include <gtest/gtest.h>

namespace activity_test {
namespace {

namespace json = boost::json;

const QString kDuel = QStringLiteral("/activity/act-duel");

class DuelActivityScreenTest : public ActivityScreenTest {
protected:
    DuelActivity* duel() const
    {
        return qobject_cast<DuelActivity*>(screen() ? screen()->game() : nullptr);
    }
    void switchOn(bool on) { service(remoteConfigProvider).duelActivities.setValue(on); }
    void storeWin(int mine, int theirs)
    {
        zirvel::test::runTask(
            DuelActivityWins::mark(QStringLiteral("u1"), QStringLiteral("act-duel"), mine, theirs));
        c().invalidate(duelActivityWonProvider(QStringLiteral("act-duel")));
    }
    void notice(const QString& text)
    {
        c().notifier(duelControllerProvider)->patch([text](const DuelState& s) {
            DuelState next = s;
            next.notice = text;
            return next;
        });
    }
    FeedbackState banner() const { return duel()->banner()->state(); }
};

TEST_F(DuelActivityScreenTest, TheActionRowFollowsTheSwitchAndAStoredWin)
{
    signIn();
    struct Row {
        const char* name;
        bool on, win;
        DuelActionRow row;
        const char* key;
        bool replay;
    };
    const Row rows[] = {
        {"switch off", false, false, DuelActionRow::unavailable, "duel-act-unavailable", false},
        {"ready to play", true, false, DuelActionRow::play, "duel-act-play", false},
        {"won, switch off", false, true, DuelActionRow::won, "duel-act-won", false},
        {"won, switch on", true, true, DuelActionRow::won, "duel-act-won", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        switchOn(r.on);
        if (r.win)
            storeWin(6, 2);
        open(kDuel);
        ASSERT_TRUE(duel());
        EXPECT_EQ(duel()->actionRow(), r.row);
        EXPECT_TRUE(find(QString::fromLatin1(r.key)));
        EXPECT_EQ(find(QStringLiteral("duel-act-replay")) != nullptr, r.replay);
    }
}

TEST_F(DuelActivityScreenTest, SignedOutTheWinOfTheLastUserIsNotShownAndSignInIsPushed)
{
    restored();
    storeWin(6, 2);
    switchOn(true);
    open(kDuel);
    EXPECT_EQ(duel()->actionRow(), DuelActionRow::signIn);
    tap(QStringLiteral("duel-act-login"));
    settle();
    EXPECT_EQ(router->currentPath(), QStringLiteral("/login"));
}

TEST_F(DuelActivityScreenTest, AStoredWinFinishesAfterTheGreenBanner)
{
    signIn();
    switchOn(true);
    storeWin(7, 4);
    open(kDuel);
    ASSERT_TRUE(find(QStringLiteral("duel-act-won")));
    EXPECT_TRUE(find(QStringLiteral("duel-act-done-hint")));
    tap(QStringLiteral("duel-act-done"));
    EXPECT_EQ(banner(), FeedbackState::correct);
    settle(2700);
    EXPECT_TRUE(posts("/api/me/progress/complete/").empty());
    settle(600);
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    EXPECT_EQ(posts("/api/me/progress/complete/").size(), 1u);
}

TEST_F(DuelActivityScreenTest, WithoutAWinDoneIsRefusedAndInAnExamOnlyScoresNothing)
{
    signIn();
    switchOn(true);
    open(kDuel);
    tap(QStringLiteral("duel-act-done"));
    EXPECT_EQ(banner(), FeedbackState::wrong);
    EXPECT_EQ(duel()->banner()->shownText(), QStringLiteral("Эхлээд ботыг ялаарай."));
    settle(2400);
    EXPECT_EQ(banner(), FeedbackState::none);
    EXPECT_TRUE(posts("/api/me/progress/complete/").empty());

    open(QStringLiteral("/exam/ex1/item/it2/activity/act-duel"));
    tapAt(screen()->mapToScene(QPointF(900, 560)));  // some work, away from the card
    tap(QStringLiteral("duel-act-done"));
    EXPECT_EQ(banner(), FeedbackState::none);
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    const auto sent = posts("/api/me/exams/ex1/items/it2/activity");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(json::serialize(sent.back().body.as_object().at("correct")), "0");
}

TEST_F(DuelActivityScreenTest, ANoticeShowsOnlyWhileThePageIsOnTop)
{
    signIn();
    switchOn(true);
    open(kDuel);
    notice(QStringLiteral("Өрсөлдөгч олдсонгүй"));
    settle(100);
    EXPECT_EQ(banner(), FeedbackState::wrong);
    EXPECT_EQ(duel()->banner()->shownText(), QStringLiteral("Өрсөлдөгч олдсонгүй"));
    settle(3600);
    EXPECT_EQ(banner(), FeedbackState::none);

    (void)router->push(QStringLiteral("/duel/play"));
    settle();
    notice(QStringLiteral("Холболт тасарлаа"));
    router->pop();
    settle();
    EXPECT_EQ(banner(), FeedbackState::none);
}

TEST_F(DuelActivityScreenTest, TheCardScalesWithTheWindowAndAlwaysFitsIt)
{
    signIn();
    switchOn(true);
    struct Row {
        QSize window;
        double scale;
        bool players;
    };
    const Row rows[] = {
        {{1280, 720}, 1.3, true}, {{854, 480}, 1.3, true}, {{480, 640}, 0.9, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window.width());
        open(kDuel, r.window);
        ASSERT_TRUE(duel() && duel()->card());
        EXPECT_DOUBLE_EQ(duel()->cardScale(), r.scale);
        EXPECT_EQ(find(QStringLiteral("duel-act-players")) != nullptr, r.players);
        const QRectF view(QPointF(), QSizeF(r.window));
        const QRectF card = duel()->card()->sceneBoundingRect();
        EXPECT_TRUE(view.contains(card))
            << card.x() << "," << card.y() << " " << card.width() << "x" << card.height();
        // The card keeps clear of the DONE control.
        EXPECT_FALSE(card.intersects(find(QStringLiteral("duel-act-done"))->sceneBoundingRect()));
    }
}

}  // namespace
}  // namespace activity_test
