#include "platform/app/lifecycle.h"
#include "platform/time/fake_time.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/motion/ticker_mode.h"

#include <QGraphicsRectItem>
#include <gtest/gtest.h>

using namespace platform::ui;
using namespace platform::time;
using namespace std::chrono_literals;

TEST(AnimatedValue, RetargetsFromTheCurrentValueAndEndsOnce)
{
    FakeTime time;
    AnimatedValue<double> v(0.0, 200ms);
    int ends = 0, changes = 0;
    v.onChanged([&] { ++changes; });
    v.animateTo(100, [&] { ++ends; });
    time.advanceMs(17 + 100);
    EXPECT_NEAR(v.value(), 50, 1);
    // A new target mid-way: from ~50, over the whole duration; the first end is dropped.
    v.animateTo(0, [&] { ends += 10; });
    time.advanceMs(17);
    EXPECT_NEAR(v.value(), 50, 1);
    time.advanceMs(100);
    EXPECT_NEAR(v.value(), 25, 1.5);
    v.animateTo(0); // same target: keeps running, keeps the end callback
    time.advanceMs(200);
    EXPECT_EQ(v.value(), 0);
    EXPECT_EQ(ends, 10);
    EXPECT_GT(changes, 10);
    EXPECT_FALSE(v.isAnimating());
}

TEST(AnimatedValue, TypedValuesFollowTheirCurve)
{
    FakeTime time;
    AnimatedValue<QColor> colour(QColor::fromRgba(0xFF000000), 200ms);
    colour.animateTo(QColor::fromRgba(0xFFFFFFFF));
    AnimatedValue<QSizeF> size(QSizeF(10, 10), 200ms, curves::easeOutBack);
    size.animateTo(QSizeF(20, 30));
    AnimatedValue<FractionalAlignment> align(
        FractionalAlignment::from(Qt::AlignLeft | Qt::AlignTop), 200ms);
    align.animateTo(FractionalAlignment::from(Qt::AlignRight | Qt::AlignBottom));
    time.advanceMs(17 + 100);
    EXPECT_NEAR(colour.value().redF(), 0.5, 0.01);
    EXPECT_NEAR(size.value().width(), 10 + 10 * curves::easeOutBack(0.5), 0.01);
    EXPECT_NEAR(align.value().x, 0, 1e-9);
    EXPECT_EQ(align.value().place(QSizeF(10, 10), QRectF(0, 0, 110, 50)), QPointF(50, 20));
    time.advanceMs(150);
    EXPECT_EQ(size.value(), QSizeF(20, 30));
    EXPECT_EQ(colour.value().rgba(), 0xFFFFFFFFu);
}

TEST(AnimatedValue, StaggeredEntriesOnFirstBuild)
{
    FakeTime time;
    std::vector<std::unique_ptr<AnimatedValue<double>>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(std::make_unique<AnimatedValue<double>>(0.0, 200ms));
        rows.back()->animateIn(0, 1, staggered(i));
    }
    EXPECT_EQ(staggered(2), 400ms);
    time.advanceMs(340); // row 0 started at 300 ms
    EXPECT_GT(rows[0]->value(), 0);
    EXPECT_EQ(rows[1]->value(), 0);
    EXPECT_TRUE(rows[2]->isAnimating()); // waiting counts as animating
    time.advanceMs(400);
    for (auto& r : rows)
        EXPECT_EQ(r->value(), 1);
}

TEST(TickerMode, HiddenSubtreePausesItsAnimations)
{
    FakeTime time;
    QGraphicsRectItem page, list, row;
    list.setParentItem(&page);
    row.setParentItem(&list);
    AnimatedValue<double> v(0.0, 1000ms);
    v.setMuteQuery(mutedWhileHidden(&row));
    v.animateTo(1);
    time.advanceMs(17 + 200);
    const double before = v.value();
    EXPECT_NEAR(before, 0.2, 0.02);

    setTickerModeEnabled(&list, false); // kept built under a detail page
    EXPECT_FALSE(tickersEnabledAt(&row));
    time.advanceMs(2000);
    EXPECT_EQ(v.value(), before);
    setTickerModeEnabled(&list, true);
    time.advanceMs(17 + 100);
    EXPECT_NEAR(v.value(), before + 0.1, 0.03);

    list.setVisible(false); // hidden the plain way
    time.advanceMs(500);
    EXPECT_NEAR(v.value(), before + 0.1, 0.03);
    list.setVisible(true);
    EXPECT_TRUE(tickersEnabledAt(&row));
}

TEST(TickerMode, FramesStopWhileTheWindowIsHidden)
{
    FakeTime time;
    auto& lifecycle = platform::app::Lifecycle::instance();
    pauseFramesWhileHidden();
    int ticks = 0;
    Ticker ticker([&](Micros) { ++ticks; });
    ticker.start();
    time.advanceMs(100);
    const int shown = ticks;
    lifecycle.setState(platform::app::LifecycleState::Hidden);
    EXPECT_FALSE(time->framesRunning());
    time.advanceMs(1000);
    EXPECT_EQ(ticks, shown);
    lifecycle.setState(platform::app::LifecycleState::Resumed);
    time.advanceMs(100);
    EXPECT_EQ(ticks, shown + 6);
}
