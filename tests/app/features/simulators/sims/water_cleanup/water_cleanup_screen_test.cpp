#include "../sim_screen_host.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/water_cleanup/view/water_cleanup_screen.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::wc;

using Host = SimScreenOf<WaterCleanupSimulator>;

TEST(WaterCleanupScreen, AWrongBinKeepsTheItemAndTheRightOneSortsIt)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(50);
    ASSERT_TRUE(host.shown(QStringLiteral("wc-item-g1")));
    const QString startHint = host.textOf(QStringLiteral("wc-hint"));
    host.drag(QStringLiteral("wc-item-g1"), QStringLiteral("wc-bin-plastic"));
    host.run(50);
    EXPECT_TRUE(host.screen->game().isRemaining(QStringLiteral("g1")));
    EXPECT_EQ(host.screen->game().binCount(QStringLiteral("plastic")), 0);
    EXPECT_EQ(host.textOf(QStringLiteral("wc-counter")), QStringLiteral("Цэвэрлэсэн 0/12"));
    // The wrong bin says so: the hint names the item that does not go there.
    EXPECT_EQ(host.textOf(QStringLiteral("wc-hint")), QString::fromUtf8("Шилэн лонх энд тохирохгүй"));

    host.drag(QStringLiteral("wc-item-g1"), QStringLiteral("wc-bin-glass"));
    host.run(50);
    EXPECT_FALSE(host.screen->game().isRemaining(QStringLiteral("g1")));
    EXPECT_FALSE(host.shown(QStringLiteral("wc-item-g1")));
    EXPECT_EQ(host.textOf(QStringLiteral("wc-counter")), QStringLiteral("Цэвэрлэсэн 1/12"));
    EXPECT_EQ(host.textOf(QStringLiteral("wc-hint")), startHint) << "a sorted item takes the refusal away";
    // The water clears over 800 ms, not at once.
    EXPECT_GT(host.screen->shownPollution(), 11.0 / 12);
    host.run(900);
    EXPECT_DOUBLE_EQ(host.screen->shownPollution(), 11.0 / 12);
}

TEST(WaterCleanupScreen, EveryPressSplashesAndSplashesFadeAway)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(30);
    for (int i = 0; i < 30; ++i)
        host.tap(QStringLiteral("wc-item-p1"));
    EXPECT_LE(host.screen->game().splashes().size(), 21u);
    EXPECT_FALSE(host.screen->game().splashes().empty());
    host.run(850);
    EXPECT_TRUE(host.screen->game().splashes().empty());
}

TEST(WaterCleanupScreen, SortingEverythingShowsTheBannerAndResetBringsTheTrashBack)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(30);
    for (const eco::EcoItem& item : wcItems()) {
        host.drag(QStringLiteral("wc-item-") + item.id, QStringLiteral("wc-bin-") + *item.target);
        host.run(20);
    }
    EXPECT_TRUE(host.screen->game().done());
    auto* banner = host.find<eco::EcoDoneBanner>(QStringLiteral("wc-banner"));
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->shown());
    host.tap(QStringLiteral("wc-reset"));
    host.run(30);
    EXPECT_FALSE(banner->shown());
    EXPECT_EQ(host.screen->game().remaining().size(), 12u);
    EXPECT_TRUE(host.shown(QStringLiteral("wc-item-o3")));
}

namespace {

// Drags the first n items still in the lake into their own bins.
void sortFirst(Host& host, int n)
{
    for (int i = 0; i < n; ++i) {
        const eco::EcoItem next = host.screen->game().remaining().front();
        host.drag(QStringLiteral("wc-item-") + next.id, QStringLiteral("wc-bin-") + *next.target);
        ASSERT_FALSE(host.screen->game().isRemaining(next.id)) << next.id.toStdString();
    }
}

QGraphicsWidget* anyFigure(const Host& host, const char* key)
{
    return host.find(QString::fromUtf8(key));
}

}  // namespace

