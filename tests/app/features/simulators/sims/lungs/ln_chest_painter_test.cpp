#include "app/features/simulators/sims/lungs/view/ln_chest_painter.h"

#include "app/features/simulators/sims/lungs/view/ln_jar_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::lungs {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSize kCanvas(370, 300);

std::vector<PaintRecord> draw(const LnChestPainter& painter)
{
    RecordingDevice device(kCanvas);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(kCanvas));
    }
    return device.records();
}

std::vector<const PaintRecord*> strokedIn(const std::vector<PaintRecord>& records, QRgb colour, double width = -1)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : records) {
        if (r.stroked() && r.strokeColor().rgba() == colour && (width < 0 || std::abs(r.pen.widthF() - width) < 1e-5))
            out.push_back(&r);
    }
    return out;
}

LnChestPainter chest(double diaphragm, double lift, LnRibs ribs, LnFlow flow = LnFlow::none)
{
    return LnChestPainter(diaphragm, diaphragm > 0.05, lift, ribs, 0.5, flow, 0.2);
}

TEST(LnChestPainter, MusclesAndTheirArrowsOnlyWhileTheyWork)
{
    struct Case {
        LnRibs ribs;
        std::size_t fibrePaths;
        std::size_t ribArrows;
    };
    const Case cases[] = {
        {LnRibs::relaxed, 0, 0},
        {LnRibs::external, 1, 2},
        {LnRibs::internal, 1, 2},
    };
    for (const Case& c : cases) {
        const auto records = draw(chest(0, 0.3, c.ribs));
        EXPECT_EQ(strokedIn(records, kLnMuscle, 2.6).size(), c.fibrePaths) << int(c.ribs);
        EXPECT_EQ(strokedIn(records, kLnMoveArrow, 2.6).size(), c.ribArrows) << int(c.ribs);
    }
    // External muscles lift the ribs: the arrows point up (their heads at y 118).
    const auto lifted = draw(chest(0, 1, LnRibs::external));
    for (const PaintRecord* r : strokedIn(lifted, kLnMoveArrow, 2.6))
        EXPECT_NEAR(r->path.elementAt(1).y, 118, 1e-9);
}

TEST(LnChestPainter, DiaphragmColourAndArrowsFollowItsWork)
{
    const auto active = draw(chest(1, 1, LnRibs::relaxed));
    EXPECT_EQ(strokedIn(active, kLnDiaphragmActive, 8).size(), 1u);
    EXPECT_TRUE(strokedIn(active, kLnDiaphragmRest, 8).empty());
    EXPECT_EQ(strokedIn(active, kLnMoveArrow, 2.6).size(), 3u) << "three arrows below the tendon";
    const auto rest = draw(chest(0, 1, LnRibs::relaxed));
    EXPECT_EQ(strokedIn(rest, kLnDiaphragmRest, 8).size(), 1u);
    EXPECT_TRUE(strokedIn(rest, kLnMoveArrow, 2.6).empty());
    // Relaxed, the dome tops stand 40 units higher than contracted.
    const double flatTop = strokedIn(active, kLnDiaphragmActive, 8).front()->path.elementAt(3).y;
    const double domeTop = strokedIn(rest, kLnDiaphragmRest, 8).front()->path.elementAt(3).y;
    EXPECT_NEAR(flatTop - domeTop, 40, 1e-9);
    EXPECT_NEAR(flatTop, 227.88, 1e-9);
}

TEST(LnChestPainter, AirArrowOnlyWhileAirFlows)
{
    EXPECT_TRUE(strokedIn(draw(chest(0.5, 0, LnRibs::relaxed, LnFlow::none)), kLnAirIn).empty());
    const auto inward = draw(chest(0.5, 0, LnRibs::relaxed, LnFlow::inward));
    const auto in = strokedIn(inward, kLnAirIn);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_GT(in.front()->path.elementAt(1).y, in.front()->path.elementAt(0).y) << "pointing down the trachea";
    EXPECT_EQ(strokedIn(draw(chest(0.5, 0, LnRibs::relaxed, LnFlow::outward)), kLnAirOut).size(), 1u);
}

TEST(LnChestPainter, RepaintsWhenAnyFieldChanges)
{
    const LnChestPainter base = chest(0.5, 0.2, LnRibs::external);
    EXPECT_FALSE(base.shouldRepaint(chest(0.5, 0.2, LnRibs::external)));
    EXPECT_TRUE(base.shouldRepaint(chest(0.6, 0.2, LnRibs::external)));
    EXPECT_TRUE(base.shouldRepaint(chest(0.5, 0.3, LnRibs::external)));
    EXPECT_TRUE(base.shouldRepaint(chest(0.5, 0.2, LnRibs::internal)));
    LnChestPainter later = base;
    later.phase += 0.1;
    EXPECT_TRUE(base.shouldRepaint(later));
    LnChest model;
    model.setDiaph(0.04);
    const LnChestPainter shown = LnChestPainter::of(model, 2);
    EXPECT_FALSE(shown.diaphragmActive) << "active above 0.05";
    EXPECT_EQ(shown.phase, 4);
}

}  // namespace
}  // namespace zirvel::lungs
