#include "../catalogue_screen_fixture.h"
#include "support/ui/item_identity.h"

#include "app/core/decorations/decorations.h"
#include "app/core/services/socket_service.h"
#include "app/core/services/token_storage.h"
#include "app/features/auth/auth_screen.h"
#include "app/features/duel/duel_play_area.h"
#include "app/features/duel/duel_play_screen.h"
#include "app/state/duel/duel_providers.h"
#include "platform/media/reduce_motion.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/item_motion.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;
using namespace std::chrono_literals;

class DuelPlayScreenTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        plainRoutes << "/duel";
        screensUnderTest = {{"/duel/play", [this](const platform::router::RouteMatch&) {
                                 return makeDuelPlayScreen(c(), *router);
                             }}};
    }
    std::shared_ptr<DuelController> duel() { return c().notifier(duelControllerProvider); }
    void set(std::function<void(DuelState&)> edit)
    {
        duel()->patch([&](const DuelState&) {
            DuelState s;
            s.duelId = QStringLiteral("d1");
            s.mode = DuelMode::quizBlitz;
            s.opponent = DuelOpponent{QStringLiteral("Бат"), std::nullopt, false};
            s.duration = 60s;
            s.remaining = 40s;
            edit(s);
            return s;
        });
        settleAll();
    }
    static DuelRound round(QStringList options)
    {
        DuelRound r;
        r.q = QStringLiteral("Q?");
        r.options = std::move(options);
        return r;
    }
    void connected(bool on)
    {
        service(socketServiceProvider).connected.setValue(on);
        settleAll();
    }
    void settleAll()
    {
        if (screens)
            settle();
        else
            StateTest::settle(15);
    }
    void openOnPhase(std::function<void(DuelState&)> edit)
    {
        set(std::move(edit));
        open(QStringLiteral("/duel/play"), QStringLiteral("duel-play"));
    }
};

TEST_F(DuelPlayScreenTest, TheVeilShowsOnlyInCountdownOrPlayWhileDisconnected)
{
    connected(false);
    openOnPhase([](DuelState& s) { s.phase = DuelPhase::searching; });
    EXPECT_FALSE(find("duel-veil"));
    for (DuelPhase phase : {DuelPhase::countdown, DuelPhase::playing}) {
        set([phase](DuelState& s) { s.phase = phase; });
        EXPECT_TRUE(find("duel-veil")) << int(phase);
    }
    connected(true);
    EXPECT_FALSE(find("duel-veil"));
    connected(false);
    set([](DuelState& s) { s.phase = DuelPhase::ended; s.result = QStringLiteral("win"); });
    EXPECT_FALSE(find("duel-veil"));
}

// Behind every phase the page shows an orange blob out of its top-left corner and a purple one out
// of its bottom-right corner.
TEST_F(DuelPlayScreenTest, ThePageHasAnOrangeAndAPurpleCornerBlobInEveryPhase)
{
    connected(true);
    openOnPhase([](DuelState& s) { s.phase = DuelPhase::searching; });
    for (DuelPhase phase : {DuelPhase::searching, DuelPhase::playing, DuelPhase::ended}) {
        SCOPED_TRACE(int(phase));
        set([phase](DuelState& s) {
            s.phase = phase;
            s.rounds = {round({"a", "b", "c", "d"})};
            if (phase == DuelPhase::ended)
                s.result = QStringLiteral("win");
        });
        QGraphicsWidget* page = find("duel-play");
        ASSERT_TRUE(page);
        const QRectF box = page->mapRectToScene(page->rect());
        std::optional<QRgb> topLeft, bottomRight;
        QList<QGraphicsItem*> todo = page->childItems();
        while (!todo.isEmpty()) {
            QGraphicsItem* item = todo.takeFirst();
            todo.append(item->childItems());
            auto* blob = qobject_cast<Blob*>(item->toGraphicsObject());
            if (!blob || !blob->isVisible())
                continue;
            const QRectF at = blob->mapRectToScene(blob->rect());
            if (at.contains(box.topLeft()))
                topLeft = blob->fillColor().rgb();
            else if (at.contains(box.bottomRight() - QPointF(1, 1)))
                bottomRight = blob->fillColor().rgb();
        }
        EXPECT_EQ(topLeft, std::optional<QRgb>(0xFFF0662B));
        EXPECT_EQ(bottomRight, std::optional<QRgb>(0xFF8E5CD4));
    }
}

