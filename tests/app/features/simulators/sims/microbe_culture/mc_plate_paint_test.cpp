#include "app/features/simulators/sims/microbe_culture/view/mc_plate_paint.h"

#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::microbe {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> painted(QSizeF size, const McPlateView& plate)
{
    RecordingDevice device(QSize(400, 400));
    {
        QPainter p(&device);
        paintMcPlate(p, size, plate);
    }
    return device.records();
}

std::vector<QRectF> filledWith(const std::vector<PaintRecord>& records, QRgb colour)
{
    std::vector<QRectF> out;
    for (const PaintRecord& r : records)
        if (r.filled() && r.fillColor().rgba() == colour)
            out.push_back(r.deviceBounds());
    return out;
}

int strokedWith(const std::vector<PaintRecord>& records, QRgb colour)
{
    return int(std::count_if(records.begin(), records.end(), [&](const PaintRecord& r) {
        return r.stroked() && r.strokeColor().rgba() == colour;
    }));
}

TEST(McPlatePaint, GeometryOfTheDish)
{
    EXPECT_TRUE(painted({10, 10}, {}).empty());
    EXPECT_EQ(mcPlateRadiusPx({200, 100}), 48);
    EXPECT_NEAR(mcPlateScale({200, 100}), 0.610, 5e-4);
    EXPECT_NEAR(mcPlateScale({200, 100}) * 70, 42.7, 0.05);
}

TEST(McPlatePaint, EvenATinyColonyIsVisible)
{
    McPlateView plate;
    plate.colonies = {{0.2, -0.1, 0.001, McColonyKind::cream},
                      {-0.3, 0.2, 0.085, McColonyKind::cream}};
    const auto bodies = filledWith(painted({200, 200}, plate), 0xFFF8F2DE);
    ASSERT_EQ(bodies.size(), 2u);
    const double s = mcPlateScale({200, 200});
    EXPECT_GE(bodies[0].width() / 2, 1.2 * 0.95);
    EXPECT_LT(bodies[0].width() / 2, 1.2 * 1.3);
    EXPECT_NEAR(bodies[1].width() / 2, 0.085 * 70 * s, 0.085 * 70 * s * 0.2);
    EXPECT_NEAR(bodies[1].center().x(), 100 - 0.3 * 70 * s, 0.5);
}

TEST(McPlatePaint, CracksOnlyOnDryAgarAndTheLidOnceSealed)
{
    McPlateView moist;
    McPlateView dry;
    dry.moist = false;
    EXPECT_EQ(strokedWith(painted({200, 200}, moist), 0xFFB59A66), 0);
    EXPECT_EQ(strokedWith(painted({200, 200}, dry), 0xFFB59A66), 1);
    EXPECT_FALSE(filledWith(painted({200, 200}, dry), 0xFFE2CFA4).empty());
    McPlateView sealed;
    sealed.sealed = true;
    EXPECT_GT(painted({200, 200}, sealed).size(), painted({200, 200}, moist).size());
}

TEST(McPlatePaint, GrowingColoniesCountAsAChange)
{
    McCulture c;
    c.seal();
    c.start();
    c.advance(30);
    const McPlateView a = McPlateView::of(c, 1);
    EXPECT_FALSE(mcPlateChanged(a, McPlateView::of(c, 1)));
    c.advance(0.05);
    const McPlateView b = McPlateView::of(c, 1);
    ASSERT_EQ(a.colonies.size(), b.colonies.size());  // no new colony in these three minutes
    EXPECT_TRUE(mcPlateChanged(a, b));
    EXPECT_EQ(a.fingerprint, 0);
    c.reset();
    c.seal();
    EXPECT_EQ(McPlateView::of(c, 1).fingerprint, 1);
    EXPECT_EQ(McPlateView::of(c, 0).fingerprint, 0);
    EXPECT_TRUE(McPlateView::of(c, 0).sealed);
}

}  // namespace
}  // namespace zirvel::microbe
