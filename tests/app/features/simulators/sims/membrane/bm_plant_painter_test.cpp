#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/view/bm_cell_overlay.h"
#include "app/features/simulators/sims/membrane/view/bm_palette.h"
#include "app/features/simulators/sims/membrane/view/bm_plant_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace zirvel::membrane {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSizeF kSize(320, 260);

// The volume the cell is drawn at on this canvas.
double shown(double v)
{
    return bmShownVolume(v, 92 * bmPlantScale(1, kSize));
}

std::unique_ptr<RecordingDevice> draw(double v, double pct = 0.9, double rate = 0)
{
    auto cell = std::make_shared<BmPlantCell>();
    cell->v = v;
    cell->rate = rate;
    auto device = std::make_unique<RecordingDevice>(kSize.toSize() + QSize(2, 2));
    QPainter p(device.get());
    BmPlantPainter(cell, pct, [] { return 0.4; }).paint(p, kSize);
    p.end();
    return device;
}

bool sameRgb(const QColor& a, QRgb b)
{
    return (a.rgba() & 0xFFFFFF) == (b & 0xFFFFFF);
}

const PaintRecord* firstFilled(const RecordingDevice& d, QRgb rgb)
{
    for (const PaintRecord& r : d.records())
        if (r.filled() && sameRgb(r.fillColor(), rgb))
            return &r;
    return nullptr;
}

// The strands: thin grey-green strokes, fainter the less the cell has shrunk.
std::vector<const PaintRecord*> strandsOf(const RecordingDevice& d)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : d.records())
        if (r.stroked() && sameRgb(r.strokeColor(), kBmMembraneGreen) && r.path.elementCount() == 12)
            out.push_back(&r);
    return out;
}

TEST(BmPlantPainter, ProtoplastPullsAwayOnlyBelowItsFullVolume)
{
    const struct {
        double v;
        bool strands;
        int outlinePoints;  // 0: the rounded inside edge of the wall
    } cases[] = {
        {1.2, false, 0}, {1.0, false, 0}, {0.99, false, 0}, {0.98, true, 120}, {0.865, true, 120}, {0.5, true, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        const auto d = draw(c.v);
        const auto strands = strandsOf(*d);
        ASSERT_EQ(strands.size(), c.strands ? 1u : 0u);
        if (c.strands)
            EXPECT_NEAR(strands[0]->strokeColor().alphaF(), 0.55 * std::min((0.985 - shown(c.v)) / 0.12, 1.0),
                        1.0 / 255);
        const PaintRecord* proto = firstFilled(*d, kBmProtoplast);
        ASSERT_NE(proto, nullptr);
        if (c.outlinePoints)
            EXPECT_EQ(proto->path.elementCount(), c.outlinePoints + 1);  // closed polygon
        else
            EXPECT_GT(proto->path.elementCount(), 0);
    }
}

// Above full volume the whole cell grows (about 7 % at 1.2); the vacuole keeps within √0.05 … √1.12 of
// its size; the space between wall and protoplast takes the solution's colour.
TEST(BmPlantPainter, SizesAndTheSolutionBetweenWallAndProtoplast)
{
    const auto wallWidth = [](double v) { return firstFilled(*draw(v), kBmCellWall)->deviceBounds().width(); };
    EXPECT_NEAR(wallWidth(1.2) / wallWidth(1.0), 1 + 0.35 * (shown(1.2) - 1), 1e-9);
    EXPECT_NEAR(shown(1.2), 1.2, 0.01);
    const auto vacuole = [](double v) {
        return firstFilled(*draw(v), kBmCellSap)->deviceBounds().width() / bmPlantScale(shown(v), kSize);
    };
    const double full = vacuole(1.0);
    EXPECT_NEAR(vacuole(0.1) / full, std::sqrt(0.05), 1e-9);
    EXPECT_NEAR(vacuole(0.19) / full, std::sqrt(0.05), 1e-9);
    EXPECT_NEAR(vacuole(1.5) / full, std::sqrt(1.12), 1e-9);

    const auto strong = draw(0.6, 5);
    EXPECT_EQ(strong->records().front().fillColor(), bmSolutionColor(5));
    // The wall's inside is filled with the solution right after the wall itself.
    int wall = -1;
    for (std::size_t i = 0; i < strong->records().size() && wall < 0; ++i)
        if (strong->records()[i].filled() && sameRgb(strong->records()[i].fillColor(), kBmCellWall))
            wall = int(i);
    ASSERT_GE(wall, 0);
    bool inside = false;
    for (std::size_t i = std::size_t(wall) + 1; i < strong->records().size() && !inside; ++i)
        inside = strong->records()[i].filled() && strong->records()[i].fillColor() == bmSolutionColor(5);
    EXPECT_TRUE(inside);
}

}  // namespace
}  // namespace zirvel::membrane