// While the connection is lost (a server restart) the words that say so stand in a place of their
// own above the match: the question and its options lie clear of them, on a desktop window's
// canvas and on a tall one, and come back to their place once connected.
TEST_F(DuelPlayScreenTest, TheReconnectLineHasItsOwnPlaceAboveTheQuestion)
{
    const auto rectOf = [&](const char* key) {
        QGraphicsWidget* item = find(QString::fromLatin1(key));
        return item ? item->mapRectToScene(item->rect()) : QRectF();
    };
    for (const QSize window : {QSize(800, 450), QSize(1000, 700)}) {
        SCOPED_TRACE(window.width() * 10000 + window.height());
        connected(true);
        set([](DuelState& s) {
            s.phase = DuelPhase::playing;
            s.rounds = {round({"a", "b", "c", "d"})};
            s.rounds[0].q = QString::fromUtf8("Аль нь үелэх системийн 1-р бүлгийн элемент вэ?");
        });
        open(QStringLiteral("/duel/play"), QStringLiteral("duel-mcq-question"), window);
        const QRectF before = rectOf("duel-mcq-question");
        connected(false);
        ASSERT_TRUE(find("duel-veil"));
        const QRectF line = rectOf("duel-veil-text");
        ASSERT_FALSE(line.isEmpty());
        for (const char* key : {"duel-mcq-question", "duel-mcq-option-0", "duel-mcq-option-1"}) {
            const QRectF rect = rectOf(key);
            ASSERT_FALSE(rect.isEmpty()) << key;
            EXPECT_FALSE(line.intersects(rect))
                << key << " " << rect.top() << ".." << rect.bottom() << ", line " << line.top()
                << ".." << line.bottom();
        }
        connected(true);
        EXPECT_FALSE(find("duel-veil"));
        EXPECT_EQ(rectOf("duel-mcq-question"), before);
    }
}

TEST_F(DuelPlayScreenTest, BackInPlayAsksAndKeepingOnStaysInTheDuel)
{
    connected(true);
    openOnPhase([](DuelState& s) {
        s.phase = DuelPhase::playing;
        s.rounds = {round({"a", "b", "c", "d"})};
    });
    ASSERT_TRUE(find("duel-hud"));
    // The question opens as a dialog page over the screen instead of leaving.
    const auto dialogOnTop = [&] { return router->top() && router->top()->dialog; };
    router->requestBack();
    settle();
    ASSERT_TRUE(dialogOnTop());
    EXPECT_EQ(location(), QStringLiteral("/duel/play"));
    // A tap beside it closes it the way "Үргэлжлүүлэх" does: the duel goes on.
    router->pop();
    settle();
    EXPECT_FALSE(dialogOnTop());
    EXPECT_EQ(location(), QStringLiteral("/duel/play"));
    EXPECT_EQ(duel()->state().phase, DuelPhase::playing);
    // The strip's leave control asks the same.
    tap("duel-exit");
    EXPECT_TRUE(dialogOnTop());
    router->pop();
    settle();
    // Counting down is guarded the same way.
    set([](DuelState& s) { s.phase = DuelPhase::countdown; });
    router->requestBack();
    settle();
    EXPECT_TRUE(dialogOnTop());
}

