#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/view/bm_cell_overlay.h"
#include "app/features/simulators/sims/membrane/view/bm_rbc_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <memory>

namespace zirvel::membrane {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSizeF kSize(300, 260);

std::unique_ptr<RecordingDevice> draw(BmRedCell cell, QSizeF size = kSize, double pct = 0.9)
{
    auto device = std::make_unique<RecordingDevice>(size.toSize() + QSize(2, 2));
    QPainter p(device.get());
    BmRbcPainter(std::make_shared<const BmRedCell>(cell), pct, [] { return 1.25; }).paint(p, size);
    p.end();
    return device;
}

BmRedCell cellAt(double v, double rate = 0, bool burst = false)
{
    BmRedCell c;
    c.v = v;
    c.rate = rate;
    c.burst = burst;
    return c;
}

int countFilled(const RecordingDevice& d, QRgb rgb)
{
    int n = 0;
    for (const PaintRecord& r : d.records())
        if (r.filled() && (r.fillColor().rgba() & 0xFFFFFF) == (rgb & 0xFFFFFF))
            ++n;
    return n;
}

int countStroked(const RecordingDevice& d, QRgb rgb)
{
    int n = 0;
    for (const PaintRecord& r : d.records())
        if (r.stroked() && (r.strokeColor().rgba() & 0xFFFFFF) == (rgb & 0xFFFFFF))
            ++n;
    return n;
}

// Near its normal volume the cell is exactly the kit's standard red cell, scaled by the root of
// the volume it is shown at.
TEST(BmRbcPainter, NearNormalVolumeIsTheKitCell)
{
    const double R = 0.22 * std::min(kSize.width(), kSize.height());
    const QPointF centre(kSize.width() / 2, kSize.height() / 2 + 0.02 * kSize.height());
    for (double v : {0.925, 0.96, 1.0}) {
        SCOPED_TRACE(v);
        const auto painted = draw(cellAt(v));
        RecordingDevice kit(kSize.toSize() + QSize(2, 2));
        {
            QPainter p(&kit);
            const double r = R * std::sqrt(bmShownVolume(v, R));
            const double k = std::min(1.0, 3.5 / (1.8 * r / 15));
            bio::bioKitPlace(p, bio::BioKitLook::standard(), centre, bio::paintBcRbc, r / 15, false, 0,
                             bio::bioKitInkScale(r / 15) * k);
        }
        // After the solution fill: the kit cell's three shapes, then the dots.
        ASSERT_GT(painted->records().size(), 1 + kit.records().size());
        for (std::size_t i = 0; i < kit.records().size(); ++i)
            EXPECT_EQ(painted->records()[1 + i].describe().toStdString(), kit.records()[i].describe().toStdString())
                << i;
    }
}

// Crenated below 0.92 (full at 0.57, spikes 2.4 of 15 units, the darkest outline), evenly red
// when swollen, a ghost 1.35 × the unscaled radius in a reddened solution once burst.
TEST(BmRbcPainter, ShapeFollowsTheVolume)
{
    const double R = 0.22 * std::min(kSize.width(), kSize.height());
    {
        const auto d = draw(cellAt(0.5));
        const double r = R * std::sqrt(bmShownVolume(0.5, R));
        const PaintRecord* outline = nullptr;
        for (const PaintRecord& rec : d->records())
            if (rec.stroked() && rec.pen.widthF() > 0 && rec.kind == PaintRecord::Kind::Path && !outline &&
                rec.path.elementCount() > 100)
                outline = &rec;
        ASSERT_NE(outline, nullptr);
        EXPECT_NEAR(outline->deviceBounds().right() - kSize.width() / 2, 17.4 * r / 15, 1e-6);
        EXPECT_EQ(outline->strokeColor().rgb(), QColor::fromRgba(kBmDarkRed).rgb());
    }
    EXPECT_EQ(countFilled(*draw(cellAt(1.6)), kBmHaemoglobinRed), 1);
    EXPECT_EQ(countFilled(*draw(cellAt(1.0)), kBmHaemoglobinRed), 0);

    const auto ghost = draw(cellAt(1.2, 0.3, true));
    EXPECT_EQ(ghost->records().front().fillColor(), bmSolutionColor(0.9, true));
    EXPECT_EQ(countFilled(*ghost, kBmWaterBlue), 0);  // no dots
    EXPECT_EQ(countStroked(*ghost, kBmWaterBlue), 0);  // no arrows
    bool ghostDisc = false;
    for (const PaintRecord& rec : ghost->records())
        if (rec.filled() && std::abs(rec.deviceBounds().width() - 2 * 1.35 * R) < 1e-6)
            ghostDisc = true;
    EXPECT_TRUE(ghostDisc);
}

// Three dots cross each way plus up to six more with the flow; arrows only from a rate of 0.004.
TEST(BmRbcPainter, WaterDotsAndArrowsShowTheNetFlow)
{
    const struct {
        double rate;
        int dots;
        int arrows;
    } cases[] = {{0, 6, 0}, {0.0039, 6, 0}, {0.004, 6, 4}, {0.05, 8, 4}, {-0.2, 12, 4}, {0.9, 12, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        const auto d = draw(cellAt(1.0, c.rate));
        EXPECT_EQ(countFilled(*d, kBmWaterBlue), c.dots);
        EXPECT_EQ(countStroked(*d, kBmWaterBlue), c.arrows);
    }
    // A canvas too narrow for the arrows at the sides keeps those above and below.
    EXPECT_EQ(countStroked(*draw(cellAt(1.0, 0.1), QSizeF(70, 400)), kBmWaterBlue), 2);
}

}  // namespace
}  // namespace zirvel::membrane
