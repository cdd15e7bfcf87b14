#include "app/core/icons/emoji_icon.h"
#include "app/features/simulators/sims/purity_curve/model/purity_curve.h"
#include "app/features/simulators/sims/water_cleanup/model/water_cleanup.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::wc;

namespace {

// Sorts the first n items still in the lake into their own bins.
void sortItems(WaterCleanup& game, int n, qint64 now = 0)
{
    for (int i = 0; i < n; ++i) {
        const eco::EcoItem next = game.remaining().front();
        ASSERT_TRUE(game.accept(next, *next.target, now));
    }
}

}  // namespace

TEST(WaterCleanupTable, TwelveItemsThreePerBinEachWithAPlace)
{
    ASSERT_EQ(wcItems().size(), 12u);
    ASSERT_EQ(wcSpots().size(), 12u);
    for (const WcBin& bin : wcBins())
        EXPECT_EQ(wcCapacity(bin.id), 3) << bin.id.toStdString();
    for (const eco::EcoItem& i : wcItems())
        EXPECT_GT(wcCapacity(*i.target), 0) << "an item with no bin: " << i.id.toStdString();
    EXPECT_EQ(wcIndexOf(QStringLiteral("o3")), 11);
    EXPECT_EQ(wcIndexOf(QStringLiteral("x9")), -1);
}

TEST(WaterCleanup, WildlifeAndHintFollowThePollution)
{
    struct Case {
        int sorted;
        bool fish;
        bool plants;
        const char* hintStart;
    };
    const Case cases[] = {
        {0, false, false, "Хөнгөн хог"},
        {6, false, false, "Хөнгөн хог"},  // exactly half is not below half
        {7, true, false, "Загас 🐟"},
        {9, true, false, "Загас 🐟"},     // a quarter left is not below a fifth
        {10, true, true, "Замаг 🌿"},
        {12, true, true, "Нуур цэвэрлэгдлээ!"},
    };
    for (const Case& k : cases) {
        WaterCleanup game;
        sortItems(game, k.sorted);
        SCOPED_TRACE(k.sorted);
        EXPECT_EQ(game.fishVisible(), k.fish);
        EXPECT_EQ(game.plantsVisible(), k.plants);
        EXPECT_TRUE(game.hintText().startsWith(QString::fromUtf8(k.hintStart)))
            << game.hintText().toStdString();
        EXPECT_EQ(game.done(), k.sorted == 12);
        EXPECT_EQ(game.counterText(), QStringLiteral("Цэвэрлэсэн %1/12").arg(k.sorted));
    }
}

TEST(WaterCleanup, AWrongBinCountsNothingAndASortedItemCountsOnce)
{
    WaterCleanup game;
    const eco::EcoItem glass = wcItems()[1];
    EXPECT_FALSE(WaterCleanup::accepts(glass, QStringLiteral("plastic")));
    EXPECT_FALSE(game.accept(glass, QStringLiteral("plastic"), 0));
    EXPECT_TRUE(game.isRemaining(glass.id));
    EXPECT_EQ(game.binCount(QStringLiteral("plastic")), 0);
    EXPECT_TRUE(game.splashes().empty());

    EXPECT_TRUE(game.accept(glass, QStringLiteral("glass"), 0));
    EXPECT_FALSE(game.accept(glass, QStringLiteral("glass"), 10));
    EXPECT_EQ(game.binCount(QStringLiteral("glass")), 1);
    EXPECT_EQ(game.cleaned(), 1);
    ASSERT_EQ(game.splashes().size(), 1u);
    EXPECT_FALSE(game.splashes()[0].ripple);
    EXPECT_DOUBLE_EQ(game.splashes()[0].y, 0.70);  // on the bottom: at the item's own depth
}

TEST(WaterCleanup, QuickPressesKeepAtMostTwentyOneSplashesThatAgeOut)
{
    WaterCleanup game;
    for (int i = 0; i < 30; ++i)
        game.touchRipple(0, 10 * i);
    EXPECT_EQ(game.splashes().size(), 21u);
    EXPECT_EQ(game.splashes().front().bornMs, 90) << "the oldest went first";
    EXPECT_DOUBLE_EQ(game.splashes().front().y, 0.165);  // a surface item splashes at the surface
    EXPECT_TRUE(game.splashes().front().ripple);

    const auto live = game.liveSplashes(290);
    ASSERT_EQ(live.size(), 21u);
    EXPECT_DOUBLE_EQ(live.front().t, 0.25);
    EXPECT_DOUBLE_EQ(live.back().t, 0.0);
    // Each is gone once it is older than 800 ms.
    EXPECT_EQ(game.liveSplashes(90 + 800).size(), 21u);
    EXPECT_EQ(game.liveSplashes(90 + 801).size(), 20u);
    EXPECT_TRUE(game.liveSplashes(290 + 801).empty());
    game.touchRipple(99, 0);  // an index off the list makes no splash
    EXPECT_TRUE(game.splashes().empty());
}