// The question's own buttons, tapped where the learner sees them (over the screen, in the overlay
// host): keeping on closes only the question; leaving ends the duel and leaves the screen.
TEST_F(DuelPlayScreenTest, TheLeaveQuestionsButtonsKeepTheDuelOrLeaveIt)
{
    withOverlay = true;
    connected(true);
    openOnPhase([](DuelState& s) {
        s.phase = DuelPhase::playing;
        s.rounds = {round({"a", "b", "c", "d"})};
    });
    const auto dialogOnTop = [&] { return router->top() && router->top()->dialog; };
    router->requestBack();
    settle();
    ASSERT_TRUE(dialogOnTop());
    EXPECT_EQ(textsIn("duel-leave"),
              (QStringList{QString::fromUtf8("Гарвал хожигдоно шүү!"),
                           QString::fromUtf8("Дуэлээс гарах уу?"),
                           QString::fromUtf8("Үргэлжлүүлэх"), QString::fromUtf8("Гарах")}));
    tap("duel-leave-keep");
    EXPECT_FALSE(dialogOnTop());
    ASSERT_TRUE(overlaysGone());
    EXPECT_FALSE(find("duel-leave"));
    EXPECT_EQ(location(), QStringLiteral("/duel/play"));
    EXPECT_EQ(duel()->state().phase, DuelPhase::playing);
    EXPECT_TRUE(find("duel-hud"));

    tap("duel-exit");
    ASSERT_TRUE(dialogOnTop());
    tap("duel-leave-confirm");
    EXPECT_FALSE(dialogOnTop());
    EXPECT_TRUE(overlaysGone());
    // The server is told and ends the duel as lost; the player stays for that result.
    EXPECT_EQ(duel()->state().phase, DuelPhase::playing);
    EXPECT_EQ(location(), QStringLiteral("/duel/play"));
    EXPECT_EQ(duel()->leftDuelId(), QStringLiteral("d1"));
    set([](DuelState& s) {
        s.phase = DuelPhase::ended;
        s.result = QStringLiteral("loss");
        s.endReason = QStringLiteral("left");
        s.rematchDead = true;
    });
    ASSERT_TRUE(find("duel-result"));
    EXPECT_TRUE(textsIn("duel-result").contains(QString::fromUtf8("Та дуэлээс гарсан тул хожигдлоо")))
        << textsIn("duel-result").join(u' ').toStdString();
    tap("duel-result-rematch");
    EXPECT_FALSE(duel()->state().rematchMine) << "a left duel is not played again";
    tap("duel-result-exit");
    EXPECT_EQ(duel()->state().phase, DuelPhase::idle);
    EXPECT_EQ(location(), QStringLiteral("/"));

    // Without a connection to tell, leaving is at once.
    connected(false);
    set([](DuelState& s) { s.phase = DuelPhase::playing; });
    EXPECT_FALSE(duel()->leaveRunning());
    EXPECT_EQ(duel()->state().phase, DuelPhase::playing);
}

// Leaving from the result rebuilds the page from the button's own tap: the tapped button leaves
// the scene at once and is deleted after the tap, never inside it.
TEST_F(DuelPlayScreenTest, LeavingFromTheResultRetiresTheTappedButtonAfterItsTap)
{
    connected(true);
    openOnPhase([](DuelState& s) {
        s.phase = DuelPhase::ended;
        s.result = QStringLiteral("loss");
        s.rematchDead = true;
    });
    ASSERT_TRUE(find("duel-result-exit"));
    tapRetiring(QStringLiteral("duel-result-exit"));
    EXPECT_EQ(duel()->state().phase, DuelPhase::idle);
}

TEST_F(DuelPlayScreenTest, ASearchThatFallsBackToIdlePopsTheScreen)
{
    withOverlay = true;
    openOnPhase([](DuelState& s) { s.phase = DuelPhase::searching; });
    ASSERT_TRUE(find("duel-waiting"));
    EXPECT_TRUE(snack().isEmpty());
    set([](DuelState& s) {
        s.phase = DuelPhase::idle;
        s.notice = QStringLiteral("Өрсөлдөгч олдсонгүй. Дахин оролдоорой.");
    });
    EXPECT_EQ(location(), QStringLiteral("/"));
    // The reason stays on screen after the page is gone.
    EXPECT_EQ(snack(), QStringLiteral("Өрсөлдөгч олдсонгүй. Дахин оролдоорой."));
}

TEST_F(DuelPlayScreenTest, WaitingOffersTheBotAtTheOfferTime)
{
    const qint64 now = platform::time::nowMs();
    openOnPhase([now](DuelState& s) {
        s.phase = DuelPhase::searching;
        s.queueOfferAfter = 20s;
        s.waitStartedLocal = now - 25000;
    });
    EXPECT_TRUE(find("duel-wait-bot"));
    EXPECT_TRUE(find("duel-wait-more"));
    EXPECT_TRUE(find("duel-wait-cancel"));
    const QStringList title = textsIn("duel-wait-title");
    ASSERT_EQ(title.size(), 1);
    EXPECT_TRUE(title[0].startsWith(QString::fromUtf8("Хүн хараахан олдсонгүй · 0:2")))
        << title[0].toStdString();
    set([now](DuelState& s) {
        s.phase = DuelPhase::searching;
        s.queueOfferAfter = 20s;
        s.waitStartedLocal = now - 25000;
        s.queueWaitMore = true;
    });
    EXPECT_TRUE(find("duel-wait-bot"));
    EXPECT_FALSE(find("duel-wait-more"));
}

