#include "app/features/simulators/sims/pollination/view/po_section_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/paint/recording_device.h"
#include "tests/support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QRgb kAmber = 0xFFE9A23B;
constexpr QRgb kPurple = 0xFF8E5CD4;
constexpr QRgb kPink = 0xFFE95A8F;

// At 300 × 240 the drawing's scale is 1: a kit point k lands at (150, 118) + 1.05·k.
const QSize kBox(300, 240);
QPointF kitToBox(QPointF k) { return QPointF(150, 118) + 1.05 * k; }
QPointF boxToKit(QPointF b) { return (b - QPointF(150, 118)) / 1.05; }

PoFertilisation doneUpTo(int steps, bool doubleFert = false)
{
    PoFertilisation f;
    f.setDoubleFert(doubleFert);
    for (int i = 0; i < steps; ++i)
        EXPECT_EQ(f.tryStep(kPoSteps[size_t(i)]).kind, PoTry::done);
    return f;
}

// The painter with the step after the first `steps` ones done animating at stepT (none when
// stepT is negative).
PoSectionPainter stage(int steps, double stepT, bool doubleFert = false)
{
    if (stepT < 0)
        return PoSectionPainter(doneUpTo(steps, doubleFert), std::nullopt, 0);
    return PoSectionPainter(doneUpTo(steps + 1, doubleFert), kPoSteps[size_t(steps)], stepT);
}

std::vector<PaintRecord> records(const platform::ui::Painter& painter)
{
    RecordingDevice device(kBox);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(kBox));
    }
    return device.records();
}

std::vector<PaintRecord> filledWith(const std::vector<PaintRecord>& all, QRgb colour)
{
    std::vector<PaintRecord> out;
    for (const PaintRecord& r : all)
        if (r.filled() && (r.fillColor().rgba() | 0xFF000000) == colour)
            out.push_back(r);
    return out;
}

// A cell is drawn about its own origin: where it sits, in kit units, and its radius across.
QPointF cellCentre(const PaintRecord& r) { return boxToKit(r.transform.map(r.path.boundingRect().center())); }
double cellRadius(const PaintRecord& r) { return r.transform.mapRect(r.path.boundingRect()).width() / 2 / 1.05; }

QImage picture(const platform::ui::Painter& painter)
{
    QImage image(kBox, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, QSizeF(kBox));
    return image;
}

TEST(PoSectionPainter, KitShapesAreInTheOrderTheyAreRecolouredBy)
{
    const bio::BkShapes& s = bio::bpFlowerSectionParts();
    ASSERT_EQ(s.length(), 22);
    EXPECT_EQ(s[12].boundingRect(), QRectF(-4.5, -78, 9, 72)) << "the style";
    EXPECT_TRUE(s.text(13).startsWith("D3 3;")) << "the style's dashed centre line";
    EXPECT_DOUBLE_EQ(s[14].boundingRect().top(), -8) << "the ovary wall";
    EXPECT_DOUBLE_EQ(s[14].boundingRect().bottom(), 50);
    EXPECT_EQ(s[17].boundingRect(), QRectF(-6.5, 7, 13, 28)) << "both ovules";
    EXPECT_EQ(s[18].boundingRect(), QRectF(-4, 10, 7, 22)) << "both embryo sacs";
    EXPECT_NEAR(s[19].boundingRect().left(), 7, 1e-9) << "the micropyle marks";
    EXPECT_LT(s[20].boundingRect().top(), -96) << "the stigma";
    EXPECT_DOUBLE_EQ(s[20].boundingRect().bottom(), -78);
    EXPECT_LT(s[21].boundingRect().bottom(), -95) << "the papillae above it";
}

TEST(PoSectionPainter, TheFruitStepStartsFromTheKitFigureWithoutAJump)
{
    // All but the fruit step done: the kit figure; the fruit step just begun: every part drawn
    // one by one in its own colour. A shape out of place or a colour mixed up shows here.
    for (bool doubleFert : {false, true}) {
        const QImage kit = picture(stage(5, 0, doubleFert));
        const QImage recoloured = picture(stage(5, 1e-9, doubleFert));
        EXPECT_LE(test_support::largestDifference(kit, recoloured), 2) << doubleFert;
    }
}

