#include "app/features/labs/soda/model/soda_model.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zirvel::labs::soda;

namespace {

SodaLab labAt(SodaTemp t, double atm, int lemons = 0)
{
    SodaLab lab;
    lab.temp = t;
    while (lab.pressure < atm)
        lab.pump();
    for (int i = 0; i < lemons; ++i)
        lab.add(SodaIngredient::lemon);
    return lab;
}

void expectFresh(const SodaLab& lab)
{
    EXPECT_EQ(lab.pressure, 0);
    EXPECT_EQ(lab.shakes, 0);
    EXPECT_FALSE(lab.opened);
    ASSERT_EQ(lab.amounts.size(), 4u);
    for (SodaIngredient i : kSodaIngredients)
        EXPECT_EQ(lab.amount(i), 0);
    EXPECT_EQ(lab.dissolved(), 0);
    EXPECT_EQ(lab.excess(), 0);
    EXPECT_EQ(lab.fizz(), 0);
    EXPECT_EQ(lab.sour(), 0);
    EXPECT_EQ(lab.sweet(), 0);
    EXPECT_DOUBLE_EQ(lab.ph(), 7.0);
    EXPECT_EQ(lab.foamPercent(), 0);
    EXPECT_EQ(lab.zone(), SodaPressureZone::empty);
}

}  // namespace

