// The balloons model: the seeded layout, rubbing electrons off the sweater, the drift of a
// charged balloon, the push on the wall's charges and the resets.
#include "app/features/simulators/sims/balloons/model/balloons.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::bal;

namespace {

constexpr QSizeF kStage(1000, 500);  // sweater 15..355 × 20..480, wall from 928, r 85

// A laid-out state with the balloon at p.
BalloonsState stateAt(QPointF p)
{
    BalloonsState s;
    s.layout(kStage);
    s.setBalloon(p);
    return s;
}

// Rubs `distance` to and fro sideways, in steps of at most 40 px (one step when it is shorter).
void rub(BalloonsState& s, double distance)
{
    const QPointF start = s.balloon();
    ASSERT_TRUE(s.startDrag(start));
    for (int sign = 1; distance > 0; sign = -sign) {
        const double step = std::min(distance, 40.0);
        s.dragBy(QPointF(sign * step, 0));
        distance -= step;
    }
    s.endDrag();
    s.setBalloon(start);
}

}  // namespace

TEST(BalloonsLayout, SeedSevenDrawsSweaterThenPairsAndNothingForTheWall)
{
    platform::app::SeededRandom reference(7);
    std::vector<double> u;
    for (int i = 0; i < 2 * 48 + 2 * 5 + 1; ++i)
        u.push_back(reference.nextDouble());
    platform::app::SeededRandom random(7);
    const ChargeLayout layout = seededChargeLayout(random);
    ASSERT_EQ(layout.sweater.size(), 48u);
    ASSERT_EQ(layout.balloonNeutral.size(), 5u);
    ASSERT_EQ(layout.wallSites.size(), 36u);
    // Row 1, column 2 is the 9th site: its draws are u[16], u[17].
    EXPECT_DOUBLE_EQ(layout.sweater[8].x, 0.29 + 0.084 * 2 + (u[16] - 0.5) * 0.03);
    EXPECT_DOUBLE_EQ(layout.sweater[8].y, 0.24 + 0.082 * 1 + (u[17] - 0.5) * 0.03);
    const double a = u[96] * 2 * M_PI, f = 0.2 + 0.5 * u[97];
    EXPECT_DOUBLE_EQ(layout.balloonNeutral[0].x, std::cos(a) * f);
    EXPECT_DOUBLE_EQ(layout.balloonNeutral[0].y, std::sin(a) * f * 1.2);
    EXPECT_NEAR(layout.wallSites[35].x, 0.68, 1e-12);
    EXPECT_NEAR(layout.wallSites[35].y, 0.948, 1e-12);
    // The wall took no draws: the next one is the 107th.
    EXPECT_EQ(random.nextDouble(), u[106]);
    for (const ChargeSite& site : layout.sweater) {
        EXPECT_TRUE(site.hasElectron);
        EXPECT_TRUE(site.x > 0.274 && site.x < 0.726 && site.y > 0.224 && site.y < 0.83);
    }
    // Every electron the balloon takes sits on the half facing the sweater.
    platform::app::ScriptedRandom ends({0.0, 1.0 - 1e-12, 0.5, 0.0, 0.999999, 0.3});
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(gainedElectronPlace(ends).x, 0) << i;
    for (int i = 0; i < 200; ++i)
        EXPECT_LE(gainedElectronPlace(random).x, 0);
}