TEST(WaterCleanup, ResetBringsEverythingBack)
{
    WaterCleanup game;
    sortItems(game, 12);
    ASSERT_TRUE(game.done());
    for (const WcBin& bin : wcBins())
        EXPECT_DOUBLE_EQ(wcBarFill(game.binCount(bin.id), wcCapacity(bin.id)), 1.0);
    game.reset();
    EXPECT_FALSE(game.done());
    EXPECT_EQ(game.remaining(), wcItems());
    EXPECT_TRUE(game.splashes().empty());
    for (const WcBin& bin : wcBins())
        EXPECT_DOUBLE_EQ(wcBarFill(game.binCount(bin.id), wcCapacity(bin.id)), 0.04);
    EXPECT_DOUBLE_EQ(game.pollution(), 1.0);
}

TEST(WaterCleanupPlaces, ChipsGrowWithTheLakeAndStayInside)
{
    const std::pair<double, double> sizes[] = {{200, 40}, {330, 40}, {412.5, 50}, {495, 60}, {900, 60}};
    for (const auto& [height, size] : sizes)
        EXPECT_DOUBLE_EQ(wcChipSize(height), size) << height;
    for (const auto& [w, h] : std::vector<std::pair<double, double>>{{600, 400}, {80, 60}, {1400, 700}}) {
        const double s = wcChipSize(h);
        for (int i = 0; i < 12; ++i) {
            const QPointF p = wcChipPlace(i, w, h);
            EXPECT_GE(p.x(), 3);
            EXPECT_GE(p.y(), 6);
            if (w > 26 + s + 6)
                EXPECT_LE(p.x() + 26 + s, w - 3 + 1e-9) << i;
        }
    }
}

TEST(WaterCleanupPlaces, SurfaceTrashBobsMostAndFishFaceTheirWay)
{
    double surface = 0;
    double bottom = 0;
    for (double wave = 0; wave < 1; wave += 0.01) {
        surface = std::max(surface, std::abs(wcBob(0, wave).shift.y()));
        bottom = std::max(bottom, std::abs(wcBob(1, wave).shift.y()));
        for (int fish = 0; fish < 3; ++fish)
            EXPECT_GE(std::abs(wcFishSwim(fish, wave, 500).mirror), 0.16);
    }
    EXPECT_NEAR(surface, 3.4, 0.01);
    EXPECT_NEAR(bottom, 0.25 * 3.4, 0.01);
    // Swimming right (x growing) the fish faces right: the mirror factor is positive.
    const double dx = wcFishSwim(0, 0.01, 500).shift.x() - wcFishSwim(0, 0.0, 500).shift.x();
    EXPECT_GT(dx * -wcFishSwim(0, 0.005, 500).mirror, 0);
    EXPECT_NEAR(wcAlgaSway(0, 0.25), 0.07, 1e-9);
    EXPECT_NEAR(wcBirdBob(0.125), 2.2, 1e-9);
}

// The trash, bins, wildlife and the heating curves' substances all name pictures this build
// lacks; each shows an emoji instead of the waiting frame.
TEST(WaterCleanupTable, EveryPictureTokenShowsAnEmoji)
{
    QStringList tokens = {QStringLiteral("pic:orange-fish"), QStringLiteral("pic:water-algae"),
                          QStringLiteral("pic:small-bird")};
    for (const eco::EcoItem& item : wcItems())
        tokens << item.emoji;
    for (const WcBin& bin : wcBins())
        tokens << bin.icon;
    for (const pc::PcSub& sub : pc::pcSubs())
        tokens << sub.icon;
    for (const QString& token : tokens) {
        const IconResolution r = resolveIconToken(token);
        EXPECT_NE(r.kind, IconResolution::pending) << token.toStdString();
        EXPECT_FALSE(EmojiIcon(token, 40).shownText().startsWith(QStringLiteral("pic:"))) << token.toStdString();
    }
}