TEST_F(DuelPlayScreenTest, TimeEndsShowTheStampOnlyForADuelSeenEnding)
{
    connected(true);
    // Opened on a duel already over: the result at once, no stamp.
    openOnPhase([](DuelState& s) {
        s.phase = DuelPhase::ended;
        s.result = QStringLiteral("win");
        s.endReason = QStringLiteral("time");
    });
    EXPECT_TRUE(find("duel-result"));
    EXPECT_FALSE(find("duel-time-up-d1"));

    set([](DuelState& s) { s.phase = DuelPhase::playing; });
    // Without settling, which moves the fake clock on by more than the stamp lasts.
    duel()->patch([](const DuelState& s) {
        return s.copyWith([](DuelState& n) {
            n.phase = DuelPhase::ended;
            n.result = QStringLiteral("win");
            n.endReason = QStringLiteral("time");
        });
    });
    StateTest::settle(15);
    EXPECT_TRUE(find("duel-time-up-d1"));
    EXPECT_TRUE(find("duel-result"));
    time->advanceMs(1400);
    settle();
    EXPECT_FALSE(find("duel-time-up-d1"));
    EXPECT_TRUE(find("duel-result"));
}

// The balloons take a point for a wrong pop, so a side may end below 0; its history keeps 0, and
// the result reads the same («1 : 0», never «1 : -2»).
TEST_F(DuelPlayScreenTest, AScoreBelowNoughtReadsNoughtAsTheHistoryKeepsIt)
{
    connected(true);
    openOnPhase([](DuelState& s) {
        s.phase = DuelPhase::ended;
        s.mode = DuelMode::bubbles;
        s.result = QStringLiteral("win");
        s.myScore = 1;
        s.oppScore = -2;
    });
    EXPECT_EQ(textsIn("duel-result-score").join(QString()), QStringLiteral("1 : 0"));
}

