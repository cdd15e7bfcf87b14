#include "app/features/labs/kit/lab_kit.h"
#include "app/features/labs/kit/lab_stage_box.h"
#include "app/features/labs/kit/lab_step_flow.h"

#include "../simulators/sims/sim_screen_host.h"

#include "app/core/widgets/decorated_box.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>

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
