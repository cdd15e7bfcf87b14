#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "scene_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

using namespace platform::ui;
using input_test::SceneTest;

namespace {

// A 200 × 100 area at (50, 50) that logs every gesture callback.
class GestureTest : public SceneTest {
protected:
    GestureTest()
    {
        area->setContent(box(200, 100));
        area->setPos(50, 50);
        scene.addItem(area);
    }

    void logTaps()
    {
        area->setOnTap([this] { log << "tap"; });
        area->setOnTapDown(
            [this](QPointF p) { log << QString("down %1,%2").arg(p.x()).arg(p.y()); });
        area->setOnTapCancel([this] { log << "tap-cancel"; });
    }
    void logLongPress()
    {
        area->setOnLongPress(
            [this](QPointF p) { log << QString("long %1,%2").arg(p.x()).arg(p.y()); });
        area->setOnLongPressEnd([this] { log << "long-end"; });
    }
    void logPan()
    {
        area->setOnPanStart(
            [this](QPointF p) { log << QString("pan %1,%2").arg(p.x()).arg(p.y()); });
        area->setOnPanUpdate([this](const PanUpdate& u) { deltas.push_back(u.delta); });
        area->setOnPanEnd([this](const PanEnd& e) {
            ends.push_back(e);
            log << (e.cancelled ? "pan-cancel" : "pan-end");
        });
    }

    int holdMs() const { return QApplication::styleHints()->mousePressAndHoldInterval(); }

    GestureArea* area = new GestureArea;
    QStringList log;
    std::vector<QPointF> deltas;
    std::vector<PanEnd> ends;
};

} // namespace

TEST_F(GestureTest, LongPressAfterThePlatformDelayOrByRightClick)
{
    logTaps();
    logLongPress();

    press({60, 70});
    time.advanceMs(holdMs() - 10);
    EXPECT_EQ(log, QStringList{"down 10,20"});
    time.advanceMs(20);
    EXPECT_EQ(log, (QStringList{"down 10,20", "tap-cancel", "long 10,20"}));
    release({60, 70});
    EXPECT_EQ(log.last(), "long-end"); // and no tap
    EXPECT_EQ(log.count("tap"), 0);

    log.clear();
    click({60, 70}, Qt::RightButton);
    EXPECT_EQ(log, (QStringList{"long 10,20", "long-end"}));

    // A short press is a tap; moving away past the slop is neither.
    log.clear();
    click({100, 100});
    EXPECT_EQ(log, (QStringList{"down 50,50", "tap"}));
    log.clear();
    press({100, 100});
    moveTo({100, 100}, {160, 100});
    time.advanceMs(holdMs() + 100);
    release({160, 100});
    EXPECT_EQ(log, (QStringList{"down 50,50", "tap-cancel"}));

    // Without long-press handlers a right click is not taken.
    area->setOnLongPress({});
    area->setOnLongPressEnd({});
    log.clear();
    click({60, 70}, Qt::RightButton);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(GestureTest, PanStartsAtPointerDownOrPastItsSlop)
{
    logPan();
    logTaps();
    press({60, 70});
    EXPECT_EQ(log, (QStringList{"down 10,20", "pan 10,20"})); // no travel needed
    move({63, 70});
    move({63, 75});
    EXPECT_EQ(deltas, (std::vector<QPointF>{{3, 0}, {0, 5}}));
    EXPECT_TRUE(area->isPanning());
    release({63, 75});
    EXPECT_EQ(log, (QStringList{"down 10,20", "pan 10,20", "pan-end", "tap"}));

    // With a slop the pan starts where the slop is passed and the press is no tap.
    area->setPanSlop(10);
    log.clear();
    deltas.clear();
    press({60, 70});
    move({65, 70});
    EXPECT_EQ(log, QStringList{"down 10,20"});
    move({75, 70});
    EXPECT_EQ(log, (QStringList{"down 10,20", "tap-cancel", "pan 25,20"}));
    move({80, 70});
    release({80, 70});
    EXPECT_EQ(deltas, (std::vector<QPointF>{{5, 0}}));
    EXPECT_EQ(log.last(), "pan-end");

    // Or it reports its start where the pointer went down, losing none of the travel.
    area->setPanFromPress(true);
    log.clear();
    deltas.clear();
    press({60, 70});
    move({75, 70});
    move({80, 70});
    release({80, 70});
    EXPECT_EQ(log, (QStringList{"down 10,20", "tap-cancel", "pan 10,20", "pan-end"}));
    EXPECT_EQ(deltas, (std::vector<QPointF>{{15, 0}, {5, 0}}));
}

TEST_F(GestureTest, DragEndVelocityInLocalUnitsPerSecond)
{
    logPan();
    // 8 px every 16 ms: 500 px/s.
    press({60, 100});
    moveTo({60, 100}, {124, 100}, 8, 16);
    release({124, 100});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].velocity.x(), 500, 1);
    EXPECT_NEAR(ends[0].velocity.y(), 0, 1e-9);

    // A leftward flick, then a pointer that rests before release has no speed.
    press({200, 100});
    moveTo({200, 100}, {136, 100}, 4, 16);
    release({136, 100});
    EXPECT_NEAR(ends[1].velocity.x(), -1000, 1);
    press({60, 100});
    moveTo({60, 100}, {124, 100}, 8, 16);
    time.advanceMs(120);
    release({124, 100});
    EXPECT_EQ(ends[2].velocity, QPointF());

    // In a parent scaled by 2 the same screen speed is half as fast in the area's own units.
    auto* host = new QGraphicsRectItem(0, 0, 1, 1);
    host->setScale(2);
    scene.addItem(host);
    scene.removeItem(area);
    area->setParentItem(host);
    area->setPos(10, 10);
    press({40, 60});
    moveTo({40, 60}, {104, 60}, 8, 16);
    release({104, 60});
    EXPECT_NEAR(ends[3].velocity.x(), 250, 1);
}