TEST(BalloonsRubbing, ThirteenPixelsAnElectronFromTheNearestSite)
{
    const QPointF overSweater(300, 250);
    const struct {
        double rubbed;
        int electrons;
        double left;
    } rows[] = {{13, 0, 13}, {26, 1, 13}, {40, 3, 1}, {13.5, 1, 0.5}};
    for (const auto& row : rows) {
        BalloonsState s = stateAt(overSweater);
        ASSERT_TRUE(s.overlapsSweater());
        rub(s, row.rubbed);
        EXPECT_EQ(int(s.balloonGained().size()), row.electrons) << row.rubbed;
        EXPECT_NEAR(s.rubDistance(), row.left, 1e-9) << row.rubbed;
    }
    // The first electron comes from the site nearest the balloon's centre.
    BalloonsState s = stateAt(overSweater);
    const QRectF box = s.sweaterRect();
    int nearest = 0;
    double best = 1e9;
    for (int i = 0; i < 48; ++i) {
        const ChargeSite& site = s.sweater()[size_t(i)];
        const double d = std::hypot(box.left() + site.x * box.width() - 300,
                                    box.top() + site.y * box.height() - 250);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    rub(s, 14);
    EXPECT_FALSE(s.sweater()[size_t(nearest)].hasElectron);
    EXPECT_EQ(s.lostSites(), 1);
    // After all 48 nothing more comes off.
    rub(s, 13 * 60);
    EXPECT_EQ(s.balloonGained().size(), 48u);
    EXPECT_EQ(s.lostSites(), 48);
}

TEST(BalloonsRubbing, NearestSiteWithAnElectronAndTheEarlierOnTies)
{
    const QRectF box(0, 0, 100, 100);
    std::vector<ChargeSite> sites{{0.6, 0.5, true}, {0.4, 0.5, true}, {0.5, 0.45, false}};
    EXPECT_EQ(nearestChargedSite(sites, box, {50, 50}), 0);  // a tie: the earlier
    EXPECT_EQ(nearestChargedSite(sites, box, {45, 50}), 1);
    sites[0].hasElectron = sites[1].hasElectron = false;
    EXPECT_EQ(nearestChargedSite(sites, box, {50, 50}), -1);
}

TEST(BalloonsRubbing, DistanceGatheredInTheAirIsSpentOnTheSweater)
{
    BalloonsState s = stateAt({600, 230});
    ASSERT_FALSE(s.overlapsSweater());
    ASSERT_TRUE(s.startDrag({600, 230}));
    for (int i = 0; i < 10; ++i)
        s.dragBy({i % 2 ? 10.0 : -10.0, 0});  // 100 px in the air
    EXPECT_TRUE(s.balloonGained().empty());
    s.dragBy({-300, 0});  // onto the sweater: 400 px → 30 electrons, 10 left
    EXPECT_EQ(s.balloonGained().size(), 30u);
    EXPECT_NEAR(s.rubDistance(), 10, 1e-9);
}

TEST(BalloonsRubbing, OnlyAStrictlyInsidePositionRubs)
{
    BalloonsState s = stateAt({0, 0});
    const QRectF b = s.sweaterRect();
    const double r = s.radius();
    const struct {
        const char* where;
        QPointF p;
        bool rubs;
    } rows[] = {
        {"middle", {b.center()}, true},
        {"on the left edge", {b.left(), b.center().y()}, false},
        {"just inside the left edge", {b.left() + 0.01, b.center().y()}, true},
        {"0.7 r right of the right edge", {b.right() + 0.7 * r, b.center().y()}, false},
        {"just under 0.7 r right", {b.right() + 0.7 * r - 0.01, b.center().y()}, true},
        {"at 16 % from the top", {b.center().x(), b.top() + 0.16 * b.height()}, false},
        {"at 92 % from the top", {b.center().x(), b.bottom() - 0.08 * b.height()}, false},
        {"just above 92 %", {b.center().x(), b.bottom() - 0.08 * b.height() - 0.01}, true},
    };
    for (const auto& row : rows) {
        s.setBalloon(row.p);
        EXPECT_EQ(s.overlapsSweater(), row.rubs) << row.where;
    }
}

TEST(BalloonsDrift, ChargedBalloonClosesItsGapByItsOwnRate)
{
    // k = 0.05 + 0.004 n, capped at 0.2 from 38 electrons.
    for (const int n : {1, 10, 37, 38, 48}) {
        BalloonsState s = stateAt({300, 250});
        rub(s, 13 * n + 0.5);
        ASSERT_EQ(int(s.balloonGained().size()), n);
        s.setBalloon({600, 250});
        const double target = s.driftTarget();
        s.step();
        const double k = std::min(0.05 + 0.004 * n, 0.2);
        EXPECT_NEAR(s.balloon().x(), 600 + (target - 600) * k, 1e-9) << n;
        EXPECT_EQ(s.balloon().y(), 250);
    }
    // Uncharged, it stays; held, it stays.
    BalloonsState still = stateAt({600, 250});
    still.step();
    EXPECT_EQ(still.balloon(), QPointF(600, 250));
}

TEST(BalloonsDrift, TheMiddleGoesToTheSweaterAndRightOfItToTheWall)
{
    BalloonsState s = stateAt({300, 250});
    rub(s, 14);
    const double sweaterTarget = s.sweaterRect().right() - 0.32 * s.radius();
    const double wallTarget = s.wallRect().left() - 0.92 * s.radius();
    s.setBalloon({500, 250});
    EXPECT_DOUBLE_EQ(s.driftTarget(), sweaterTarget);
    s.setBalloon({500.001, 250});
    EXPECT_DOUBLE_EQ(s.driftTarget(), wallTarget);
    s.setWallOn(false);
    EXPECT_DOUBLE_EQ(s.driftTarget(), sweaterTarget);
}

TEST(BalloonsDrift, OneSecondMovesAlikeAtAnyFrameRate)
{
    BalloonsState reference = stateAt({300, 250});
    rub(reference, 13 * 5 + 1);
    reference.setBalloon({700, 250});
    BalloonsState oneMore = reference;
    for (int i = 0; i < 60; ++i)
        reference.step();
    for (int i = 0; i < 61; ++i)
        oneMore.step();
    for (const int hz : {30, 60, 144}) {
        BalloonsState s = stateAt({300, 250});
        rub(s, 13 * 5 + 1);
        s.setBalloon({700, 250});
        for (int k = 0; k <= hz; ++k)
            s.tick(platform::time::Micros(k * 1'000'000LL / hz));
        EXPECT_TRUE(s.balloon().x() == reference.balloon().x() ||
                    s.balloon().x() == oneMore.balloon().x())
            << hz << " Hz: " << s.balloon().x() << " vs " << reference.balloon().x();
    }
}

TEST(BalloonsWall, ChargeRadiusAndShiftAgainstTheWall)
{
    EXPECT_EQ(chargeRadius({1000, 312.5}), 5);
    EXPECT_EQ(chargeRadius({100, 600}), 5);
    EXPECT_EQ(chargeRadius({1000, 562.5}), 9);
    EXPECT_DOUBLE_EQ(chargeRadius({1000, 400}), 6.4);

    const QRectF wall(928, 0, 70, 500);
    const double r = 85;
    const QPointF balloon(928 - 0.92 * r, 250);
    const QPointF level(950, 250);
    // A site level with a balloon resting on the wall shows in the difference view (shift over
    // 0.25 q) from 4 electrons with q 5 and from 6 with q 9, and reaches the cap at 31.
    for (const double q : {5.0, 9.0}) {
        int first = 0;
        for (int n = 1; n <= 48 && !first; ++n)
            first = wallShift(level, wall, balloon, r, n, q) > 0.25 * q ? n : 0;
        EXPECT_EQ(first, q == 5 ? 4 : 6) << q;
    }
    EXPECT_LT(wallShift(level, wall, balloon, r, 30, 5), 12);
    EXPECT_DOUBLE_EQ(wallShift(level, wall, balloon, r, 31, 5), 12);
    EXPECT_DOUBLE_EQ(wallShift(level, wall, balloon, r, 480, 5), 12);
    // A balloon at or past the face, or 2.6 r away, pushes nothing.
    EXPECT_EQ(wallShift(level, wall, {928, 250}, r, 48, 5), 0);
    EXPECT_EQ(wallShift(level, wall, {990, 250}, r, 48, 5), 0);
    EXPECT_EQ(wallShift(level, wall, {928 - 2.6 * r, 250}, r, 48, 5), 0);
    // Nor at a height of 2.2 r from the balloon.
    EXPECT_NEAR(wallShift({950, 250 + 2.2 * r}, wall, balloon, r, 48, 5), 0, 1e-9);
    EXPECT_EQ(wallShift({950, 250 + 2.3 * r}, wall, balloon, r, 48, 5), 0);
}

TEST(BalloonsResets, KeepElectronsCountedAndDrawFurtherAlong)
{
    BalloonsState s = stateAt({300, 250});
    const std::vector<ChargeSite> first = s.sweater();
    // A script of rubs and resets: the lost sites always match the gained electrons.
    const double script[] = {40, 0, 130, -1, 27, 500, -2, 64};
    for (const double step : script) {
        if (step == -1) {
            s.resetBalloon();
            s.setBalloon({300, 250});
        } else if (step == -2) {
            s.resetAll();
            s.setBalloon({300, 250});
        } else {
            rub(s, step);
        }
        EXPECT_EQ(s.lostSites(), int(s.balloonGained().size())) << step;
    }
    s.setView(ChargeView::diff);
    s.setWallOn(false);
    s.resetBalloon();
    EXPECT_EQ(s.view(), ChargeView::diff);
    EXPECT_FALSE(s.wallOn());
    EXPECT_EQ(s.balloon(), QPointF(600, 230));
    EXPECT_EQ(s.rubDistance(), 0);
    s.resetAll();
    EXPECT_EQ(s.view(), ChargeView::all);
    EXPECT_TRUE(s.wallOn());
    // The new layout is drawn further along the same sequence, so its jitter differs.
    EXPECT_NE(s.sweater()[0].x, first[0].x);
    BalloonsState fresh;
    EXPECT_EQ(fresh.sweater(), first);
}

TEST(BalloonsStage, FirstLayoutPlacesAndAShrinkBringsTheBalloonBack)
{
    BalloonsState s;
    EXPECT_FALSE(s.startDrag({0, 0}));
    s.layout(kStage);
    EXPECT_EQ(s.balloon(), QPointF(600, 230));
    EXPECT_EQ(s.wallRect(), QRectF(928, 0, 70, 500));
    EXPECT_EQ(s.sweaterRect(), QRectF(15, 20, 340, 460));
    // Inside the new stage it keeps its pixel place.
    s.layout({800, 400});
    EXPECT_EQ(s.balloon(), QPointF(600, 230));
    // Left outside by a smaller stage, it is brought to its edge and can be grabbed again.
    s.setBalloon({950, 480});
    s.layout({700, 400});
    EXPECT_DOUBLE_EQ(s.balloon().x(), 700 - 68);
    EXPECT_DOUBLE_EQ(s.balloon().y(), 400 - 0.6 * 68);
    EXPECT_TRUE(s.startDrag(s.balloon() + QPointF(60, 0)));
    s.endDrag();
    // Only a press within 1.3 r holds it.
    EXPECT_FALSE(s.startDrag(s.balloon() + QPointF(1.31 * 68, 0)));
    s.dragBy({-200, 0});
    EXPECT_DOUBLE_EQ(s.balloon().x(), 700 - 68);
}
