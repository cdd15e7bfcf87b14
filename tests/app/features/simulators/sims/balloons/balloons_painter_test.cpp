// What each charge view draws, and the screen's drag, wall switch and resets.
#include "app/features/simulators/sims/balloons/view/balloons_painter.h"
#include "app/features/simulators/sims/balloons/view/balloons_screen.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::bal;

namespace {

struct Drawn {
    int positives = 0, electrons = 0;
    std::vector<QPointF> positiveCentres;
    double stringEnd = 0;
};

// Counts the charges by their fill, and finds where the string ends.
Drawn drawn(const BalloonsState& s, ChargeView view, bool wallOn = true)
{
    BalloonsFrame f{s.sweaterRect(), s.wallRect(),        wallOn,
                    s.balloon(),     s.radius(),          &s.sweater(),
                    &s.balloonNeutral(), &s.balloonGained(), &s.wallSites(),
                    view};
    platform::ui::RecordingDevice device(s.size().toSize());
    QPainter p(&device);
    BalloonsPainter(f).paint(p, s.size());
    p.end();
    Drawn out;
    for (const auto* r : device.ofKind(platform::ui::PaintRecord::Kind::Ellipse)) {
        const QColor fill = r->brush.color();
        if (fill == QColor::fromRgba(0xFFDC4030)) {
            ++out.positives;
            out.positiveCentres.push_back(r->rect.center());
        } else if (fill == QColor::fromRgba(0xFF2E6FE0)) {
            ++out.electrons;
        }
    }
    for (const auto* r : device.ofKind(platform::ui::PaintRecord::Kind::Path)) {
        if (r->brush.style() == Qt::NoBrush && r->path.elementCount() == 4)
            out.stringEnd = r->path.currentPosition().y();
    }
    return out;
}

BalloonsState laidOut()
{
    BalloonsState s;
    s.layout({1000, 500});
    return s;
}

}  // namespace

TEST(BalloonsPainterTest, EachViewDrawsItsCharges)
{
    test_support::TestEnv env;
    BalloonsState s = laidOut();
    // Before any rubbing: every pair in view all, nothing in the difference view.
    const Drawn all = drawn(s, ChargeView::all);
    EXPECT_EQ(all.positives, 48 + 5 + 36);
    EXPECT_EQ(all.electrons, 48 + 5 + 36);
    EXPECT_DOUBLE_EQ(all.stringEnd, 500);
    const Drawn none = drawn(s, ChargeView::none);
    EXPECT_EQ(none.positives + none.electrons, 0);
    const Drawn diff = drawn(s, ChargeView::diff);
    EXPECT_EQ(diff.positives + diff.electrons, 0);
    // The wall's pairs sit 0.55 q either side of their site at rest (q = 8 here).
    const double q = chargeRadius(s.size());
    const QPointF site(s.wallRect().left() + 0.32 * s.wallRect().width(),
                       s.wallRect().top() + 0.03 * s.wallRect().height());
    EXPECT_NE(std::find(all.positiveCentres.begin(), all.positiveCentres.end(),
                        site - QPointF(0.55 * q, 0)),
              all.positiveCentres.end());
    // Without the wall its 36 pairs go.
    EXPECT_EQ(drawn(s, ChargeView::all, false).positives, 48 + 5);

    // Rubbed and resting against the wall: the difference view shows the lost sites, the
    // gained electrons and the wall sites pushed apart enough.
    s.setBalloon({300, 250});
    ASSERT_TRUE(s.startDrag({300, 250}));
    for (int i = 0; i < 20; ++i)
        s.dragBy({i % 2 ? -20.0 : 20.0, 0});
    s.endDrag();
    const int n = int(s.balloonGained().size());
    ASSERT_EQ(n, 30);
    s.setBalloon({s.wallRect().left() - 0.92 * s.radius(), 250});
    const Drawn rubbed = drawn(s, ChargeView::diff);
    int pushed = 0;
    for (const RelPos& w : s.wallSites()) {
        const QPointF p(s.wallRect().left() + w.x * s.wallRect().width(),
                        s.wallRect().top() + w.y * s.wallRect().height());
        pushed += wallShift(p, s.wallRect(), s.balloon(), s.radius(), n, q) > 0.25 * q;
    }
    EXPECT_GT(pushed, 0);
    EXPECT_EQ(rubbed.positives, 30 + pushed);
    EXPECT_EQ(rubbed.electrons, 30 + pushed);
}

