#include "app/features/simulators/sims/lewis_dots/view/lewis_dots_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QColor kAccent = QColor::fromRgba(0xFFF0662B);
const QSizeF kCanvas(200, 200);
const QSizeF kSymbol(40, 50);

LewisDotsPicture picture(int electrons, double progress = 1)
{
    LewisDotsPicture p;
    p.symbol = QStringLiteral("X");
    p.electrons = electrons;
    p.progress = progress;
    p.color = kAccent;
    return p;
}

TEST(LewisDotsPainter, SymbolAndDotSizesFollowTheCanvasWithinTheirClamps)
{
    struct Case {
        QSizeF canvas;
        double font;
        double radius;
    };
    const Case cases[] = {{{20, 20}, 14, 2}, {{200, 100}, 42, 3.78}, {{1000, 1000}, 72, 6.48}};
    for (const Case& c : cases) {
        const LewisDotsGeometry g = lewisDotsGeometry(picture(1), c.canvas, kSymbol);
        EXPECT_DOUBLE_EQ(g.fontSize, c.font) << c.canvas.width();
        EXPECT_NEAR(g.dotRadius, c.radius, 1e-12) << c.canvas.width();
    }
}

TEST(LewisDotsPainter, GrowsDotsInOneAfterAnotherAndNeverMoreThanEight)
{
    struct Case {
        int electrons;
        double progress;
        int shown;
        int full;
    };
    const Case cases[] = {{4, 0, 0, 0}, {4, 1, 4, 4}, {9, 1, 8, 8}, {-2, 1, 0, 0},
                          {4, 0.5, 2, 2}, {4, 0.6, 3, 2}};
    for (const Case& c : cases) {
        const LewisDotsGeometry g = lewisDotsGeometry(picture(c.electrons, c.progress), kCanvas, kSymbol);
        EXPECT_EQ(int(g.dots.size()), c.shown) << c.electrons << " at " << c.progress;
        const int full = int(std::count_if(g.dots.begin(), g.dots.end(), [&](const LewisDot& d) {
            return d.radius == g.dotRadius;
        }));
        EXPECT_EQ(full, c.full) << c.electrons << " at " << c.progress;
    }
    // A dot part-way in overshoots its size a little before settling.
    const LewisDotsGeometry growing = lewisDotsGeometry(picture(1, 0.7), kCanvas, kSymbol);
    ASSERT_EQ(growing.dots.size(), 1u);
    EXPECT_GT(growing.dots[0].radius, growing.dotRadius);
}

TEST(LewisDotsPainter, SinglesGoRoundTheSidesFirstThenPairUp)
{
    const LewisDotsGeometry g = lewisDotsGeometry(picture(5), kCanvas, kSymbol);
    ASSERT_EQ(g.dots.size(), 5u);
    const double gap = g.halfGap;
    // Right, left, top, bottom: g before each side's centre; the fifth pairs up on the right.
    EXPECT_EQ(g.dots[0].centre, g.anchors[0] + QPointF(0, -gap));
    EXPECT_EQ(g.dots[1].centre, g.anchors[1] + QPointF(0, -gap));
    EXPECT_EQ(g.dots[2].centre, g.anchors[2] + QPointF(-gap, 0));
    EXPECT_EQ(g.dots[3].centre, g.anchors[3] + QPointF(-gap, 0));
    EXPECT_EQ(g.dots[4].centre, g.anchors[0] + QPointF(0, gap));
    // The anchors clear the symbol's box.
    const QPointF c(100, 100);
    EXPECT_DOUBLE_EQ(g.anchors[0].x(), c.x() + 20 + 0.24 * g.fontSize);
    EXPECT_DOUBLE_EQ(g.anchors[2].y(), c.y() - 25 - 0.12 * g.fontSize);
}

TEST(LewisDotsPainter, SideCountsPlaceALoneDotOnItsSideAndClampTheRest)
{
    LewisDotsPicture p = picture(0);
    p.sides = std::array<int, 4>{1, 3, -1, 2};
    const LewisDotsGeometry g = lewisDotsGeometry(p, kCanvas, kSymbol);
    ASSERT_EQ(g.dots.size(), 5u);
    EXPECT_EQ(g.dots[0].centre, g.anchors[0]);
    EXPECT_EQ(g.dots[1].centre, g.anchors[1] + QPointF(0, -g.halfGap));
    EXPECT_EQ(g.dots[2].centre, g.anchors[1] + QPointF(0, g.halfGap));
    EXPECT_EQ(g.dots[3].centre, g.anchors[3] + QPointF(-g.halfGap, 0));
    for (const LewisDot& d : g.dots)
        EXPECT_EQ(d.radius, g.dotRadius);
}

TEST(LewisDotsPainter, DrawsTheSymbolThenTheZonesThenTheDots)
{
    LewisDotsPicture p = picture(0);
    p.sides = std::array<int, 4>{2, 0, 1, 0};
    p.showZones = true;
    RecordingDevice device(QSize(200, 200));
    {
        QPainter painter(&device);
        paintLewisDots(painter, kCanvas, p);
    }
    const auto& records = device.records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().kind, PaintRecord::Kind::Text);
    EXPECT_EQ(records.front().text, QStringLiteral("X"));
    std::vector<const PaintRecord*> dots;
    int zoneFills = 0;
    int zoneOutlines = 0;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Ellipse) {
            dots.push_back(&r);
            EXPECT_EQ(r.fillColor(), kAccent);
        } else if (r.kind != PaintRecord::Kind::Text) {
            EXPECT_TRUE(dots.empty()) << "zones come before the dots: " << r.describe().toStdString();
            zoneFills += r.filled() ? 1 : 0;
            zoneOutlines += r.stroked() ? 1 : 0;
        }
    }
    EXPECT_EQ(dots.size(), 3u);
    EXPECT_EQ(zoneFills, 4);
    EXPECT_EQ(zoneOutlines, 4);
}

}  // namespace
}  // namespace zirvel
