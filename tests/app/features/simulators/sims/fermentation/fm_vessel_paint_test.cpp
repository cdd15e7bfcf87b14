// The yeast flask drawing: its state-driven geometry, and what shows in the picture.
#include "app/features/simulators/sims/fermentation/view/fm_vessel_paint.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::fm;

TEST(FmFlaskDrawing, StateDrivenGeometry)
{
    EXPECT_EQ(fmFlaskHalfWidth(-96), 18);
    EXPECT_NEAR(fmFlaskHalfWidth(-25), 51, 0.01);
    EXPECT_EQ(fmFlaskHalfWidth(-200), 18);
    EXPECT_EQ(fmPlungerShift(0), 32);
    EXPECT_EQ(fmPlungerShift(10), 62);    // one long mark per 10 ml
    EXPECT_EQ(fmPlungerShift(50), 182);
    EXPECT_EQ(fmPlungerShift(80), 182);   // the 50 ml mark is the end
    const struct {
        int temp;
        QRgb colour;
        bool ice;
    } baths[] = {{4, 0xFFDDEBF7, true}, {5, 0xFFCFE6F7, false}, {20, 0xFFCFE6F7, false},
                 {21, 0xFFF7E1C4, false}, {59, 0xFFF7E1C4, false}, {60, 0xFFF6CDBF, false}};
    for (const auto& b : baths) {
        EXPECT_EQ(fmBathColour(b.temp), b.colour) << b.temp;
        EXPECT_EQ(fmBathIced(b.temp), b.ice) << b.temp;
    }
    EXPECT_EQ(fmBubbleCount(0.02), 0);
    EXPECT_EQ(fmBubbleCount(0.03), 2);
    EXPECT_EQ(fmBubbleCount(2), 10);
    EXPECT_EQ(fmBubbleCount(1.2), 7);
    EXPECT_EQ(fmSpeckCount(0.5), 6);
    EXPECT_EQ(fmSpeckCount(18), 12);
    EXPECT_EQ(fmSpeckCount(40), 12);
    // Bubbles stand still while the clock does, and wrap from the surface back to the base.
    EXPECT_EQ(fmBubblePhase(3, 10, 2, 1.5), fmBubblePhase(3, 10, 2, 1.5));
    EXPECT_NEAR(fmBubblePhase(0, 10, 2, 0.5), 0.325, 1e-12);
    EXPECT_NEAR(fmBubblePhase(5, 10, 2, 1), 0.15, 1e-12);
    EXPECT_GE(fmBubblePhase(9, 10, 2, 0.2), 0);
    EXPECT_LT(fmBubblePhase(9, 10, 2, 0.2), 1);
}

QImage drawn(const FmFlaskPainter& painter, QSize size = {200, 200})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, QSizeF(size));
    return image;
}

TEST(FmFlaskDrawing, PictureFollowsTheFlask)
{
    const FmFlask flask;
    const FmFlaskPainter base(flask, 10, 2, 35, std::nullopt, false, 0.3);
    const QImage plain = drawn(base);
    // Something is drawn, and a zero-sized cell draws nothing.
    EXPECT_NE(plain, drawn(FmFlaskPainter(flask, 0, 0, 35, std::nullopt, false, 0)));
    QImage none(QSize(1, 1), QImage::Format_ARGB32);
    none.fill(Qt::white);
    QPainter p(&none);
    base.paint(p, QSizeF(0, 40));
    p.end();
    EXPECT_EQ(none.pixel(0, 0), qRgb(255, 255, 255));

    // Ice shows at 4 °C and not at 5 °C; a lime test adds its tube; a still clock, a still picture.
    EXPECT_NE(drawn(FmFlaskPainter(flask, 10, 2, 4, std::nullopt, false, 0.3)),
              drawn(FmFlaskPainter(flask, 10, 2, 5, std::nullopt, false, 0.3)));
    EXPECT_NE(drawn(FmFlaskPainter(flask, 10, 2, 35, FmLimeTest{5, 10}, false, 0.3)), plain);
    EXPECT_EQ(drawn(FmFlaskPainter(flask, 10, 2, 35, std::nullopt, false, 0.3)), plain);
    // Past 50 ml the plunger stands still.
    EXPECT_EQ(drawn(FmFlaskPainter(flask, 60, 0, 35, std::nullopt, false, 0)),
              drawn(FmFlaskPainter(flask, 90, 0, 35, std::nullopt, false, 0)));

    const FmFlaskPainter same(flask, 10, 2, 35, std::nullopt, false, 0.3);
    EXPECT_FALSE(same.shouldRepaint(base));
    EXPECT_TRUE(FmFlaskPainter(flask, 10, 2, 35, std::nullopt, false, 0.4).shouldRepaint(base));
    EXPECT_TRUE(FmFlaskPainter(flask, 10, 2, 35, FmLimeTest{5, 10}, false, 0.3).shouldRepaint(base));
}

}  // namespace