TEST_F(GestureTest, APieceThatFollowsThePointerGetsTruePositions)
{
    // The area moves itself by each update, as a dragged piece does. The scene's cached
    // transform of the area is out of date after every move, until something asks for it (a
    // painted frame, a drop target's hit test): here every other step.
    std::vector<QPointF> locals;
    area->setOnPanUpdate([&](const PanUpdate& u) {
        locals.push_back(u.local);
        deltas.push_back(u.delta);
        area->moveBy(u.delta.x(), u.delta.y());
        if (locals.size() % 2 == 0)
            (void)area->sceneTransform();
    });
    area->setOnPanEnd([&](const PanEnd& e) { ends.push_back(e); });
    press({60, 70});
    moveTo({60, 70}, {160, 120}, 5, 16);
    release({160, 120});

    EXPECT_EQ(area->pos(), QPointF(150, 100)) << "the piece ends under the pointer";
    // Each move finds the pointer one step ahead of the grabbed point (10, 20).
    EXPECT_EQ(locals, std::vector<QPointF>(5, QPointF(30, 30)));
    EXPECT_EQ(deltas, std::vector<QPointF>(5, QPointF(20, 10))) << "each step is the pointer's";
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].local, QPointF(10, 20));
    EXPECT_NEAR(ends[0].velocity.x(), 1250, 1) << "the pointer's speed, not the piece's";
    EXPECT_NEAR(ends[0].velocity.y(), 625, 1);
}

TEST_F(GestureTest, ACancelledPanEndsTheDrag)
{
    logPan();
    const std::vector<std::pair<const char*, std::function<void()>>> cancels = {
        {"cancel()", [this] { area->cancel(); }},
        {"disabled", [this] { area->setEnabled(false); }},
        {"grab taken",
         [this] {
             auto* other = new QGraphicsRectItem(0, 0, 1, 1);
             scene.addItem(other);
             other->grabMouse();
             delete other;
         }},
        {"removed", [this] { scene.removeItem(area); }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        log.clear();
        press({60, 70});
        moveTo({60, 70}, {100, 70}, 4, 16);
        cancel();
        release({100, 70});
        EXPECT_EQ(log, (QStringList{"pan 10,20", "pan-cancel"}));
        EXPECT_EQ(ends.back().velocity, QPointF());
        EXPECT_FALSE(area->isPanning());
        if (!area->scene())
            scene.addItem(area);
        area->setEnabled(true);
    }

    // An end handler may delete the area.
    QPointer<GestureArea> gone = area;
    area->setOnPanEnd([this](const PanEnd&) { delete area; });
    press({60, 70});
    move({90, 70});
    release({90, 70});
    EXPECT_TRUE(gone.isNull());
}

TEST_F(GestureTest, NestedTapsKeepTheirOwnAndHooksRunBeforeTheTap)
{
    // A whole bar taps; a button inside it keeps its own tap; a plain label does not take presses.
    logTaps();
    auto* button = new GestureArea(area);
    button->setContent(box(40, 40));
    button->setPos(150, 30);
    button->setOnTapDown([&](QPointF) { log << "button-down"; });
    button->setOnTapUp([&](QPointF) { log << "button-up"; });
    button->setOnTap([&] { log << "button"; });
    auto* label = box(60, 20);
    label->setParentItem(area);
    label->setPos(10, 10);

    click({220, 100});
    EXPECT_EQ(log, (QStringList{"button-down", "button-up", "button"}));
    log.clear();
    click({70, 65});
    EXPECT_EQ(log, (QStringList{"down 20,15", "tap"}));

    // A quick second click is a second tap.
    log.clear();
    click({70, 65});
    // What the window system sends for the second press of a double click.
    const QPointF p = at({70, 65});
    QMouseEvent second(QEvent::MouseButtonDblClick, p, view.viewport()->mapToGlobal(p),
                       Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &second);
    release({70, 65});
    EXPECT_EQ(log.count("tap"), 2);

    // A tap that acts on pointer-down.
    log.clear();
    button->setTapOnPointerDown(true);
    press({220, 100});
    EXPECT_EQ(log, (QStringList{"button-down", "button"}));
    release({220, 100});
    EXPECT_EQ(log.size(), 2);
}

TEST_F(GestureTest, ATapUpAloneTakesThePressAndReportsWhereItEnded)
{
    // A stage that only wants to know where it was tapped sets no tap action of its own.
    area->setOnTapUp([this](QPointF p) { log << QString("up %1,%2").arg(p.x()).arg(p.y()); });
    click({70, 65});
    EXPECT_EQ(log, (QStringList{"up 20,15"}));

    // Moving past the tap slop is no tap, and a keyboard still has nothing to press.
    log.clear();
    press({70, 65});
    move({150, 65});
    release({150, 65});
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(area->takesTaps());
}

TEST_F(GestureTest, APanInsideAScrollViewIsNotTakenByIt)
{
    auto* scroll = new ScrollView;
    auto* content = new SizedBox({400, 1000});
    scroll->setContent(content);
    scene.removeItem(area);
    area->setParentItem(content);
    area->setPos(50, 50);
    scene.addItem(scroll);
    scroll->setGeometry(0, 0, 400, 300);
    logPan();
    press({100, 120});
    moveTo({100, 120}, {100, 20});
    release({100, 20});
    EXPECT_EQ(scroll->offset(), 0);
    EXPECT_EQ(log, (QStringList{"pan 50,70", "pan-end"}));
    press({300, 250}); // outside the area the list scrolls
    moveTo({300, 250}, {300, 150});
    release({300, 150});
    EXPECT_GT(scroll->offset(), 50);
}
