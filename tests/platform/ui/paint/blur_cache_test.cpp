#include "platform/ui/paint/blur_cache.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

TEST(BlurCache, QuantisedSigmaReusesTheImage)
{
    const std::pair<double, double> steps[] = {
        {-1, 0}, {0.2, 0}, {0.25, 0.5}, {7.2, 7}, {7.3, 7.5}};
    for (const auto& [sigma, q] : steps)
        EXPECT_DOUBLE_EQ(quantiseSigma(sigma), q) << sigma;

    BlurCache::clear();
    int draws = 0;
    auto flame = [&](QPainter& p) {
        ++draws;
        p.fillRect(QRectF(40, 40, 20, 20), Qt::red);
    };
    const QRectF bounds(30, 30, 40, 40);
    QImage target(200, 200, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    for (const double sigma : {7.1, 7.2, 6.9, 7.0})
        paintBlurred(&painter, QStringLiteral("flame"), bounds, sigma, flame);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(BlurCache::renderCount(), 1);
    paintBlurred(&painter, QStringLiteral("flame"), bounds, 8, flame);
    EXPECT_EQ(BlurCache::renderCount(), 2);
    painter.end();

    // The blur spreads the square: its centre stays strong, 2σ outside it is faint but not blank.
    const QColor centre = target.pixelColor(50, 50);
    const QColor outside = target.pixelColor(50, 40 - 14);
    EXPECT_GT(255 - centre.green(), 120);
    EXPECT_GT(255 - outside.green(), 0);
    EXPECT_LT(255 - outside.green(), 60);
}

TEST(BlurCache, PathsAreKeyedByShapeAndColour)
{
    BlurCache::clear();
    QImage target(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    QPainterPath a;
    a.addEllipse(QRectF(20, 20, 30, 30));
    paintBlurredPath(&painter, a, Qt::gray, 4);
    paintBlurredPath(&painter, a, Qt::gray, 4);
    EXPECT_EQ(BlurCache::renderCount(), 1);
    paintBlurredPath(&painter, a, Qt::black, 4);
    paintBlurredPath(&painter, a.translated(1, 0), Qt::black, 4);
    EXPECT_EQ(BlurCache::renderCount(), 3);
    painter.scale(2, 2);  // a sharper device needs its own image
    paintBlurredPath(&painter, a, Qt::gray, 4);
    EXPECT_EQ(BlurCache::renderCount(), 4);
}

}  // namespace

TEST(BlurCache, DrawingsThatChangeEveryFrameAreBlurredAndNotKept)
{
    BlurCache::clear();
    int draws = 0;
    auto square = [&](QPainter& p) {
        ++draws;
        p.fillRect(QRectF(40, 40, 20, 20), Qt::blue);
    };
    const QRectF bounds(0, 0, 100, 100);
    QImage target(100, 100, QImage::Format_ARGB32_Premultiplied);
    for (int frame = 0; frame < 2; ++frame) {
        target.fill(Qt::white);
        QPainter painter(&target);
        paintBlurredOnce(&painter, bounds, 6, square);
    }
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(BlurCache::size(), 0);
    EXPECT_EQ(BlurCache::renderCount(), 0);
    // Spread like the kept blur: strong in the middle, faint 2σ out.
    EXPECT_GT(255 - target.pixelColor(50, 50).red(), 100);
    EXPECT_GT(255 - target.pixelColor(50, 40 - 12).red(), 0);
    EXPECT_LT(255 - target.pixelColor(50, 40 - 12).red(), 60);

    // A wide blur is made small and drawn up: σ stays within four image pixels.
    const BlurCache::Sprite wide = BlurCache::blurredOnce(bounds, 20, 2, square);
    EXPECT_DOUBLE_EQ(wide.image.devicePixelRatio(), 0.2);
    const BlurCache::Sprite narrow = BlurCache::blurredOnce(bounds, 1, 2, square);
    EXPECT_DOUBLE_EQ(narrow.image.devicePixelRatio(), 2);
    // A σ that rounds to nothing draws the drawing as it is.
    draws = 0;
    QPainter painter(&target);
    paintBlurredOnce(&painter, bounds, 0.2, square);
    EXPECT_EQ(draws, 1);
}
