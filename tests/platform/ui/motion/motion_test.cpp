#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/motion/content_holder.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/motion/item_motion.h"
#include "scene_fixture.h"

#include <QCoreApplication>
#include <QGraphicsLinearLayout>
#include <QGraphicsWidget>

using namespace platform::ui;
using namespace std::chrono_literals;
using motion_test::SceneTest;

namespace {
void expectNear(QPointF got, QPointF want)
{
    EXPECT_NEAR(got.x(), want.x(), 1e-9) << "y " << got.y();
    EXPECT_NEAR(got.y(), want.y(), 1e-9) << "x " << got.x();
}
} // namespace

TEST(ItemMotion, PartsComposeAboutTheCentre)
{
    QGraphicsRectItem item(0, 0, 100, 40);
    setTilt(&item, 90);
    // Clockwise on screen: the top-left corner swings to the top-right of the turned box.
    expectNear(item.transform().map(QPointF(0, 0)), QPointF(70, -30));
    expectNear(item.transform().map(QPointF(50, 20)), QPointF(50, 20));
    setTilt(&item, 0);
    setCentreScale(&item, 2);
    expectNear(item.transform().map(QPointF(0, 0)), QPointF(-50, -20));
    setMotionOffset(&item, {5, 0});
    expectNear(item.transform().map(QPointF(50, 20)), QPointF(55, 20));
    const Motion m = motionOf(&item);
    EXPECT_EQ(m.scaleX, 2);
    EXPECT_EQ(m.offset, QPointF(5, 0));
    Motion flipped = m;
    flipped.offset = {};
    flipped.scaleX = 1;
    flipped.scaleY = 1;
    flipped.projection = QTransform::fromScale(-1, 1); // a mirror, about the centre too
    setMotion(&item, flipped);
    expectNear(item.transform().map(QPointF(0, 0)), QPointF(100, 0));
    EXPECT_EQ(motionOf(&item).projection, flipped.projection);
    setFade(&item, 1.4); // overshooting curves must not reach Qt's opacity
    EXPECT_EQ(item.opacity(), 1);
}

TEST(ItemMotion, WidgetsKeepTheirCentreWhenResized)
{
    QGraphicsWidget widget;
    widget.resize(100, 100);
    setCentreScale(&widget, 0.5);
    expectNear(widget.transform().map(QPointF(50, 50)), QPointF(50, 50));
    widget.resize(200, 60);
    expectNear(widget.transform().map(QPointF(100, 30)), QPointF(100, 30));
}

TEST(ItemMotion, ShakeOffsetSwingsAndDiesOut)
{
    struct Case {
        double v, dx;
    };
    const Case cases[] = {{0, 0}, {0.1, 4.5}, {0.3, -3.5}, {0.6, 2}, {0.8, -1}, {1, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(shakeOffset(c.v), c.dx, 1e-9) << "v " << c.v;
}

TEST_F(SceneTest, AnimatorShakesForItsDurationAndRetargetsScale)
{
    auto* item = new QGraphicsWidget;
    item->resize(80, 40);
    scene.addItem(item);
    shake(item);
    time.advanceMs(17 + 50); // first quarter: to the right
    EXPECT_NEAR(motionOf(item).shake.x(), 5 * (1 - 50.0 / 340), 1e-9);
    time.advanceMs(50); // second quarter: to the left
    EXPECT_NEAR(motionOf(item).shake.x(), -5 * (1 - 100.0 / 340), 1e-9);
    EXPECT_TRUE(MotionAnimator::of(item)->isShaking());
    time.advanceMs(300);
    EXPECT_FALSE(MotionAnimator::of(item)->isShaking());
    EXPECT_EQ(motionOf(item), Motion{});
    EXPECT_TRUE(item->transform().isIdentity());

    auto* animator = MotionAnimator::of(item);
    animator->scaleTo(2, 100ms, platform::time::curves::linear);
    time.advanceMs(17 + 50);
    EXPECT_DOUBLE_EQ(motionOf(item).scaleX, 1.5);
    animator->scaleTo(1, 100ms, platform::time::curves::linear); // from 1.5, not from 2
    time.advanceMs(17 + 50);
    EXPECT_DOUBLE_EQ(motionOf(item).scaleX, 1.25);
    animator->fadeTo(0, 100ms);
    time.advanceMs(200);
    EXPECT_EQ(item->opacity(), 0);
    EXPECT_FALSE(animator->isAnimating());
    delete item; // the animator goes with it
    time.advanceMs(100);
}

TEST_F(SceneTest, FindsItemsByKey)
{
    auto* root = new QGraphicsWidget;
    root->setObjectName("root");
    scene.addItem(root);
    auto* row = new QGraphicsWidget(root);
    auto* chip = new QGraphicsWidget(row);
    chip->setObjectName("chip-salt");
    auto* plain = new QGraphicsRectItem(0, 0, 5, 5, row);
    plain->setData(kItemKeyData, "mark");
    auto* twin = new QGraphicsWidget(root);
    twin->setObjectName("chip-salt");
    twin->setZValue(1);

    EXPECT_EQ(findByKey(root, "chip-salt"), chip);   // depth first
    EXPECT_EQ(findByKey(&scene, "chip-salt"), twin); // topmost
    EXPECT_EQ(findByKey(root, "mark"), plain);
    EXPECT_EQ(findByKey<QGraphicsWidget>(row, "chip-salt"), chip);
    EXPECT_EQ(findByKey<QGraphicsWidget>(row, "mark"), nullptr);
    EXPECT_EQ(findAllByKey(root, "chip-salt").size(), 2);
    EXPECT_EQ(findByKey(root, "none"), nullptr);
    EXPECT_EQ(findByKey(root, ""), nullptr);
}

TEST_F(SceneTest, ContentHolderTakesItsContentsSize)
{
    auto* row = new QGraphicsWidget;
    auto* rowLayout = new QGraphicsLinearLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* holder = new ContentHolder;
    auto* content = new QGraphicsWidget;
    content->setPreferredSize(50, 20);
    content->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    holder->setContent(content);
    rowLayout->addItem(holder);
    rowLayout->addStretch();
    row->resize(300, 100);
    scene.addItem(row);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(holder->size(), QSizeF(50, 20));
    content->setPreferredSize(80, 30); // the content grows: the row's layout hears of it
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(holder->size(), QSizeF(80, 30));
    EXPECT_EQ(content->geometry(), QRectF(0, 0, 80, 30));

    auto* plain = new ContentHolder;
    plain->setContent(new QGraphicsEllipseItem(-10, -5, 20, 10));
    EXPECT_EQ(plain->size(), QSizeF(21, 11)); // the ellipse's bounds, pen included
    EXPECT_EQ(plain->content()->mapToParent(plain->content()->boundingRect().topLeft()), QPointF());
    delete plain;
}

// A holder measured at a width passes it on: a text that wraps there is as tall held as alone,
// so a list of held rows gives each row the lines it draws.
TEST_F(SceneTest, ContentHolderMeasuresItsContentAtTheGivenWidth)
{
    auto* holder = new ContentHolder;
    auto* text = new TextBlock(QStringLiteral("A row title long enough to wrap at a narrow width"));
    holder->setContent(text);
    const qreal natural = LayoutBox::measure(text).width();
    for (const qreal width : {natural / 3, natural / 2, natural * 2}) {
        const QSizeF alone = LayoutBox::measure(text, {width, -1});
        EXPECT_EQ(LayoutBox::measure(holder, {width, -1}), alone) << width;
        EXPECT_EQ(alone.height() > LayoutBox::measure(text).height(), width < natural) << width;
    }
    delete holder;
}
