// The normal-distribution arithmetic behind the kit's soft edges, against its worked values.
#include "app/features/simulators/sims/bio_common/model/bk_soft_math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel::bio;

namespace {

constexpr double kTol = 1e-4;

TEST(SoftMath, ErfcStaysWithinItsApproximationError)
{
    for (double x = -4; x <= 4; x += 0.01)
        EXPECT_NEAR(bkErfc(x), std::erfc(x), 1.5e-7) << x;
    EXPECT_NEAR(bkPhi(1), 0.8413, kTol);
    EXPECT_NEAR(bkPhi(1.0 / 3), 0.6306, kTol);
}

TEST(SoftMath, BandAlphasComposeToTheTargets)
{
    const auto same = bkBandAlphas<3>({1, 1, 1});
    EXPECT_NEAR(same[0], 0, 1e-12);
    EXPECT_NEAR(same[1], 0, 1e-12);
    EXPECT_NEAR(same[2], 0.999, 1e-12);

    // Layers i … n−1 over one another show targets[i].
    const std::array<double, 4> targets{0.9, 0.6, 0.3, 0.05};
    const auto alphas = bkBandAlphas<4>(targets);
    for (std::size_t i = 0; i < 4; ++i) {
        double transmitted = 1;
        for (std::size_t k = i; k < 4; ++k)
            transmitted *= 1 - alphas[k];
        EXPECT_NEAR(1 - transmitted, targets[i], 1e-12) << i;
    }
}

TEST(SoftMath, GroundShadowGradient)
{
    // The standard ground shadow: (−64, −4)–(64, 8) under blur 4.
    const int q = bkSoftOvalSize(128, 12, 4);
    EXPECT_EQ(q, 70);
    const auto stops = bkSoftOvalStops(q);
    const std::vector<std::pair<double, double>> expected = {
        {0, 1.0},         {0.5814, 0.9938}, {0.6337, 0.9737}, {0.6860, 0.9154}, {0.7384, 0.7917},
        {0.7907, 0.5987}, {0.8430, 0.3773}, {0.8953, 0.1908}, {0.9477, 0.0753}, {1, 0}};
    ASSERT_EQ(stops.size(), expected.size());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        EXPECT_NEAR(stops[i].position, expected[i].first, kTol) << i;
        EXPECT_NEAR(stops[i].factor, expected[i].second, kTol) << i;
    }

    // A 16 × 16 oval under blur 4: the band starts at the centre, so the stop at 0 is skipped.
    const auto small = bkSoftOvalStops(bkSoftOvalSize(16, 16, 4));
    ASSERT_EQ(small.size(), 9u);
    EXPECT_NEAR(small[0].factor, 0.8450, kTol);
    for (std::size_t i = 1; i < small.size(); ++i)
        EXPECT_NEAR(small[i].position, 0.125 * double(i), 1e-12);
}

TEST(SoftMath, OvalSizeIsQuantisedAndBounded)
{
    EXPECT_EQ(bkSoftOvalSize(0, 0, 4), 0);
    EXPECT_EQ(bkSoftOvalSize(-3, 1, 4), 0);
    EXPECT_EQ(bkSoftOvalSize(0.01, 0.01, 100), 1);
    EXPECT_EQ(bkSoftOvalSize(1e6, 1e6, 1), 4000);
    // Ovals whose half-size in eighths of a blur rounds the same share one gradient.
    EXPECT_EQ(bkSoftOvalSize(128, 12, 4), bkSoftOvalSize(128.2, 12, 4));
}

TEST(SoftMath, SoftFillAndStrokeLayers)
{
    const auto inner = bkSoftFillInner(1);
    EXPECT_NEAR(inner[2], 0.6306, kTol);  // the path itself
    EXPECT_NEAR(inner[1], 0.5706, kTol);  // inset by 2w/3
    EXPECT_NEAR(inner[0], 0.9937, kTol);  // inset by 4w/3
    const auto outer = bkSoftFillOuter(1);
    EXPECT_NEAR(outer[0], 0.2505, kTol);
    EXPECT_NEAR(outer[1], 0.1164, kTol);
    EXPECT_NEAR(outer[2], 0.0478, kTol);

    const BkSoftStrokeBands bands = bkSoftStrokeBands(2, 1, 1);
    const double widths[] = {2, 3.3333, 4.6667, 6};
    const double alphas[] = {0.5045, 0.2401, 0.1151, 0.0477};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(bands.widths[i], widths[i], kTol) << i;
        EXPECT_NEAR(bands.alphas[i], alphas[i], kTol) << i;
    }
}

TEST(SoftMath, ShrinkMovesEachSideInOrGivesNone)
{
    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    // A 10 × 10 path softened over 4: the 4w/3 inset cannot be made, the 2w/3 one can.
    EXPECT_FALSE(bkShrink(square, 4 * 4 / 3.0).has_value());
    const auto inset = bkShrink(square, 2 * 4 / 3.0);
    ASSERT_TRUE(inset.has_value());
    const QRectF b = inset->boundingRect();
    EXPECT_NEAR(b.left(), 8 / 3.0, 1e-9);
    EXPECT_NEAR(b.right(), 10 - 8 / 3.0, 1e-9);
    EXPECT_FALSE(bkShrink(square, 5).has_value());
}

}  // namespace
