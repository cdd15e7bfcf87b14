#include "app/core/l10n/l10n_string.h"
#include "app/features/labs/bio_blind_spot/model/bio_blind_spot_model.h"

#include <cmath>
#include <string_view>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::labs::bio_blind_spot;
namespace geo = zirvel::labs::bio_blind_spot::blind_spot_geometry;

namespace {

constexpr double kDesktopPerCm = 100.0 / 2.54;  // 39.37

class BlindSpotModel : public ::testing::Test {
protected:
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

}  // namespace

TEST_F(BlindSpotModel, VanishingRangeAndItsLabel)
{
    struct Case {
        double spacing;
        double nearCm, farCm;
        const char* label;
    };
    const Case cases[] = {
        {7, 22.108, 29.313, "22–29"},
        {5, 16.056, 20.506, "16–21"},
        {0, 0, 0, "0–0"},
        {-3, 0, 0, "0–0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        const auto [nearCm, farCm] = geo::vanishRangeCm(c.spacing);
        EXPECT_NEAR(nearCm, c.nearCm, 0.01);
        EXPECT_NEAR(farCm, c.farCm, 0.01);
        BlindSpotLayout l;
        l.nearCm = nearCm;
        l.farCm = farCm;
        EXPECT_EQ(l.rangeLabel(), QString::fromUtf8(c.label));
    }
    // The range never reads backwards: marks 1 cm apart are seen so close that the dot is wider
    // than the band, and it vanishes best where its centre sits on the band's centre.
    for (double s = 0.25; s <= 12; s += 0.25) {
        const auto [nearCm, farCm] = geo::vanishRangeCm(s);
        EXPECT_LE(nearCm, farCm) << s;
        EXPECT_GT(geo::vanishRangeCm(s + 0.25).second, farCm) << s;
    }
    const auto [n1, f1] = geo::vanishRangeCm(1);
    EXPECT_DOUBLE_EQ(n1, 1 / std::tan(15.5 * M_PI / 180));
    EXPECT_DOUBLE_EQ(f1, n1);
    EXPECT_LT(geo::vanishRangeCm(2).first, geo::vanishRangeCm(2).second);
}

TEST_F(BlindSpotModel, MarksStandAtTheirRealSize)
{
    EXPECT_NEAR(geo::pxPerCm(BlindSpotScreen::desktop), 39.37, 0.005);
    const double u = kDesktopPerCm;
    struct Case {
        const char* what;
        bool rightEye;
        double extraCm, perCm, scale, width, spacing;
        double crossX, dotX, mark, spacingCm;
    };
    const double margin = 20;  // max(0.5 u, 20)
    const Case cases[] = {
        {"right eye, centred", true, 0, u, 1, 800, 7, 400 - 3.5 * u, 400 + 3.5 * u, 0.6 * u, 7},
        {"left eye, swapped", false, 0, u, 1, 800, 7, 400 + 3.5 * u, 400 - 3.5 * u, 0.6 * u, 7},
        {"the line keeps 2 cm", true, 2, u, 1, 800, 7, margin + 0.3 * u, margin + 7.3 * u, 0.6 * u, 7},
        {"the line for a left eye", false, 2, u, 1, 800, 7, 800 - margin - 0.3 * u, 800 - margin - 7.3 * u,
         0.6 * u, 7},
        {"zoom 2 halves the units", true, 0, u / 2, 1, 800, 7, 400 - 1.75 * u, 400 + 1.75 * u, 0.3 * u, 7},
        {"the lab's scale shrinks them", true, 0, u, 1.5, 800, 5, 400 - 2.5 * u / 1.5, 400 + 2.5 * u / 1.5,
         0.4 * u, 5},
        // 200 − 2 × 20 − 23.62 = 136.38 units: 3.46 cm.
        {"a narrow stage", true, 0, u, 1, 200, 7, 100 - 68.19, 100 + 68.19, 0.6 * u, 136.38 / u},
        {"no room at all", true, 0, u, 1, 50, 7, 25, 25, 0.6 * u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BlindSpotLayout l = geo::layout(c.rightEye, c.extraCm, c.perCm, c.scale, c.width, c.spacing);
        EXPECT_NEAR(l.crossX, c.crossX, 0.01);
        EXPECT_NEAR(l.dotX, c.dotX, 0.01);
        EXPECT_NEAR(l.markSize, c.mark, 0.01);
        EXPECT_NEAR(l.spacingCm, c.spacingCm, 0.001);
        EXPECT_NEAR(l.unitsPerCm, c.perCm / c.scale, 1e-9);
        EXPECT_NEAR(l.lineWidth, 0.25 * l.unitsPerCm, 1e-9);
        const auto [nearCm, farCm] = geo::vanishRangeCm(l.spacingCm);
        EXPECT_DOUBLE_EQ(l.nearCm, nearCm);
        EXPECT_DOUBLE_EQ(l.farCm, farCm);
    }
    EXPECT_NEAR(geo::layout(true, 0, u, 1, 800, 7).markSize, 23.6, 0.05);
    EXPECT_EQ(geo::layout(true, 0, u, 1, 50, 7).rangeLabel(), QString::fromUtf8("0–0"));
    // On the line the dot leaves at least 2 cm before the stage's margin.
    const BlindSpotLayout line = geo::layout(true, 2, u, 1, 520, 7);
    EXPECT_GE(520 - 20 - (line.dotX + line.markSize / 2), 2 * u - 1e-9);
    EXPECT_LT(line.spacingCm, 7);
}

TEST_F(BlindSpotModel, CentimetresReadWithTheInterfacesDecimalMark)
{
    struct Case {
        double cm;
        const char* comma;
        const char* en;
    };
    const Case cases[] = {
        {7, "7", "7"}, {6.54, "6,5", "6.5"}, {6.96, "7", "7"}, {3.46, "3,5", "3.5"}, {0, "0", "0"},
    };
    // A point in English only: Mongolian, Russian and German write a comma.
    for (const char* language : {"mn", "en", "ru", "de"}) {
        L10n::current().setTable(QString::fromLatin1(language), {});
        for (const Case& c : cases)
            EXPECT_EQ(blindSpotCm(c.cm), QString::fromUtf8(language == std::string_view("en") ? c.en : c.comma))
                << language << " " << c.cm;
    }
}

TEST_F(BlindSpotModel, ReportsCountOnlyAfterLooking)
{
    BlindSpotLab lab;
    EXPECT_EQ(lab.spacingCm, 7.0);
    EXPECT_EQ(lab.report(0), BlindSpotReport::tooSoon);
    EXPECT_EQ(lab.report(1.49), BlindSpotReport::tooSoon);
    EXPECT_FALSE(lab.reported());
    EXPECT_EQ(lab.report(1.5), BlindSpotReport::accepted);
    EXPECT_TRUE(lab.reported());
    // A step once reported stays accepted, even pressed again at once.
    EXPECT_EQ(lab.report(0), BlindSpotReport::accepted);
    lab.next();
    EXPECT_EQ(lab.step, BlindSpotStep::left);
    EXPECT_FALSE(lab.reported());
    lab.next();
    EXPECT_EQ(lab.report(2), BlindSpotReport::accepted);
    lab.next();
    EXPECT_EQ(lab.step, BlindSpotStep::result);
    EXPECT_EQ(lab.report(0), BlindSpotReport::accepted);
    EXPECT_EQ(lab.reportedSteps.size(), 2u);
    EXPECT_EQ(lab.stars(), (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(lab.starCount(), 2);

    lab.reset();
    EXPECT_EQ(lab.step, BlindSpotStep::right);
    EXPECT_EQ(lab.starCount(), 0);
    EXPECT_EQ(lab.spacingCm, 7.0);
    EXPECT_EQ(lab.otherSpacingCm(), 5);
    lab.reset(5);
    EXPECT_EQ(lab.spacingCm, 5.0);
    EXPECT_EQ(lab.otherSpacingCm(), 7);
    lab.spacingCm = 6.9;
    EXPECT_EQ(lab.otherSpacingCm(), 7);
}

TEST_F(BlindSpotModel, StepsWalkForwardAndBack)
{
    using S = BlindSpotStep;
    struct Case {
        S from;
        S afterNext;
        S afterBack;
    };
    const Case cases[] = {
        {S::right, S::left, S::right},
        {S::left, S::line, S::right},
        {S::line, S::result, S::left},
        {S::result, S::result, S::result},
    };
    for (const Case& c : cases) {
        BlindSpotLab a, b;
        a.step = b.step = c.from;
        a.next();
        b.back();
        EXPECT_EQ(a.step, c.afterNext) << int(c.from);
        EXPECT_EQ(b.step, c.afterBack) << int(c.from);
    }
    // Back leaves the page from the first step and from the result.
    EXPECT_FALSE(blindSpotBackOf(S::right));
    EXPECT_FALSE(blindSpotBackOf(S::result));
    EXPECT_FALSE(blindSpotNextOf(S::result));
}
