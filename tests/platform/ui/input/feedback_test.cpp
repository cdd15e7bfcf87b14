#include "platform/ui/input/feedback.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/progress.h"
#include "scene_fixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionGraphicsItem>

using namespace platform::ui;
using input_test::SceneTest;

namespace {

// Paints an item's subtree (the item and its direct children) into an image of its size.
QImage render(QGraphicsWidget* item)
{
    QImage image(item->size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    for (QGraphicsItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        painter.save();
        painter.setTransform(child->itemTransform(item), true);
        child->paint(&painter, &option, nullptr);
        painter.restore();
    }
    return image;
}

} // namespace

TEST(ProgressTest, RingBarAndSpinnerDrawWhatTheyShow)
{
    ProgressRing ring(40);
    ring.setStrokeWidth(6);
    ring.setColors(Qt::red, Qt::transparent);
    ring.setValue(0.25); // twelve to three o'clock
    QImage image = render(&ring);
    EXPECT_EQ(image.pixelColor(31, 9), QColor(Qt::red)); // upper right
    EXPECT_EQ(image.pixelColor(9, 31).alpha(), 0);       // lower left
    EXPECT_EQ(image.pixelColor(31, 31).alpha(), 0);      // lower right
    ring.setValue(3);
    EXPECT_EQ(ring.value(), 1);

    ProgressBar bar;
    bar.resize(100, 10);
    EXPECT_EQ(bar.fillRect().width(), 0);
    bar.setValue(0.02); // never thinner than round ends allow
    EXPECT_EQ(bar.fillRect().width(), 10);
    bar.setValue(0.5);
    EXPECT_EQ(bar.fillRect().width(), 50);
    bar.setColors(Qt::green, Qt::white);
    bar.setBorder(Qt::black, 2);
    image = render(&bar);
    EXPECT_EQ(image.pixelColor(25, 5), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(75, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0); // rounded corner

    // The spinner's arc moves with time and stays within one turn.
    const auto a = Spinner::arcAt(0);
    const auto b = Spinner::arcAt(300);
    EXPECT_NE(a, b);
    for (double ms = 0; ms < 3000; ms += 37) {
        const auto [start, span] = Spinner::arcAt(ms);
        EXPECT_GE(start, 0);
        EXPECT_LT(start, 360);
        EXPECT_GE(span, 20);
        EXPECT_LE(span, 270);
        // Continuous: one frame moves the arc only a little.
        const auto [nextStart, nextSpan] = Spinner::arcAt(ms + 16);
        EXPECT_LT(std::min(std::abs(nextStart - start), 360 - std::abs(nextStart - start)), 25);
        EXPECT_LT(std::abs(nextSpan - span), 25);
    }
}

TEST_F(SceneTest, SpinnerRunsOnlyWhileShownInAScene)
{
    auto* spinner = new Spinner(Qt::white, 28);
    EXPECT_FALSE(spinner->isRunning());
    scene.addItem(spinner);
    EXPECT_TRUE(spinner->isRunning());
    const QImage first = render(spinner);
    time.advanceMs(17 * 10);
    EXPECT_NE(render(spinner), first);
    spinner->hide();
    EXPECT_FALSE(spinner->isRunning());
    spinner->show();
    scene.removeItem(spinner);
    EXPECT_FALSE(spinner->isRunning());
    delete spinner;
}

TEST_F(SceneTest, TooltipShowsOnHoverAndOnLongPress)
{
    auto* tooltip = new TooltipArea(QStringLiteral("Тусламж"));
    auto* button = new GestureArea;
    int taps = 0;
    button->setOnTap([&] { ++taps; });
    button->setContent(box(32, 32));
    tooltip->setContent(button);
    tooltip->setPos(100, 100);
    scene.addItem(tooltip);

    move({10, 10});
    move({116, 116});
    time.advanceMs(400);
    EXPECT_EQ(tooltip->tip(), nullptr);
    time.advanceMs(200);
    ASSERT_NE(tooltip->tip(), nullptr);
    const QRectF tip = tooltip->tip()->sceneBoundingRect();
    EXPECT_NEAR(tip.center().x(), 116, 1);
    EXPECT_GT(tip.top(), 132); // below the button
    move({300, 250});
    EXPECT_EQ(tooltip->tip(), nullptr);

    // A tap is the button's and shows nothing; a long press shows the tip for a while.
    click({116, 116});
    EXPECT_EQ(taps, 1);
    move({300, 250});
    press({116, 116});
    time.advanceMs(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 10);
    ASSERT_NE(tooltip->tip(), nullptr);
    release({116, 116});
    time.advanceMs(1400);
    EXPECT_NE(tooltip->tip(), nullptr);
    time.advanceMs(200);
    EXPECT_EQ(tooltip->tip(), nullptr);

    // Near the bottom of the scene it opens above.
    tooltip->setPos(100, 270);
    tooltip->showTip();
    ASSERT_NE(tooltip->tip(), nullptr);
    EXPECT_LT(tooltip->tip()->sceneBoundingRect().bottom(), 270);
    delete tooltip;
    EXPECT_EQ(scene.items().size(), 0u);
}

TEST_F(SceneTest, RippleSpreadsFromThePressInsideTheRoundedCorners)
{
    auto* ripple = new Ripple;
    auto* button = new GestureArea;
    int taps = 0;
    button->setOnTap([&] { ++taps; });
    button->setContent(new QGraphicsRectItem(0, 0, 100, 60)); // no brush: shows the ink alone
    ripple->setContent(button);
    ripple->setCornerRadius(20);
    ripple->setColor(Qt::blue);
    ripple->setPos(50, 50);
    scene.addItem(ripple);

    press({60, 60});
    time.advanceMs(17 + 40);
    QImage image = render(ripple);
    EXPECT_GT(image.pixelColor(12, 12).alpha(), 0); // near the press
    EXPECT_EQ(image.pixelColor(95, 55).alpha(), 0); // not reached yet
    time.advanceMs(300);
    image = render(ripple);
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0); // outside the rounded corner
    // The corner's edge is antialiased: partly covered pixels along the arc.
    int partial = 0;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            const int a = image.pixelColor(x, y).alpha();
            partial += a > 0 && a < 255;
        }
    }
    EXPECT_GT(partial, 10);

    release({60, 60});
    EXPECT_EQ(taps, 1); // the button kept its tap
    EXPECT_EQ(ripple->activeRipples(), 1);
    time.advanceMs(17 + 250);
    EXPECT_EQ(ripple->activeRipples(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(render(ripple).pixelColor(50, 30).alpha(), 0);
}