TEST(PoSectionPainter, TubeReachesTheMicropyleWithTheSpermBehindItsTip)
{
    const QPointF micropyle(8.6, 11.6);
    for (bool doubleFert : {false, true}) {
        const auto all = records(stage(3, -1, doubleFert));
        std::vector<PaintRecord> tube;
        for (const PaintRecord& r : all)
            if (r.stroked() && r.strokeColor().rgba() == kAmber)
                tube.push_back(r);
        ASSERT_EQ(tube.size(), 1u);
        const QPainterPath path = tube[0].transform.map(tube[0].path);
        const QPointF tip = boxToKit(path.elementAt(path.elementCount() - 1));
        EXPECT_NEAR(tip.x(), micropyle.x(), 1e-3);
        EXPECT_NEAR(tip.y(), micropyle.y(), 1e-3);

        const auto sperm = filledWith(all, kPurple);
        ASSERT_EQ(sperm.size(), doubleFert ? 2u : 1u);
        const QPointF first = cellCentre(sperm[0]);
        const double behind = std::hypot(first.x() - tip.x(), first.y() - tip.y());
        EXPECT_GT(behind, 3.5) << "4.5 units along a curving tube";
        EXPECT_LE(behind, 4.5 + 1e-6);
        if (doubleFert) {
            const QPointF second = cellCentre(sperm[1]);
            EXPECT_GT(std::hypot(second.x() - tip.x(), second.y() - tip.y()), behind + 2);
        }
    }
}

TEST(PoSectionPainter, FusionMovesTheSpermToTheEggThenTurnsItIntoTheZygote)
{
    const QPointF egg(3.4, 13.4);
    // Halfway through the move the eased sperm is halfway between the tube and the egg.
    {
        const auto atTheTube = filledWith(records(stage(3, -1)), kPurple);
        const auto halfway = filledWith(records(stage(3, 0.3)), kPurple);
        ASSERT_EQ(atTheTube.size(), 1u);
        ASSERT_EQ(halfway.size(), 1u);
        const QPointF expected = (cellCentre(atTheTube[0]) + egg) / 2;
        EXPECT_NEAR(cellCentre(halfway[0]).x(), expected.x(), 1e-6);
        EXPECT_NEAR(cellCentre(halfway[0]).y(), expected.y(), 1e-6);
    }
    // The egg: pink until fused, then purple and larger over the last 40 %.
    struct Case {
        double stepT;
        double radius;
        QRgb colour;
    };
    for (const Case& c : {Case{0.3, 1.8, kPink}, Case{0.8, 2.1, 0}, Case{1.0, 2.4, kPurple}}) {
        const auto all = records(stage(3, c.stepT));
        std::vector<PaintRecord> eggs;
        for (const PaintRecord& r : all)
            if (r.filled() && QLineF(cellCentre(r), egg).length() < 1e-6)
                eggs.push_back(r);
        ASSERT_EQ(eggs.size(), 1u) << c.stepT;
        EXPECT_NEAR(cellRadius(eggs[0]), c.radius, 1e-6) << c.stepT;
        if (c.colour)
            EXPECT_EQ(eggs[0].fillColor().rgba(), c.colour) << c.stepT;
        else
            EXPECT_NEAR(eggs[0].fillColor().red(), (qRed(kPink) + qRed(kPurple)) / 2.0, 1) << c.stepT;
    }
}

TEST(PoSectionPainter, TheWitheredFlowerDropsItsPartsAroundARisingFruit)
{
    const auto all = records(stage(6, -1, true));
    EXPECT_TRUE(filledWith(all, kAmber).empty());
    for (const PaintRecord& r : all)
        EXPECT_FALSE(r.stroked() && r.strokeColor().rgba() == kAmber) << "the tube has gone";

    const bio::BkShapes& s = bio::bpFlowerSectionParts();
    const auto drawnOf = [&](const QPainterPath& shape) {
        for (const PaintRecord& r : all)
            if (r.filled() && r.path == shape)
                return r;
        ADD_FAILURE() << "not filled";
        return PaintRecord{};
    };
    const PaintRecord petals = drawnOf(s[3]);
    EXPECT_NEAR(petals.fillColor().alphaF(), 0.4, 0.01) << "faded to 40 %";
    EXPECT_EQ(petals.fillColor().rgb(), QColor::fromRgba(0xFFB8A48C).rgb()) << "gone brown";
    EXPECT_NEAR(petals.transform.map(QPointF(0, 0)).y(), kitToBox({0, 24.8}).y(), 1e-6) << "fallen";

    const PaintRecord ovary = drawnOf(s[14]);
    EXPECT_EQ(ovary.fillColor().rgba(), 0xFFE76F51u);
    const QRectF wall = ovary.transform.mapRect(s[14].boundingRect());
    EXPECT_NEAR(wall.height() / 1.05, 58 * 1.35, 1e-6) << "swollen by 35 %";
    // It swells about (0, 21) and rises 7.6.
    EXPECT_NEAR(boxToKit(wall.topLeft()).y(), 21 + (-8 - 21) * 1.35 - 7.6, 1e-6);

    const auto zygote = filledWith(all, kPurple);
    EXPECT_EQ(zygote.size(), 4u) << "the embryo's four cells ride in the fruit";
}

}  // namespace
}  // namespace zirvel::pollination
