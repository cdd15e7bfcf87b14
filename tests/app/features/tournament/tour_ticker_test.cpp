#include "app/features/tournament/tour_ticker.h"
#include "platform/time/clock.h"
#include "platform/time/fake_time.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace std::chrono_literals;
using platform::time::FakeTime;

// A builder that records the clock's whole seconds at each build, as a countdown text would.
struct Seconds {
    QDateTime start = platform::time::now();
    std::vector<qint64> seen;
    TourTicker::Builder builder()
    {
        return [this] {
            seen.push_back(start.secsTo(platform::time::now()));
            return new QGraphicsWidget;
        };
    }
};

TEST(TourTicker, TickersOnScreenShareOneTimerAndRebuildEverySecond)
{
    FakeTime time;
    QGraphicsScene scene;
    auto* page = new QGraphicsWidget;
    scene.addItem(page);
    Seconds a, b;
    auto* first = new TourTicker(a.builder(), page);
    time.advanceMs(400);
    auto* second = new TourTicker(b.builder(), page);
    EXPECT_EQ(platform::time::tickSubscribers(1s), 2);
    EXPECT_EQ(time->pendingTimers(), 1);
    time.advanceMs(2600);  // ticks at 1 s, 2 s and 3 s serve both
    EXPECT_EQ(a.seen, (std::vector<qint64>{0, 1, 2, 3}));
    EXPECT_EQ(b.seen, (std::vector<qint64>{0, 1, 2, 3}));

    // The parent rebuilds with a new builder: the ticker shows it at once and stays on the tick.
    Seconds c{a.start};
    first->setBuilder(c.builder());
    time.advanceMs(1000);
    EXPECT_EQ(c.seen, (std::vector<qint64>{3, 4}));
    EXPECT_EQ(a.seen.size(), 4u);
    EXPECT_EQ(time->pendingTimers(), 1);

    delete second;
    EXPECT_EQ(platform::time::tickSubscribers(1s), 1);
    delete page;
    EXPECT_EQ(platform::time::tickSubscribers(1s), 0);
    EXPECT_EQ(time->pendingTimers(), 0);
}

TEST(TourTicker, RunsNoTimerWhileNotShownAndCatchesUpWhenShownAgain)
{
    FakeTime time;
    Seconds s;
    // Built before it is placed: nothing listens yet.
    auto* holder = new QGraphicsWidget;
    auto* ticker = new TourTicker(s.builder(), holder);
    EXPECT_FALSE(ticker->isListening());
    EXPECT_EQ(time->pendingTimers(), 0);
    time.advanceMs(2000);
    EXPECT_EQ(s.seen, (std::vector<qint64>{0}));

    QGraphicsScene scene;
    scene.addItem(holder);  // inserted with its parent: the timer starts
    EXPECT_TRUE(ticker->isListening());
    QCoreApplication::processEvents();
    time.advanceMs(1000);
    EXPECT_EQ(s.seen.back(), 3);

    // Hidden (here through its parent, as a covered page is): the timer stops.
    holder->setVisible(false);
    EXPECT_FALSE(ticker->isListening());
    EXPECT_EQ(time->pendingTimers(), 0);
    const auto builds = s.seen.size();
    time.advanceMs(5000);
    EXPECT_EQ(s.seen.size(), builds);
    // Shown again: the stale text is rebuilt at once, then every second.
    holder->setVisible(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(s.seen.size(), builds + 1);
    EXPECT_EQ(s.seen.back(), 8);
    time.advanceMs(1000);
    EXPECT_EQ(s.seen.back(), 9);

    // Taken out of the scene: it stops listening; back in, it catches up.
    scene.removeItem(holder);
    EXPECT_EQ(time->pendingTimers(), 0);
    time.advanceMs(3000);
    scene.addItem(holder);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.seen.back(), 12);
    delete holder;
    EXPECT_EQ(platform::time::tickSubscribers(1s), 0);
}

}  // namespace
