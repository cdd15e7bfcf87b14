#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/air_cycle/view/air_city_painter.h"
#include "app/features/simulators/sims/air_cycle/view/air_cycle_screen.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/paint/painter_view.h"

using namespace zirvel;
using namespace zirvel::eco;

namespace {

struct CityHost : SimScreenHost {
    AirCycleSimulator* screen = nullptr;
    void open(QSizeF size = {1280, 720})
    {
        screen = new AirCycleSimulator;
        show(screen, size);
        time.advanceMs(50);
    }
    QString text(const QString& key) const { return firstTextIn(find(key)); }
    const AirCityPainter& painter() const
    {
        return static_cast<const AirCityPainter&>(*screen->stage()->painter());
    }
    bool shaking(int i) const
    {
        return platform::ui::MotionAnimator::of(screen->cell(i)->target())->isShaking();
    }
    void settle() { time.advanceMs(1000); }
    QString src(int i) const { return QStringLiteral("air-src-") + QString::number(i); }
    QString slot(int i) const { return QStringLiteral("air-slot-") + QString::number(i); }
    QString sol(int i) const { return QStringLiteral("air-sol-") + QString::number(i); }
};

}  // namespace

TEST(AirCycleScreen, StopsAndDropsClearTheCityToItsBanner)
{
    CityHost h;
    h.open();
    EXPECT_EQ(h.text(QStringLiteral("air-grade")), QStringLiteral("Маш муу"));
    auto* meter = h.find<EcoMeter>(QStringLiteral("air-meter"));
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->shownText(), QStringLiteral("AQI 300"));
    EXPECT_EQ(meter->colour().rgba(), kEcoRed);
    EXPECT_EQ(h.text(QStringLiteral("air-steps")), QStringLiteral("0/8 алхам"));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(h.screen->cell(i)->inputs().placed.has_value());
        EXPECT_EQ(h.screen->cell(i)->inputs().accent.rgba(), 0xFFD94B3Du);
        EXPECT_TRUE(dynamic_cast<platform::ui::DragSource*>(h.find(h.sol(i))));
    }

    // A tap stops the bus: amber, empty, its slot label; AQI 265 and the bus's note.
    h.tap(h.src(1));
    EXPECT_EQ(h.screen->puzzle().status(1), AirStatus::Stopped);
    EXPECT_FALSE(h.screen->cell(1)->inputs().placed.has_value());
    EXPECT_EQ(h.screen->cell(1)->inputs().emptyEmoji, QStringLiteral("⬇️"));
    EXPECT_EQ(h.screen->cell(1)->inputs().label, QStringLiteral("Тээвэр солих"));
    EXPECT_EQ(meter->shownText(), QStringLiteral("AQI 265"));
    EXPECT_EQ(h.screen->puzzle().noteEmoji(), QStringLiteral("💨"));

    // The electric bus onto the still running stove: refused, shaken, and named in the note.
    h.settle();
    const int builds = h.screen->noteBuilds();
    h.drag(h.sol(1), h.slot(0));
    EXPECT_TRUE(h.shaking(0));
    EXPECT_EQ(h.screen->puzzle().status(0), AirStatus::Running);
    EXPECT_EQ(ecoNoteText(h.screen->puzzle().note()),
              QStringLiteral("Зуухны түлш ажиллаж байна — эхлээд дээр нь дарж зогсоо."));
    EXPECT_EQ(h.screen->noteBuilds(), builds + 1);
    // The same wrong hover again shakes again but builds no new note.
    h.settle();
    EXPECT_FALSE(h.shaking(0));
    h.drag(h.sol(1), h.slot(0));
    EXPECT_TRUE(h.shaking(0));
    EXPECT_EQ(h.screen->noteBuilds(), builds + 1);

    // Onto its own stopped cell it fits: green, the chip faded and no longer draggable.
    h.settle();
    h.drag(h.sol(1), h.slot(1));
    EXPECT_EQ(h.screen->puzzle().status(1), AirStatus::Fixed);
    EXPECT_EQ(h.screen->cell(1)->inputs().accent.rgba(), kEcoGreen);
    auto* used = h.find(h.sol(1));
    ASSERT_TRUE(used);
    EXPECT_NEAR(used->opacity(), 0.32, 1e-9);
    EXPECT_EQ(dynamic_cast<platform::ui::DragSource*>(used), nullptr);
    EXPECT_EQ(meter->shownText(), QStringLiteral("AQI 235"));
    EXPECT_EQ(h.painter().inputs().fxIndex, 1);
    EXPECT_EQ(h.painter().inputs().fxKind, 1);

    for (int i : {0, 2, 3}) {
        h.tap(h.src(i));
        h.settle();
        h.drag(h.sol(i), h.slot(i));
    }
    EXPECT_TRUE(h.screen->puzzle().done());
    EXPECT_EQ(h.text(QStringLiteral("air-grade")), QStringLiteral("Сайн"));
    EXPECT_EQ(h.text(QStringLiteral("air-steps")), QStringLiteral("8/8 алхам"));
    EXPECT_EQ(h.screen->puzzle().noteEmoji(), QStringLiteral("☀️"));
    auto* banner = h.find<EcoDoneBanner>(QStringLiteral("air-banner"));
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->shown());
    h.time.advanceMs(1000);
    EXPECT_DOUBLE_EQ(h.painter().inputs().pollution, 0);
    // After the end no cell takes a tap.
    h.tap(h.src(2));
    EXPECT_EQ(h.screen->puzzle().steps(), 8);
}

