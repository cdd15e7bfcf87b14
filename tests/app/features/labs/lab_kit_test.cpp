#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/labs/kit/lab_step_flow.h"

#include "../simulators/sims/sim_screen_host.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "platform/ui/input/focus_order.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/scene/scaled_host.h"
#include "platform/ui/layout/scrollable.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/painter_view.h"
#include "support/ui/find_key.h"
#include "support/ui/image_difference.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

using namespace zirvel;

TEST(LabKit, ScaleFollowsTheHeightOnly)
{
    struct Case {
        double height, scale;
    } cases[] = {{300, 1.0}, {400, 1.0}, {560, 1.4}, {680, 1.7}, {1000, 1.7}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(labScaleFor(c.height), c.scale) << c.height;

    SimScreenHost host;
    QSizeF seen;
    auto* scaled = new LabScaled([&](double w) {
        auto* content = new QGraphicsWidget;
        seen = {w, 0};
        return content;
    });
    host.show(scaled, QSizeF(1280, 700));
    EXPECT_DOUBLE_EQ(scaled->scale(), 1.7);
    EXPECT_NEAR(seen.width(), 752.94, 0.01);
    ASSERT_TRUE(scaled->content());
    EXPECT_NEAR(scaled->content()->size().width(), 752.94, 0.01);
    EXPECT_NEAR(scaled->content()->size().height(), 411.76, 0.01);
    // Another width at the same height: same scale, another design width.
    host.resize(scaled, QSizeF(900, 700));
    EXPECT_DOUBLE_EQ(scaled->scale(), 1.7);
    EXPECT_NEAR(seen.width(), 900 / 1.7, 1e-9);
}

TEST(LabKit, StepperMarksDoneCurrentAndLaterSteps)
{
    SimScreenHost host;
    host.show(labStepper({"A", "B", "C", "D"}, 2), QSizeF(600, 40));
    const char* states[] = {"done", "done", "current", "later"};
    for (int i = 0; i < 4; ++i) {
        auto* pill = host.find(QStringLiteral("lab-step-%1").arg(i));
        ASSERT_TRUE(pill) << i;
        EXPECT_EQ(pill->data(0).toString(), states[i]) << i;
    }
    EXPECT_EQ(firstTextIn(host.find("lab-step-2")), "3");
    EXPECT_EQ(firstTextIn(host.find("lab-step-3")), "4");
}

// The step pills take the width they need and the title the rest: a title with room for its one
// line beside the pills keeps it, and the pills shrink only where the row is too narrow for them.
TEST(LabKit, TheHeaderTitleTakesTheRoomThePillsLeave)
{
    const QString titleText = QStringLiteral("The hidden colours of leaves");
    const QStringList steps = {QStringLiteral("Crush"), QStringLiteral("Paper"), QStringLiteral("Solvent"),
                               QStringLiteral("Result")};
    int roomy = 0;
    for (const double width : {700.0, 800.0, 900.0, 1000.0, 1248.0}) {
        SCOPED_TRACE(width);
        SimScreenHost host;
        host.show(labHeader({.backKey = QStringLiteral("hdr"), .title = titleText, .steps = steps, .current = 1}),
                  QSizeF(width, 48));
        auto* title = host.find("hdr-title");
        auto* pills = host.find("lab-step-0");
        auto* stepper = dynamic_cast<platform::ui::ScaledHost*>(host.find("lab-stepper"));
        ASSERT_TRUE(title && pills && stepper);
        const double oneLine = platform::ui::LayoutBox::measure(title).width();
        const double need = platform::ui::LayoutBox::measure(stepper->child()).width();
        const double room = width - 46 - 12 - 12;
        if (room - need >= oneLine) {
            ++roomy;
            EXPECT_GE(title->boundingRect().width() + 1e-6, oneLine) << "the title keeps one line";
            EXPECT_DOUBLE_EQ(stepper->contentScale(), 1) << "the pills at their own size";
        }
        // The title and the pills never overlap.
        EXPECT_LE(title->mapToScene(title->boundingRect()).boundingRect().right(),
                  stepper->mapToScene(stepper->boundingRect()).boundingRect().left() + 1e-6);
    }
    EXPECT_GE(roomy, 3);
}

// Where the again label does not fit beside the main button (a long label, a narrow row), the
// again button is a round icon, and the icon sits inside its circle.
TEST(LabKit, TheRoundAgainButtonHoldsItsIconInItsCircle)
{
    SimScreenHost host;
    auto* main = new platform::ui::SizedBox(QSizeF(-1, 46), new QGraphicsWidget);
    host.show(labAgainRow(300, QStringLiteral("again"), [] {}, main,
                          QStringLiteral("ӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨӨ")),
              QSizeF(300, 60));
    auto* button = dynamic_cast<QGraphicsWidget*>(host.find(QStringLiteral("again")));
    ASSERT_TRUE(button);
    const QRectF circle = button->mapRectToScene(QRectF(QPointF(), button->size()));
    ASSERT_NEAR(circle.width(), 46, 1);
    QRectF icon;
    for (QGraphicsItem* child : button->childItems())
        for (QGraphicsItem* item : QList<QGraphicsItem*>{child} + child->childItems())
            if (dynamic_cast<EmojiIcon*>(item))
                icon = item->sceneBoundingRect();
    ASSERT_FALSE(icon.isEmpty());
    EXPECT_TRUE(circle.contains(icon)) << "icon " << icon.x() << "," << icon.y() << " "
                                       << icon.width() << "×" << icon.height();
    EXPECT_NEAR(icon.center().x(), circle.center().x(), 2);
}

TEST(LabKit, StarsCarryTheirKeysAndSizes)
{
    SimScreenHost host;
    host.show(labStars({true, false, true}, "soda"), QSizeF(300, 44));
    const struct {
        const char* key;
        double side;
    } stars[] = {{"soda-star-0-true", 36}, {"soda-star-1-false", 44}, {"soda-star-2-true", 36}};
    for (const auto& s : stars) {
        auto* star = host.find(QString::fromLatin1(s.key));
        ASSERT_TRUE(star) << s.key;
        EXPECT_DOUBLE_EQ(star->size().width(), s.side) << s.key;
    }

    const QPainterPath path = labStarPath(QSizeF(100, 100));
    ASSERT_EQ(path.elementCount(), 11);  // ten points and the closing line
    for (int k = 0; k < 10; ++k) {
        const QPointF p = path.elementAt(k);
        const QPointF d = p - QPointF(50, 54);
        EXPECT_NEAR(std::hypot(d.x(), d.y()), k % 2 ? 22.56 : 47, 1e-9) << k;
        EXPECT_NEAR(std::remainder(qRadiansToDegrees(std::atan2(d.y(), d.x())) - (k * 36 - 90), 360),
                    0, 1e-9)
            << k;
    }
}

TEST(LabKit, MeterArrowAndDetectors)
{
    EXPECT_EQ(labMeterFill(-0.2), 0);
    EXPECT_EQ(labMeterFill(0.5), 0.5);
    EXPECT_EQ(labMeterFill(1.3), 1);
    EXPECT_FALSE(labNextShowsArrow(119.9));
    EXPECT_TRUE(labNextShowsArrow(120));

    int shakes = 0, tilts = 0;
    ShakeDetector shake([&] { ++shakes; });
    TiltDetector tilt([&](bool) { ++tilts; });
    for (int i = 0; i < 3; ++i) {
        shake.stop();
        shake.start();
        tilt.start();
        tilt.stop();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shakes, 0);
    EXPECT_EQ(tilts, 0);
}

namespace {

// A page of one tile keyed "tile" and one meter keyed "meter", rebuilt from `selected` and
// `fraction` as a lab rebuilds its page after every change.
struct LookPage {
    SimScreenHost host;
    bool selected = false;
    double fraction = 0.2;
    int taps = 0;
    LabScaled* page = nullptr;

    LookPage()
    {
        page = host.show(new LabScaled([this](double) {
            auto* column = new platform::ui::Column;
            column->setCrossAlign(platform::ui::CrossAlign::Stretch);
            column->add(labTile(new platform::ui::SizedBox(QSizeF(20, 20)), "tile", [this] {
                ++taps;
                selected = !selected;
                page->rebuild();
            }, selected));
            column->add(labMeter({.label = "Meter", .fraction = fraction, .key = "meter"}));
            return column;
        }), QSizeF(400, 300));
    }
    double tile() const { return labTileLook(host.find("tile")); }
    QColor tileFill() const
    {
        for (QGraphicsItem* item : host.find("tile")->childItems())
            for (QGraphicsItem* inner : item->childItems())
                if (auto* box = dynamic_cast<DecoratedBox*>(inner))
                    return box->boxStyle().fill;
        return {};
    }
    double meter() const { return labMeterShown(host.find("meter-bar")); }
};

}  // namespace

TEST(LabKit, TileMovesBetweenItsLooksIn150MsFromWhereverItStands)
{
    LookPage page;
    ASSERT_TRUE(page.host.find("tile"));
    EXPECT_EQ(page.tile(), 0);
    // The tile's empty right part takes the tap as well.
    auto* tile = page.host.find("tile");
    QTest::mouseClick(page.host.view.viewport(), Qt::LeftButton, {},
                      page.host.view.mapFromScene(tile->mapToScene(
                          QPointF(tile->size().width() - 14, tile->size().height() / 2))));
    QCoreApplication::processEvents();
    EXPECT_EQ(page.taps, 1);
    // Each step: a change of the page (none, the selection toggled, or a rebuild for another
    // reason), then time running on; the look shown then.
    enum Change { none, toggle, rebuild };
    const struct Step {
        Change change;
        int ms;
        double look;
    } steps[] = {
        {none, 0, 0},        // just tapped: still the old look
        {none, 70, 0.4667},
        {none, 80, 1},       // 150 ms: selected
        {none, 100, 1},
        {toggle, 90, 0.4},   // back toward the plain look
        {toggle, 30, 0.52},  // turned round at 0.4: up to 1 over 150 ms
        {rebuild, 60, 0.76}, // a rebuild for another reason keeps the move's own time
        {none, 60, 1},
    };
    for (const Step& s : steps) {
        if (s.change == toggle)
            page.selected = !page.selected;
        if (s.change != none)
            page.page->rebuild();
        page.host.run(s.ms);
        EXPECT_NEAR(page.tile(), s.look, 0.01) << s.change << " " << s.ms;
    }
    // The face shows the look on the display's next frame.
    page.host.run(20);
    EXPECT_EQ(page.tileFill(), QColor::fromRgba(0xFFFDE2D6));
    page.selected = false;
    page.page->rebuild();
    page.host.run(80);
    const QColor mid = page.tileFill();
    EXPECT_GT(mid.green(), 0xE2);
    EXPECT_LT(mid.green(), 0xFF);
    page.host.run(100);
    EXPECT_EQ(page.tileFill(), QColor(Qt::white));
}

TEST(LabKit, MeterFillMovesToItsNewShareIn260Ms)
{
    LookPage page;
    EXPECT_DOUBLE_EQ(page.meter(), 0.2);
    const struct Step {
        double fraction;  // < -1: keep
        int ms;
        double shown;
    } steps[] = {
        {0.8, 130, 0.5}, {-9, 130, 0.8}, {1.3, 130, 0.9}, {-9, 200, 1}, {-0.4, 260, 0},
    };
    for (const Step& s : steps) {
        if (s.fraction > -1) {
            page.fraction = s.fraction;
            page.page->rebuild();
        }
        page.host.run(s.ms);
        EXPECT_NEAR(page.meter(), s.shown, 0.01) << s.fraction << " " << s.ms;
    }
}

// A three-step table: "next" waits for its guard and warns with the step's text, "back" takes
// the step's work away only when it goes back inside the lab, and the ends leave.
TEST(LabKit, StepFlowFollowsItsTable)
{
    enum class Step { first, second, last };
    bool ready = false;
    int undone = 0;
    std::vector<QString> log;
    const LabStepFlow<Step> flow(
        {{.step = Step::first, .next = Step::second},
         {.step = Step::second,
          .next = Step::last,
          .back = Step::first,
          .ready = [&] { return ready; },
          .notReady = "Эхлээд цуугаа асга!",
          .undo = [&] { ++undone; }},
         {.step = Step::last}},
        {.go = [&](Step s) { log.push_back(QStringLiteral("go %1").arg(int(s))); },
         .warn = [&](const char* text) { log.push_back(QString::fromUtf8(text)); },
         .leave = [&] { log.push_back(QStringLiteral("leave")); }});

    EXPECT_EQ(flow.next(Step::first), LabStepOutcome::none);
    EXPECT_EQ(flow.next(Step::second), LabStepOutcome::warned);
    ready = true;
    EXPECT_EQ(flow.next(Step::second), LabStepOutcome::none);
    EXPECT_EQ(flow.next(Step::last), LabStepOutcome::none) << "the last step has no next";
    EXPECT_EQ(undone, 0) << "going on keeps the step's work";
    EXPECT_EQ(flow.back(Step::second), LabStepOutcome::none);
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(flow.back(Step::first), LabStepOutcome::leave);
    EXPECT_EQ(flow.back(Step::last), LabStepOutcome::leave);
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("go 1"), QString::fromUtf8("Эхлээд цуугаа асга!"),
                                         QStringLiteral("go 2"), QStringLiteral("go 0"),
                                         QStringLiteral("leave"), QStringLiteral("leave")}));
    EXPECT_TRUE(flow.backLeaves(Step::last));
    EXPECT_FALSE(flow.backLeaves(Step::second));
}