TEST(WaterCleanupScreen, ASortedItemPopsItsBinAndGlidesItsBar)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(30);
    host.drag(QStringLiteral("wc-item-g1"), QStringLiteral("wc-bin-glass"));
    double top = 1;
    int topAtMs = 0;
    double lastFill = 0.04;
    for (int ms = 10; ms <= 500; ms += 10) {
        host.time.advanceMs(10);
        const double s = host.screen->binCardScale(QStringLiteral("glass"));
        const double fill = host.screen->shownBarFill(QStringLiteral("glass"));
        SCOPED_TRACE(ms);
        EXPECT_GE(s, 1);
        EXPECT_LE(s, 1.05 + 1e-9);
        if (s > top) {
            top = s;
            topAtMs = ms;
        }
        EXPECT_GE(fill, lastFill - 1e-12) << "the bar only grows";
        lastFill = fill;
        if (ms == 100) {
            EXPECT_GT(fill, 0.04);
            EXPECT_LT(fill, 1.0 / 3);
        }
        if (ms >= 470) {
            EXPECT_DOUBLE_EQ(s, 1);
            EXPECT_DOUBLE_EQ(fill, 1.0 / 3);
        }
        // The other bins neither pop nor move.
        EXPECT_DOUBLE_EQ(host.screen->binCardScale(QStringLiteral("metal")), 1);
        EXPECT_DOUBLE_EQ(host.screen->shownBarFill(QStringLiteral("metal")), 0.04);
    }
    EXPECT_GT(top, 1.045);
    EXPECT_LT(topAtMs, 200);

    // A wrong bin neither pops nor moves its bar.
    host.drag(QStringLiteral("wc-item-p1"), QStringLiteral("wc-bin-metal"));
    host.run(100);
    EXPECT_DOUBLE_EQ(host.screen->binCardScale(QStringLiteral("metal")), 1);
    EXPECT_DOUBLE_EQ(host.screen->shownBarFill(QStringLiteral("metal")), 0.04);

    // Reset glides every bar back to its sliver.
    host.tap(QStringLiteral("wc-reset"));
    host.run(100);
    EXPECT_GT(host.screen->shownBarFill(QStringLiteral("glass")), 0.04);
    host.run(400);
    EXPECT_DOUBLE_EQ(host.screen->shownBarFill(QStringLiteral("glass")), 0.04);
}

TEST(WaterCleanupScreen, EachBinsBarLiesAlongTheFootOfItsCardAndTakesDropsThere)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(30);
    // The bar sits inside its bin's card, 10 from its sides and 4 above its foot, where its
    // track shows on the bin's tint; a drop on it is a drop on the bin.
    const struct {
        const char* bin;
        const char* item;
    } cases[] = {{"plastic", "p1"}, {"glass", "g1"}, {"metal", "m1"}, {"organic", "o1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bin);
        const QString bin = QString::fromLatin1(c.bin);
        auto* slot = host.find(QStringLiteral("wc-bin-") + bin);
        auto* bar = host.find(QStringLiteral("wc-bar-") + bin);
        ASSERT_TRUE(slot && bar);
        const QRectF card = slot->sceneBoundingRect();
        const QRectF strip = bar->sceneBoundingRect();
        EXPECT_NEAR(strip.left() - card.left(), 10, 0.5);
        EXPECT_NEAR(card.right() - strip.right(), 10, 0.5);
        EXPECT_NEAR(card.bottom() - strip.bottom(), 4, 0.5);
        EXPECT_NEAR(strip.height(), 5, 0.01);

        host.drag(QStringLiteral("wc-item-") + QString::fromLatin1(c.item), QStringLiteral("wc-bar-") + bin);
        host.run(50);
        EXPECT_EQ(host.screen->game().binCount(bin), 1);
        EXPECT_FALSE(host.screen->game().isRemaining(QString::fromLatin1(c.item)));
    }
}

