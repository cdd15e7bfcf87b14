#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_painters.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel::labs::leaf;

namespace {

// Strip 0 of a summer leaf in its jar, painted on white at 440 × 306.
QImage stripImage(double front, double lower, double strength)
{
    const LeafGeo geo(QSizeF(440, 306));
    QImage image(440, 306, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    paintStripInJar(p, geo, 0, LeafSeason::summer, front, lower, strength);
    return image;
}

}  // namespace

TEST(LeafColorsPainters, BandsOfAPaleStripStayFaintAndJumpToStrongAtSixRubs)
{
    // The carotene band's middle, read in its green channel over the wet paper.
    const LeafGeo geo(QSizeF(440, 306));
    const QPoint at(int(geo.strip(0, 1).center().x()), int(geo.bandY(0, 1, LeafPigment::carotene)));
    const double wet = 0xF1, pigment = 0xA0;
    const std::pair<double, double> cases[] = {{0.5, 0.26}, {0.59, 0.296}, {0.6, 0.75}, {1, 1}};
    for (auto [strength, alpha] : cases) {
        const double g = stripImage(1, 1, strength).pixelColor(at).green();
        EXPECT_NEAR((wet - g) / (wet - pigment), alpha, 0.02) << strength;
    }
}

TEST(LeafColorsPainters, AStripNotYetDippedHangsAboveTheSolventWithTheLiveSpot)
{
    const LeafGeo geo(QSizeF(440, 306));
    const QRectF hanging = geo.strip(0, 0);
    EXPECT_DOUBLE_EQ(geo.solventTop() - hanging.bottom(), 10);
    EXPECT_DOUBLE_EQ(geo.strip(0, 1).bottom() - geo.solventTop(), 14);
    // The spot sits on the hanging strip's pencil line in the summer spot colour, with no bands.
    const QImage image = stripImage(0, 0, 0.4);
    const QColor spot = image.pixelColor(QPoint(int(hanging.center().x()), int(geo.spotY(0, 0)) + 3));
    const QColor paper = image.pixelColor(QPoint(int(hanging.center().x()), int(geo.spotY(0, 0)) - 40));
    EXPECT_EQ(paper, QColor(Qt::white));
    EXPECT_LT(spot.green(), 0xF0);
    EXPECT_GT(spot.green(), spot.red());
}
