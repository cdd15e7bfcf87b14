#include "app/features/simulators/sims/homeostasis/view/hs_preview.h"

#include "app/core/l10n/l10n_string.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::homeostasis {
namespace {

QImage draw(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    HsPreviewPainter().paint(p, QSizeF(size));
    return image;
}

TEST(HsPreviewTest, ThePreviewIsAStillWinterPicture)
{
    const HsThermo& m = HsPreviewPainter::model();
    EXPECT_EQ(&m, &HsPreviewPainter::model());
    EXPECT_NEAR(m.timeMin, 40, 1e-9);
    EXPECT_EQ(m.envC, -20);
    EXPECT_EQ(m.clothes, HsClothes::winter);
    EXPECT_EQ(m.wind, HsWind::light);
    EXPECT_GT(m.coreC, 36.1);  // winter clothes hold the core in its normal range
    EXPECT_LT(m.coreC, 37.2);

    // Drawn twice, the same pixels: nothing moves with time.
    L10n::current().setTable(QStringLiteral("mn"), {});
    const QImage first = draw({240, 140});
    EXPECT_EQ(first, draw({240, 140}));
    // Snow ground on the left; the graph's white box on the right.
    EXPECT_EQ(first.pixelColor(20, 138), QColor(Qt::white));
    EXPECT_EQ(first.pixelColor(237, 3), QColor(Qt::white));
}

}  // namespace
}  // namespace zirvel::homeostasis
