#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::membrane {
namespace {

TEST(BmGeometry, TheChamberFitsItsCanvasOrDrawsNothing)
{
    const struct {
        QSizeF canvas;
        double scale;
    } cases[] = {
        {{12, 400}, 0},               // no width to spare
        {{400, 6 / 0.873}, 0},        // base at 6
        {{261.6, 400}, 1},            // the width decides
        {{1000, (126 + 6) / 0.873}, 1},  // the height decides
    };
    for (const auto& c : cases) {
        const BmBoxGeom g = BmBoxGeom::of(c.canvas);
        EXPECT_NEAR(g.scale, c.scale, 1e-9) << c.canvas.width() << "×" << c.canvas.height();
        EXPECT_DOUBLE_EQ(g.origin.x(), c.canvas.width() / 2);
        EXPECT_DOUBLE_EQ(g.benchTop, 0.873 * c.canvas.height() - 15.8 * g.scale);
    }
    EXPECT_EQ(bmChamberPoint(0, 0), QPointF(-117, -104));
    EXPECT_EQ(bmChamberPoint(2, 1), QPointF(117, -4));
    EXPECT_EQ(bmParticleRadius(false, 0.5), 6);  // 3 pixels at half scale
    EXPECT_EQ(bmParticleRadius(true, 4), 3.7);
}

TEST(BmGeometry, TheMembraneIsSolidBetweenItsPores)
{
    const BmMembraneParts none = bmMembraneParts({});
    ASSERT_EQ(none.solids.size(), 1u);
    EXPECT_EQ(none.solids[0], std::make_pair(-110.0, -3.0));
    EXPECT_TRUE(none.edges.empty());

    const BmMembraneParts one = bmMembraneParts({0.5});
    ASSERT_EQ(one.solids.size(), 2u);
    EXPECT_NEAR(one.solids[0].second, -56.2, 1e-9);
    EXPECT_NEAR(one.solids[1].first, -51.8, 1e-9);
    EXPECT_EQ(one.edges.size(), 2u);

    // Gaps that touch or overlap leave no solid segment between them.
    const BmMembraneParts close = bmMembraneParts({0.3, 0.344, 0.36});
    EXPECT_EQ(close.solids.size(), 2u);
    EXPECT_EQ(close.edges.size(), 6u);
}

TEST(BmGeometry, WaterDotsShowTheNetFlow)
{
    const struct {
        double rate;
        int inward, outward;
    } cases[] = {{0, 3, 3}, {0.05, 5, 3}, {-0.05, 3, 5}, {0.2, 9, 3}, {-1, 3, 9}, {1.0 / 60, 4, 3}};
    for (const auto& c : cases) {
        const auto dots = bmWaterDots({50, 50}, 20, 40, 1.3, c.rate);
        const auto in = std::count_if(dots.begin(), dots.end(), [](const BmWaterDot& d) { return d.inward; });
        EXPECT_EQ(in, c.inward) << c.rate;
        EXPECT_EQ(int(dots.size()) - in, c.outward) << c.rate;
        for (const BmWaterDot& d : dots) {
            const double r = std::hypot(d.at.x() - 50, d.at.y() - 50);
            EXPECT_GE(r, 20 - 1e-9);
            EXPECT_LE(r, 40 + 1e-9);
            EXPECT_GE(d.opacity, 0);
        }
    }
    // A dot moving inward gets closer to the centre as the clock runs (until it wraps).
    const auto a = bmWaterDots({0, 0}, 20, 40, 0.0, 0)[0].at;
    const auto b = bmWaterDots({0, 0}, 20, 40, 0.1, 0)[0].at;
    EXPECT_LT(std::hypot(b.x(), b.y()), std::hypot(a.x(), a.y()));
}

TEST(BmGeometry, NetArrowsPointWithTheFlowAndNeedRoom)
{
    const QSizeF canvas(300, 200);
    const QPointF centre(150, 100);
    EXPECT_TRUE(bmNetArrows(canvas, centre, 50, 40, 4, 28, 0.0039).empty());
    EXPECT_TRUE(bmNetArrows(canvas, centre, 50, 40, 4, 28, -0.0039).empty());

    const auto in = bmNetArrows(canvas, centre, 50, 40, 4, 28, 0.06);
    ASSERT_EQ(in.size(), 4u);
    EXPECT_EQ(in[0].width, 5.5);
    // Up: from above the cell down to 4 pixels outside it.
    EXPECT_EQ(in[0].tip, QPointF(150, 100 - 44));
    EXPECT_EQ(in[0].from, QPointF(150, 100 - 68));
    EXPECT_NEAR(in[0].wingA.y(), in[0].tip.y() - 2.2 * 5.5, 1e-9);

    const auto out = bmNetArrows(canvas, centre, 50, 40, 4, 28, -0.005);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_NEAR(out[1].width, 0.005 * 60 + 2.2, 1e-12);
    EXPECT_EQ(out[1].from, QPointF(150 + 54, 100));
    EXPECT_GT(out[1].tip.x(), out[1].from.x());

    // Close to the top edge there is no room upward; the other three stay.
    const auto cramped = bmNetArrows(canvas, {150, 55}, 50, 40, 4, 28, 0.06);
    ASSERT_EQ(cramped.size(), 3u);
    EXPECT_GT(cramped[0].tip.x(), 150);
}

TEST(BmGeometry, PlantAndRedCellOutlinesFollowTheVolume)
{
    const auto& pts = bmPlantInnerPoints();
    ASSERT_EQ(pts.size(), 120u);
    for (size_t i = 0; i < pts.size(); ++i) {
        const QPointF step = pts[(i + 1) % pts.size()] - pts[i];
        // Equal steps of 598.8 / 120 along the outline; chords on the corners are a little shorter.
        EXPECT_NEAR(std::hypot(step.x(), step.y()), 4.96, 0.035) << i;
    }
    const BmProtoplast full = bmProtoplast(1.2);
    EXPECT_FALSE(full.wavy());
    EXPECT_EQ(full.roundedRect, QRectF(-92, -62, 184, 124));
    EXPECT_FALSE(bmProtoplast(0.985).wavy());
    const BmProtoplast shrunk = bmProtoplast(0.984);
    ASSERT_TRUE(shrunk.wavy());
    EXPECT_EQ(shrunk.polygon.size(), 120);
    EXPECT_EQ(bmProtoplast(0.5).polygon, bmProtoplast(0.5004).polygon) << "built per 0.001 of volume";
    EXPECT_EQ(bmPlasmolysis(0.985), 0);
    EXPECT_EQ(bmPlasmolysis(0.865), 1);
    EXPECT_NEAR(bmPlantScale(1.2, {1000, 100}), 1.07 * 0.49, 1e-12);

    const QPolygonF plain = bmCrenated(0);
    ASSERT_EQ(plain.size(), 121);
    EXPECT_EQ(plain.front(), plain.back());
    double highest = 0;
    for (const QPointF& p : bmCrenated(bmCrenation(0.5)))
        highest = std::max(highest, std::hypot(p.x(), p.y()));
    EXPECT_NEAR(highest, 17.4, 1e-9);
    const struct {
        double v, c, u;
    } cells[] = {{1.0, 0, 0}, {0.92, 0, 0}, {0.57, 1, 0}, {1.25, 0, 0.5}, {1.6, 0, 1}};
    for (const auto& c : cells) {
        EXPECT_NEAR(bmCrenation(c.v), c.c, 1e-12) << c.v;
        EXPECT_NEAR(bmSwelling(c.v), c.u, 1e-12) << c.v;
    }
}

TEST(BmGeometry, PotatoTubesAndGraph)
{
    EXPECT_EQ(bmTubeScale({34, 144.5}), 0.85);
    EXPECT_EQ(bmTubeScale({100, 144.5}), 1);
    EXPECT_EQ(bmTubeScale({100, 2}), 0);
    const struct {
        double change, progress, width, height;
    } shapes[] = {{-20, 1, 0.88, 0.644}, {20, 1, 1.12, 1.196}, {-20, 0, 1, 0.92}, {10, 0.5, 1.03, 0.989}};
    for (const auto& c : shapes) {
        const BmPotatoShape s = bmPotatoShape(c.change, c.progress);
        EXPECT_NEAR(s.widthFactor, c.width, 1e-12) << c.change << " × " << c.progress;
        EXPECT_NEAR(s.heightFactor, c.height, 1e-12) << c.change << " × " << c.progress;
        // The cylinder's base corners rest on the tube's round bottom (radius 12 about y −15).
        const double half = 7 * s.widthFactor;
        EXPECT_NEAR(std::hypot(half, -s.lift + 15), 12, 1e-9);
    }
    // 30 units beyond the outer tubes' centres, but at least 2 inside the row's ends.
    EXPECT_NEAR(bmRackHalfSpan(7, 64, 64 + 7 * 100, 1), 3 * 100 + 30, 1e-9);
    EXPECT_NEAR(bmRackHalfSpan(7, 64, 64 + 7 * 40, 1), 7 * 40 / 2 - 2, 1e-9);
    EXPECT_NEAR(bmRackHalfSpan(7, 0, 7 * 20, 2), 7 * 20 / 2 / 2.0 - 2, 1e-9);

    const BmGraphGeom g = BmGraphGeom::of({340, 232});
    EXPECT_EQ(g.plot, QRectF(QPointF(30, 10), QPointF(330, 210)));
    EXPECT_EQ(g.xOf(0.3), 180);
    EXPECT_EQ(g.yOf(0), 110);
    EXPECT_EQ(g.yOf(20), 10);
    EXPECT_NEAR(g.cOf(g.xOf(0.27)), 0.27, 1e-12);
    EXPECT_EQ(g.cOf(0), 0);
    EXPECT_EQ(g.cOf(400), 0.6);
    EXPECT_EQ(BmGraphGeom::of({20, 20}).cOf(10), 0);
}

TEST(BmGeometry, SolutionsTurnAmberWithSaltAndReddenWithHaemoglobin)
{
    const QColor water = QColor::fromRgba(kBmPureWater);
    const QColor amber = QColor::fromRgba(kBmStrongSolution);
    EXPECT_EQ(bmSolutionColor(0), water);
    EXPECT_EQ(bmSolutionColor(5), amber);
    EXPECT_EQ(bmSolutionColor(9), amber);
    EXPECT_EQ(bmSucroseColor(0), water);
    EXPECT_EQ(bmSucroseColor(0.6), amber);
    const QColor half = bmSolutionColor(2.5);
    EXPECT_NEAR(half.red(), (water.red() + amber.red()) / 2.0, 1);
    EXPECT_EQ(bmSucroseColor(0.3), half);
    // The tint goes 0.45 of the way toward 0xE7A49B over either colour.
    for (double pct : {0.0, 5.0}) {
        const QColor base = bmSolutionColor(pct);
        const QColor tinted = bmSolutionColor(pct, true);
        EXPECT_NEAR(tinted.green(), base.green() + 0.45 * (0xA4 - base.green()), 1) << pct;
        EXPECT_NEAR(tinted.blue(), base.blue() + 0.45 * (0x9B - base.blue()), 1) << pct;
    }
}

}  // namespace
}  // namespace zirvel::membrane