TEST(WaterCleanupScreen, TheFishGrowInOnTheSeventhDropAndShrinkAwayOnReset)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(30);
    sortFirst(host, 6);
    host.run(700);
    QGraphicsWidget* fish = anyFigure(host, "wc-fish-1");
    QGraphicsWidget* alga = anyFigure(host, "wc-alga-0");
    ASSERT_TRUE(fish && alga);
    EXPECT_EQ(fish->opacity(), 0);
    EXPECT_EQ(fish->scale(), 0);
    const QString oldHint = host.textOf(QStringLiteral("wc-hint"));

    sortFirst(host, 1);
    host.run(200);
    EXPECT_GT(fish->opacity(), 0);
    EXPECT_LT(fish->opacity(), 1);
    EXPECT_GT(fish->scale(), 0.3);
    EXPECT_EQ(alga->opacity(), 0) << "the plants wait for a fifth";
    // Meanwhile the new hint has risen in over the fading old one, which then goes.
    EXPECT_NE(host.textOf(QStringLiteral("wc-hint")), oldHint);
    host.run(500);
    EXPECT_DOUBLE_EQ(fish->opacity(), 1);
    EXPECT_DOUBLE_EQ(fish->scale(), 1);

    host.tap(QStringLiteral("wc-reset"));
    host.run(100);
    EXPECT_GT(fish->opacity(), 0);
    EXPECT_LT(fish->opacity(), 1);
    host.run(600);
    EXPECT_EQ(fish->opacity(), 0);
    EXPECT_EQ(fish->scale(), 0);
}

TEST(WaterCleanupScreen, ANewHintFadesInWhileTheOldOneFadesOut)
{
    Host host;
    host.open(QSizeF(1280, 720));
    host.run(30);
    sortFirst(host, 6);
    host.run(400);
    const QString fiftyHint = host.textOf(QStringLiteral("wc-hint"));
    EXPECT_EQ(host.find(QStringLiteral("wc-hint-leaving")), nullptr);
    sortFirst(host, 1);
    host.run(100);
    auto* leaving = host.find(QStringLiteral("wc-hint-leaving"));
    auto* coming = host.find(QStringLiteral("wc-hint"));
    ASSERT_TRUE(leaving && coming);
    EXPECT_EQ(firstTextIn(leaving), fiftyHint);
    EXPECT_NE(firstTextIn(coming), fiftyHint);
    EXPECT_GT(leaving->effectiveOpacity(), 0);
    EXPECT_LT(leaving->effectiveOpacity(), 1);
    EXPECT_GT(coming->effectiveOpacity(), 0);
    EXPECT_LT(coming->effectiveOpacity(), 1);
    host.run(300);
    EXPECT_EQ(host.find(QStringLiteral("wc-hint-leaving")), nullptr);
    EXPECT_DOUBLE_EQ(host.find(QStringLiteral("wc-hint"))->effectiveOpacity(), 1);
}

