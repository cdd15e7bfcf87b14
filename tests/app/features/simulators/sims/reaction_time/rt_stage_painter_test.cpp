#include "app/features/simulators/sims/reaction_time/view/rt_stage_painter.h"

#include "../sim_screen_host.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::reaction_time {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

struct Drawn {
    QStringList texts;
    int redStrokes = 0;      // the catch line
    int yellowStrokes = 0;   // the speed lines
    int dots = 0;            // the distractor's ellipses
    int coverFills = 0;      // the cover's dark box
    int tickSegments = 0;    // the ruler's ticks, in one inked path
};

Drawn draw(const RtStageInput& in, QSize size = QSize(400, 574))
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        RtStagePainter(in).paint(p, QSizeF(size));
    }
    Drawn d;
    d.texts = device.texts();
    for (const PaintRecord& r : device.records()) {
        if (r.stroked() && r.strokeColor().rgba() == 0xFFD94B3D)
            ++d.redStrokes;
        if (r.stroked() && r.strokeColor().rgba() == 0xFFFFD166)
            ++d.yellowStrokes;
        if (r.kind == PaintRecord::Kind::Ellipse && r.stroked())
            ++d.dots;
        if (r.filled() && r.fillColor().rgba() == 0xFF3B302C)
            ++d.coverFills;
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && r.pen.capStyle() == Qt::FlatCap
            && r.strokeColor().rgba() == 0xFF2A1F1D && r.path.elementCount() > 40)
            d.tickSegments = std::max(d.tickSegments, r.path.elementCount() / 2);
    }
    return d;
}

TEST(RtStagePainter, EachStateOfATryDrawsItsOwnParts)
{
    const QStringList allLabels{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
    struct Case {
        const char* name;
        RtStageInput in;
        bool labels, catchLine, speedLines, cover;
    };
    const Case cases[] = {
        {"at rest", {0, false, false, false, {}, 30}, true, false, false, false},
        {"falling", {40, true, false, false, {}, 30}, true, false, true, false},
        {"falling at 100 cm", {100, true, false, false, {}, 30}, true, false, false, false},
        {"caught", {17, true, true, false, {}, 30}, true, true, false, false},
        {"covered while falling", {40, true, false, true, {}, 84}, false, false, false, true},
        {"covered and caught", {17, true, true, true, {}, 84}, false, false, false, true},
    };
    for (const Case& c : cases) {
        const Drawn d = draw(c.in);
        EXPECT_EQ(!d.texts.isEmpty(), c.labels) << c.name << ": " << d.texts.join(u' ').toStdString();
        EXPECT_EQ(d.redStrokes > 0, c.catchLine) << c.name;
        EXPECT_EQ(d.yellowStrokes > 0, c.speedLines) << c.name;
        EXPECT_EQ(d.coverFills > 0, c.cover) << c.name;
        EXPECT_EQ(d.dots, 0) << c.name;
    }
    EXPECT_EQ(draw({0, false, false, false, {}, 30}).texts, allLabels);
    EXPECT_EQ(draw({30, true, false, false, {}, 30}).texts.front(), u"10"_qs) << "the 0 mark has left the stage";
}

TEST(RtStagePainter, TicksFollowTheScaleAndTheDistractorDotsItsClock)
{
    // Scale 2 (400 wide): 1 cm ticks; scale 1 (200 × 302): 5 cm ticks.
    EXPECT_EQ(draw({0, false, false, false, {}, 30}).tickSegments, 101);
    EXPECT_EQ(draw({0, false, false, false, {}, 30}, QSize(200, 302)).tickSegments, 21);
    EXPECT_EQ(draw({0, false, false, false, 1.2, 84}).dots, 6);
    RtStagePainter a({0, false, false, false, 1.2, 84});
    EXPECT_FALSE(a.shouldRepaint(RtStagePainter({0, false, false, false, 1.2, 84})));
    EXPECT_TRUE(a.shouldRepaint(RtStagePainter({0, false, false, false, 1.3, 84})));
    // A painter lower than the chips' room still draws without failing.
    draw(RtStagePainter::preview(), QSize(120, 20));
}


// The still parts around the ruler kept as pictures look like the stage drawn in full, in every
// state of a try, placed off whole pixels and at a small size; each is painted after the other
// states were kept at its size, so a picture kept for one of them would show. And a frame of a
// fall makes no new picture: it blits the kept ones around the moving ruler.
TEST(RtStagePainter, TheKeptStillPartsLookLikeTheStageDrawnInFull)
{
    platform::ui::CacheRegistry::clearAll();
    struct Case {
        RtStageInput in;
        QSizeF size;
        QPointF offset;
    } cases[] = {{{.fallCm = 0}, {400, 574}, {0, 0}},
                 {{.fallCm = 23.5, .released = true, .distractT = 1.3, .stageTop = 84}, {400, 574}, {0.4, 0.7}},
                 {{.fallCm = 30, .released = true}, {240, 330}, {0.5, 0.25}},
                 {{.fallCm = 17, .released = true, .caught = true}, {240, 330}, {0.5, 0.25}},
                 {{.fallCm = 8, .released = true, .covered = true, .stageTop = 84}, {400, 574}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.fallCm << " at " << c.size.width());
        for (const Case& other : cases)
            paintedWithKeeping(RtStagePainter(other.in), c.size, c.offset, rtKeepStageParts, true);
        EXPECT_LE(keptPartsDifference(RtStagePainter(c.in), c.size, c.offset, rtKeepStageParts, 2), 2);
    }
    RtStageInput fall{.fallCm = 10, .released = true};
    paintedWithKeeping(RtStagePainter(fall), {400, 574}, {0, 0}, rtKeepStageParts, true);
    const int renders = bio::bkPictureImageRenders();
    for (double cm : {12.0, 15.5, 21.0}) {
        fall.fallCm = cm;
        paintedWithKeeping(RtStagePainter(fall), {400, 574}, {0, 0}, rtKeepStageParts, true);
    }
    EXPECT_EQ(bio::bkPictureImageRenders(), renders);
}

}  // namespace
}  // namespace zirvel::reaction_time