// A duel started from an activity ends with the activity's banner and its two ways on, never the
// lobby's: after a win back to the activity first (the win counted there), after a loss another
// try first.
TEST_F(DuelPlayScreenTest, ADuelFromAnActivityEndsWithTheActivitysBannerAndWaysOn)
{
    struct Case {
        const char* result;
        const char* subject;
        const char* bannerText;
        const char* first;
        const char* press;
    };
    const Case cases[] = {
        {"win", "bio", "Ялалт тоологдлоо — даалгавартаа буцаад ✓ дарна уу", "duel-result-activity",
         "duel-result-activity"},
        {"loss", "chem", "Ялбал даалгавар биелнэ.", "duel-result-activity-replay",
         "duel-result-activity-replay"},
        {"draw", "chem", "Ялбал даалгавар биелнэ.", "duel-result-activity-replay",
         "duel-result-activity"},
    };
    plainRoutes << "/activity/:id";
    connected(true);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.result);
        set([&](DuelState& s) {
            s.phase = DuelPhase::ended;
            s.result = QString::fromUtf8(k.result);
            s.subject = QString::fromUtf8(k.subject);
            s.activityId = QStringLiteral("a1");
            s.vsBot = true;
            s.opponent = DuelOpponent{QStringLiteral("Бот"), std::nullopt, true};
            s.myScore = 3;
            s.oppScore = 2;
        });
        open(QStringLiteral("/activity/a1"), QStringLiteral("page:/activity/a1"));
        (void)router->push(QStringLiteral("/duel/play"));
        ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("duel-result")) != nullptr; }, 4000));
        settle();
        EXPECT_EQ(textsIn("duel-result-activity-banner-text"),
                  QStringList{QString::fromUtf8(k.bannerText)});
        for (const char* gone : {"duel-result-rematch", "duel-result-exit", "duel-result-other",
                                 "duel-result-rematch-line"})
            EXPECT_FALSE(find(QString::fromUtf8(gone))) << gone;
        QGraphicsWidget* back = find("duel-result-activity");
        QGraphicsWidget* replay = find("duel-result-activity-replay");
        ASSERT_TRUE(back && replay);
        const bool backFirst = back->sceneBoundingRect().left() < replay->sceneBoundingRect().left();
        EXPECT_EQ(backFirst, QString::fromUtf8(k.first) == QStringLiteral("duel-result-activity"));
        EXPECT_EQ(textsIn("duel-result-activity"),
                  QStringList{k.result == std::string_view("win")
                                  ? QString::fromUtf8("ДААЛГАВАР РУУ")
                                  : QString::fromUtf8("Даалгавар руу буцах")});
        // Only a subject other than chemistry is named.
        EXPECT_EQ(bool(find("duel-result-subject")), k.subject == std::string_view("bio"));

        // Every state the press leads through (the rig has no server, so a search ends unfound).
        using Seen = std::tuple<DuelPhase, std::optional<QString>, bool>;
        std::vector<Seen> seen;
        auto watch = c().listen(duelControllerProvider.select([](const DuelState& s) {
                                    return Seen{s.phase, s.activityId, s.vsBot};
                                }),
                                [&](const Seen& s) { seen.push_back(s); });
        tap(QString::fromUtf8(k.press));
        if (k.press == std::string_view("duel-result-activity")) {
            EXPECT_EQ(location(), QStringLiteral("/activity/a1"));
            EXPECT_EQ(duel()->state().phase, DuelPhase::idle);
        } else {
            // The same duel again against the bot, still for the activity.
            const auto search = std::find_if(seen.begin(), seen.end(), [](const Seen& s) {
                return std::get<0>(s) == DuelPhase::searching;
            });
            ASSERT_NE(search, seen.end());
            EXPECT_EQ(std::get<1>(*search), QStringLiteral("a1"));
            EXPECT_TRUE(std::get<2>(*search));
        }
    }
}

// A learner back in the app after it closed, on a computer without a keyring, signs in again and
// reads «cannot store your sign-in» for eight seconds; a match ended meanwhile shows its result at
// once. The notice leaves every row of the result in sight (the experience row under the score
// included), on the canvas a desktop window is laid out on and on a tall one.
TEST_F(DuelPlayScreenTest, TheSessionNoticeLeavesTheResultInSight)
{
    secure->setFailing(true);
    storeToken();
    ASSERT_TRUE(service(tokenStorageProvider).tokenKeptForThisRunOnly());
    withOverlay = true;
    connected(true);
    const QStringList rows = {"duel-result-title", "duel-result-score", "duel-result-xp",
                              "duel-result-total", "duel-result-rematch-line",
                              "duel-result-exit", "duel-result-rematch"};
    for (const QSize window : {QSize(800, 450), QSize(1000, 700)}) {
        SCOPED_TRACE(window.width() * 10000 + window.height());
        // Away past the grace time: lost, with the line that says why.
        set([](DuelState& s) {
            s.phase = DuelPhase::ended;
            s.result = QStringLiteral("loss");
            s.endReason = QStringLiteral("left");
            s.leaverAway = true;
            s.myScore = 2;
            s.oppScore = 3;
            s.xpGained = 0;
            s.stats = DuelStats{};
            s.stats->wins = 4;
        });
        open(QStringLiteral("/duel/play"), QStringLiteral("duel-result"), window);
        noteSessionNotKept(find("duel-play"));
        settle();
        const platform::ui::SnackBar* bar = overlay->messenger()->current();
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar->objectName(), QStringLiteral("auth-session-not-kept"));
        const QRectF barRect = bar->sceneBoundingRect();
        for (const QString& key : rows) {
            QGraphicsWidget* row = find(key);
            ASSERT_TRUE(row) << key.toStdString();
            const QRectF rect = row->mapRectToScene(row->rect());
            EXPECT_FALSE(barRect.intersects(rect))
                << key.toStdString() << " " << rect.top() << ".." << rect.bottom() << ", bar "
                << barRect.top() << ".." << barRect.bottom();
        }
        overlay->messenger()->clearAll();
    }
    // The exam duel's result card likewise.
    set([](DuelState& s) {
        s.phase = DuelPhase::ended;
        s.mode = DuelMode::eesh;
        s.result = QStringLiteral("loss");
        s.endReason = QStringLiteral("left");
        s.leaverAway = true;
    });
    open(QStringLiteral("/duel/play"), QStringLiteral("eesh-duel-result"), QSize(800, 450));
    noteSessionNotKept(find("duel-play"));
    settle();
    const platform::ui::SnackBar* bar = overlay->messenger()->current();
    ASSERT_TRUE(bar);
    for (const char* key : {"eesh-duel-result", "eesh-duel-score", "eesh-duel-meta", "eesh-duel-summary"}) {
        QGraphicsWidget* row = find(QString::fromLatin1(key));
        ASSERT_TRUE(row) << key;
        QRectF rect = row->mapRectToScene(row->rect());
        for (const QGraphicsItem* up = row->parentItem(); up; up = up->parentItem())
            if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                rect &= up->sceneBoundingRect();
        EXPECT_FALSE(bar->sceneBoundingRect().intersects(rect))
            << key << " " << rect.top() << ".." << rect.bottom() << ", bar "
            << bar->sceneBoundingRect().top() << ".." << bar->sceneBoundingRect().bottom();
    }
}

