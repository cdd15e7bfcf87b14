#include "app/features/simulators/sims/homeostasis/view/hs_loop_painter.h"

#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::homeostasis {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> record(const HsLoopInputs& in, QSizeF size = {220, 230})
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        HsLoopPainter(in).paint(p, size);
    }
    return device.records();
}

bool sameRgb(const QColor& c, QRgb rgb)
{
    return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

int strokesIn(const std::vector<PaintRecord>& records, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : records)
        if (r.stroked() && sameRgb(r.strokeColor(), colour))
            ++n;
    return n;
}

int fillsIn(const std::vector<PaintRecord>& records, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : records)
        if (r.filled() && r.kind != PaintRecord::Kind::Text && sameRgb(r.fillColor(), colour))
            ++n;
    return n;
}

TEST(HsLoopPainterTest, EveryNodeShapeParses)
{
    const bio::BkShapes& shapes = hsNodeShapes();
    ASSERT_EQ(shapes.length(), 12);
    for (int i = 0; i < shapes.length(); ++i)
        EXPECT_FALSE(shapes[i].isEmpty()) << i;
    EXPECT_NEAR(shapes[1].boundingRect().width(), 76, 1e-9);  // the node disc, radius 38
    EXPECT_NEAR(shapes[11].boundingRect().width(), 88, 1e-9);  // the glow ring
}

TEST(HsLoopPainterTest, TheFeedbackArrowIsGreenForNegativeAndRedForPositive)
{
    HsLoopInputs negative, positive;
    positive.positive = true;
    const auto n = record(negative), p = record(positive);
    // The dashed shaft and its head; the thermometer's column is red in both.
    EXPECT_EQ(strokesIn(n, kHsNegativeGreen), 1);
    EXPECT_EQ(fillsIn(n, kHsNegativeGreen), 1);
    EXPECT_EQ(strokesIn(p, kHsNegativeGreen) + fillsIn(p, kHsNegativeGreen), 0);
    EXPECT_EQ(strokesIn(p, kHsPositiveRed), strokesIn(n, kHsPositiveRed) + 1);
    EXPECT_EQ(fillsIn(p, kHsPositiveRed), fillsIn(n, kHsPositiveRed) + 1);
    // Dashes 5 long every 9 along the path.
    for (const PaintRecord& r : n)
        if (r.stroked() && sameRgb(r.strokeColor(), kHsNegativeGreen)) {
            const QPainterPath& path = r.path;
            std::vector<QPointF> starts;
            for (int i = 0; i < path.elementCount(); ++i)
                if (path.elementAt(i).isMoveTo())
                    starts.emplace_back(path.elementAt(i));
            ASSERT_GT(starts.size(), 10u);
            EXPECT_NEAR(QLineF(path.elementAt(0), path.elementAt(1)).length(), 5, 1e-9);
            // The second and third dashes start on the left side, 9 apart.
            EXPECT_NEAR(starts[2].y() - starts[1].y(), -9, 1e-9);
        }
}

TEST(HsLoopPainterTest, TheStimulusNodeShowsTheWeather)
{
    struct Case {
        const char* name;
        std::optional<HsStimulus> stimulus;
        QRgb fill;
        int windLines;
    };
    const Case cases[] = {
        {"none", std::nullopt, 0xFFFFFFFF, 0},
        {"cold wind", HsStimulus::coldWind, 0xFFDCE9F5, 1},
        {"hot air", HsStimulus::hotAir, 0xFFFBD9B4, 0},
    };
    for (const Case& c : cases) {
        HsLoopInputs in;
        in.stimulus = c.stimulus;
        EXPECT_EQ(HsLoopPainter::nodeFill(in, 0), c.fill) << c.name;
        const auto records = record(in);
        EXPECT_EQ(strokesIn(records, 0xFF7E9CB9), c.windLines) << c.name;
        // The snowflake, except in hot air.
        EXPECT_EQ(strokesIn(records, 0xFF3D84C6) > 0, c.stimulus != HsStimulus::hotAir) << c.name;
    }
}

TEST(HsLoopPainterTest, TheEffectorGlowsOnlyWhileItWorks)
{
    const struct {
        double activity;
        bool glow;
        QRgb fill;
    } cases[] = {{0, false, 0xFFFFFFFF}, {0.05, false, 0xFFFFFEFC}, {0.06, true, 0xFFFFFEFC},
                 {1, true, 0xFFFFE9D6}, {2, true, 0xFFFFE9D6}};
    for (const auto& c : cases) {
        HsLoopInputs in;
        in.activity = c.activity;
        EXPECT_EQ(strokesIn(record(in), 0xFFF0662B), c.glow ? 1 : 0) << c.activity;
        if (c.activity == 0 || c.activity >= 1)
            EXPECT_EQ(HsLoopPainter::nodeFill(in, 3), c.fill) << c.activity;
    }
}

TEST(HsLoopPainterTest, TheThermometerColumnFollowsTheDelayedErrorWithinOneDegree)
{
    EXPECT_DOUBLE_EQ(HsLoopPainter::columnTop(0), -84);
    EXPECT_DOUBLE_EQ(HsLoopPainter::columnTop(0.5), -99);
    EXPECT_DOUBLE_EQ(HsLoopPainter::columnTop(1), -114);
    EXPECT_DOUBLE_EQ(HsLoopPainter::columnTop(3), -114);
    EXPECT_DOUBLE_EQ(HsLoopPainter::columnTop(-3), -54);
}

TEST(HsLoopPainterTest, TheModelsStateReachesThePainter)
{
    HsThermo lab = HsThermo::loopLab(5, true);
    lab.applyStimulus(HsStimulus::coldWind);
    lab.advance(3);
    const HsLoopInputs in = HsLoopInputs::of(lab);
    EXPECT_DOUBLE_EQ(in.delayMin, 5);
    EXPECT_TRUE(in.positive);
    EXPECT_EQ(in.stimulus, HsStimulus::coldWind);
    EXPECT_DOUBLE_EQ(in.error, lab.loop.sensed - 37);
    EXPECT_DOUBLE_EQ(in.activity, std::max({lab.sweat(), lab.shiver(), std::abs(lab.vessel())}));
}

}  // namespace
}  // namespace zirvel::homeostasis
