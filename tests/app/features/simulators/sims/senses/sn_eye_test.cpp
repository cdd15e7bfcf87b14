#include "app/features/simulators/sims/senses/model/sn_eye.h"

#include <gtest/gtest.h>
#include <cmath>

namespace zirvel::senses {
namespace {

SnEye eye(double metres, double acc = 0, SnEyeball ball = SnEyeball::normal, SnGlasses glasses = SnGlasses::none)
{
    return SnEye{metres, acc, ball, glasses};
}

TEST(SnEye, FocusNeedAndBlurAcrossEyeballsGlassesAndDistances)
{
    const auto N = SnEyeball::normal, L = SnEyeball::long_, S = SnEyeball::short_;
    const auto none = SnGlasses::none, minus = SnGlasses::diverging, plus = SnGlasses::converging;
    struct Case {
        const char* what;
        SnEye eye;
        double defocus;
        SnFocus focus;
        double needed;
        bool cannot;
    } cases[] = {
        {"normal, 5 m, relaxed", eye(5, 0, N, none), -0.2, SnFocus::on, 0.2, false},
        {"normal, 3 m, relaxed", eye(3, 0, N, none), -1.0 / 3, SnFocus::behind, 1.0 / 3, false},
        {"normal, 25 cm at 4 D", eye(0.25, 4, N, none), 0.0, SnFocus::on, 4.0, false},
        {"normal, 10 cm, relaxed", eye(0.1, 0, N, none), -10.0, SnFocus::behind, 10.0, false},
        {"long, 5 m, relaxed", eye(5, 0, L, none), 3.5037037037037, SnFocus::front, -3.5037037037037, true},
        {"long, 5 m, -4 D glasses", eye(5, 0, L, minus), -0.17150, SnFocus::on, 0.17150, false},
        {"long, 30 cm", eye(0.3, 0, L, none), 0.37037037037, SnFocus::front, -0.37037037037, true},
        {"long, 25 cm", eye(0.25, 0, L, none), -0.29629629630, SnFocus::behind, 0.29629629630, false},
        {"short, 5 m", eye(5, 0, S, none), -4.5478260869565, SnFocus::behind, 4.5478260869565, false},
        {"short, 10 cm at 10 D", eye(0.1, 10, S, none), -4.3478260869565, SnFocus::behind, 14.3478260869565, true},
        {"short, 5 m, +4 D glasses", eye(5, 0, S, plus), -0.23622, SnFocus::on, 0.23622, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.eye.defocus(), c.defocus, 1e-4);
        EXPECT_EQ(c.eye.focus(), c.focus);
        EXPECT_EQ(c.eye.sharp(), c.focus == SnFocus::on);
        EXPECT_NEAR(c.eye.neededAcc(), c.needed, 1e-4);
        EXPECT_EQ(c.eye.cannotFocus(), c.cannot);
    }
    // The near point of the normal eye is exactly the muscle's full range, so it stays reachable.
    EXPECT_DOUBLE_EQ(eye(0.1).neededAcc(), 10.0);
    EXPECT_NEAR(eye(5, 0, L, minus).vergenceAtEye(), -3.8752, 1e-4);
}

TEST(SnEye, ImageDistanceAndBlurSpot)
{
    EXPECT_NEAR(eye(5).imageDist(), 17.0580, 1e-4);
    EXPECT_NEAR(eye(5).blur(), 0.0136, 1e-4);
    EXPECT_NEAR(eye(0.1).imageDist(), 20.4819, 1e-4);
    EXPECT_NEAR(eye(0.1).blur(), 0.68, 1e-9);
    EXPECT_NEAR(eye(0.25, 4).blur(), 0.0, 1e-12);
    // The blur grows with the error on either side of the retina.
    EXPECT_GT(eye(0.2).blur(), eye(0.5).blur());
    EXPECT_GT(eye(5, 0, SnEyeball::long_).blur(), eye(5, 0, SnEyeball::long_, SnGlasses::diverging).blur());
}

TEST(SnEye, RetinaLengthsLetTheGlassesCorrectADistantObjectExactly)
{
    EXPECT_DOUBLE_EQ(snRetinaLen(SnEyeball::normal), 17.0);
    EXPECT_NEAR(snRetinaLen(SnEyeball::long_), 18.142292490118578, 1e-12);
    EXPECT_NEAR(snRetinaLen(SnEyeball::short_), 15.82995951417004, 1e-12);
    // Light from very far through the glasses lands on the retina of the eyeball they are for.
    EXPECT_NEAR(eye(1e9, 0, SnEyeball::long_, SnGlasses::diverging).defocus(), 0.0, 1e-6);
    EXPECT_NEAR(eye(1e9, 0, SnEyeball::short_, SnGlasses::converging).defocus(), 0.0, 1e-6);
    EXPECT_NEAR(snDrawRetina(eye(5, 0, SnEyeball::long_)), 20.998023715415023, 1e-12);
    EXPECT_NEAR(snDrawRetina(eye(5, 0, SnEyeball::short_)), 12.90485829959514, 1e-12);
}

TEST(SnEye, SharpnessToleranceIsAQuarterDioptreInclusive)
{
    // 1000/17 + v + acc - 1000/17 = v + acc: the defocus of a normal eye is its vergence plus acc.
    const double atTolerance = 1.0 / 4.0;
    EXPECT_TRUE(eye(1.0 / atTolerance).sharp()) << "defocus -0.25";
    EXPECT_TRUE(eye(1e9, 0.25).sharp()) << "defocus +0.25";
    EXPECT_FALSE(eye(1e9, 0.25000001 + 1e-9).sharp());
    EXPECT_EQ(eye(1e9, 0.25000001 + 1e-9).focus(), SnFocus::front);
    EXPECT_FALSE(eye(1.0 / 0.2500001).sharp());
    EXPECT_EQ(eye(1.0 / 0.2500001).focus(), SnFocus::behind);
}

TEST(SnEye, RaysBendAtTheGlassesAndTheLensAndMeetAtTheImage)
{
    const SnEye normal = eye(5);
    const std::array<SnRay, 3> rays = normal.rays();
    EXPECT_EQ(rays[0].atEye, 2.0);
    EXPECT_EQ(rays[1].atEye, 0.0);
    EXPECT_EQ(rays[2].atEye, -2.0);
    EXPECT_FALSE(rays[0].atGlasses.has_value());
    EXPECT_FALSE(rays[0].slopeToGlasses.has_value());
    EXPECT_NEAR(rays[1].slopeToEye, -0.1, 1e-12);
    EXPECT_NEAR(rays[1].slopeInEye, -0.1, 1e-12);
    EXPECT_NEAR(rays[0].slopeToEye, -0.0996, 1e-12);
    EXPECT_NEAR(rays[0].slopeInEye, -0.2172470588, 1e-9);

    // Every ray from the tree's top passes through the image point, with and without glasses.
    for (const SnEye& e : {normal, eye(0.3, 2, SnEyeball::long_, SnGlasses::diverging),
                           eye(2, 1, SnEyeball::short_, SnGlasses::converging)}) {
        const QPointF image = e.imagePoint();
        EXPECT_LT(image.y(), 0) << "inverted";
        for (const SnRay& r : e.rays()) {
            EXPECT_NEAR(r.atEye + r.slopeInEye * image.x(), image.y(), 1e-9);
            if (r.atGlasses) {
                // From the tree's top to the glasses, and on 20 mm to the lens.
                EXPECT_NEAR(e.objTop() + *r.slopeToGlasses * (1000 * e.distance - 20), *r.atGlasses, 1e-9);
                EXPECT_NEAR(*r.atGlasses + r.slopeToEye * 20, r.atEye, 1e-9);
            }
        }
    }
}

TEST(SnEye, DrawnImageStaysOnTheLineThroughTheTrueImageAndOffTheLens)
{
    // 30 D lies beyond the muscle's range: an image so near the lens that the stretch would
    // draw it in front of the lens.
    for (const SnEye& e : {eye(5), eye(0.1), eye(5, 10), eye(0.1, 0, SnEyeball::short_), eye(10, 30)}) {
        const QPointF truth = e.imagePoint();
        const QPointF drawn = snDrawImage(e);
        EXPECT_GE(drawn.x(), 2.5);
        EXPECT_NEAR(drawn.y() * truth.x(), truth.y() * drawn.x(), 1e-9);
    }
    EXPECT_DOUBLE_EQ(snDrawImage(eye(10, 30)).x(), 2.5);
    EXPECT_NEAR(snDrawImage(eye(0.1)).x(), 17 + 3.5 * (eye(0.1).imageDist() - 17), 1e-12);
}

TEST(SnEye, LensAndCiliaryRingFollowTheContraction)
{
    EXPECT_DOUBLE_EQ(eye(5, 15).contraction(), 1.0);
    EXPECT_DOUBLE_EQ(eye(5, 2.5).contraction(), 0.25);
    EXPECT_DOUBLE_EQ(snLensThickness(0), 3.6);
    EXPECT_DOUBLE_EQ(snLensThickness(1), 4.5);
    EXPECT_DOUBLE_EQ(snLensHalfHeight(1), 4.25);
    EXPECT_DOUBLE_EQ(snCiliaryInner(1), 5.4);
    const SnEye e = eye(5, 2, SnEyeball::short_, SnGlasses::converging);
    EXPECT_TRUE(e.withAcc(3).withAcc(2).sameAs(e));
    EXPECT_FALSE(e.withDistance(4).sameAs(e));
}

}  // namespace
}  // namespace zirvel::senses
