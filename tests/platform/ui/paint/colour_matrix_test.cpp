#include "platform/ui/paint/colour_matrix.h"

#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// 45 % of the luminance over 55 % of a cream tile, alpha kept.
ColourMatrix locked()
{
    ColourMatrix c;
    const double row[5] = {0.0957, 0.3218, 0.0325, 0, 0};
    const double add[3] = {135.85, 132.55, 127.6};
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k)
            c.m[r * 5 + k] = row[k];
        c.m[r * 5 + 4] = add[r];
    }
    return c;
}

TEST(ColourMatrix, MapsChannelsAndRoundsOneWay)
{
    EXPECT_EQ(ColourMatrix{}.apply(0x80123456), 0x80123456u);
    // Red: 0.0957 × 255 + 135.85 = 160.2535 → 160; green 24.40 + 132.55 → 157; blue 24.4 + 127.6 →
    // 152.
    EXPECT_EQ(locked().apply(0xFFFF0000), 0xFFA09D98u);
    EXPECT_EQ(locked().apply(0x00000000) >> 24, 0u);
}

TEST(ColourMatrix, FilteredPictureIsCachedWhileThePictureLives)
{
    FilteredPictureCache::clear();
    auto picture = std::make_shared<QPicture>();
    {
        QPainter p(picture.get());
        p.fillRect(QRect(0, 0, 20, 20), Qt::red);
    }
    QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        QPainter p(&target);
        const std::shared_ptr<const QPicture> shared = picture;
        paintFilteredPicture(&p, shared, locked(), QPointF(10, 10));
        paintFilteredPicture(&p, shared, locked(), QPointF(10, 10));
        EXPECT_EQ(FilteredPictureCache::renderCount(), 1);
        paintFilteredPicture(&p, shared, ColourMatrix{}, QPointF(10, 10));
        EXPECT_EQ(FilteredPictureCache::renderCount(), 2);
        paintFilteredPicture(&p, shared, locked(), QPointF(10, 10));
    }
    EXPECT_EQ(target.pixel(15, 15), 0xFFA09D98u);
    EXPECT_EQ(target.pixel(5, 5), 0u);
    EXPECT_EQ(FilteredPictureCache::size(), 2);
    picture.reset();
    EXPECT_EQ(FilteredPictureCache::size(), 0);
}

}  // namespace
