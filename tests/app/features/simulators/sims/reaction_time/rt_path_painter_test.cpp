#include "app/features/simulators/sims/reaction_time/view/rt_path_painter.h"

#include "app/features/simulators/sims/reaction_time/model/rt_path.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::reaction_time {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

struct PathDrawn {
    int fullParts = 0;                // route parts stroked at full opacity
    int faintParts = 0;
    std::optional<QPointF> impulse;   // in design units
    int painDashes = 0;
};

PathDrawn draw(RtPathInput in, QSize size = QSize(460, 290))
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        RtPathPainter(in).paint(p, QSizeF(size));
    }
    PathDrawn d;
    for (const PaintRecord& r : device.records()) {
        const QRgb c = r.strokeColor().rgba();
        const bool segment = (c & 0xFFFFFF) == 0x5FA8D3 || (c & 0xFFFFFF) == 0x4E9A55 || (c & 0xFFFFFF) == 0xE8825E;
        if (r.kind == PaintRecord::Kind::Path && segment && r.pen.widthF() == 5)
            ++(qAlpha(c) == 255 ? d.fullParts : d.faintParts);
        if (r.filled() && r.fillColor().rgba() == 0xFFFFD166)
            d.impulse = r.bounds().center();
        if (r.kind == PaintRecord::Kind::Line && c == 0xFFD9659C)
            ++d.painDashes;
    }
    return d;
}

TEST(RtPathPainter, TheRouteFillsInAsTheImpulseTravels)
{
    const PathDrawn start = draw({0, false, false});
    EXPECT_EQ(start.faintParts, 3);
    EXPECT_EQ(start.fullParts, 0);
    EXPECT_FALSE(start.impulse);
    const PathDrawn end = draw({1, false, false});
    EXPECT_EQ(end.fullParts, 3);
    EXPECT_FALSE(end.impulse) << "gone at the end";
    EXPECT_EQ(draw({1.4, false, false}).fullParts, 3);
    const PathDrawn half = draw({0.5, false, false});
    EXPECT_EQ(half.fullParts, 3);
    ASSERT_TRUE(half.impulse);
    const RtRoute eye = rtReactionPath(false);
    const double intoMotor = 0.5 * rtRouteLength(eye) - eye[0].length() - eye[1].length();
    EXPECT_NEAR(intoMotor, 4, 0.5);
    const QPointF motorStart = eye[2].points.front();
    EXPECT_NEAR(std::hypot(half.impulse->x() - motorStart.x(), half.impulse->y() - motorStart.y()), intoMotor, 0.05);
}

TEST(RtPathPainter, TheReflexDrawsItsPainBranchAndTheEarOnlyMovesTheReactionsStart)
{
    EXPECT_EQ(draw({0, false, false}).painDashes, 0);
    const PathDrawn reflex = draw({0.3, true, false});
    EXPECT_GT(reflex.painDashes, 0);
    EXPECT_EQ(draw({0.3, true, true}).impulse, reflex.impulse) << "the ear has no effect on the reflex";
    EXPECT_NE(draw({0.05, false, true}).impulse, draw({0.05, false, false}).impulse);
    // Dashes are 5 on, 4 off on the screen at every size: a larger drawing has more of them.
    EXPECT_GT(draw({0.3, true, false}, QSize(920, 580)).painDashes, reflex.painDashes);
    EXPECT_FALSE(RtPathPainter({0.3, true, false}).shouldRepaint(RtPathPainter({0.3, true, false})));
}

}  // namespace
}  // namespace zirvel::reaction_time