TEST(SodaLab, StartsAndResetsToPlainColdWater)
{
    SodaLab lab;
    EXPECT_EQ(lab.temp, SodaTemp::cold);
    expectFresh(lab);
    EXPECT_EQ(lab.stars(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(lab.starCount(), 1);

    lab = labAt(SodaTemp::room, 4, 2);
    lab.add(SodaIngredient::caramel);
    lab.shake();
    lab.open();
    lab.reset(SodaTemp::warm);
    EXPECT_EQ(lab.temp, SodaTemp::warm);
    expectFresh(lab);
    lab.reset();
    EXPECT_EQ(lab.temp, SodaTemp::cold);
}

TEST(SodaLab, CountersStopAtTheirEnds)
{
    SodaLab lab;
    for (int i = 0; i < 12; ++i)
        lab.pump();
    EXPECT_EQ(lab.pressure, 6);
    lab.pump();
    EXPECT_EQ(lab.pressure, 6);
    lab.releaseGas();
    EXPECT_EQ(lab.pressure, 0);

    for (int i = 0; i < 12; ++i)
        lab.shake();
    EXPECT_EQ(lab.shakes, 9);

    // A flavour cycles 0, 1, 2, 3 and back to 0; the others stay.
    const int seen[] = {1, 2, 3, 0, 1};
    for (int expected : seen) {
        lab.add(SodaIngredient::sugar);
        EXPECT_EQ(lab.amount(SodaIngredient::sugar), expected);
    }
    EXPECT_EQ(lab.amount(SodaIngredient::honey), 0);
}

TEST(SodaLab, PressureZonesAndTheSecondStar)
{
    struct Case {
        double atm;
        SodaPressureZone zone;
        bool star;
    } cases[] = {
        {0, SodaPressureZone::empty, false},  {0.5, SodaPressureZone::low, false},
        {2.5, SodaPressureZone::low, false},  {3, SodaPressureZone::good, true},
        {3.5, SodaPressureZone::good, true},  {4, SodaPressureZone::good, true},
        {4.5, SodaPressureZone::high, false}, {5, SodaPressureZone::high, false},
        {5.5, SodaPressureZone::danger, false}, {6, SodaPressureZone::danger, false},
    };
    for (const Case& c : cases) {
        const SodaLab lab = labAt(SodaTemp::warm, c.atm);
        EXPECT_EQ(lab.pressure, c.atm);
        EXPECT_EQ(lab.zone(), c.zone) << c.atm;
        EXPECT_EQ(lab.stars()[1], c.star) << c.atm;
        EXPECT_FALSE(lab.stars()[0]);
    }
}

TEST(SodaLab, FoamShareDependsOnPressureOnly)
{
    struct Case {
        double atm;
        int percent;
    } cases[] = {{0.5, 0}, {1, 0}, {3, 67}, {3.5, 71}, {4, 75}, {5, 80}, {6, 83}};
    for (const Case& c : cases) {
        for (SodaTemp t : {SodaTemp::cold, SodaTemp::room, SodaTemp::warm}) {
            const SodaLab lab = labAt(t, c.atm);
            EXPECT_EQ(lab.foamPercent(), c.percent) << c.atm;
            EXPECT_GT(lab.dissolved(), 0);
            if (c.atm <= 1)
                EXPECT_EQ(lab.excess(), 0) << "gas dissolved but none escapes at " << c.atm;
        }
    }
}

TEST(SodaLab, GasAcidityAndFizz)
{
    struct Case {
        SodaTemp temp;
        double atm;
        int lemons;
        double dissolved, fizz, ph;
    } cases[] = {
        {SodaTemp::cold, 3.5, 0, 9.8, 0.875, 3.50},
        {SodaTemp::cold, 4, 0, 11.2, 1.0, 3.47},
        {SodaTemp::cold, 6, 0, 16.8, 1.0, 3.38},
        {SodaTemp::warm, 6, 0, 6.6, 0.589, 3.59},
        {SodaTemp::room, 2, 0, 3.2, 0.286, 3.74},
        {SodaTemp::warm, 0, 3, 0, 0, 2.39},
        {SodaTemp::cold, 6, 3, 16.8, 1.0, 2.39},
    };
    for (const Case& c : cases) {
        const SodaLab lab = labAt(c.temp, c.atm, c.lemons);
        EXPECT_NEAR(lab.dissolved(), c.dissolved, 1e-9);
        EXPECT_NEAR(lab.fizz(), c.fizz, 0.0006);
        EXPECT_NEAR(lab.ph(), c.ph, 0.006) << c.atm << " atm, " << c.lemons << " lemons";
        EXPECT_NEAR(lab.sour(), std::clamp((6 - lab.ph()) / 4, 0.0, 1.0), 1e-12);
    }
    // Excess is what the drink cannot keep once the cap is off.
    EXPECT_NEAR(labAt(SodaTemp::warm, 6).excess(), 5.5, 1e-9);
}

TEST(SodaLab, ColaNeedsCaramelLemonAndSugar)
{
    using I = SodaIngredient;
    struct Case {
        std::initializer_list<I> adds;
        bool cola;
        double sweet;
    } cases[] = {
        {{I::caramel, I::lemon, I::sugar}, true, 0.375},
        {{I::caramel, I::lemon, I::sugar, I::honey, I::honey}, true, 0.875},
        {{I::honey, I::lemon, I::sugar}, false, 0.5},
        {{I::caramel, I::lemon}, false, 0.125},
        {{I::sugar, I::sugar, I::sugar, I::honey, I::honey}, false, 1.0},
    };
    for (const Case& c : cases) {
        SodaLab lab;
        for (I i : c.adds)
            lab.add(i);
        EXPECT_EQ(lab.isCola(), c.cola);
        EXPECT_EQ(lab.stars()[2], c.cola);
        EXPECT_DOUBLE_EQ(lab.sweet(), c.sweet);
    }
}

TEST(SodaLab, RecloseKeepsTheDrink)
{
    SodaLab lab = labAt(SodaTemp::room, 3.5, 1);
    lab.shake();
    lab.open();
    const int foam = lab.foamPercent();
    lab.reclose();
    EXPECT_FALSE(lab.opened);
    EXPECT_EQ(lab.shakes, 0);
    EXPECT_EQ(lab.pressure, 3.5);
    EXPECT_EQ(lab.temp, SodaTemp::room);
    EXPECT_EQ(lab.amount(SodaIngredient::lemon), 1);
    lab.open();
    EXPECT_EQ(lab.foamPercent(), foam);
}