TEST_F(DuelPlayScreenTest, TheResultIntroPlaysOnceForADuelSeenEndingAndNotWithReduceMotion)
{
    connected(true);
    const auto endNow = [&](const char* reason) {
        // Without settling, which moves the fake clock on by more than the intro lasts.
        duel()->patch([reason](const DuelState& s) {
            return s.copyWith([reason](DuelState& n) {
                n.phase = DuelPhase::ended;
                n.result = QStringLiteral("win");
                n.myScore = 7;
                n.oppScore = 5;
                n.endReason = QString::fromUtf8(reason);
            });
        });
        StateTest::settle(15);
    };
    const auto step = [&](int ms) {
        time->advanceMs(ms);
        StateTest::settle(15);
    };
    const auto score = [&] { return textsIn("duel-result-score").join(QString()); };
    const auto titleOpacity = [&] {
        QGraphicsWidget* t = find("duel-result-title");
        return t ? t->opacity() : -1.0;
    };

    // Opened on a duel already over: the final state at once.
    openOnPhase([](DuelState& s) {
        s.phase = DuelPhase::ended;
        s.result = QStringLiteral("win");
        s.myScore = 7;
        s.oppScore = 5;
    });
    EXPECT_EQ(score(), QStringLiteral("7 : 5"));
    EXPECT_DOUBLE_EQ(titleOpacity(), 1);

    // Seen ending: the title fades in and the counts run up to the scores; the buttons are there
    // from the first frame.
    set([](DuelState& s) { s.duelId = QStringLiteral("d2"); s.phase = DuelPhase::playing; });
    endNow("complete");
    EXPECT_EQ(score(), QStringLiteral("0 : 0"));
    EXPECT_LT(titleOpacity(), 0.2);
    EXPECT_TRUE(find("duel-result-exit"));
    step(300);
    EXPECT_DOUBLE_EQ(titleOpacity(), 1);
    const QString halfway = score();
    EXPECT_NE(halfway, QStringLiteral("0 : 0"));
    EXPECT_NE(halfway, QStringLiteral("7 : 5"));
    step(700);
    EXPECT_EQ(score(), QStringLiteral("7 : 5"));
    // A later change of the ended duel does not play it again.
    duel()->patch([](const DuelState& s) {
        return s.copyWith([](DuelState& n) { n.rematchTheirs = true; });
    });
    StateTest::settle(15);
    EXPECT_EQ(score(), QStringLiteral("7 : 5"));

    // A time end waits for the stamp's second first.
    set([](DuelState& s) { s.duelId = QStringLiteral("d3"); s.phase = DuelPhase::playing; });
    endNow("time");
    EXPECT_EQ(score(), QStringLiteral("0 : 0"));
    step(900);
    EXPECT_EQ(score(), QStringLiteral("0 : 0"));
    step(1100);
    EXPECT_EQ(score(), QStringLiteral("7 : 5"));

    // Reduce-motion: the final state at once.
    platform::media::setReduceMotion(true);
    set([](DuelState& s) { s.duelId = QStringLiteral("d4"); s.phase = DuelPhase::playing; });
    endNow("complete");
    EXPECT_EQ(score(), QStringLiteral("7 : 5"));
    EXPECT_DOUBLE_EQ(titleOpacity(), 1);
    platform::media::setReduceMotion(false);
}