TEST(WaterCleanupMotion, TheBinPopSwellsEarlyAndSettlesBack)
{
    EXPECT_DOUBLE_EQ(wcPopScale(0), 1);
    EXPECT_NEAR(wcPopScale(1), 1, 1e-12);
    EXPECT_DOUBLE_EQ(wcPopScale(-0.5), 1);  // before the run and after it nothing swells
    EXPECT_NEAR(wcPopScale(1.5), 1, 1e-12);
    double top = 0;
    double topAt = 0;
    for (int i = 0; i <= 1000; ++i) {
        const double s = wcPopScale(i / 1000.0);
        EXPECT_GE(s, 1) << i;
        if (s > top) {
            top = s;
            topAt = i / 1000.0;
        }
    }
    EXPECT_NEAR(top, 1.05, 1e-4);
    // Eased out: the card is fullest well before half its run.
    EXPECT_LT(topAt, 0.35);
}

TEST(WaterCleanupMotion, TheBarGlidesFastFirstAndStopsOnItsFill)
{
    struct Case {
        double from, to, t, low, high;
    };
    const Case cases[] = {
        {0.04, 1.0 / 3, 0, 0.04, 0.04},
        {0.04, 1.0 / 3, 1, 1.0 / 3, 1.0 / 3},
        {0.04, 1.0 / 3, 2, 1.0 / 3, 1.0 / 3},
        {0.04, 1.0 / 3, 0.5, 0.04 + 0.75 * (1.0 / 3 - 0.04), 1.0 / 3},  // most of the way by half time
        {1, 0.04, 0.5, 0.04, 0.04 + 0.25 * 0.96},                      // a reset glides down the same way
        {2.0 / 3, 2.0 / 3, 0.3, 2.0 / 3, 2.0 / 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.from << " -> " << k.to << " at " << k.t);
        const double v = wcBarGlide(k.from, k.to, k.t);
        EXPECT_GE(v, k.low - 1e-12);
        EXPECT_LE(v, k.high + 1e-12);
    }
}

TEST(WaterCleanupMotion, ANewHintRisesInWhileTheOldOneFades)
{
    const WcHintStep start = wcHintStep(0);
    EXPECT_DOUBLE_EQ(start.inOpacity, 0);
    EXPECT_DOUBLE_EQ(start.inLift, 0.35);
    EXPECT_DOUBLE_EQ(start.outOpacity, 1);
    const WcHintStep end = wcHintStep(1);
    EXPECT_NEAR(end.inOpacity, 1, 1e-12);
    EXPECT_NEAR(end.inLift, 0, 1e-12);
    EXPECT_NEAR(end.outOpacity, 0, 1e-12);
    // Half way both pills are more than half seen: the new one comes in fast, the old one leaves
    // slowly at first, so the lake never shows no hint at all.
    const WcHintStep mid = wcHintStep(0.5);
    EXPECT_GT(mid.inOpacity, 0.5);
    EXPECT_GT(mid.outOpacity, 0.5);
    EXPECT_LT(mid.inLift, 0.35 / 2);
    double lastLift = 1;
    for (int i = 0; i <= 100; ++i) {
        const WcHintStep s = wcHintStep(i / 100.0);
        EXPECT_LE(s.inLift, lastLift) << "the new pill only rises";
        lastLift = s.inLift;
    }
}

TEST(WaterCleanupMotion, FiguresGrowInWithOvershootAndShrinkAwayWithout)
{
    constexpr double fadeEnds = double(kWcFadeMs) / kWcAppearMs;
    struct Case {
        double v;
        bool showing;
        double opacity;    // < 0: strictly between 0 and 1
        double scaleLow;
        double scaleHigh;
    };
    const Case cases[] = {
        {0, true, 0, 0, 0},
        {fadeEnds, true, 1, 1, 1.15},  // faded in while still swelling past its size
        {1, true, 1, 1, 1},
        {0.3, true, -1, 0.3, 1.15},
        {1, false, 1, 1, 1},           // has only begun to go
        {1 - fadeEnds, false, 0, 0.001, 0.6},  // faded out while still shrinking
        {0, false, 0, 0, 0},
        {0.7, false, -1, 0.7, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.v << (k.showing ? " showing" : " hiding"));
        const WcAppear a = wcAppear(k.v, k.showing);
        if (k.opacity < 0) {
            EXPECT_GT(a.opacity, 0);
            EXPECT_LT(a.opacity, 1);
        } else {
            EXPECT_NEAR(a.opacity, k.opacity, 1e-9);
        }
        EXPECT_GE(a.scale, k.scaleLow - 1e-9);
        EXPECT_LE(a.scale, k.scaleHigh + 1e-9);
    }
    // Shrinking never turns a figure inside out.
    for (int i = 0; i <= 100; ++i)
        EXPECT_GE(wcAppear(i / 100.0, false).scale, 0) << i;
}