namespace {

class BalloonsScreen : public test_support::ui::PointerSceneTest {
protected:
    BalloonsScreen()
    {
        scene.setSceneRect(0, 0, 900, 560);
        view.resize(900, 560);
        screen = new BalloonsSimulator(Simulator{});
        scene.addItem(screen);
        screen->resize(900, 560);
        QCoreApplication::processEvents();
    }
    QGraphicsItem* item(const char* key) { return platform::ui::findByKey(screen, QString::fromUtf8(key)); }

    test_support::TestEnv env;
    BalloonsSimulator* screen = nullptr;
};

}  // namespace

TEST_F(BalloonsScreen, RubbingChargesTheBalloonWhichDriftsBackAfterwards)
{
    const BalloonsState& s = screen->state();
    ASSERT_TRUE(s.placed());
    QGraphicsItem* stage = item("bal-stage");
    const QPointF start = s.startBalloon();
    EXPECT_EQ(s.balloon(), start);
    EXPECT_TRUE(s.wallOn());
    // A press far from the balloon moves nothing.
    drag(stage->mapToScene(QPointF(5, 5)), stage->mapToScene(QPointF(200, 5)));
    EXPECT_EQ(s.balloon(), start);
    // Over the sweater and to and fro.
    const QPointF over(s.sweaterRect().right() - 20, s.sweaterRect().center().y());
    press(stage->mapToScene(start));
    moveTo(stage->mapToScene(start), stage->mapToScene(over), 8);
    for (int i = 0; i < 6; ++i)
        moveTo(stage->mapToScene(over), stage->mapToScene(over + QPointF(0, i % 2 ? -40 : 40)), 2);
    release(stage->mapToScene(over));
    EXPECT_GT(s.balloonGained().size(), 0u);
    EXPECT_EQ(s.lostSites(), int(s.balloonGained().size()));
    // Let go right of the middle with the wall shown, it drifts to the wall.
    const_cast<BalloonsState&>(s).setBalloon({0.6 * s.size().width(), over.y()});
    screen->tick(0);
    for (int k = 1; k <= 120; ++k)
        screen->tick(k * 16'667);
    EXPECT_NEAR(s.balloon().x(), s.wallRect().left() - 0.92 * s.radius(), 1.0);
    // Removing the wall sends it back toward the sweater.
    click(item("bal-wall")->mapToScene(item("bal-wall")->boundingRect().center()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.wallOn());
    EXPECT_DOUBLE_EQ(s.driftTarget(), s.sweaterRect().right() - 0.32 * s.radius());

    click(item("bal-reset-balloon")->mapToScene(item("bal-reset-balloon")->boundingRect().center()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.balloonGained().empty());
    EXPECT_FALSE(s.wallOn());
    screen->resetAll();
    EXPECT_TRUE(s.wallOn());
    EXPECT_EQ(s.view(), ChargeView::all);
}

// A drag the system cancels lets go of the balloon, so a charged one drifts again.
TEST_F(BalloonsScreen, ACancelledDragLetsTheBalloonDrift)
{
    const BalloonsState& s = screen->state();
    auto* stage = dynamic_cast<platform::ui::GestureArea*>(item("bal-stage"));
    ASSERT_TRUE(stage);
    const QPointF over(s.sweaterRect().right() - 20, s.sweaterRect().center().y());
    press(stage->mapToScene(s.balloon()));
    moveTo(stage->mapToScene(s.balloon()), stage->mapToScene(over), 8);
    for (int i = 0; i < 4; ++i)
        moveTo(stage->mapToScene(over), stage->mapToScene(over + QPointF(0, i % 2 ? -40 : 40)), 2);
    ASSERT_TRUE(s.dragging());
    ASSERT_GT(s.balloonGained().size(), 0u);
    stage->cancel();
    EXPECT_FALSE(s.dragging());
    const double x = s.balloon().x();
    screen->tick(0);
    for (int k = 1; k <= 10; ++k)
        screen->tick(k * 16'667);
    EXPECT_NE(s.balloon().x(), x);
}
