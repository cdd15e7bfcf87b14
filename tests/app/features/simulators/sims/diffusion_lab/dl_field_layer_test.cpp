#include "app/features/simulators/sims/diffusion_lab/view/dl_field_layer.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>

using namespace zirvel::dl;

// Visible substances saturate at 0.95, the two the eye cannot see at a faint 0.16; where a whole
// neighbourhood is saturated the blurred cloud reaches the cap and never passes it.
TEST(DlCloud, AlphaCapsByWhetherTheEyeSeesTheSubstance)
{
    DlField field(DlSource::vial);
    field.advance(100);
    struct Case {
        const char* id;
        double cap;
    } cases[] = {{"ink", 0.95}, {"br2", 0.95}, {"perfume", 0.16}, {"nh3", 0.16}};
    for (const Case& c : cases) {
        const auto alpha = dlCloudAlpha(field, dlSubstance(QString::fromLatin1(c.id)));
        const float top = *std::max_element(alpha.begin(), alpha.end());
        EXPECT_LE(top, c.cap + 1e-6) << c.id;
        EXPECT_NEAR(top, c.cap, 1e-4) << c.id;
    }
    EXPECT_TRUE(dlCloudImage(DlField(DlSource::drop), dlSubstance(QStringLiteral("ink"))).isNull())
        << "nothing released, nothing drawn";
}

// The blur holds the edge cells beyond the grid: an evenly spread field stays even up to the
// walls instead of fading at the rim.
TEST(DlCloud, AnEvenFieldStaysEvenToTheWalls)
{
    DlField field(DlSource::drop);
    field.advance(2000);
    ASSERT_TRUE(field.even());
    const auto alpha = dlCloudAlpha(field, dlSubstance(QStringLiteral("ink")));
    const double mean = std::accumulate(alpha.begin(), alpha.end(), 0.0) / kDlCells;
    EXPECT_NEAR(mean, 0.55, 0.03);
    for (int k : {0, kDlCols - 1, kDlCells - kDlCols, kDlCells - 1})
        EXPECT_NEAR(alpha[size_t(k)] / mean, 1, 0.1) << "corner " << k;

    const QImage image = dlCloudImage(field, dlSubstance(QStringLiteral("ink")));
    ASSERT_EQ(image.size(), QSize(kDlCols, kDlRows));
    EXPECT_NEAR(qAlpha(image.pixel(0, 0)) / 255.0, alpha[0], 1.0 / 255);
}

TEST(DlCloud, CellPointsSpreadCentresOverTheInside)
{
    const QRectF inner(10, 20, 400, 360);
    EXPECT_EQ(dlCellPoint(inner, 0, 0), QPointF(15, 25));
    EXPECT_EQ(dlCellPoint(inner, 39, 35), QPointF(405, 375));
}
