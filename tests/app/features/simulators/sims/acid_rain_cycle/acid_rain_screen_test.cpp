#include "app/features/simulators/sims/entry_rules.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/acid_rain_cycle/view/acid_rain_screen.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/item_motion.h"
#include "app/core/widgets/decorated_box.h"

#include <algorithm>

using namespace zirvel;
using namespace zirvel::eco;

namespace {

struct AcidHost : SimScreenHost {
    AcidRainCycleSimulator* screen = nullptr;
    void open(QSizeF size = {1280, 720}, QString title = {})
    {
        Simulator record;
        record.title = std::move(title);
        screen = new AcidRainCycleSimulator(record);
        show(screen, size);
        time.advanceMs(50);
    }
    QString text(const QString& key) const { return firstTextIn(find(key)); }
    // Time passes and what its animations posted (the tray dropping a shrunk chip) is handled.
    void settle()
    {
        time.advanceMs(1000);
        QCoreApplication::processEvents();
    }
    static QString src(const char* id) { return QStringLiteral("arc-src-") + QLatin1String(id); }
    static QString slot(const char* id) { return QStringLiteral("arc-slot-") + QLatin1String(id); }
};

}  // namespace

TEST(AcidRainScreen, MatchingEverySourceClearsTheRain)
{
    AcidHost h;
    h.open();
    EXPECT_EQ(h.screen->title(), QStringLiteral("Хүчиллэг борооны эргэлт"));
    auto* meter = h.find<EcoMeter>(QStringLiteral("arc-meter"));
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->shownText(), QStringLiteral("pH 3,5"));
    EXPECT_EQ(meter->colour().rgba(), kEcoRed);
    EXPECT_EQ(h.screen->trayStatusShown(), QStringLiteral("Эх үүсвэрийг өөрийн шийдэл рүү чир"));
    EXPECT_EQ(h.text(QStringLiteral("arc-strip-current")), QStringLiteral("хатсан"));

    // The factory hovering over the wind turbine: refused with a shake and a red notice; the
    // same hover again changes nothing; a drop there does nothing.
    const int rebuilds = h.screen->rebuilds();
    h.drag(h.src("factory"), h.slot("wind"));
    EXPECT_TRUE(platform::ui::MotionAnimator::of(h.screen->slotOf(3)->target())->isShaking());
    EXPECT_EQ(h.screen->trayStatusShown(), QStringLiteral("Үйлдвэр энд тохирохгүй"));
    EXPECT_EQ(h.screen->puzzle().step(), 0);
    h.settle();
    h.drag(h.src("factory"), h.slot("wind"));
    EXPECT_EQ(h.screen->rebuilds(), rebuilds);

    // Onto the scrubber it fits: the fix line shows, the chip stays in the tray until it has
    // shrunk away, the pH slides to 4.0.
    h.drag(h.src("factory"), h.slot("scrubber"));
    EXPECT_EQ(h.screen->puzzle().step(), 1);
    EXPECT_EQ(h.screen->trayStatusShown(), QStringLiteral("Эх үүсвэрийг өөрийн шийдэл рүү чир"));
    EXPECT_EQ(h.text(QStringLiteral("arc-last-fix")),
              QStringLiteral("Шийдсэн: Шүүлтгүй үйлдвэр → Хүхэр баригч скруббер"));
    EXPECT_TRUE(h.shown(h.src("factory")));
    EXPECT_EQ(h.screen->puzzle().trayItems().size(), 4u);
    h.time.advanceMs(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.screen->puzzle().trayItems().size(), 4u);
    h.settle();
    EXPECT_EQ(h.screen->puzzle().trayItems().size(), 3u);
    EXPECT_FALSE(h.shown(h.src("factory")));
    EXPECT_NEAR(h.screen->shownPh(), 4.0, 1e-9);
    EXPECT_EQ(meter->shownText(), QStringLiteral("pH 4,0"));
    ASSERT_TRUE(h.screen->slotOf(0)->inputs().placed.has_value());
    EXPECT_EQ(h.screen->slotOf(0)->inputs().placed->label, QStringLiteral("Үйлдвэр ✓"));
    EXPECT_EQ(h.text(QStringLiteral("arc-strip-current")), QStringLiteral("хатсан"));

    h.drag(h.src("coal"), h.slot("lowsulfur"));
    h.settle();
    EXPECT_EQ(h.text(QStringLiteral("arc-strip-current")), QStringLiteral("pH 4,6"));
    h.drag(h.src("car"), h.slot("catalyst"));
    h.settle();
    h.drag(h.src("diesel"), h.slot("wind"));
    EXPECT_TRUE(h.screen->puzzle().done());
    auto* banner = h.find<EcoDoneBanner>(QStringLiteral("arc-banner"));
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->shown());
    EXPECT_FALSE(h.shown(QStringLiteral("arc-last-fix")));
    EXPECT_NE(h.screen->trayStatusShown(), QStringLiteral("Бүх эх үүсвэр шийдэгдлээ"));
    h.settle();
    EXPECT_EQ(h.screen->trayStatusShown(), QStringLiteral("Бүх эх үүсвэр шийдэгдлээ"));
    EXPECT_EQ(meter->shownText(), QStringLiteral("pH 5,6"));
    EXPECT_EQ(h.text(QStringLiteral("arc-strip-current")), QStringLiteral("pH 5,6"));
    EXPECT_EQ(h.text(QStringLiteral("arc-equation")), QStringLiteral("CO₂ + H₂O → H₂CO₃"));
}

