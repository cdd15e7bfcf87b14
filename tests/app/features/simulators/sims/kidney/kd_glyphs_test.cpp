#include "app/features/simulators/sims/kidney/view/kd_glyphs.h"

#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

namespace zirvel::kidney {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> glyph(KdKind kind, double radius, bool ring = false)
{
    RecordingDevice device(QSize(200, 200));
    {
        QPainter p(&device);
        kdPaintParticle(p, kind, {100, 100}, radius, ring);
    }
    return device.records();
}

// The widths on screen of the ink outlines drawn.
std::vector<double> inkWidths(const std::vector<PaintRecord>& records)
{
    std::vector<double> out;
    for (const PaintRecord& r : records) {
        if (r.stroked() && r.strokeColor().rgb() == qRgb(0x2A, 0x1F, 0x1D))
            out.push_back(r.pen.widthF() * r.transform.m11());
    }
    return out;
}

TEST(KdGlyphs, OutlinesKeepTheirLeastWidthOnSmallGlyphs)
{
    struct Row {
        KdKind kind;
        double radius, width;
    };
    const Row rows[] = {
        {KdKind::water, 2, 0.6}, {KdKind::urea, 2, 0.6},    {KdKind::salt, 2, 0.8},  {KdKind::glucose, 2, 0.8},
        {KdKind::amino, 2, 0.8}, {KdKind::cell, 2, 0.8},    {KdKind::water, 10, 2.8}, {KdKind::salt, 10, 2.8},
        {KdKind::cell, 10, 2.8}, {KdKind::glucose, 10, 2.8},
    };
    for (const Row& r : rows) {
        const std::vector<double> widths = inkWidths(glyph(r.kind, r.radius));
        ASSERT_EQ(widths.size(), 1u) << kdKindKey(r.kind);
        EXPECT_NEAR(widths.front(), r.width, 1e-6) << kdKindKey(r.kind) << " r " << r.radius;
    }
    // The protein's beads share one ink rim 2.8 px wide at radius 10: the first bead's ink disc
    // reaches 0.51·10 + 2.8 px from its centre.
    const std::vector<PaintRecord> protein = glyph(KdKind::protein, 10);
    ASSERT_EQ(protein.size(), 6u);
    EXPECT_NEAR(protein[0].deviceBounds().width() / 2, 5.1 + 2.8, 1e-6);
    EXPECT_NEAR(protein[3].deviceBounds().width() / 2, 5.1, 1e-6);
}

TEST(KdGlyphs, FollowRingsLieFiveAndEightAndAHalfPixelsOut)
{
    for (double radius : {2.0, 10.0}) {
        const std::vector<PaintRecord> records = glyph(KdKind::glucose, radius, true);
        ASSERT_GE(records.size(), 2u);
        const PaintRecord& dark = records[records.size() - 2];
        const PaintRecord& white = records.back();
        EXPECT_NEAR(dark.deviceBounds().width() / 2, radius + 5, 1e-6);
        EXPECT_NEAR(dark.pen.widthF(), 2.4, 1e-6);
        EXPECT_NEAR(white.deviceBounds().width() / 2, radius + 8.5, 1e-6);
        EXPECT_EQ(white.strokeColor().rgb(), qRgb(255, 255, 255));
        EXPECT_NEAR(white.pen.widthF(), 1.6, 1e-6);
    }
    EXPECT_TRUE(glyph(KdKind::cell, 0, true).empty());
    EXPECT_TRUE(glyph(KdKind::water, -3, true).empty());
    EXPECT_DOUBLE_EQ(kdIconRadius(KdKind::protein, 12), 0.46 * 12);
    EXPECT_DOUBLE_EQ(kdIconRadius(KdKind::salt, 12), 0.38 * 12);
}

}  // namespace
}  // namespace zirvel::kidney
