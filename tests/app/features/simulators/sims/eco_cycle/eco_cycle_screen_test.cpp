#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "app/features/simulators/sims/eco_cycle/view/eco_cycle_screen.h"
#include "app/features/simulators/sims/eco_cycle/view/eco_river_painter.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/paint/painter_view.h"

using namespace zirvel;
using namespace zirvel::eco;

namespace {

struct RiverHost : SimScreenHost {
    EcoCycleSimulator* screen = nullptr;
    void open(QSizeF size = {1280, 720})
    {
        screen = new EcoCycleSimulator;
        show(screen, size);
        time.advanceMs(50);
    }
    QString text(const QString& key) const { return firstTextIn(find(key)); }
    const EcoRiverPainter& painter() const
    {
        return static_cast<const EcoRiverPainter&>(*screen->stage()->painter());
    }
    void settle() { time.advanceMs(1500); }
};

const QString kSolutionFor[][2] = {{"sewage", "plant"}, {"dump", "bins"},
                                   {"fertilizer", "compost"}, {"litter", "trees"}};

}  // namespace

TEST(EcoCycleScreen, TapsAndDragsSolveTheRiverToItsBanner)
{
    RiverHost h;
    h.open();
    EXPECT_EQ(h.text(QStringLiteral("eco-steps")), QStringLiteral("0/8 алхам"));
    auto* meter = h.find<EcoMeter>(QStringLiteral("eco-meter"));
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->shownText(), QStringLiteral("100%"));
    auto* banner = h.find<EcoDoneBanner>(QStringLiteral("eco-banner"));
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->shown());

    // Two quick taps on a polluter remove it once; its slot takes its place.
    h.tap(QStringLiteral("eco-polluter-sewage"));
    h.tap(QStringLiteral("eco-spot-sewage"));
    EXPECT_EQ(h.screen->puzzle().steps(), 1);
    ASSERT_TRUE(h.shown(QStringLiteral("eco-slot-sewage")));

    // Another spot's solution is refused with a shake and changes nothing.
    h.settle();
    EcoSlot* slot = h.screen->slotOf(QStringLiteral("sewage"));
    ASSERT_TRUE(slot);
    h.drag(QStringLiteral("eco-sol-bins"), QStringLiteral("eco-slot-sewage"));
    EXPECT_TRUE(platform::ui::MotionAnimator::of(slot->target())->isShaking());
    EXPECT_EQ(h.screen->puzzle().steps(), 1);

    // Its own solution fits; the tray chip is then used up.
    h.settle();
    h.drag(QStringLiteral("eco-sol-plant"), QStringLiteral("eco-slot-sewage"));
    EXPECT_EQ(h.screen->puzzle().steps(), 2);
    EXPECT_EQ(h.screen->slotOf(QStringLiteral("sewage")), slot);  // the same slot, updated
    ASSERT_TRUE(slot->inputs().placed.has_value());
    EXPECT_EQ(slot->inputs().placed->id, QStringLiteral("plant"));
    auto* used = h.find(QStringLiteral("eco-sol-plant"));
    ASSERT_TRUE(used);
    EXPECT_NEAR(used->opacity(), 0.35, 1e-9);
    EXPECT_EQ(dynamic_cast<platform::ui::DragSource*>(used), nullptr);

    // A filled slot refuses everything.
    h.settle();
    h.drag(QStringLiteral("eco-sol-bins"), QStringLiteral("eco-slot-sewage"));
    EXPECT_TRUE(platform::ui::MotionAnimator::of(slot->target())->isShaking());
    EXPECT_EQ(h.screen->puzzle().steps(), 2);

    for (const auto& pair : kSolutionFor) {
        if (pair[0] == QLatin1String("sewage"))
            continue;
        h.tap(QStringLiteral("eco-polluter-") + pair[0]);
        h.settle();
        h.drag(QStringLiteral("eco-sol-") + pair[1], QStringLiteral("eco-slot-") + pair[0]);
    }
    EXPECT_EQ(h.screen->puzzle().steps(), 8);
    EXPECT_TRUE(banner->shown());
    EXPECT_EQ(h.text(QStringLiteral("eco-steps")), QStringLiteral("8/8 алхам"));
    EXPECT_EQ(meter->shownText(), QStringLiteral("0%"));
    h.time.advanceMs(2000);
    EXPECT_NEAR(banner->opacity(), 1, 1e-9);
    // The celebration ran once and the scene is clean.
    EXPECT_DOUBLE_EQ(h.painter().inputs().health, 1);
    EXPECT_DOUBLE_EQ(h.painter().inputs().celebrate, 1);
    EXPECT_DOUBLE_EQ(h.painter().inputs().sewage, 0);
}

TEST(EcoCycleScreen, TheSceneMovesByTimeNotByFrames)
{
    // The same picture after 700 ms whatever the display's rate.
    std::vector<EcoRiverInputs> seen;
    for (int hz : {30, 60, 144}) {
        RiverHost h;
        h.time->setFrameRate(hz);
        h.open();
        h.screen->remove(QStringLiteral("dump"));
        h.time.advanceMs(700);
        seen.push_back(h.painter().inputs());
    }
    // A clock counts from the first frame after it starts and shows the last frame's value, so
    // the rates may differ by two frames at 30 Hz (67 ms): 0.011 of the 6 s cycle, and at most
    // 1.5 × 67 / 1300 of the eased 1300 ms fade.
    for (const EcoRiverInputs& in : seen) {
        EXPECT_NEAR(in.phase, seen.front().phase, 0.0112);
        EXPECT_NEAR(in.dump, seen.front().dump, 0.077);
        EXPECT_NEAR(in.health, seen.front().health, 0.077);
    }
    // And far from what counting frames would give (144 Hz runs 2.4 times the frames of 60).
    EXPECT_NEAR(seen.back().phase, 0.7 / 6, 0.0112);
    EXPECT_GT(seen.front().dump, 0.0);
    EXPECT_LT(seen.front().dump, 1.0);
}

TEST(EcoCycleScreen, FitsTheSmallestWindow)
{
    RiverHost h;
    h.open({854, 480});
    for (const EcoSpot& spot : ecoSpots()) {
        auto* box = h.find(QStringLiteral("eco-spot-") + spot.id);
        ASSERT_TRUE(box);
        const QRectF inScene = box->mapRectToScene(box->boundingRect());
        auto* scene = h.find(QStringLiteral("eco-scene"));
        const QRectF frame = scene->mapRectToScene(scene->boundingRect());
        EXPECT_TRUE(frame.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inScene)) << spot.id.toStdString();
    }
    auto* tray = h.find(QStringLiteral("eco-sol-trees"));
    ASSERT_TRUE(tray);
    EXPECT_LE(tray->mapRectToScene(tray->boundingRect()).bottom(), 480);
}
