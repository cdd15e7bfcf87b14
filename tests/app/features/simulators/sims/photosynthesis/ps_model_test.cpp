#include "app/features/simulators/sims/photosynthesis/model/ps_model.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::photosynthesis {
namespace {

PsConditions at(PsChange change)
{
    return PsConditions{}.copyWith(change);
}

struct RateCase {
    const char* name;
    PsConditions c;
    double water, light, gross, resp, net, shift;  // NaN: not pinned
};

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

TEST(PsModel, RatesOfTheClassicSetUps)
{
    const RateCase cases[] = {
        {"default", PsConditions{}, 25.06, 25, 22.69, 3.01, 19.68, -1.00},
        {"lamp off", at({.lampOn = false}), 25, 0, 0, 3, -3, 0.905},
        {"30 cm", at({.distance = 30}), kAny, kAny, kAny, kAny, -0.34, 0.17},
        {"25 cm", at({.distance = 25}), kAny, kAny, kAny, kAny, 0.82, -0.389},
        {"40 cm", at({.distance = 40}), kAny, kAny, kAny, kAny, -1.50, 0.636},
        {"green", at({.light = PsLight::green}), kAny, 20.625, kAny, kAny, 16.04, kAny},
        {"no soda", at({.soda = 0}), kAny, kAny, kAny, kAny, 3.99, kAny},
        {"45 °C bath", at({.temp = 45}), 45.06, kAny, 3.15, 6.34, -3.19, kAny},
        {"2 cm LED shield soda 10", at({.distance = 2, .lamp = PsLamp::led, .soda = 10}), 25.15, 625,
         56.66, kAny, kAny, kAny},
    };
    for (const RateCase& k : cases) {
        SCOPED_TRACE(k.name);
        const auto pin = [](double want, double got, double tol) {
            if (!std::isnan(want))
                EXPECT_NEAR(got, want, tol);
        };
        pin(k.water, k.c.waterTemp(), 0.005);
        pin(k.light, k.c.lightPercent(), 1e-9);
        pin(k.gross, psGross(k.c), 0.005);
        pin(k.resp, psRespiration(k.c), 0.005);
        pin(k.net, psNet(k.c), 0.005);
        pin(k.shift, psIndicatorShift(k.c), 0.0005 + 0.005 * (std::abs(k.shift) == 1.0));
    }
}

TEST(PsModel, CopyKeepsEveryRangeAndTheKeyNamesAllSevenFields)
{
    EXPECT_EQ(at({.distance = 1}).distance, 2);
    EXPECT_EQ(at({.distance = 99}).distance, 40);
    EXPECT_EQ(at({.soda = 12}).soda, 10);
    EXPECT_EQ(at({.soda = -1}).soda, 0);
    EXPECT_EQ(at({.temp = 60}).temp, 50);
    EXPECT_EQ(at({.temp = 0}).temp, 5);
    PsConditions out{};
    out.distance = 0;  // a value built out of range is brought back by any copy
    EXPECT_EQ(out.copyWith({}).distance, 2);
    EXPECT_EQ(PsConditions{}.key(), QStringLiteral("10|2|25|white|true|hot|true"));
    EXPECT_EQ(at({.lamp = PsLamp::led, .lampOn = false, .light = PsLight::blue, .shield = false}).key(),
              QStringLiteral("10|2|25|blue|false|led|false"));
    EXPECT_FALSE(PsConditions{} == at({.shield = false}));
}

TEST(PsModel, TheHotLampWarmsTheWaterMostWithoutTheShield)
{
    EXPECT_DOUBLE_EQ(at({.distance = 2, .shield = false, .temp = 40}).waterTemp(), 55);
    EXPECT_DOUBLE_EQ(at({.distance = 2, .temp = 40}).waterTemp(), 41.5);
    EXPECT_DOUBLE_EQ(at({.distance = 2, .lampOn = false, .shield = false, .temp = 40}).waterTemp(), 40);
    EXPECT_EQ(at({.distance = 10, .shield = false}).waterTempRounded(), 26);  // 25.6
}

TEST(PsModel, ColourClassesOwnTheirBoundaries)
{
    EXPECT_EQ(psColourOf(0.35), PsColour::yellow);
    EXPECT_EQ(psColourOf(0.3499), PsColour::red);
    EXPECT_EQ(psColourOf(-0.35), PsColour::purple);
    EXPECT_EQ(psColourOf(-0.3499), PsColour::red);
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(psColourName(PsColour::red), QString::fromUtf8("улбар улаан"));
    EXPECT_EQ((PsIndicatorRun{at({.lampOn = false}), 0.9}).lightLabel(), QString::fromUtf8("харанхуй"));
    EXPECT_EQ((PsIndicatorRun{at({.distance = 28}), 0}).lightLabel(), QString::fromUtf8("28 см"));
}

TEST(PsModel, TheDarkCountsNothingAndDrawsNothing)
{
    platform::app::ScriptedRandom r({0.5});
    EXPECT_EQ(psMeanBubbles(at({.lampOn = false})), 0);
    EXPECT_EQ(psCount(at({.lampOn = false}), r), 0);
    EXPECT_EQ(r.draws(), 0);
    EXPECT_TRUE(psBubbleTimes(0, r).empty());
    EXPECT_EQ(r.draws(), 0);
}

TEST(PsModel, ACountTakesTwoDrawsAndTheBubblesOneEach)
{
    // u1 = e^-2 gives z = 2 at u2 = 0: the default mean 19.68 plus two spreads of 1.484.
    platform::app::ScriptedRandom r({std::exp(-2.0), 0.0});
    EXPECT_EQ(psCount(PsConditions{}, r), 23);
    EXPECT_EQ(r.draws(), 2);
    // A draw of 0 is raised to 1e-9 rather than taking the log of 0.
    platform::app::ScriptedRandom zero({0.0, 0.5});
    EXPECT_EQ(psCount(PsConditions{}, zero), 10);  // 19.68 − 6.44 × 1.484
    platform::app::ScriptedRandom half({0.5});
    const std::vector<double> times = psBubbleTimes(3, half);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_DOUBLE_EQ(times[0], 10);
    EXPECT_DOUBLE_EQ(times[1], 30);
    EXPECT_DOUBLE_EQ(times[2], 50);
    EXPECT_EQ(half.draws(), 3);
    platform::app::ScriptedRandom edges({0.0, 0.9999999});
    const std::vector<double> spread = psBubbleTimes(4, edges);
    for (std::size_t i = 0; i < spread.size(); ++i) {
        EXPECT_GE(spread[i], 15.0 * double(i) + 15 * 0.15 - 1e-9);
        EXPECT_LE(spread[i], 15.0 * double(i) + 15 * 0.85 + 1e-9);
    }
}

}  // namespace
}  // namespace zirvel::photosynthesis