TEST_F(DuelPlayScreenTest, MultipleChoiceLeavesTheFourthSlotEmptyAndShowsNoPillFirst)
{
    connected(true);
    openOnPhase([](DuelState& s) {
        s.phase = DuelPhase::playing;
        s.rounds = {round({"a", "b", "c"}), round({"x", "y"})};
    });
    EXPECT_TRUE(find("duel-mcq-option-2"));
    EXPECT_FALSE(find("duel-mcq-option-3"));
    EXPECT_FALSE(find("duel-mcq-pill"));
    set([](DuelState& s) {
        s.phase = DuelPhase::playing;
        s.rounds = {round({"a", "b", "c"}), round({"x", "y"})};
        s.index = 1;
        s.lastAnswer = LastAnswer{0, 1, 2, false};
    });
    // The pill speaks of the question before and names its right option.
    EXPECT_EQ(textsIn("duel-mcq-pill"), QStringList{QString::fromUtf8("Буруу ✗ · зөв нь c")});
    EXPECT_FALSE(find("duel-mcq-option-2"));
}

TEST(DuelPlayArea, ModesWithoutTheirAreaAreListed)
{
    const QList<DuelMode> missing = duelModesWithoutPlayArea();
    QStringList wires;
    for (DuelMode m : missing)
        wires << m.wire();
    // The question duels play multiple choice; every other mode brings its own area.
    EXPECT_EQ(missing.size(), DuelMode::count - 18) << wires.join(", ").toStdString();
    EXPECT_TRUE(duelPlayAreaRegistered(DuelMode::riddle));
    EXPECT_TRUE(duelPlayAreaRegistered(DuelMode::measure));
    EXPECT_TRUE(duelPlayAreaRegistered(DuelMode::numbers));
    EXPECT_TRUE(duelPlayAreaRegistered(DuelMode::periodic));
    EXPECT_TRUE(duelPlayAreaRegistered(DuelMode::hotcold));
    EXPECT_TRUE(duelPlayAreaRegistered(DuelMode::xo));
    EXPECT_TRUE(duelPlayAreaRegistered(DuelMode::bubbles));
    EXPECT_TRUE(duelPlayAreaRegistered(DuelMode::cards));
    std::cout << "modes still without a play area: " << wires.join(", ").toStdString() << "\n";
}

}  // namespace

namespace {

TEST_F(DuelPlayScreenTest, ARefusedAnswerKeepsTheQuestionAndTheClockMakesNoNewItems)
{
    connected(true);
    const auto playing = [](int index, bool waiting, std::chrono::milliseconds left) {
        return [=](DuelState& s) {
            s.phase = DuelPhase::playing;
            s.rounds = {round({"a", "b", "c", "d"}), round({"e", "f", "g", "h"})};
            s.rounds[1].q = QStringLiteral("Q2?");
            s.index = index;
            s.awaitingAck = waiting;
            s.remaining = left;
            if (index > 0)
                s.lastAnswer = LastAnswer{0, 1, 1, true};
        };
    };
    openOnPhase(playing(0, false, 40s));
    QGraphicsWidget* tile = find("duel-mcq-option-0");
    ASSERT_TRUE(tile);
    const auto tileMark = test_support::markItem(tile);
    EXPECT_TRUE(tile->isEnabled());

    // The answer is on its way: every tile is locked, in place.
    set(playing(0, true, 39800ms));
    ASSERT_TRUE(test_support::isMarked(find("duel-mcq-option-0"), tileMark));
    EXPECT_FALSE(tile->isEnabled());
    // Refused: the same question can be answered again.
    set(playing(0, false, 39600ms));
    ASSERT_TRUE(test_support::isMarked(find("duel-mcq-option-0"), tileMark));
    EXPECT_TRUE(tile->isEnabled());
    EXPECT_EQ(textsIn("duel-mcq-question"), QStringList{"Q?"});
    EXPECT_EQ(textsIn("duel-hud-clock"), QStringList{"0:39"});

    // Accepted: the next question takes the same tiles, with the pill about the first answer.
    set(playing(1, false, 39000ms));
    EXPECT_EQ(textsIn("duel-mcq-question"), QStringList{"Q2?"});
    EXPECT_EQ(textsIn("duel-mcq-pill"), QStringList{QString::fromUtf8("Зөв! ✓")});
    const auto next = test_support::markItem(find("duel-mcq-option-0"));
    set(playing(1, false, 30000ms));
    EXPECT_TRUE(test_support::isMarked(find("duel-mcq-option-0"), next));
    EXPECT_EQ(textsIn("duel-hud-clock"), QStringList{"0:30"});
}

}  // namespace

