// The food-test colours and numbers against outside references: the food-test tables of school
// biology practical guides (colour changes of the iodine, Benedict's, biuret, emulsion and DCPIP
// tests), the inverse law of the DCPIP titration, and the WCAG 2 relative luminance and contrast
// ratio as the npm packages relative-luminance and wcag-contrast compute them.
#include "app/features/simulators/sims/food_tests/model/ft_controller.h"

#include "tests/app/features/simulators/sims/food_tests/ft_bench_steps.h"
#include "support/outside_peer.h"
#include "zirvel_source_dir.h"

#include <QColor>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

namespace zirvel {
namespace {

using A = FtAction;
using F = FtFood;
using T = FtTest;

double hueOf(quint32 argb)
{
    return QColor::fromRgba(argb).hslHueF() * 360;
}

double lightnessOf(quint32 argb)
{
    return QColor::fromRgba(argb).lightnessF();
}

double saturationOf(quint32 argb)
{
    return QColor::fromRgba(argb).hsvSaturationF();
}

// Colour changes as the school practical guides tabulate them (iodine stays yellow-brown without
// starch and turns blue-black with it; Benedict's stays blue without reducing sugar and, heated
// in a water bath, goes through green, yellow and orange to a brick-red precipitate; biuret turns
// from blue to violet with protein; the ethanol emulsion test gives a white cloud with fat; DCPIP
// is decolourised by vitamin C), checked as hue bands of the colours the tubes show.
TEST(FtOutside, SchoolFoodTestColourChanges)
{
    struct Band {
        const char* what;
        quint32 color;
        double hue;
    };
    const auto& scale = ftBenedictScale();
    const Band bands[] = {
        {"iodine solution, yellow-brown", 0xFFB9772A, 32},
        {"iodine with starch, blue-black", 0xFF2C2A4A, 244},
        {"Benedict's blue", scale[0], 199},
        {"Benedict's green", scale[1], 115},
        {"Benedict's yellow", scale[2], 49},
        {"Benedict's orange", scale[3], 32},
        {"Benedict's brick red", scale[4], 9},
        {"biuret blue", 0xFF8FCBEE, 202},
        {"biuret violet", 0xFFA977E0, 269},
        {"DCPIP blue", 0xFF3A62C9, 224},
    };
    for (const Band& b : bands)
        EXPECT_NEAR(hueOf(b.color), b.hue, 6) << b.what;
    for (int i = 1; i < 5; ++i)
        EXPECT_LT(hueOf(scale[i]), hueOf(scale[i - 1])) << "the hue falls along the scale";
    EXPECT_LT(lightnessOf(0xFF2C2A4A), 0.25) << "blue-black is dark";

    FtLab lab(0);
    const auto shown = [&](FtFood food, FtTest test) {
        lab.selectTest(test);
        lab.wash();
        const auto r = ft_test::runTest(lab, food, test);
        EXPECT_TRUE(r && r->valid);
        return *r;
    };
    EXPECT_EQ(shown(F::bread, T::iodine).color, 0xFF2C2A4Au);
    EXPECT_EQ(shown(F::glucose, T::benedict).color, scale[4]);
    EXPECT_EQ(shown(F::milk, T::benedict).sign, FtSign::positive) << "lactose is reducing";
    EXPECT_EQ(shown(F::sucrose, T::benedict).sign, FtSign::negative) << "sucrose is not";
    EXPECT_EQ(shown(F::sucrose, T::benedict).color, scale[0]);
    EXPECT_EQ(shown(F::eggWhite, T::biuret).color, 0xFFA977E0u);
    const FtResult cloud = shown(F::oil, T::emulsion);
    EXPECT_GT(lightnessOf(cloud.color), 0.9) << "a white cloud";
    EXPECT_LT(saturationOf(cloud.color), 0.08);
    const FtResult pale = shown(F::seaBuckthorn, T::dcpip);
    EXPECT_GT(lightnessOf(pale.color), 0.75) << "the blue is gone";
    EXPECT_LT(saturationOf(pale.color), saturationOf(0xFF3A62C9) / 2);

    // Benedict's changes only with heat: unheated glucose stays at the reagent's blue.
    FtTube cold(T::benedict);
    cold.steps = {A::addSample, A::addBenedict};
    cold.food = F::glucose;
    EXPECT_EQ(ftRead(cold, FtUnknown::starch).color, scale[0]);
}

// DCPIP titration: the volume of juice that decolourises a fixed amount of DCPIP is inversely
// proportional to its vitamin C, drops × vitamin C ≈ 240 on this bench.
// What the samples hold against food composition tables (USDA FoodData Central, whole milk
// 3.25 % fat: lactose 4.8–5.0 g, protein 3.2–3.3 g, fat 3.3–3.6 g per 100 g; McCance and
// Widdowson, whole milk: 4.6–4.8 g lactose): how strongly Benedict's, biuret and the emulsion
// test answer follows these amounts.
TEST(FtOutside, MilkHoldsWhatCompositionTablesList)
{
    struct Row {
        const char* what;
        double got, low, high;  // g per 100 g
    };
    const FtComp milk = ftFoodInfo(F::milk).comp;
    const Row rows[] = {{"lactose", milk.sugar, 4.6, 5.0},
                        {"protein", milk.protein, 3.1, 3.5},
                        {"fat", milk.fat, 3.2, 3.9},
                        {"starch", milk.starch, 0, 0}};
    for (const Row& r : rows) {
        EXPECT_GE(r.got, r.low) << r.what;
        EXPECT_LE(r.got, r.high) << r.what;
    }
}

TEST(FtOutside, DcpipDropsFollowTheInverseLaw)
{
    const std::tuple<FtFood, double, int> juices[] = {
        {F::seaBuckthorn, 120, 2},
        {F::boiledJuice, 50, 5},
    };
    for (const auto& [food, vitC, drops] : juices) {
        FtLab lab(0);
        const auto r = ft_test::runTest(lab, food, T::dcpip);
        ASSERT_TRUE(r && r->drops);
        EXPECT_EQ(*r->drops, drops);
        EXPECT_GE(*r->drops * vitC, 240);
        EXPECT_LT((*r->drops - 1) * vitC, 240) << "one drop fewer would not be enough";
    }
}

// Every colour a result can have: the luminance rule of the mark equals the WCAG luminance, and
// the chosen mark reaches 3 : 1 on it (the minimum for large bold text).
TEST(FtOutside, ResultMarksMatchWcagLuminanceAndContrast)
{
    const QString dir =
        QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/common/external");
    ZIRVEL_REQUIRE_PEER(
        test_support::havePeerProgram(QStringLiteral("node")) &&
            QFileInfo::exists(dir + QStringLiteral("/node_modules/relative-luminance")) &&
            QFileInfo::exists(dir + QStringLiteral("/node_modules/wcag-contrast")),
        "node with relative-luminance and wcag-contrast (in " << dir.toStdString() << ")");
    std::set<quint32> colours;
    for (int u = 0; u < 3; ++u)
        for (int f = 0; f < kFtFoodCount; ++f)
            for (FtTest t : kFtTests) {
                FtLab lab(u);
                if (auto r = ft_test::runTest(lab, FtFood(f), t))
                    colours.insert(r->color);
            }
    // Results spoilt by a fault keep their colour too.
    colours.insert(ftCopperHydroxide());
    colours.insert(ftLerp(0xFFA977E0, ftBenedictBlue(), 0.75));
    colours.insert(ftLerp(0xFF2C2A4A, 0xFFB9772A, 0.5));
    colours.insert(0xFFE8F4F8);
    ASSERT_GE(colours.size(), 12u);

    const auto hex = [](quint32 c) {
        return QStringLiteral("%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    };
    QStringList input;
    for (quint32 c : colours)
        input << hex(c) + QLatin1Char(' ') + (ftDarkMark(c) ? QStringLiteral("2a1f1d") : QStringLiteral("ffffff"));
    bool ok = false;
    const QStringList out = test_support::runPeerLines(
        QStringLiteral("node"), {QStringLiteral("luminance_marks.js")},
        (input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), dir, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(out.size(), input.size());
    int i = 0;
    for (quint32 c : colours) {
        const QStringList cols = out[i++].split(QLatin1Char(' '));
        ASSERT_EQ(cols.size(), 2);
        EXPECT_NEAR(ftRelativeLuminance(c), cols[0].toDouble(), 0.005) << hex(c).toStdString();
        EXPECT_GE(cols[1].toDouble(), 3.0) << hex(c).toStdString();
    }

    // The values a learner meets most, with the mark each gets.
    const std::tuple<const char*, quint32, double, bool> pinned[] = {
        {"violet", 0xFFA977E0, 0.270, false},
        {"pale violet", 0xFFC6B2EC, 0.499, true},
        {"brick red", 0xFFB23A26, 0.126, false},
        {"Benedict's blue", ftBenedictBlue(), 0.474, true},
    };
    for (const auto& [what, c, lum, dark] : pinned) {
        EXPECT_NEAR(ftRelativeLuminance(c), lum, 0.0005) << what;
        EXPECT_EQ(ftDarkMark(c), dark) << what;
    }
}

}  // namespace
}  // namespace zirvel