TEST(AcidRainScreen, TheRecordNamesItAndATallLoopTakesTheRoomyTray)
{
    AcidHost h;
    h.open({1400, 1000}, QStringLiteral("Хүчиллэг бороо"));
    EXPECT_EQ(h.screen->title(), QStringLiteral("Хүчиллэг бороо"));
    h.time.advanceMs(50);
    EXPECT_TRUE(h.shown(QStringLiteral("arc-tray-roomy")));
    AcidHost small;
    small.open({854, 480});
    EXPECT_TRUE(small.shown(QStringLiteral("arc-tray")));
    auto* tray = small.find(QStringLiteral("arc-tray"));
    // 156 wide, never scaled up; here not scaled down either.
    EXPECT_DOUBLE_EQ(tray->size().width(), 156);
    EXPECT_NEAR(tray->mapRectToScene(tray->rect()).width(), 156, 0.01);
}

TEST(AcidRainScreen, AFilledSlotPopsAndItsDotTurnsGreenOverTime)
{
    AcidHost h;
    h.open();
    auto* slot = h.screen->slotOf(0);
    auto* dot = dynamic_cast<DecoratedBox*>(h.find(QStringLiteral("arc-dot-0")));
    ASSERT_TRUE(dot);
    const QColor cream = QColor::fromRgba(0xFFFFF1DD);
    EXPECT_EQ(dot->boxStyle().fill, cream);
    h.drag(h.src("factory"), h.slot("scrubber"));
    ASSERT_EQ(h.screen->puzzle().step(), 1);
    // The slot swells by up to 13 % and comes back to its size within 520 ms, one sine arch.
    double widest = 1;
    for (int ms = 0; ms < 600; ms += 20) {
        widest = std::max(widest, platform::ui::motionOf(slot).scaleX);
        h.time.advanceMs(20);
    }
    EXPECT_GT(widest, 1.1);
    EXPECT_LE(widest, 1.13 + 1e-9);
    EXPECT_DOUBLE_EQ(platform::ui::motionOf(slot).scaleX, 1);
    // The first dot has turned green; the second is still cream.
    EXPECT_EQ(dot->boxStyle().fill.rgba(), kEcoGreen);
    auto* second = dynamic_cast<DecoratedBox*>(h.find(QStringLiteral("arc-dot-1")));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->boxStyle().fill, cream);
    // The next one changes colour over 350 ms, not at once.
    h.settle();
    h.drag(h.src("coal"), h.slot("lowsulfur"));
    h.time.advanceMs(150);
    EXPECT_NE(second->boxStyle().fill, cream);
    EXPECT_NE(second->boxStyle().fill.rgba(), kEcoGreen);
    h.time.advanceMs(300);
    EXPECT_EQ(second->boxStyle().fill.rgba(), kEcoGreen);
}

TEST(AcidRainScreen, ATallSidePanelLeavesTheInfoCardAtItsOwnHeight)
{
    // Over 480 px the card is as tall as its text (here it has room to spare); lower, it fills
    // the panel down to its foot.
    struct Case {
        QSizeF window;
        bool fills;
    };
    for (const Case c : {Case{{1400, 1000}, false}, Case{{854, 480}, true}}) {
        SCOPED_TRACE(c.window.height());
        AcidHost h;
        h.open(c.window);
        h.time.advanceMs(50);
        auto* side = h.find(QStringLiteral("arc-side"));
        auto* card = h.find(QStringLiteral("arc-info"));
        ASSERT_TRUE(side && card);
        const QRectF s = side->mapRectToScene(side->boundingRect());
        const QRectF k = card->mapRectToScene(card->boundingRect());
        EXPECT_EQ(s.height() > 480, !c.fills);
        if (c.fills)
            EXPECT_NEAR(k.bottom(), s.bottom(), 1);
        else
            EXPECT_LT(k.bottom(), s.bottom() - 20);
    }
}

TEST(AcidRainScreen, TheLoopMovesByTimeNotByFrames)
{
    std::vector<double> clean;
    for (int hz : {30, 60, 144}) {
        AcidHost h;
        h.time->setFrameRate(hz);
        h.open();
        h.screen->drop(1, acidSources()[1].item);
        h.time.advanceMs(700);
        clean.push_back(h.screen->shownClean());
    }
    // Two frames at 30 Hz move the eased quarter by at most 1.5 × 0.25 × 67 / 900.
    for (double c : clean)
        EXPECT_NEAR(c, clean.front(), 0.028);
    EXPECT_GT(clean.front(), 0.1);
    EXPECT_LT(clean.front(), 0.25);
}

// The compact window's narrow margin puts the back button over the header's start: the title
// stands clear of it in every language at both small windows, also when the window became
// compact by zooming in (the screen's size unchanged).
TEST(AcidRainScreen, TheTitleStandsClearOfTheBackButtonAtTheSmallWindows)
{
    for (const char* language : kShippedLanguageCodes)
        for (const SmallWindow& window : kSmallWindows) {
            SCOPED_TRACE(std::string(language) + " at " + window.name());
            ShippedLanguage shown(language);
            EntryScreen x;
            ASSERT_TRUE(registerSimulatorKits().isEmpty());
            x.openRecord(shippedChemistrySimulator("acid-rain-cycle"), QSizeF(window.size) / window.zoom);
            x.zoom(x.screen, window.size, window.zoom);
            x.frames(200);
            auto* title = x.find(QStringLiteral("arc-title"));
            auto* back = x.find(QStringLiteral("sim-back"));
            ASSERT_TRUE(title && back);
            const QRectF titleRect = title->mapRectToScene(title->rect());
            const QRectF backRect = back->mapRectToScene(back->rect());
            EXPECT_GE(titleRect.left(), backRect.right()) << "the title starts under the back button";
        }
}