// The motions run on time, not on frames: at 30, 60 and 144 frames a second each shows what its
// time says (within the two frames a run takes to start and to be drawn), and all end alike.
TEST(WaterCleanupScreen, TheMotionsKeepTimeAtEveryFrameRate)
{
    struct Seen {
        double fishOpacity, fishScale, algaScale, glassScale, glassFill, hintOpacity;
        bool leaving;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> ends;
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        Host host;
        host.time->setFrameRate(hz);
        host.open(QSizeF(1280, 720));
        host.time.advanceMs(100);
        sortFirst(host, 9);
        host.time.advanceMs(1000);
        // The tenth drop brings the plants, a new hint, a pop and a bar glide at once.
        ASSERT_EQ(host.screen->game().remaining().front().id, QStringLiteral("g3"));
        host.drag(QStringLiteral("wc-item-g3"), QStringLiteral("wc-bin-glass"));
        const double frame = 1000.0 / hz;
        host.time.advanceMs(200);
        const double s = host.screen->binCardScale(QStringLiteral("glass"));
        // Past its top the pop falls, so the shown scale lies between its values at 200 ms and
        // two frames earlier.
        EXPECT_GE(s, wcPopScale(200.0 / kWcPopMs) - 1e-9);
        EXPECT_LE(s, wcPopScale((200.0 - 2 * frame) / kWcPopMs) + 1e-9);
        const double fill = host.screen->shownBarFill(QStringLiteral("glass"));
        EXPECT_LE(fill, wcBarGlide(2.0 / 3, 1, 200.0 / kWcBarMs) + 1e-9);
        EXPECT_GE(fill, wcBarGlide(2.0 / 3, 1, (200.0 - 2 * frame) / kWcBarMs) - 1e-9);
        QGraphicsWidget* alga = anyFigure(host, "wc-alga-2");
        ASSERT_TRUE(alga);
        EXPECT_LE(alga->opacity(), wcAppear(200.0 / kWcAppearMs, true).opacity + 1e-9);
        EXPECT_GE(alga->opacity(), wcAppear((200.0 - 2 * frame) / kWcAppearMs, true).opacity - 1e-9);
        host.time.advanceMs(500);
        auto* hint = host.find(QStringLiteral("wc-hint"));
        ASSERT_TRUE(hint);
        ends.push_back({anyFigure(host, "wc-fish-0")->opacity(), anyFigure(host, "wc-fish-0")->scale(), alga->scale(),
                        host.screen->binCardScale(QStringLiteral("glass")), host.screen->shownBarFill(QStringLiteral("glass")),
                        hint->effectiveOpacity(), host.find(QStringLiteral("wc-hint-leaving")) != nullptr});
    }
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(ends[1], ends[2]);
    EXPECT_EQ(ends[0], (Seen{1, 1, 1, 1, 1, 1, false}));
}

TEST(WaterCleanupScreen, TheLakeShowsOnlyInsideItsCardsRoundedCorners)
{
    // The lake paints straight into the window without the card's clip: it rounds its own
    // corners. Just inside each corner of the card's box, outside its rounded border, the window
    // must show the same with and without the lake; in the middle of the lake's foot it must not.
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        Host host;
        host.open(size);
        host.run(50);
        auto* card = host.find(QStringLiteral("wc-lake-card"));
        auto* lake = host.find(QStringLiteral("wc-lake"));
        ASSERT_TRUE(card && lake);
        const QRect box = host.view.mapFromScene(card->mapToScene(card->rect())).boundingRect();
        const auto frame = [&] { return host.view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage with = frame();
        lake->setVisible(false);
        const QImage without = frame();
        const QPoint corners[] = {box.topLeft() + QPoint(3, 3), box.topRight() + QPoint(-3, 3),
                                  box.bottomLeft() + QPoint(3, -3), box.bottomRight() + QPoint(-3, -3)};
        for (const QPoint at : corners)
            EXPECT_EQ(with.pixel(at), without.pixel(at)) << at.x() << "," << at.y();
        const QPoint foot(box.center().x(), box.bottom() - 5);
        EXPECT_NE(with.pixel(foot), without.pixel(foot));
    }
}

// The screen calls the game what the catalogue calls it: opened from its entry and built alone.
TEST(WaterCleanupScreen, TheTitleIsTheCataloguesName)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedSimulatorsIn("simulators.json", QStringLiteral("chem"), "water_cleanup");
    ASSERT_EQ(records.size(), 1u);
    Host opened;
    opened.openRecord(records[0]);
    ASSERT_TRUE(opened.screen);
    EXPECT_EQ(opened.textOf(QStringLiteral("wc-title")), records[0].title);
    Host alone;
    alone.open(QSizeF(1280, 720));
    EXPECT_EQ(alone.textOf(QStringLiteral("wc-title")), records[0].title);
}
