#include "app/features/simulators/sims/senses/model/sn_fits.h"

#include <gtest/gtest.h>

namespace zirvel::senses {
namespace {

TEST(SnFits, TheEyeWindowIsCentredWithTheAxisThroughTheMiddle)
{
    // A wide canvas: the height decides, the 64 mm window sits in the middle.
    const SnEyeFit wide = SnEyeFit::of({1000, 300});
    EXPECT_DOUBLE_EQ(wide.scale, 10);
    EXPECT_EQ(wide.to(-34, 15), QPointF(180, 0));
    EXPECT_EQ(wide.to(30, -15), QPointF(820, 300));
    // A tall canvas: the width decides.
    const SnEyeFit tall = SnEyeFit::of({640, 800});
    EXPECT_DOUBLE_EQ(tall.scale, 10);
    EXPECT_EQ(tall.to(0, 0), QPointF(340, 400));
}

TEST(SnFits, TheEarFrameIsCentred)
{
    const SnEarFit fit = SnEarFit::of({840, 600});
    EXPECT_DOUBLE_EQ(fit.scale, 2);
    EXPECT_EQ(fit.origin, QPointF(0, 60));
    EXPECT_EQ(fit.to(420, 240), QPointF(840, 540));
    const SnEarFit narrow = SnEarFit::of({210, 240});
    EXPECT_DOUBLE_EQ(narrow.scale, 0.5);
    EXPECT_EQ(narrow.origin, QPointF(0, 60));
}

TEST(SnFits, RetinaBlurIsCappedAndSkippedWhenFaint)
{
    const QSizeF panel(200, 100);
    EXPECT_FALSE(snRetinaSigma(0, panel));
    EXPECT_FALSE(snRetinaSigma(0.3 / 35, panel)) << "0.3 px is not blurred";
    EXPECT_NEAR(*snRetinaSigma(0.31 / 35, panel), 0.31, 1e-12);
    EXPECT_NEAR(*snRetinaSigma(0.2, panel), 7.0, 1e-12);
    EXPECT_DOUBLE_EQ(*snRetinaSigma(5, panel), 18.0) << "0.18 of the shorter side";
    EXPECT_DOUBLE_EQ(snQuantisedSigma(7.2), 7.0);
    EXPECT_DOUBLE_EQ(snQuantisedSigma(7.3), 7.5);
}

}  // namespace
}  // namespace zirvel::senses
