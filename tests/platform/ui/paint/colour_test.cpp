#include "platform/ui/paint/colour.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

QColor c(QRgb argb)
{
    return QColor::fromRgba(argb);
}

TEST(Colour, EveryMixRoundsHalvesAwayFromZeroAndClamps)
{
    struct Case {
        const char* name;
        QColor got;
        QRgb want;
    };
    const Case cases[] = {
        // 0 + 255 × 0.5 = 127.5 → 128 in every channel, alpha included.
        {"halfway", lerpColor(c(0x00000000), c(0xFFFFFFFF), 0.5), 0x80808080},
        {"ends", lerpColor(c(0xFF102030), c(0xFF405060), 1), 0xFF405060},
        {"overshoot clamps", lerpColor(c(0xFF000000), c(0xFFFF8000), 1.5), 0xFFFFC000},
        // 0xE4 + (0xF2 − 0xE4) × 0.25 = 231.5 → 232.
        {"red to yellow", lerpColor(c(0xFFE4573D), c(0xFFF2C12E), 0.25), 0xFFE87239},
        {"washed out 45 %", blendToward(c(0xFF000000), c(0xFFA79E95), 0.45), 0xFF4B4743},
        // 255 − (255 − 0xE9) × 0.14 = 251.92 → 252; blue 255 − 212 × 0.14 = 225.32 → 225.
        {"14 % over white", overWhite(c(0xFFE97A2B), 0.14), 0xFFFCECE1},
        {"over white ignores alpha", overWhite(c(0x20000000), 0.5), 0xFF808080},
        {"alpha set", withAlpha(c(0xFF123456), 0.5), 0x80123456},
        {"alpha scaled", scaleAlpha(c(0x80123456), 0.5), 0x40123456},
    };
    for (const Case& t : cases)
        EXPECT_EQ(t.got.rgba(), t.want) << t.name << ": got " << std::hex << t.got.rgba();
}

TEST(Colour, RadialGradientIsPlacedByAlignment)
{
    const QRadialGradient g =
        radialGradientIn(QRectF(0, 0, 200, 100), QPointF(-0.5, 1), 0.8, {{0, Qt::white}});
    EXPECT_EQ(g.center(), QPointF(50, 100));
    EXPECT_DOUBLE_EQ(g.radius(), 80);
    EXPECT_EQ(g.stops().size(), 1);
}

}  // namespace

// Laying a kept image over a layer by hand gives the pixels QPainter's source-over gives, and
// keeps to the layer where the image reaches past its edge.
TEST(Colour, ImageBlendedOverALayerMatchesThePainter)
{
    QImage sprite(3, 2, QImage::Format_ARGB32_Premultiplied);
    const QRgb colours[] = {qPremultiply(qRgba(200, 40, 10, 255)), qPremultiply(qRgba(30, 160, 90, 128)),
                            0, qPremultiply(qRgba(250, 250, 0, 1)), qPremultiply(qRgba(0, 0, 255, 254)),
                            qPremultiply(qRgba(90, 90, 90, 64))};
    for (int i = 0; i < 6; ++i)
        sprite.setPixel(i % 3, i / 3, colours[i]);
    QImage byHand(4, 3, QImage::Format_ARGB32_Premultiplied);
    byHand.fill(qPremultiply(qRgba(10, 120, 240, 200)));
    QImage byPainter = byHand.copy();
    platform::ui::blendImageOver(byHand, sprite, QPoint(2, 1));
    {
        QPainter p(&byPainter);
        p.drawImage(QPoint(2, 1), sprite);
    }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(byHand.pixel(x, y), byPainter.pixel(x, y)) << x << "," << y;
}
