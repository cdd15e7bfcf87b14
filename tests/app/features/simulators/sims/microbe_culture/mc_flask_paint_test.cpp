#include "app/features/simulators/sims/microbe_culture/view/mc_flask_paint.h"

#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::microbe {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> painted(QSizeF size, const McFlaskView& flask)
{
    RecordingDevice device(QSize(400, 400));
    {
        QPainter p(&device);
        paintMcFlask(p, size, flask);
    }
    return device.records();
}

// The drifting dots: one fill in the sediment colour at 60 %, a unit circle per dot.
int dotsDrawn(const std::vector<PaintRecord>& records)
{
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Path && r.filled()
            && r.fillColor().rgba() == qRgba(0x9C, 0x8A, 0x4E, 153))
            return int(r.path.toSubpathPolygons().size());
    }
    return 0;
}

TEST(McFlaskPaint, DotsFollowTheCloudiness)
{
    const std::pair<double, int> rows[] = {{0, 0}, {0.5, 23}, {1, 46}, {3, 46}, {-1, 0}};
    for (const auto& [turbidity, dots] : rows) {
        EXPECT_EQ(mcFlaskDots(turbidity), dots) << turbidity;
        EXPECT_EQ(dotsDrawn(painted({300, 360}, {turbidity, 2.0})), dots) << turbidity;
    }
}

TEST(McFlaskPaint, TooSmallABoxDrawsNothing)
{
    EXPECT_TRUE(painted({8, 300}, {1, 0}).empty());
    EXPECT_TRUE(painted({300, 88}, {1, 0}).empty());
    EXPECT_FALSE(painted({9, 89}, {1, 0}).empty());
}

}  // namespace
}  // namespace zirvel::microbe
