#include "app/features/bio_figures/bio_fig_cell_cycle.h"
#include "app/features/bio_figures/bio_fig_f1_kit.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

void expectNear(QPointF a, QPointF b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
}

QStringList keysOf(const std::vector<DiagramRegion>& regions)
{
    QStringList out;
    for (const DiagramRegion& r : regions)
        out << r.key;
    return out;
}

TEST(CellCycleFigure, RegionsComeInOrderAndAreTheSameAtEverySize)
{
    const CellCycleFigure figure;
    const auto regions = figure.regions(QSizeF(1000, 1000), {});
    EXPECT_EQ(keysOf(regions), QStringList({"mitosis", "cytokinesis", "g1", "s", "g2", "g0",
                                            "cp-g1", "cp-g2", "cp-m"}));
    for (QSizeF size : {QSizeF(48, 48), QSizeF(1280, 720)}) {
        const auto other = figure.regions(size, QStringLiteral("anything"));
        ASSERT_EQ(other.size(), regions.size());
        for (std::size_t i = 0; i < regions.size(); ++i) {
            EXPECT_EQ(other[i].pin, regions[i].pin);
            EXPECT_EQ(other[i].shape->bounds(size), regions[i].shape->bounds(size));
        }
    }
    EXPECT_EQ(regions[0].label, QStringLiteral("Митоз"));
    EXPECT_EQ(regions[0].color, QStringLiteral("#D9534F"));
    EXPECT_EQ(regions[5].label, QStringLiteral("G0 төлөв"));
    EXPECT_EQ(regions[8].label, QStringLiteral("Метафазын хяналтын цэг"));
}

TEST(CellCycleFigure, PolarPositionsAndShapes)
{
    expectNear(CellCycleFigure::at(0, 196), {471, 336});
    expectNear(CellCycleFigure::at(90, 410), {881, 532});

    const CycleSector& mitosis = CellCycleFigure::sectors().front();
    EXPECT_EQ(CellCycleFigure::sectorPoly(mitosis).size(), 14u);
    EXPECT_EQ(CellCycleFigure::paintSteps(mitosis), 12);
    // Outer arc forwards, inner arc backwards.
    const auto poly = CellCycleFigure::sectorPoly(mitosis);
    expectNear(poly.front(), CellCycleFigure::at(0, 410));
    expectNear(poly[6], CellCycleFigure::at(18, 410));
    expectNear(poly.back(), CellCycleFigure::at(0, 158));

    const auto regions = CellCycleFigure().regions({}, {});
    const auto& cpG2 = dynamic_cast<const CircleShape&>(*regions[7].shape);
    EXPECT_DOUBLE_EQ(cpG2.radius(), 36.0 / 1024);
    expectNear(cpG2.center(), {471.0 / 1024, 336.0 / 1024});
    expectNear(regions[7].pin, cpG2.center());
    const auto& g0 = dynamic_cast<const CircleShape&>(*regions[5].shape);
    EXPECT_DOUBLE_EQ(g0.radius(), 88.0 / 1024);

    const auto oct = CellCycleFigure::octagon({0, 0}, 10);
    ASSERT_EQ(oct.size(), 8u);
    // Flat on the right: the first two points share x.
    EXPECT_NEAR(oct[0].x(), oct[7].x(), 1e-9);
}

TEST(CellCycleFigure, AtFitScaleOneTenthOutlinesStayEightUnitsWide)
{
    RecordingDevice device(QSize(103, 103));
    QPainter painter(&device);
    CellCycleFigure().paint(painter, QSizeF(102.4, 102.4), {});
    painter.end();
    const auto& records = device.records();
    ASSERT_GT(records.size(), 9u);
    // The mitosis sector comes first, filled and outlined.
    EXPECT_EQ(records[0].fillColor().rgba(), 0xFFD9534F);
    EXPECT_EQ(records[0].strokeColor().rgba(), kFigureInk);
    EXPECT_NEAR(records[0].pen.widthF(), 8, 1e-9);
    EXPECT_NEAR(records[0].transform.m11(), 0.1, 1e-12);
    // 12 painted steps: 26 points and the closing line.
    EXPECT_EQ(records[0].path.elementCount(), 27);
    // The checkpoint signs come last, three octagons each; the outer one grows with the outline.
    const PaintRecord& outer = records[records.size() - 9];
    EXPECT_EQ(outer.fillColor().rgba(), kFigureInk);
    EXPECT_NEAR(outer.path.boundingRect().width(), 2 * 38 * std::cos(M_PI / 8), 1e-6);
    EXPECT_EQ(records.back().fillColor().rgba(), 0xFFC62828);
}

// Wider than a pixel, the ring's outline is filled ink rather than stroked, and keeps its width
// round both circles (give or take what Qt's arcs deviate from a circle).
TEST(CellCycleFigure, AtFullSizeTheRingOutlineIsFilledAtItsWidth)
{
    RecordingDevice device(QSize(1024, 1024));
    QPainter painter(&device);
    CellCycleFigure().paint(painter, QSizeF(1024, 1024), {});
    painter.end();
    QPainterPath ink;
    ink.setFillRule(Qt::WindingFill);
    for (const PaintRecord& r : device.records())
        if (r.kind == PaintRecord::Kind::Path && !r.stroked() && r.fillColor().rgba() == kFigureInk)
            ink.addPath(r.path);
    for (double angle : {45.0, 100.0, 250.0}) {
        for (double radius : {CellCycleFigure::kOuterR, CellCycleFigure::kInnerR}) {
            EXPECT_TRUE(ink.contains(CellCycleFigure::at(angle, radius + 2))) << angle;
            EXPECT_TRUE(ink.contains(CellCycleFigure::at(angle, radius - 2))) << angle;
            EXPECT_FALSE(ink.contains(CellCycleFigure::at(angle, radius + 2.6))) << angle;
            EXPECT_FALSE(ink.contains(CellCycleFigure::at(angle, radius - 2.6))) << angle;
        }
    }
}

}  // namespace