// A stage clock stopped and started again goes on from where it stood: the first frame after the
// start adds nothing, and the time it stood still is not counted (nor taken away).
TEST(LabKit, StageClockGoesOnFromWhereItStoppedAfterARestart)
{
    SimScreenHost host;
    auto* owner = new QGraphicsWidget;
    host.show(owner, QSizeF(100, 100));
    std::vector<double> seen;
    LabStageClock clock(owner, [&](double s) { seen.push_back(s); });
    clock.start();
    host.run(500);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    const double before = clock.value();
    EXPECT_NEAR(before, 0.5, 0.04);
    clock.stop();
    EXPECT_FALSE(clock.running());
    host.run(2000);
    EXPECT_EQ(clock.value(), before);
    seen.clear();
    clock.start();
    EXPECT_TRUE(clock.running());
    host.run(300);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), before) << "the first frame after the start adds nothing";
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_NEAR(clock.value(), before + 0.3, 0.04);
}

TEST(LabKit, StageBoxPlacesTheSideColumnBesideTheChipOnlyWithRoomAndRenewsOverlaysPerSize)
{
    SimScreenHost host;
    auto* chip = new platform::ui::SizedBox(QSizeF(200, 40));
    auto* badge = new platform::ui::SizedBox(QSizeF(100, 30));
    auto* note = new platform::ui::SizedBox(QSizeF(80, 20));
    int overlaysBuilt = 0;
    QPointer<QGraphicsWidget> lastOverlay;
    auto* box = new LabStageBox({.view = new platform::ui::PainterView,
                                 .chip = chip,
                                 .side = {badge, note},
                                 .sideMaxW = [](QSizeF) { return 1e6; },
                                 .sideBesideChip = 120,
                                 .overlays =
                                     [&](QSizeF size, LabStageBox& b) {
                                         ++overlaysBuilt;
                                         lastOverlay = new platform::ui::SizedBox(QSizeF(40, 10));
                                         // Centred in a box the stage's width, 20 above its bottom.
                                         b.add(lastOverlay, QRectF(0, size.height() - 20, -1, -1),
                                               Qt::AlignHCenter | Qt::AlignBottom);
                                     }});
    host.show(box, QSizeF(480, 300));
    // A wide stage: the chip at most half the width, the column beside it, 6 apart at the right.
    EXPECT_EQ(chip->geometry(), QRectF(14, 12, 240, 40));
    EXPECT_EQ(badge->geometry(), QRectF(480 - 12 - 100, 12, 100, 30));
    EXPECT_EQ(note->geometry(), QRectF(480 - 12 - 80, 48, 80, 20));
    EXPECT_EQ(lastOverlay->geometry(), QRectF(220, 270, 40, 10));
    EXPECT_EQ(overlaysBuilt, 1);

    // Too narrow beside the half-width chip (300 − 12 − 164 − 8 < 120): under it.
    QPointer<QGraphicsWidget> oldOverlay = lastOverlay;
    host.resize(box, QSizeF(300, 300));
    QCoreApplication::processEvents();
    EXPECT_EQ(chip->geometry().width(), 150);
    EXPECT_EQ(badge->geometry().top(), 12 + 40 + 8);
    EXPECT_EQ(overlaysBuilt, 2);
    EXPECT_TRUE(!oldOverlay || !oldOverlay->isVisible());
    EXPECT_EQ(lastOverlay->geometry(), QRectF(130, 270, 40, 10));
}

