// The drawings' geometry: outlines resampled by arc length, the twenty-one morph steps, the
// foam layouts and how much of them a foam height shows, and the plate and tube placements.
#include "app/features/simulators/sims/enzyme_lab/model/el_geometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

double dist(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(ElGeometry, OutlinesAreResampledByArcLength)
{
    // A straight line of length 10 in 5 points: 0, 2, 4, 6, 8 (the end starts the next piece).
    const auto line = elResample(QStringLiteral("M0,0 L10,0"), 5);
    ASSERT_EQ(line.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(dist(line[size_t(i)], QPointF(2 * i, 0)), 0, 1e-9);
    // Equal steps along a corner too: 4 + 4 around an L in 4 points.
    const auto corner = elResample(QStringLiteral("M0,0 L4,0 L4,4"), 4);
    EXPECT_NEAR(dist(corner[2], QPointF(4, 0)), 0, 1e-9);

    const auto& native = elNativeOutline();
    const auto& denatured = elDenaturedOutline();
    ASSERT_EQ(native.size(), 144u);
    ASSERT_EQ(denatured.size(), 144u);
    EXPECT_NEAR(dist(native[0], QPointF(-36, -2)), 0, 1e-9);    // the notch edge comes first
    EXPECT_NEAR(dist(native[36], QPointF(36, -2)), 0, 1e-9);    // then the body
    EXPECT_NEAR(dist(denatured[0], QPointF(-40, 4)), 0, 1e-9);
    EXPECT_NEAR(dist(denatured[36], QPointF(34, 2)), 0, 1e-9);
    // The notch's bottom lies on the native edge's middle point.
    EXPECT_NEAR(native[18].y(), 22, 1e-6);
}

TEST(ElGeometry, MorphSteps)
{
    const struct {
        double morph;
        int step;
    } cases[] = {{-0.3, 0}, {0, 0}, {0.024, 0}, {0.026, 1}, {0.55, 11}, {1, 20}, {1.7, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(elMorphStep(c.morph), c.step) << c.morph;
    const ElMorph& first = elMorphAt(0);
    const ElMorph& last = elMorphAt(20);
    ASSERT_EQ(first.polygon.size(), 145);  // closed
    EXPECT_EQ(first.polygon.front(), first.polygon.back());
    for (int i = 0; i < 144; ++i) {
        EXPECT_NEAR(dist(first.polygon[i], elNativeOutline()[size_t(i)]), 0, 1e-12);
        EXPECT_NEAR(dist(last.polygon[i], elDenaturedOutline()[size_t(i)]), 0, 1e-12);
    }
    const ElMorph& mid = elMorphAt(10);
    EXPECT_NEAR(dist(mid.polygon[5], (elNativeOutline()[5] + elDenaturedOutline()[5]) / 2), 0,
                1e-12);
    EXPECT_TRUE(first.bounds.contains(QPointF(0, 50)));
    EXPECT_FALSE(mid.dashed.isEmpty());
    EXPECT_EQ(&elMorphAt(10), &mid);  // built once
}

TEST(ElGeometry, FoamLayoutsAndWhatAHeightShows)
{
    const auto& bubbles = elFoamBubbles();
    ASSERT_EQ(bubbles.size(), 156u);  // 26 rows of 6
    for (size_t i = 0; i < bubbles.size(); ++i) {
        const int row = int(i / 6), col = int(i % 6);
        const double x = (row % 2 == 0 ? -11.5 : -9.6) + 3.9 * col;
        EXPECT_LE(std::abs(bubbles[i].x - x), 0.5);
        EXPECT_LE(std::abs(bubbles[i].y - (-29.8 - 3.8 * row)), 0.6);
        EXPECT_GE(bubbles[i].size, 0.38);
        EXPECT_LT(bubbles[i].size, 0.62);
    }
    ASSERT_EQ(elFoamCrown().size(), 7u);
    EXPECT_NEAR(elFoamCrown()[0].x, -12, 0.4);

    const struct {
        double mm;
        bool column, crown;
    } heights[] = {{0, false, false}, {0.57, false, false}, {0.6, true, false},
                   {2.8, true, false}, {2.9, true, true}, {150, true, true}};
    for (const auto& h : heights) {
        EXPECT_EQ(elFoamUnits(h.mm) > 0.5, h.column) << h.mm;
        EXPECT_EQ(elFoamCrownShown(h.mm), h.crown) << h.mm;
    }
    EXPECT_EQ(elFoamUnits(150), 96);  // clamped at 110 mm
    EXPECT_EQ(elFoamBubblesShown(0.3), 0);
    EXPECT_EQ(elFoamBubblesShown(150), elFoamBubblesShown(110));
    EXPECT_GT(elFoamBubblesShown(110), 140);
    EXPECT_LT(elFoamBubblesShown(45), elFoamBubblesShown(108.2));
}

TEST(ElGeometry, PlateTubeAndGauge)
{
    EXPECT_EQ(elWell(0), QPointF(-42, -56));
    EXPECT_EQ(elWell(5), QPointF(-14, -28));
    EXPECT_EQ(elWell(19), QPointF(42, 56));
    EXPECT_EQ(elPlateLayout({0, 100}).scale, 0);
    const ElPlateLayout plate = elPlateLayout({144, 352});
    EXPECT_EQ(plate.scale, 1);
    EXPECT_EQ(plate.origin, QPointF(70, 172));

    EXPECT_EQ(elTubeLayout({26, 200}, 9.5).scale, 0);  // no wider than the labels and 4
    const ElTubeLayout tube = elTubeLayout({84, 300}, 9.5);
    EXPECT_EQ(tube.labelColumn, 22);
    EXPECT_NEAR(tube.scale, (84 - 26) / 90.04, 1e-12);
    EXPECT_EQ(elTubeLayout({84, 300}, 12.1).labelColumn, 28);
    EXPECT_NEAR(tube.markY(0) - tube.markY(110), 96 * tube.scale, 1e-9);

    const struct {
        double fraction, top;
    } gauge[] = {{-0.2, 100}, {0, 100}, {0.25, 75}, {1, 0}, {1.3, 0}};
    for (const auto& g : gauge)
        EXPECT_EQ(elProductFillTop(g.fraction, 100), g.top) << g.fraction;
}

}  // namespace
