#include "app/features/simulators/sims/microscope/view/ms_focus_wheel.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/microscope/model/ms_controller.h"
#include "platform/ui/input/gesture_area.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>
#include <memory>
#include <numeric>
#include <vector>

namespace zirvel::microscope {
namespace {

class MsFocusWheelTest : public test_support::ui::PointerSceneTest {
protected:
    MsFocusWheelTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }

    // A coarse wheel 42 wide standing in the scene, counting what it reports.
    MsFocusWheel* addWheel(double turn = 0)
    {
        auto* wheel = new MsFocusWheel({.id = QStringLiteral("coarse"),
                                        .label = QString::fromUtf8("Том"),
                                        .turn = turn,
                                        .onDrag = [this](double d) { drags.push_back(d); },
                                        .onStep = [this](int s) { steps.push_back(s); }});
        scene.addItem(wheel);
        wheel->setGeometry(QRectF(20, 20, 42, 240));
        return wheel;
    }
    static QPointF centre(QGraphicsWidget* part) { return part->mapToScene(part->rect().center()); }
    // A mouse wheel turned by `delta` (120 a notch, upwards positive) over a scene point.
    void turnWheel(QPointF p, int delta)
    {
        const QPoint local = at(p);
        QWheelEvent e(local, view.viewport()->mapToGlobal(local), QPoint(), QPoint(0, delta),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &e);
    }

    std::vector<double> drags;
    std::vector<int> steps;
};

// The mouse wheel steps the knob once per notch (a touchpad's small turns adding up), and the
// arrow keys step the knob that was last pressed.
TEST_F(MsFocusWheelTest, TheMouseWheelAndTheArrowKeysStepTheKnob)
{
    MsFocusWheel* wheel = addWheel();
    struct Case {
        std::vector<int> deltas;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {{120}, {1}}, {{-120}, {-1}}, {{240}, {1, 1}}, {{60, 30, 30}, {1}}, {{-40, 20}, {}},
    };
    for (const Case& c : cases) {
        steps.clear();
        for (int d : c.deltas)
            turnWheel(centre(wheel->wheel()), d);
        EXPECT_EQ(steps, c.steps) << c.deltas.front();
        // Nothing left over for the next case.
        const int rest = std::accumulate(c.deltas.begin(), c.deltas.end(), 0) % 120;
        if (rest != 0)
            turnWheel(centre(wheel->wheel()), -rest);
    }
    EXPECT_TRUE(drags.empty());

    steps.clear();
    click(centre(wheel->upButton()));
    ASSERT_EQ(steps, std::vector<int>{1});
    key(Qt::Key_Up);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(steps, (std::vector<int>{1, 1, -1, -1}));
}

TEST_F(MsFocusWheelTest, AnArrowStepsOnceAtOnceAndThenOnTheClockWhileHeld)
{
    MsFocusWheel* wheel = addWheel();
    struct Case {
        bool up;
        int holdMs;
        int expected;  // steps, all of the arrow's sign
    };
    // A tap, a release just before the repeat begins, a second's hold (at once, then at 450,
    // 520, … 940 ms: the pause itself makes no step).
    for (const Case c :
         {Case{true, 0, 1}, Case{false, 379, 1}, Case{true, 1000, 9}, Case{false, 1000, 9}}) {
        steps.clear();
        std::vector<bool> held;
        wheel->setOnHeld([&](bool on) { held.push_back(on); });
        const QPointF at = centre(c.up ? wheel->upButton() : wheel->downButton());
        press(at);
        EXPECT_EQ(steps.size(), 1u);
        time.advanceMs(c.holdMs);
        release(at);
        time.advanceMs(1000);  // nothing more after the release
        EXPECT_EQ(int(steps.size()), c.expected) << c.up << " " << c.holdMs;
        EXPECT_EQ(std::count(steps.begin(), steps.end(), c.up ? 1 : -1), c.expected);
        EXPECT_EQ(held, (std::vector<bool>{true, false}));
        EXPECT_FALSE(wheel->holding());
    }
}

TEST_F(MsFocusWheelTest, AHeldArrowUsesTheStepAsLastGivenAndStopsWhenTheWheelGoes)
{
    MsFocusWheel* wheel = addWheel();
    std::vector<bool> held;
    wheel->setOnHeld([&](bool on) { held.push_back(on); });
    press(centre(wheel->upButton()));
    time.advanceMs(500);  // steps at once and at 450 ms
    ASSERT_EQ(steps.size(), 2u);
    int later = 0;
    wheel->setOnStep([&](int s) { later += s; });
    time.advanceMs(140);  // 520 and 590 ms
    EXPECT_EQ(later, 2);
    EXPECT_EQ(steps.size(), 2u);

    delete wheel;  // a new page while the finger is still down
    time.advanceMs(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(later, 2);
    EXPECT_EQ(held, (std::vector<bool>{true, false}));  // the owner learns the hold is over
}

TEST_F(MsFocusWheelTest, DraggingTheWheelReportsTheTravelUpwardsPositive)
{
    MsFocusWheel* wheel = addWheel();
    const QPointF from = centre(wheel->wheel());
    drag(from, from + QPointF(0, -10));
    double sum = 0;
    for (double d : drags)
        sum += d;
    EXPECT_DOUBLE_EQ(sum, 10);
    EXPECT_GT(drags.size(), 1u);  // followed from the press, not in one jump at the end

    drags.clear();
    drag(from, from + QPointF(3, 6));
    sum = 0;
    for (double d : drags)
        sum += d;
    EXPECT_DOUBLE_EQ(sum, -6);
    EXPECT_TRUE(steps.empty());  // a drag that starts on the wheel is no arrow step
}

// Wired as the screen wires the coarse wheel: the stage stops at the top of its travel, but the
// wheel keeps turning under the finger.
TEST_F(MsFocusWheelTest, TheRibsTurnAtAStop)
{
    MsController controller;
    MsFocusWheel* wheel = addWheel();
    wheel->setOnDrag([&](double d) {
        controller.coarseDrag(d);
        wheel->setTurn(controller.coarseTurn());
    });
    controller.coarseDrag(1000);
    wheel->setTurn(controller.coarseTurn());
    const double stop = controller.scope().stageUm;
    const auto before = wheel->ribs()->painter();

    const QPointF from = centre(wheel->wheel());
    drag(from, from + QPointF(0, -5));
    EXPECT_DOUBLE_EQ(controller.scope().stageUm, stop);
    EXPECT_DOUBLE_EQ(wheel->turn(), 1005);
    ASSERT_NE(wheel->ribs()->painter(), before);
    EXPECT_TRUE(wheel->ribs()->painter()->shouldRepaint(*before));

    // The same turn again keeps the picture as it is.
    const auto now = wheel->ribs()->painter();
    wheel->setTurn(1005);
    EXPECT_EQ(wheel->ribs()->painter(), now);
}

QImage ribs(double turn, double gap)
{
    QImage image(38, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    MsRibsPainter(turn, gap, 8).paint(p, image.size());
    return image;
}

TEST(MsRibsPainter, RibsMoveWithTheTurnAndComeBackAfterOneGap)
{
    EXPECT_EQ(ribs(0, 7), ribs(7, 7));
    EXPECT_EQ(ribs(3, 4.5), ribs(3 + 9, 4.5));
    EXPECT_NE(ribs(0, 7), ribs(3, 7));
    // The corners are rounded off: what lies under them stays.
    const QImage face = ribs(0, 7);
    EXPECT_EQ(face.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_NE(face.pixel(19, 60), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace zirvel::microscope