namespace {

// A step body of `rows` 40-high rows (each a probe) and a closing note, in a panel shown at
// 280 × `height` with a 44-high bottom button.
struct StepPanelHost {
    SimScreenHost host;
    QGraphicsWidget* panel = nullptr;
    platform::ui::Scrollable* scroll = nullptr;

    StepPanelHost(int rows, double height)
    {
        auto* column = new platform::ui::Column;
        column->setCrossAlign(platform::ui::CrossAlign::Stretch);
        for (int i = 0; i < rows; ++i)
            column->add(new platform::ui::SizedBox(QSizeF(-1, 40)));
        auto* note = labFitText(QStringLiteral("Work with an adult."), AppText::body(12), 2, 9);
        note->setObjectName(QStringLiteral("closing-note"));
        column->add(note);
        panel = labStepPanel(QStringLiteral("1. Step"), QStringLiteral("step-title"), column,
                             new platform::ui::SizedBox(QSizeF(-1, 44)));
        host.show(panel, QSizeF(280, height));
        scroll = qobject_cast<platform::ui::Scrollable*>(test_support::findShownKey(panel, QStringLiteral("lab-step-scroll")));
    }
    bool shown(const char* key) const
    {
        return test_support::findShownKey(panel, QString::fromLatin1(key)) != nullptr;
    }
    void key(Qt::Key k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&host.scene, &press);
        QCoreApplication::processEvents();
    }
    QPoint inView(const QGraphicsItem* item, QPointF local) const
    {
        return host.view.mapFromScene(item->mapToScene(local));
    }
    // The closing note lies whole inside the body's viewport.
    bool noteInView() const
    {
        const QGraphicsWidget* note = test_support::findShownKey(panel, QStringLiteral("closing-note"));
        const QRectF box = note->mapRectToScene(note->rect());
        const QRectF port = scroll->mapRectToScene(scroll->rect());
        return port.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box);
    }
};

}  // namespace