TEST(AirCycleScreen, CompactAndTallLayouts)
{
    {
        CityHost h;
        h.open({854, 480});
        EXPECT_TRUE(h.shown(QStringLiteral("air-tray")));
        auto* scene = h.find(QStringLiteral("air-scene"));
        auto* tray = h.find(QStringLiteral("air-tray-area"));
        ASSERT_TRUE(scene && tray);
        const double sceneWidth = scene->size().width();
        const double trayWidth = tray->size().width();
        EXPECT_NEAR(sceneWidth / (sceneWidth + trayWidth), 0.68, 0.01);
        for (int i = 0; i < 4; ++i) {
            auto* cell = h.find(QStringLiteral("air-src-") + QString::number(i));
            ASSERT_TRUE(cell);
            EXPECT_LE(cell->mapRectToScene(cell->boundingRect()).bottom(), 480);
        }
    }
    {
        CityHost h;
        h.open({690, 480});
        auto* scene = h.find(QStringLiteral("air-scene"));
        auto* tray = h.find(QStringLiteral("air-tray-area"));
        ASSERT_TRUE(scene && tray);
        EXPECT_NEAR(scene->size().width() / (scene->size().width() + tray->size().width()), 0.64, 0.01);
        // 20 px at the right.
        EXPECT_NEAR(tray->mapRectToScene(tray->boundingRect()).right(), 690 - 20, 0.5);
    }
    {
        CityHost h;
        h.open({1400, 1000});
        auto* tall = h.find(QStringLiteral("air-tray-tall"));
        ASSERT_TRUE(tall);
        EXPECT_NEAR(tall->size().height(), 380, 0.5);
    }
}

TEST(AirCycleScreen, TheCityMovesByTimeNotByFrames)
{
    std::vector<AirCityInputs> seen;
    for (int hz : {30, 60, 144}) {
        CityHost h;
        h.time->setFrameRate(hz);
        h.open();
        h.screen->stop(2);
        h.time.advanceMs(700);
        seen.push_back(h.painter().inputs());
    }
    // Two frames at 30 Hz are 67 ms: 0.017 of the 4 s cycle; the eased pollution moves at most
    // 1.5 × 0.14 × 67 / 900 in that time.
    for (const AirCityInputs& in : seen) {
        EXPECT_NEAR(in.phase, seen.front().phase, 0.017);
        EXPECT_NEAR(in.pollution, seen.front().pollution, 0.016);
        EXPECT_EQ(in.fxIndex, 2);
    }
    EXPECT_NEAR(seen.back().phase, 0.75 / 4, 0.017);
}