namespace {

TEST_F(DuelPlayScreenTest, TheCountdownNumberSwitchesOncePerSecondAndNeverOnARebuild)
{
    connected(true);
    const qint64 start = platform::time::nowMs() + 4500;
    const auto counting = [start](DuelState& s) {
        s.phase = DuelPhase::countdown;
        s.startAtLocal = start;
    };
    // A new state without moving the fake clock (settling moves it on by 1.6 s).
    const auto republish = [&] {
        duel()->patch([](const DuelState& s) { return s.copyWith(); });
        StateTest::settle(15);
    };
    set(counting);
    open(QStringLiteral("/duel/play"), QStringLiteral("duel-countdown"));
    // Opening settled the clock by 1.6 s: 2.9 s are left, so the number is 3.
    QGraphicsWidget* three = find("duel-count-3");
    ASSERT_TRUE(three) << textsIn("duel-countdown").join(" | ").toStdString();
    const auto threeMark = test_support::markItem(three);
    EXPECT_EQ(textsIn("duel-count-3"), QStringList{"3"});
    // The same number again: the same item, no switch.
    republish();
    EXPECT_TRUE(test_support::isMarked(find("duel-count-3"), threeMark));
    time->advanceMs(1000);
    republish();
    EXPECT_TRUE(find("duel-count-2"));
    time->advanceMs(2000);
    republish();
    EXPECT_EQ(textsIn("duel-count-0"), QStringList{QString::fromUtf8("Заа!")});
}

}  // namespace

namespace {

// While the opponent's rematch offer waits, the rematch button breathes (up to 5 % larger, with
// a green halo) across the result's rebuilds; once the rematch is gone it stands still.
TEST_F(DuelPlayScreenTest, TheRematchButtonBreathesWhileTheOpponentWaits)
{
    connected(true);
    const auto ended = [](DuelState& s) {
        s.phase = DuelPhase::ended;
        s.result = QStringLiteral("win");
        s.rematchTheirs = true;
    };
    openOnPhase(ended);
    const auto scaleNow = [&] {
        QGraphicsWidget* button = find("duel-result-rematch");
        return button ? platform::ui::motionOf(button).scaleX : -1.0;
    };
    const auto glowShown = [&] {
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* o = item->toGraphicsObject();
                o && o->objectName() == QStringLiteral("duel-result-rematch-glow"))
                return o->isVisible();
        return false;
    };
    double low = 2, high = 0;
    bool glowed = false;
    for (int i = 0; i < 14; ++i) {
        time->advanceMs(100);
        low = std::min(low, scaleNow());
        high = std::max(high, scaleNow());
        glowed = glowed || glowShown();
    }
    EXPECT_GE(low, 1.0);
    EXPECT_LT(low, 1.01);
    EXPECT_GT(high, 1.045);
    EXPECT_LE(high, 1.05);
    EXPECT_TRUE(glowed);

    // A new result (another state) keeps it breathing.
    set([&](DuelState& s) {
        ended(s);
        s.myScore = 3;
    });
    double moved = 0;
    const double start = scaleNow();
    for (int i = 0; i < 5; ++i) {
        time->advanceMs(100);
        moved = std::max(moved, std::abs(scaleNow() - start));
    }
    EXPECT_GT(moved, 0.005);

    set([&](DuelState& s) {
        ended(s);
        s.rematchDead = true;
    });
    time->advanceMs(300);
    EXPECT_EQ(scaleNow(), 1.0);
    EXPECT_FALSE(glowShown());
}

}  // namespace