// A body that fits shows no sign of scrolling and is no keyboard stop; one that does not fit
// shows its bar and the fade over its bottom edge, the fade over the top once scrolled, and is
// a keyboard stop of its own (its controls stay stops).
TEST(LabKit, AStepBodyTallerThanItsRoomShowsThatItScrolls)
{
    using platform::ui::FocusStopKind;
    const auto scrollStops = [](QGraphicsItem* page) {
        int n = 0;
        for (const auto& stop : platform::ui::focusOrder(page))
            n += stop.kind == FocusStopKind::Scroll;
        return n;
    };
    {
        StepPanelHost fits(2, 400);
        ASSERT_TRUE(fits.scroll);
        EXPECT_EQ(fits.scroll->maxOffset(), 0);
        EXPECT_FALSE(fits.shown("lab-step-bar"));
        EXPECT_FALSE(fits.shown("lab-step-fade-end"));
        EXPECT_FALSE(fits.shown("lab-step-fade-start"));
        EXPECT_EQ(scrollStops(fits.panel), 0);
    }
    StepPanelHost tall(8, 300);
    ASSERT_TRUE(tall.scroll);
    ASSERT_GT(tall.scroll->maxOffset(), 100);
    EXPECT_FALSE(tall.noteInView());
    EXPECT_TRUE(tall.shown("lab-step-bar"));
    EXPECT_TRUE(tall.shown("lab-step-fade-end"));
    EXPECT_FALSE(tall.shown("lab-step-fade-start"));
    EXPECT_EQ(scrollStops(tall.panel), 1);
    // The bar stands in the card's margin beside the body, not over it.
    const QGraphicsWidget* bar = test_support::findShownKey(tall.panel, QStringLiteral("lab-step-bar"));
    const QRectF barBox = bar->mapRectToScene(bar->rect());
    const QRectF port = tall.scroll->mapRectToScene(tall.scroll->rect());
    EXPECT_GE(barBox.left(), port.right());
    EXPECT_LE(barBox.right(), tall.panel->mapRectToScene(tall.panel->rect()).right() - 3);

    tall.scroll->setOffset(tall.scroll->maxOffset());
    QCoreApplication::processEvents();
    EXPECT_TRUE(tall.noteInView());
    EXPECT_TRUE(tall.shown("lab-step-fade-start"));
    EXPECT_FALSE(tall.shown("lab-step-fade-end"));
    EXPECT_TRUE(tall.shown("lab-step-bar"));
}

