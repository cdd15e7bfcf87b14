#include "app/features/bio_figures/bio_fig_capillary_bed.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using L = CapillaryBedLayout;

TEST(CapillaryBedFigure, ChannelsFanOutBetweenTheVessels)
{
    for (double x : {0.0, 0.165, 0.835, 0.9})
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(L::channelV(i, x), 0.5) << x;
    const double middle[] = {0.33, 0.44, 0.56, 0.67};
    const double quarter[] = {0.3827, 0.4586, 0.5414, 0.6173};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(L::channelV(i, 0.45), middle[i], 1e-12);
        EXPECT_NEAR(L::channelV(i, 0.25), quarter[i], 1e-4);
    }
    EXPECT_NEAR(L::fan(0.25), 0.6900, 1e-4);
    EXPECT_NEAR(L::fan(0.75), 0.6900, 1e-4);  // symmetric
    for (QSizeF size : {QSizeF(1791.67, 1000), QSizeF(430, 240)}) {
        const L l(size);
        EXPECT_NEAR(l.netTop(), 0.294 * size.height(), 1e-9);
        EXPECT_NEAR(l.netBottom(), 0.706 * size.height(), 1e-9);
    }
}

TEST(CapillaryBedFigure, LymphVesselRegionFollowsTheLineInsideTheBlock)
{
    const QSizeF size(1000 * 43.0 / 24.0, 1000);
    const L l(size);
    const auto line = l.lymphLine();
    ASSERT_EQ(line.size(), 41u);
    EXPECT_LT(line[12].x(), 0.52 * size.width());
    EXPECT_NEAR(line[13].x() / size.width(), 0.5246, 1e-4);
    // The last point kept lies just below the block's top plus the vessel's half-width.
    EXPECT_NEAR(line[36].x() / size.width(), 0.8891, 1e-4);
    EXPECT_NEAR(line[36].y() / size.height(), 0.0587, 1e-4);
    EXPECT_LT(line[37].y(), 0.055 * size.height());
    EXPECT_LT(line.back().y(), 0);  // leaves through the top edge

    const auto regions = CapillaryBedFigure().regions(size, {});
    QStringList keys;
    for (const auto& r : regions)
        keys << r.key;
    EXPECT_EQ(keys, QStringList({"arteriole", "sphincter", "cap-a", "cap-mid", "cap-v", "venule",
                                 "cell", "fluid", "lymph-cap", "lymph-v"}));
    const auto& vessel = dynamic_cast<const PolyShape&>(*regions[9].shape);
    EXPECT_EQ(vessel.points().size(), 48u);
    for (QPointF p : vessel.points()) {
        EXPECT_GE(p.y(), 0);
        EXPECT_LE(p.x(), 1);
    }
    EXPECT_NEAR(regions[9].pin.x(), 0.78, 1e-12);
    EXPECT_NEAR(regions[3].pin.y(), 0.33, 1e-12);  // top channel in the middle band
}

TEST(CapillaryBedFigure, RibbonFollowsTheLineOnBothSides)
{
    const auto r = L::ribbon({{0, 0}, {10, 0}, {20, 0}}, 2);
    const std::vector<QPointF> expected = {{0, 2}, {10, 2}, {20, 2}, {20, -2}, {10, -2}, {0, -2}};
    EXPECT_EQ(r, expected);
    // Coinciding neighbours give no direction: both sides collapse onto the point.
    EXPECT_EQ(L::ribbon({{5, 5}}, 3), (std::vector<QPointF>{{5, 5}, {5, 5}}));
}

TEST(CapillaryBedFigure, ExchangeArrowsPointAwayAtTheArterialEndAndBackAtTheVenousEnd)
{
    const L l(QSizeF(1791.67, 1000));
    const auto out = l.outArrows();
    const auto in = l.inArrows();
    ASSERT_EQ(out.size(), 3u);
    ASSERT_EQ(in.size(), 3u);
    EXPECT_LT(out[0].to.y(), out[0].from.y());  // up from the top channel
    EXPECT_GT(out[1].to.y(), out[1].from.y());  // down from the bottom channel
    EXPECT_GT(in[0].to.y(), in[0].from.y());
    EXPECT_LT(in[2].to.y(), in[2].from.y());
    EXPECT_NEAR(out[0].from.y(), L::channelV(0, 0.31) * 1000 - 16 - 12, 1e-9);
    EXPECT_EQ(l.cells().size(), 23u);
    EXPECT_EQ(l.cells().back(), l.bigCell());
}

// The figure keeps images for the last size it was painted at; a later paint at another size,
// scale or fraction of a pixel must not reuse them. Each paint is held to a fresh figure's.
TEST(CapillaryBedFigure, KeptImagesFollowSizeScaleAndPlace)
{
    struct Paint {
        const char* name;
        QSizeF size;
        double ratio;
        QPointF at;
    };
    const Paint paints[] = {
        {"first", {430, 240}, 1, {0, 0}},
        {"again", {430, 240}, 1, {0, 0}},
        {"moved by a fraction", {430, 240}, 1, {0.5, 0.25}},
        {"moved by whole pixels", {430, 240}, 1, {3.5, 1.25}},
        {"smaller", {215, 120}, 1, {0, 0}},
        {"denser", {215, 120}, 2, {0, 0}},
        {"first again", {430, 240}, 1, {0, 0}},
    };
    const auto painted = [](const CapillaryBedFigure& figure, const Paint& paint) {
        QImage image((QSizeF(440, 250) * paint.ratio).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(paint.ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(paint.at);
        figure.paint(p, paint.size, {});
        return image;
    };
    const CapillaryBedFigure kept;
    for (const Paint& paint : paints) {
        const QImage a = painted(kept, paint), b = painted(CapillaryBedFigure(), paint);
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                for (int shift : {0, 8, 16})
                    most = std::max(most, std::abs(int((a.pixel(x, y) >> shift) & 0xFF)
                                                   - int((b.pixel(x, y) >> shift) & 0xFF)));
        EXPECT_LE(most, 1) << paint.name;
    }
}

}  // namespace
