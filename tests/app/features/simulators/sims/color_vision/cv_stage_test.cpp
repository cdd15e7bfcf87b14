// Where the colour vision stage puts things: the letterboxed fit, the eye's retina points, the
// filter point, and the beams, spots and rays each state shows.
#include "app/features/simulators/sims/color_vision/model/cv_stage.h"
#include "app/features/simulators/sims/color_vision/model/cv_standard.h"

#include <gtest/gtest.h>

namespace zirvel::colorvision {
namespace {

void expectNear(QPointF a, QPointF b, double tol = 0.01)
{
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
}

TEST(CvStage, TheDesignSpaceIsLetterboxed)
{
    const CvStageFit square = CvStageFit::of({440, 440});
    EXPECT_DOUBLE_EQ(square.scale, 1);
    expectNear(square.offset, {0, 134});
    const CvStageFit wide = CvStageFit::of({1000, 172});
    EXPECT_DOUBLE_EQ(wide.scale, 1);
    expectNear(wide.offset, {280, 0});
    expectNear(CvStageFit::of({880, 400}).to(440, 172), {880, 372});
}

TEST(CvStage, RetinaPointsAndTheFilterPoint)
{
    expectNear(kCvEye.retinaAt(0), {415.97, 81.6});
    expectNear(kCvEye.retinaAt(6.4), {415.27, 88});
    expectNear(kCvEye.retinaAt(-7.6), {415.59, 74});
    // Beyond the circle: on the vertical through the centre.
    expectNear(kCvEye.retinaAt(100), {372, 181.6});
    expectNear(cvFilterPoint(), {122, 97.95});
    expectNear(cvTorchLens({220, 122}, 0), {186, 122});
}

TEST(CvStage, BeamsSpotsAndRaysByMode)
{
    struct Case {
        const char* name;
        CvState state;
        std::size_t beams;
        std::size_t spots;
        double darkening;
    };
    CvState off;
    off.r = 0;
    CvState red;
    CvState filterNone;
    filterNone.mode = CvMode::filter;
    CvState filterBlue = filterNone;
    filterBlue.filter = CvFilter::blue;
    CvState compare;
    compare.mode = CvMode::compare;
    compare.pctB = 0;
    CvState dim;
    dim.r = 10;
    const Case cases[] = {
        {"all off", off, 0, 0, 0.8},
        {"red only", red, 1, 1, 0.45},
        {"filter none", filterNone, 1, 1, 0.45},
        {"blue filter", filterBlue, 2, 1, 0.45},
        {"compare, B off", compare, 1, 1, 0.45},
        {"dim red", dim, 1, 1, 0.8 - 0.35 / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CvScene scene = cvScene(c.state);
        EXPECT_EQ(scene.beams.size(), c.beams);
        EXPECT_EQ(scene.spots.size(), c.spots);
        EXPECT_EQ(scene.eyeRays.size(), c.spots);
        EXPECT_NEAR(scene.darkening, c.darkening, 1e-12);
    }
    const CvScene r = cvScene(red);
    EXPECT_EQ(r.beams[0].color, kCvRedColor);
    EXPECT_EQ(r.beams[0].startHalf, 10);
    EXPECT_EQ(r.beams[0].endHalf, 22);
    EXPECT_EQ(r.spots[0].rx, 26);
    EXPECT_EQ(r.spots[0].ry, 32);
    EXPECT_EQ(r.eyeRays[0].dy, 0);

    const CvScene b = cvScene(filterBlue);
    EXPECT_EQ(b.beams[0].color, kCvCream);
    EXPECT_EQ(b.beams[1].color, cvMixColor(0, 0, 1));
    EXPECT_EQ(b.beams[0].end, b.beams[1].start);
    EXPECT_DOUBLE_EQ(b.beams[0].endHalf, b.beams[1].startHalf);
    EXPECT_NEAR(b.beams[1].opacity, b.beams[0].opacity + 0.08, 1e-12);
    EXPECT_TRUE(b.showsFilter);
    EXPECT_FALSE(cvScene(filterNone).showsFilter);

    const CvScene c = cvScene(compare);
    EXPECT_EQ(c.beams[0].startHalf, 9);
    EXPECT_EQ(c.beams[0].endHalf, 18);
    EXPECT_EQ(c.spots[0].rx, 20);
    EXPECT_EQ(c.eyeRays[0].dy, 6.4);  // the upper spot lands below the fovea
    EXPECT_EQ(c.torches.size(), 2u);
}

}  // namespace
}  // namespace zirvel::colorvision