// The body scrolls by the wheel, by a drag over it, by its bar and by the keyboard once Tab has
// reached it, each to the closing note.
TEST(LabKit, AStepBodyScrollsByWheelDragBarAndKeys)
{
    StepPanelHost tall(8, 300);
    ASSERT_TRUE(tall.scroll);
    const double max = tall.scroll->maxOffset();
    ASSERT_GT(max, 100);
    const QPoint middle = tall.inView(tall.scroll, tall.scroll->rect().center());

    // The wheel: notches of 60 until the end.
    for (int i = 0; i < 10; ++i) {
        QWheelEvent wheel(middle, tall.host.view.viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(tall.host.view.viewport(), &wheel);
        if (i == 0)
            EXPECT_DOUBLE_EQ(tall.scroll->offset(), 60);
    }
    EXPECT_DOUBLE_EQ(tall.scroll->offset(), max);
    EXPECT_TRUE(tall.noteInView());

    // A drag over the body pulls it back to the start.
    tall.scroll->setOffset(max);
    QTest::mousePress(tall.host.view.viewport(), Qt::LeftButton, {}, middle - QPoint(0, 60));
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(tall.host.view.viewport(), middle - QPoint(0, 60) + QPoint(0, 40 * i));
    QTest::mouseRelease(tall.host.view.viewport(), Qt::LeftButton, {}, middle + QPoint(0, 180));
    QCoreApplication::processEvents();
    EXPECT_LT(tall.scroll->offset(), max - 100);

    // The bar's thumb dragged to the bottom of its track.
    tall.scroll->setOffset(0);
    QCoreApplication::processEvents();
    auto* bar = test_support::findShownKey(tall.panel, QStringLiteral("lab-step-bar"));
    ASSERT_TRUE(bar);
    const QPoint grab = tall.inView(bar, QPointF(bar->size().width() / 2, 4));
    QTest::mousePress(tall.host.view.viewport(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(tall.host.view.viewport(), grab + QPoint(0, int(bar->size().height())));
    QTest::mouseRelease(tall.host.view.viewport(), Qt::LeftButton, {}, grab + QPoint(0, int(bar->size().height())));
    EXPECT_DOUBLE_EQ(tall.scroll->offset(), max);

    // Tab reaches the body; the keys move it.
    tall.scroll->setOffset(0);
    platform::ui::KeyboardFocus focus(&tall.host.view, [&] { return tall.panel; });
    for (int i = 0; i < 4 && focus.current() != tall.scroll; ++i)
        focus.move();
    ASSERT_EQ(focus.current(), tall.scroll);
    const struct {
        Qt::Key key;
        double offset;
    } keys[] = {{Qt::Key_Down, 60},
                {Qt::Key_Up, 0},
                {Qt::Key_PageDown, std::min(max, tall.scroll->viewportExtent() - 24)},
                {Qt::Key_End, max},
                {Qt::Key_PageUp, std::max(0.0, max - (tall.scroll->viewportExtent() - 24))},
                {Qt::Key_Home, 0},
                {Qt::Key_Space, std::min(max, tall.scroll->viewportExtent() - 24)}};
    for (const auto& k : keys) {
        tall.key(k.key);
        EXPECT_DOUBLE_EQ(tall.scroll->offset(), k.offset) << "key " << int(k.key);
    }
    tall.key(Qt::Key_End);
    EXPECT_TRUE(tall.noteInView());
}

// The chip's and the pill's boxes over a stage are kept as images while the stage repaints under
// them: the window shows them as drawn afresh, shadows, borders and texts over them whole, under
// a scaled page too.
TEST(LabKit, KeptStageOverlaysLookAsDrawnAfresh)
{
    SimScreenHost host;
    auto* view = new platform::ui::PainterView;
    struct Disc : platform::ui::Painter {
        void paint(QPainter& p, QSizeF size) const override
        {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(0xE8384F));
            p.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(10, 10, -10, -10));
        }
        bool shouldRepaint(const Painter&) const override { return true; }
    };
    view->setPainter(std::make_shared<Disc>());
    auto* box = new LabStageBox({.view = view,
                                 .chip = labInfoChip(QStringLiteral("CO₂ 2.9 л"), QStringLiteral("0.12 моль хий"),
                                                     QStringLiteral("chip"), 19, 1e6),
                                 .pill = labPill(QStringLiteral("Яг таарлаа!"), 0xFFD6F1E7, lab_kit::kInk, 12.5,
                                                 QStringLiteral("pill"))});
    auto* page = new platform::ui::SizedBox(QSizeF(300, 200), box);
    page->setScale(1.7);
    host.show(page, QSizeF(300, 200));
    host.view.resize(520, 360);
    host.scene.setSceneRect(QRectF(0, 0, 520, 360));
    QCoreApplication::processEvents();
    const auto grab = [&] {
        view->update();
        return host.view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    grab();
    const QImage kept = grab();
    std::function<void(QGraphicsItem*)> fresh = [&](QGraphicsItem* item) {
        item->setCacheMode(QGraphicsItem::NoCache);
        for (QGraphicsItem* child : item->childItems())
            fresh(child);
    };
    int cachedItems = 0;
    std::function<void(QGraphicsItem*)> countCached = [&](QGraphicsItem* item) {
        cachedItems += item->cacheMode() == QGraphicsItem::DeviceCoordinateCache;
        for (QGraphicsItem* child : item->childItems())
            countCached(child);
    };
    countCached(box);
    EXPECT_GE(cachedItems, 2) << "the chip's and the pill's boxes are kept";
    fresh(page);
    const QImage drawn = grab();
    ASSERT_EQ(kept.size(), drawn.size());
    EXPECT_LE(test_support::imageDifference(kept, drawn, 1).worst, 1);
}

// A meter's label shares the row with the bar, and takes more of it when one of its words would
// not fit its share, up to two thirds; the bar keeps the rest.
TEST(LabKit, AMeterLabelKeepsItsWordsWholeBesideTheBar)
{
    struct Case {
        const char* label;
        double width;
    } cases[] = {{"Растворимый CO₂", 190}, {"Растворимый CO₂", 240}, {"Uusakh CO₂", 190}, {"Растворимость", 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << " at " << c.width);
        SimScreenHost host;
        auto* meter = host.show(labMeter({.label = QString::fromUtf8(c.label), .fraction = 0.5,
                                          .trailing = QStringLiteral("Хорошо"), .key = "meter"}),
                                QSizeF(c.width, 60));
        FitText* label = nullptr;
        for (QGraphicsItem* child : meter->childItems())
            if (auto* text = dynamic_cast<FitText*>(child); text && text->objectName().isEmpty())
                label = text;
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->wordBroken()) << label->size().width();
        EXPECT_EQ(label->shownText(), QString::fromUtf8(c.label));
        const auto* bar = host.find("meter-bar");
        ASSERT_TRUE(bar);
        EXPECT_GT(bar->boundingRect().width(), 25);
        EXPECT_LE(label->geometry().right() + 8, bar->mapToItem(meter, QPointF(0, 0)).x() + 0.5)
            << "the label runs under the bar";
    }
}
