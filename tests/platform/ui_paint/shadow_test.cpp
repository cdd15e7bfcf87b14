#include "platform/ui/paint/blur.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/shadow.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

QImage canvas(QSize size = QSize(200, 200), double ratio = 1.0)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

TEST(Blur, SpreadsMassSymmetricallyAndKeepsIt)
{
    QImage image(61, 61, QImage::Format_Alpha8);
    image.fill(0);
    image.scanLine(30)[30] = 255;
    gaussianBlur(image, 4.0);
    long total = 0;
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 61; ++x)
            total += image.constScanLine(y)[x];
    // Rounding loses a little of the mass; shape: peak in the middle, symmetric, decreasing.
    EXPECT_NEAR(double(total), 255, 60);
    const auto at = [&](int x, int y) { return int(image.constScanLine(y)[x]); };
    EXPECT_EQ(at(25, 30), at(35, 30));
    EXPECT_EQ(at(30, 25), at(30, 35));
    EXPECT_GE(at(30, 30), at(33, 30));
    EXPECT_GT(at(33, 30), at(38, 30));
    EXPECT_EQ(at(0, 0), 0);
}

TEST(Shadow, SpritesAreCachedByShapeSizeBlurSpreadAndColour)
{
    CacheRegistry::clearAll();
    const BoxShadow soft{QColor::fromRgba(0x1F2A1F1D), QPointF(0, 16), 28, -4};
    QImage image = canvas();
    QPainter painter(&image);
    // The same card in two places, over several frames: one sprite.
    for (int frame = 0; frame < 3; ++frame) {
        paintShadow(&painter, ShadowShape::roundedRect(QRectF(20, 20, 100, 60), 18), soft);
        paintShadow(&painter, ShadowShape::roundedRect(QRectF(50, 90, 100, 60), 18), soft);
    }
    EXPECT_EQ(ShadowCache::renderCount(), 1);
    const auto first = ShadowCache::sprite(ShadowShape::roundedRect(QRectF(0, 0, 100, 60), 18),
                                           soft, 1.0);
    const auto again = ShadowCache::sprite(ShadowShape::roundedRect(QRectF(7, 3, 100, 60), 18),
                                           soft, 1.0);
    EXPECT_EQ(first.image.cacheKey(), again.image.cacheKey());

    // Any part of the key that changes makes a new sprite.
    BoxShadow red = soft;
    red.color = Qt::red;
    BoxShadow wider = soft;
    wider.spreadRadius = 2;
    paintShadow(&painter, ShadowShape::roundedRect(QRectF(20, 20, 100, 60), 18), red);
    paintShadow(&painter, ShadowShape::roundedRect(QRectF(20, 20, 100, 60), 18), wider);
    paintShadow(&painter, ShadowShape::roundedRect(QRectF(20, 20, 101, 60), 18), soft);
    paintShadow(&painter, ShadowShape::ellipse(QRectF(20, 20, 100, 60)), soft);
    EXPECT_EQ(ShadowCache::renderCount(), 5);
    painter.end();

    CacheRegistry::clearAll();
    EXPECT_EQ(ShadowCache::size(), 0);
}

TEST(Shadow, SoftShadowIsDarkUnderTheShapeAndFadesOutside)
{
    CacheRegistry::clearAll();
    for (double ratio : {1.0, 2.0}) {
        QImage image = canvas(QSize(200, 200), ratio);
        QPainter painter(&image);
        paintShadow(&painter, ShadowShape::roundedRect(QRectF(50, 50, 100, 100), 10),
                    BoxShadow{Qt::black, QPointF(0, 10), 12, 0});
        painter.end();
        const auto grey = [&](double x, double y) {
            return qGray(image.pixel(int(x * ratio), int(y * ratio)));
        };
        EXPECT_LT(grey(100, 110), 10) << ratio;   // under the middle: full colour
        EXPECT_GT(grey(100, 20), 250) << ratio;   // far above: untouched
        // Across the lower edge (at y 160) the shadow fades out smoothly.
        EXPECT_LT(grey(100, 150), grey(100, 160));
        EXPECT_LT(grey(100, 160), grey(100, 170));
        EXPECT_NEAR(grey(100, 160), 128, 40) << ratio;
    }
    // A device scale of 2 renders its own sprite at twice the pixels.
    EXPECT_EQ(ShadowCache::size(), 2);
}

TEST(Shadow, HardShadowAndSpreadNeedNoSprite)
{
    CacheRegistry::clearAll();
    QImage image = canvas();
    QPainter painter(&image);
    paintShadow(&painter, ShadowShape::roundedRect(QRectF(50, 50, 40, 40)),
                BoxShadow{Qt::black, QPointF(0, 6), 0, 5});
    painter.end();
    EXPECT_EQ(ShadowCache::size(), 0);
    // Grown by 5 and moved down 6: covers 45..95 across and 51..101 down.
    EXPECT_EQ(image.pixel(46, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(46, 48), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(97, 70), qRgb(255, 255, 255));

    // Spread on any path: a negative spread shrinks it.
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(100, 0);
    triangle.lineTo(50, 80);
    triangle.closeSubpath();
    const QRectF shrunk = ShadowShape::fromPath(triangle).spreadPath(-5).boundingRect();
    EXPECT_GT(shrunk.left(), 5);
    EXPECT_NEAR(shrunk.top(), 5, 0.5);
}

}  // namespace
