#include "app/features/bio_figures/bio_fig_antibody_actions.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

void expectNear(QPointF a, QPointF b, double tolerance = 0.005)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
}

TEST(AntibodyFigures, BlockLayoutAtTheDiagramSize)
{
    const AbBlockLayout l(QSizeF(1000, 1000));
    const auto abs = l.antibodies();
    ASSERT_EQ(abs.size(), 3u);
    expectNear(abs[0].tip1(), {438.13, 605});
    expectNear(abs[0].tip2(), {438.13, 395});
    expectNear(abs[0].hinge(), {320.74, 500});
    expectNear(abs[0].stemEnd(), {190.54, 500});
    expectNear(abs[1].hinge(), {769.63, 240.83});
    expectNear(abs[1].stemEnd(), {834.73, 128.08});
    // Each antibody holds two neighbouring spike tips.
    const auto tips = l.spikeTips();
    expectNear(abs[0].tip1(), tips[2], 1e-9);
    expectNear(abs[0].tip2(), tips[3], 1e-9);
    expectNear(abs[2].tip1(), tips[0], 1e-9);

    EXPECT_NEAR(l.membraneX(), 120, 1e-9);
    const auto receptors = l.receptors();
    const QPointF expected[] = {
        {56.46, 200}, {106.64, 360}, {120, 500}, {106.64, 640}, {56.46, 800}};
    ASSERT_EQ(receptors.size(), 5u);
    for (int i = 0; i < 5; ++i)
        expectNear(receptors[i], expected[i]);
}

TEST(AntibodyFigures, MarkLayoutAtTheDiagramSize)
{
    const AbMarkLayout l(QSizeF(1000, 1000));
    const BoundAntibody middle = l.antibodies()[1];
    expectNear(middle.tip1(), {620.95, 448.70});
    expectNear(middle.tip2(), {620.95, 551.30});
    expectNear(middle.hinge(), {707.37, 500});
    expectNear(middle.stemEnd(), {800.37, 500});
    EXPECT_NEAR(l.phagoR(), 247.63, 0.005);
    const auto poly = l.phagocytePoly();
    ASSERT_EQ(poly.size(), 11u);
    expectNear(poly.front(), {1000, 747.63});
    expectNear(poly[5], {812.37, 500});
    expectNear(poly.back(), {1000, 252.37});
}

TEST(AntibodyFigures, ShortArmsPutTheHingeOnTheChord)
{
    BoundAntibody ab{QPointF(0, 0), 100, 0, M_PI / 6, 10, 20};  // 10 < 100 × sin 30°
    const QPointF chordMid = (ab.tip1() + ab.tip2()) / 2;
    expectNear(ab.hinge(), chordMid, 1e-9);
    EXPECT_FALSE(std::isnan(ab.stemEnd().x()));
}

TEST(AntibodyFigures, RegionOutlinesDoNotCrossThemselves)
{
    // The stem corner beside each tip follows it, so the outline runs round the antibody.
    const BoundAntibody ab = AbBlockLayout(QSizeF(1000, 1000)).antibodies()[0];
    const auto poly = ab.regionPoly(30);
    ASSERT_EQ(poly.size(), 4u);
    expectNear(poly[0], {468.13, 635});
    expectNear(poly[1], {160.54, 530});
    expectNear(poly[2], {160.54, 470});
    expectNear(poly[3], {468.13, 365});
    const QLineF first(poly[0], poly[1]);
    const QLineF third(poly[2], poly[3]);
    EXPECT_NE(first.intersects(third, nullptr), QLineF::BoundedIntersection);
}

TEST(AntibodyFigures, AVeryTallFigureGivesNoNaN)
{
    // Never painted this way (the view and diagrams keep the figure square), but nothing may
    // become NaN.
    const QSizeF tall(300, 1000);
    for (const auto& r : AbBlockFigure().regions(tall, {})) {
        EXPECT_FALSE(std::isnan(r.pin.x()) || std::isnan(r.pin.y())) << qPrintable(r.key);
        if (const auto* poly = dynamic_cast<const PolyShape*>(r.shape.get())) {
            for (QPointF p : poly->points())
                EXPECT_FALSE(std::isnan(p.x()) || std::isnan(p.y())) << qPrintable(r.key);
        }
    }
    for (QPointF p : AbBlockLayout(tall).receptors())
        EXPECT_FALSE(std::isnan(p.x()));
}

TEST(AntibodyFigures, CapsuleHasRoundEndsAndCollapsesWithoutADirection)
{
    const QPainterPath capsule = abCapsule({0, 0}, {100, 0}, 10);
    const QRectF bounds = capsule.boundingRect();
    EXPECT_NEAR(bounds.left(), -10, 1e-6);
    EXPECT_NEAR(bounds.right(), 110, 1e-6);
    EXPECT_NEAR(bounds.top(), -10, 1e-6);
    EXPECT_TRUE(capsule.contains(QPointF(105, 0)));
    EXPECT_FALSE(capsule.contains(QPointF(108, 8)));
    EXPECT_TRUE(abCapsule({5, 5}, {5, 5}, 10).isEmpty());
}

TEST(AntibodyFigures, RegionsInOrder)
{
    const QSizeF size(1000, 1000);
    QStringList block, mark;
    for (const auto& r : AbBlockFigure().regions(size, {}))
        block << r.key;
    for (const auto& r : AbMarkFigure().regions(size, {}))
        mark << r.key;
    EXPECT_EQ(block, QStringList({"virus", "antigen", "antibody", "antibody-2", "antibody-3",
                                  "cell", "receptor"}));
    EXPECT_EQ(mark, QStringList({"bacterium", "antigen", "antibody", "antibody-2", "antibody-3",
                                 "phagocyte", "receptor"}));
    const auto cell = AbBlockFigure().regions(size, {})[5];
    EXPECT_NEAR(cell.pin.x(), 0.054, 1e-12);
    const auto& points = dynamic_cast<const PolyShape&>(*cell.shape).points();
    ASSERT_EQ(points.size(), 11u);
    EXPECT_NEAR(points[5].x(), 0.12, 1e-12);  // the membrane crosses the middle line at 120
}

}  // namespace
