#include "platform/ui/motion/item_motion.h"
#include "platform/ui/view/pan_zoom_view.h"
#include "platform/ui/view/flip_transform.h"
#include "support/ui/layout_scene_fixture.h"

#include <QGraphicsRectItem>
#include <QNativeGestureEvent>
#include <QPointingDevice>

using namespace platform::ui;

namespace {

// A 400×300 viewport over a 400×300 picture, scale 1–5, 12 px margin.
class PanZoomTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        zoom = new PanZoomView;
        zoom->setContent(hinted({400, 300}));
        zoom->setScaleLimits(1, 5);
        zoom->setBoundaryMargin(12);
        scene.addItem(zoom);
        zoom->setGeometry(0, 0, 400, 300);
    }
    QPointF contentAt(QPointF viewportPoint) const
    {
        return zoom->contentTransform().inverted().map(viewportPoint);
    }
    PanZoomView* zoom = nullptr;
};

} // namespace

TEST_F(PanZoomTest, CtrlWheelZoomsAboutThePointerWithinTheLimits)
{
    const QPointF anchor(100, 80);
    const QPointF under = contentAt(anchor);
    wheel(at(zoom, anchor), -1, Qt::Vertical, Qt::ControlModifier); // wheel up: zoom in
    EXPECT_NEAR(zoom->maxAxisScale(), 1.2, 1e-9);
    EXPECT_NEAR(contentAt(anchor).x(), under.x(), 1e-6);
    EXPECT_NEAR(contentAt(anchor).y(), under.y(), 1e-6);

    for (int i = 0; i < 20; ++i)
        wheel(at(zoom, anchor), -1, Qt::Vertical, Qt::ControlModifier);
    EXPECT_EQ(zoom->maxAxisScale(), 5);
    for (int i = 0; i < 30; ++i)
        wheel(at(zoom, anchor), 1, Qt::Vertical, Qt::ControlModifier);
    EXPECT_EQ(zoom->maxAxisScale(), 1);

    // Without Ctrl the wheel is not ours; switched off, nothing zooms.
    wheel(at(zoom, anchor), -1);
    EXPECT_EQ(zoom->maxAxisScale(), 1);
    zoom->setInteractive(false);
    wheel(at(zoom, anchor), -1, Qt::Vertical, Qt::ControlModifier);
    EXPECT_EQ(zoom->maxAxisScale(), 1);
}

TEST_F(PanZoomTest, TouchPadPinchZoomsAboutItsCentre)
{
    const QPointF at(200, 100);
    const QPointF under = contentAt(at);
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              at, at, view.viewport()->mapToGlobal(at.toPoint()), 0.5, {});
    QApplication::sendEvent(view.viewport(), &pinch);
    EXPECT_NEAR(zoom->maxAxisScale(), 1.5, 1e-9);
    EXPECT_NEAR(contentAt(at).x(), under.x(), 1e-6);
    zoom->setInteractive(false);
    QApplication::sendEvent(view.viewport(), &pinch);
    EXPECT_NEAR(zoom->maxAxisScale(), 1.5, 1e-9);
}

TEST_F(PanZoomTest, DraggingPansWithinTheBoundaryMarginAndOutsideTransformsAreClamped)
{
    zoom->setContentTransform(QTransform::fromScale(2, 2));
    drag(at(zoom, {200, 150}), at(zoom, {100, 100}));
    EXPECT_EQ(zoom->contentTransform().dx(), -100);
    EXPECT_EQ(zoom->contentTransform().dy(), -50);
    // Far past the top-left: 12 content px of margin show.
    drag(at(zoom, {10, 10}), at(zoom, {2000, 2000}));
    EXPECT_EQ(zoom->contentTransform().dx(), 12 * 2);
    EXPECT_EQ(zoom->contentTransform().dy(), 12 * 2);
    // Far past the bottom-right: the viewport stops 12 content px beyond the content.
    drag(at(zoom, {390, 290}), at(zoom, {-2000, -2000}));
    EXPECT_EQ(zoom->contentTransform().dx(), 400 - (400 + 12) * 2);
    EXPECT_EQ(zoom->contentTransform().dy(), 300 - (300 + 12) * 2);

    // A scale outside the limits is brought into them.
    zoom->setContentTransform(QTransform::fromScale(9, 9));
    EXPECT_EQ(zoom->maxAxisScale(), 5);
    zoom->setScaleLimits(0.42, 5);
    zoom->setContentTransform(QTransform::fromScale(0.5, 0.5));
    EXPECT_EQ(zoom->maxAxisScale(), 0.5);
}

TEST(Perspective, RotationProjectsWithTheGivenTermNotQtsFixedDistance)
{
    const QTransform t = perspectiveRotateY(60, 0.002);
    // x' = x cos a / (1 − p x sin a); y scales by the same w.
    const double w = 1 - 0.002 * 100 * std::sin(M_PI / 3);
    EXPECT_NEAR(t.map(QPointF(100, 50)).x(), 100 * 0.5 / w, 1e-9);
    EXPECT_NEAR(t.map(QPointF(100, 50)).y(), 50 / w, 1e-9);
    EXPECT_NEAR(t.map(QPointF(-100, 50)).y(), 50 / (1 + 0.002 * 100 * std::sin(M_PI / 3)), 1e-9);
    QTransform qt;
    qt.rotate(60, Qt::YAxis);
    EXPECT_GT(std::abs(qt.map(QPointF(100, 50)).y() - t.map(QPointF(100, 50)).y()), 1);
    EXPECT_TRUE(perspectiveRotateY(0, 0.002).isIdentity());
}

TEST_F(SceneTest, FlipTransitionTurnsTheOldCardAwayAndTheNewOneIn)
{
    KeyedSwitcher switcher;
    scene.addItem(&switcher);
    switcher.setGeometry(QRectF(0, 0, 200, 100));
    switcher.setTransition(transitions::flip(0.0015));
    switcher.setDuration(std::chrono::milliseconds(280));
    auto* front = switcher.show("front", [] { return new QGraphicsRectItem(0, 0, 200, 100); });
    auto* back = switcher.show("back", [] { return new QGraphicsRectItem(0, 0, 200, 100); });
    time.advanceMs(70); // a quarter: the front half turned, the back not showing yet
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(motionOf(front).projection.isIdentity());
    // The turned card is narrower than the box but stays centred.
    const QRectF turned = front->mapRectToScene(front->boundingRect());
    EXPECT_LT(turned.width(), 199);
    EXPECT_NEAR(turned.center().x(), 100, 10);
    time.advanceMs(140); // three quarters
    EXPECT_TRUE(back->isVisible());
    time.advanceMs(100);
    EXPECT_FALSE(switcher.isTransitioning());
    EXPECT_TRUE(motionOf(back).projection.isIdentity());
    EXPECT_EQ(back->mapToScene(0, 0), QPointF(0, 0));
    EXPECT_EQ(back->mapToScene(200, 100), QPointF(200, 100));
    scene.removeItem(&switcher);
}
