#include "app/features/simulators/sims/nerve_reflex/model/nr_geom.h"

#include <gtest/gtest.h>

namespace zirvel::nerve_reflex {
namespace {

void expectNear(QPointF a, QPointF b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tol) << "x";
    EXPECT_NEAR(a.y(), b.y(), tol) << "y";
}

TEST(NrGeom, APartOfALineIsTakenByLength)
{
    const NrLine l{{0, 0}, {10, 0}, {10, 10}};
    struct Row {
        double f;
        NrLine want;
    };
    const Row rows[] = {
        {-1, {{0, 0}}},
        {0, {{0, 0}}},
        {0.25, {{0, 0}, {5, 0}}},
        {0.5, {{0, 0}, {10, 0}}},
        {0.75, {{0, 0}, {10, 0}, {10, 5}}},
        {1, l},
        {2, l},
    };
    for (const Row& r : rows)
        EXPECT_EQ(nrPartial(l, r.f), r.want) << r.f;
    // A zero-length segment is passed over; a single point stays a point.
    EXPECT_EQ(nrPointAt({{0, 0}, {0, 0}, {4, 0}}, 0.5), QPointF(2, 0));
    EXPECT_EQ(nrPartial({{3, 4}}, 0.5), (NrLine{{3, 4}}));
    EXPECT_TRUE(nrPartial({}, 0.5).empty());
}

TEST(NrGeom, CurvesAreSampledPerSegmentAndEndOnTheirPoints)
{
    const NrLine c = nrBez({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}});
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c.front(), QPointF(0, 0));
    expectNear(c[6], {10, 0});
    expectNear(c.back(), {20, 0});
    expectNear(c[3], {5, 7.5});  // the middle of the first cubic
    EXPECT_EQ(nrBez({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 4).size(), 5u);
    EXPECT_EQ(nrEase(0.5), 0.5);
    EXPECT_EQ(nrEase(-2), 0);
    EXPECT_EQ(nrEase(3), 1);
    const NrFit fit(QSizeF(440, 250), kNrBodyDesign);
    EXPECT_EQ(fit.scale, 1);
    EXPECT_EQ(fit.map({0, 0}), QPointF(110, 0)) << "centred across the wider canvas";
    EXPECT_NEAR(nrFigureToDesign({0, 0}).y(), 243.806, 1e-9) << "the floor line";
}

TEST(NrGeom, TheArmCarriesTheHotNervesWhenItWithdraws)
{
    const NrBodyPose rest(NrStimulus::hot, 0), pulled(NrStimulus::hot, 1);
    EXPECT_EQ(rest.legPath(NrLeg::sensory).front(), rest.fingertip());
    EXPECT_EQ(pulled.legPath(NrLeg::sensory).front(), pulled.fingertip());
    EXPECT_GT(QLineF(rest.fingertip(), pulled.fingertip()).length(), 20) << "the hand moves back";
    EXPECT_EQ(pulled.legPath(NrLeg::motor).back(), pulled.biceps());
    EXPECT_EQ(rest.legPath(NrLeg::relay), pulled.legPath(NrLeg::relay)) << "the cord stays";
    EXPECT_NEAR(rest.upperArmAngle(), 38.6, 1e-12);
    EXPECT_NEAR(pulled.forearmAngle(), -247.5, 1e-12);
    EXPECT_EQ(NrBodyPose(NrStimulus::knee, 1).legAngle(), 0.62);
    EXPECT_EQ(NrBodyPose(NrStimulus::hot, 1).legAngle(), 0);
    // The cross of a cut sits on its leg: halfway by length, the relay at its middle.
    expectNear(rest.cutAt(NrPart::motor), nrPointAt(rest.legPath(NrLeg::motor), 0.5));
    expectNear(rest.cutAt(NrPart::relay), nrPointAt(rest.legPath(NrLeg::relay), 0.5));
    EXPECT_EQ(NrBodyPose(NrStimulus::knee, 0).legPath(NrLeg::relay).size(), 1u);
    EXPECT_FALSE(NrBodyPose(NrStimulus::light, 0).sensoryBody());
    EXPECT_EQ(nrHammerSwing(0.35), 1);
    EXPECT_EQ(nrHammerSwing(0.175), 0.5);
    EXPECT_EQ(nrHammerSwing(3), 1);
}

TEST(NrGeom, TheDiagramAnchorsBadgesAndLegsMeetWhereTheArcJoins)
{
    const NrScheme eye(NrStimulus::light), hot(NrStimulus::hot), knee(NrStimulus::knee);
    expectNear(eye.receptor(), {53.5, 67.48});
    expectNear(hot.receptor(), {23.2, 68.32});
    expectNear(knee.effector(), {28.8, 196});
    expectNear(eye.effector(), {30, 192});
    // Each leg starts where the one before it ends (the eye's sensory nerve reaches the brainstem).
    expectNear(eye.legPath(NrLeg::sensory).front(), eye.receptor());
    expectNear(eye.legPath(NrLeg::sensory).back(), eye.legPath(NrLeg::relay).front());
    expectNear(eye.legPath(NrLeg::relay).back(), eye.legPath(NrLeg::motor).front());
    expectNear(hot.toDesign(hot.legPath(NrLeg::motor).back()), NrScheme::cord({-168, 90}));
    EXPECT_EQ(knee.legPath(NrLeg::relay), (NrLine{{-27, 14}}));
    expectNear(knee.cutAt(NrPart::relay), NrScheme::cord({-27, 14}));
    expectNear(hot.cutAt(NrPart::brain), hot.toDesign(nrPointAt(hot.legPath(NrLeg::brain), 0.5)));
    EXPECT_EQ(knee.badged().size(), 4u);
    EXPECT_EQ(hot.badged().size(), 5u);
    EXPECT_EQ(eye.badged().size(), 5u);
    expectNear(knee.badgeAt(NrPart::receptor), knee.receptor() + QPointF(0, -16));
    expectNear(eye.badgeAt(NrPart::relay), {172, 150});
}

TEST(NrGeom, BadgesGrowWithTheirTextAndTheFit)
{
    struct Row {
        double text, scale, radius;
    };
    for (const Row& r : {Row{12, 0.5, 12 / 1.15}, Row{12, 1.5, 12}, Row{9.5, 0.5, 7}, Row{9.5, 1.25, 10}}) {
        EXPECT_NEAR(nrBadgeRadius(r.text, r.scale), r.radius, 1e-9) << r.text << " at " << r.scale;
    }
    EXPECT_GE(nrBadgeRadius(12, 0), 10.43);
}

}  // namespace
}  // namespace zirvel::nerve_reflex
