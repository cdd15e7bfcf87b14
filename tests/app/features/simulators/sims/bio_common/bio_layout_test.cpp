#include "app/features/simulators/sims/bio_common/model/bio_layout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zirvel;

TEST(BioLayout, FrameTable)
{
    struct Case {
        QSizeF inner;
        double scale;
        QSizeF layout;
        bool compact;
        double floor;
        bool headerOwnLine;
        double upscale;
    } cases[] = {
        {{588, 342}, 1, {588, 342}, false, 0, false, 1},
        {{500, 300}, 0.8503, {588, 352.8}, true, 10.70, false, 1},
        {{400, 330}, 0.6803, {588, 485.1}, true, 12.2, true, 1},
        {{900, 520}, 1, {900, 520}, false, 0, false, 1.3},
        {{1600, 900}, 1, {1600, 900}, false, 0, false, 1.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inner.width() << "x" << c.inner.height());
        const QSizeF outer = c.inner + QSizeF(152, 18);
        const BioFrameLayout f = bioFrameLayout(outer, true);
        EXPECT_NEAR(f.scale, c.scale, 5e-5);
        EXPECT_NEAR(f.layoutSize.width(), c.layout.width(), 0.05);
        EXPECT_NEAR(f.layoutSize.height(), c.layout.height(), 0.05);
        EXPECT_EQ(bioCompactAt(f.scale), c.compact);
        EXPECT_NEAR(bioFloorAt(f.scale), c.floor, 0.005);
        EXPECT_EQ(f.headerOwnLine, c.headerOwnLine);
        EXPECT_NEAR(f.upscale, c.upscale, 0.001);
        // Without a header the title row never splits.
        EXPECT_FALSE(bioFrameLayout(outer, false).headerOwnLine);
    }
    const BioFrameLayout big = bioFrameLayout(QSizeF(1600, 900) + QSizeF(152, 18), true);
    EXPECT_NEAR(big.columnSize.width(), 842.1, 0.05);
    EXPECT_NEAR(big.columnSize.height(), 473.7, 0.05);
}

TEST(BioLayout, UnboundedSpaceIsTheDesignSize)
{
    const double inf = std::numeric_limits<double>::infinity();
    const BioFrameLayout f = bioFrameLayout(QSizeF(inf, inf), true);
    EXPECT_EQ(f.scale, 1);
    EXPECT_EQ(f.upscale, 1);
    EXPECT_EQ(f.layoutSize, QSizeF(588, 342));
}

TEST(BioLayout, CompactFloorAndPillSize)
{
    struct Case {
        double scale;
        bool compact;
        double floor;
        double pill;
    } cases[] = {
        {1, false, 0, 12},        {0.95, false, 0, 12},
        {0.9499, true, 9.58, 12}, {0.7, true, 12.2, 12.2},
        {0.3, true, 12.2, 12.2},  {std::numeric_limits<double>::quiet_NaN(), false, 0, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bioCompactAt(c.scale), c.compact) << c.scale;
        EXPECT_NEAR(bioFloorAt(c.scale), c.floor, 0.005) << c.scale;
        EXPECT_NEAR(bioPillSizeAt(c.scale), c.pill, 0.005) << c.scale;
    }
}

TEST(BioLayout, Upscale)
{
    EXPECT_EQ(bioUpscale(QSizeF(692 * 1.15, 400 * 1.15)), 1);
    EXPECT_NEAR(bioUpscale(QSizeF(692 * 1.2, 400 * 1.5)), 1.2, 1e-12);
    EXPECT_EQ(bioUpscale(QSizeF(692 * 1.9, 400 * 1.9)), 1.9);
    EXPECT_EQ(bioUpscale(QSizeF(692 * 3, 400 * 3)), 1.9);
    EXPECT_EQ(bioUpscale(QSizeF(std::numeric_limits<double>::infinity(), 900)), 1);
}

TEST(BioLayout, ChromosomeLabCompactRule)
{
    // min((w − 152) / 588, (h − 18) / 342) < 0.82
    EXPECT_TRUE(ccCompactFor(634, 1000));
    EXPECT_FALSE(ccCompactFor(635, 1000));
    EXPECT_TRUE(ccCompactFor(1000, 298));
    EXPECT_FALSE(ccCompactFor(1000, 299));
    EXPECT_FALSE(ccCompactFor(std::nan(""), 500));
}
