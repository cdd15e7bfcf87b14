#include "app/features/simulators/sims/kidney/view/kd_water_painters.h"

#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

namespace zirvel::kidney {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> paintWith(const platform::ui::Painter& painter, QSizeF size)
{
    RecordingDevice device(QSize(200, 400));
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    return device.records();
}

struct DuctCount {
    int open = 0, waiting = 0, arrows = 0, dots = 0;
};

DuctCount countDuct(double adh, double width)
{
    const std::vector<PaintRecord> records = paintWith(KdDuctPainter(adh, 0.3), {width, 240});
    DuctCount c;
    bool inPicture = false;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::PictureBegin)
            inPicture = true;
        if (r.kind == PaintRecord::Kind::PictureEnd)
            inPicture = false;
        if (r.kind != PaintRecord::Kind::Path)
            continue;
        const bool water = r.filled() && r.fillColor().rgb() == qRgb(0x3D, 0x84, 0xC6);
        if (water && r.fillColor().alpha() == 255 && inPicture)
            ++c.open;
        if (water && r.fillColor().alpha() < 128 && inPicture)
            ++c.waiting;
        if (water && !inPicture)
            ++c.dots;
        if (r.stroked() && r.strokeColor().rgb() == qRgb(0x3D, 0x84, 0xC6) && std::abs(r.pen.widthF() - 1.4) < 1e-6)
            ++c.arrows;
    }
    return c;
}

TEST(KdWaterPainters, TheDuctOpensRoundSixAdhPoresAndArrowsWhereTheyFit)
{
    struct Row {
        double adh, width;
        int open, waiting, arrows, dots;
    };
    const Row rows[] = {
        {0.25, 64, 4, 8, 4, 4},   // 1.5 rounds up to two rows, each side
        {0, 64, 0, 12, 0, 0},
        {1, 64, 12, 0, 12, 12},
        {1, 47.4, 12, 0, 12, 12}, // the tissue beside the wall just holds an arrow
        {1, 47.3, 12, 0, 0, 12},
    };
    for (const Row& r : rows) {
        const DuctCount c = countDuct(r.adh, r.width);
        EXPECT_EQ(c.open, r.open) << r.adh << " at " << r.width;
        EXPECT_EQ(c.waiting, r.waiting) << r.adh << " at " << r.width;
        EXPECT_EQ(c.arrows, r.arrows) << r.adh << " at " << r.width;
        EXPECT_EQ(c.dots, r.dots) << r.adh << " at " << r.width;
    }
    EXPECT_TRUE(paintWith(KdDuctPainter(1, 0), {0, 240}).empty());
    EXPECT_TRUE(KdDuctPainter(0.5, 0.1).shouldRepaint(KdDuctPainter(0.5, 0.2)));
    EXPECT_FALSE(KdDuctPainter(0.5, 0.1).shouldRepaint(KdDuctPainter(0.5, 0.1)));
}

TEST(KdWaterPainters, TheChartDrawsLinesOnlyFromTwoSamplesAndKeepsBloodOnItsEdges)
{
    const std::vector<double> one{300};
    EXPECT_EQ(paintWith(KdDayChartPainter(&one, &one), {192, 100}).size(), 4u);

    const std::vector<double> blood{300, 330, 250};
    const std::vector<double> adh{0.35, 1, 0};
    const std::vector<PaintRecord> records = paintWith(KdDayChartPainter(&blood, &adh), {192, 100});
    const PaintRecord* line = nullptr;
    for (const PaintRecord& r : records) {
        if (r.stroked() && r.strokeColor().rgb() == qRgb(0xD9, 0x4B, 0x3D))
            line = &r;
    }
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->path.elementCount(), 3);
    EXPECT_EQ(QPointF(line->path.elementAt(0)), QPointF(0, 50));
    EXPECT_EQ(QPointF(line->path.elementAt(1)), QPointF(2, 0));
    EXPECT_EQ(QPointF(line->path.elementAt(2)), QPointF(4, 100));
}

}  // namespace
}  // namespace zirvel::kidney
