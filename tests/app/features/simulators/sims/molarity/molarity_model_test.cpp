#include "app/features/simulators/sims/molarity/model/molarity_model.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::molarity;

TEST(MolarityModel, SaturationAndDissolvedConcentration)
{
    const auto& solutes = conc::concSolutes();
    const struct {
        int solute;
        double moles, volume;
        bool saturated;
        double dissolved;
    } cases[] = {
        {0, 0.5, 0.5, false, 1.0},
        {2, 0.5, 0.5, true, solutes[2].saturation},  // permanganate
        {3, 0.5, 0.5, true, solutes[3].saturation},  // dichromate
        {7, 1.0, 0.2, false, 5.0},                   // salt never saturates
        {5, 1.0, 0.2, true, solutes[5].saturation},  // nickel chloride does, at 4.54
        {0, 0.0, 0.7, false, 0.0},
        // Exactly at the saturation is not saturated.
        {2, solutes[2].saturation * 0.5, 0.5, false, solutes[2].saturation},
    };
    for (const auto& c : cases) {
        MolarityState s;
        s.soluteIndex = c.solute;
        s.moles = c.moles;
        s.volume = c.volume;
        SCOPED_TRACE(c.solute);
        EXPECT_EQ(s.saturated(), c.saturated);
        EXPECT_NEAR(s.dissolved(), c.dissolved, 1e-12);
        EXPECT_LE(s.barFraction(), 1.0);
    }
}

TEST(MolarityModel, ColourAndBarFollowTheDissolvedPart)
{
    MolarityState s;
    EXPECT_NEAR(s.concentration(), 1.0, 1e-12);
    EXPECT_EQ(s.color().rgba(), conc::solutionColor(conc::concSolutes()[0], 1.0).rgba());
    EXPECT_NEAR(s.barFraction(), 1 / 5.5, 1e-12);
    const QColor water = QColor::fromRgba(conc::kWaterColor), own = QColor::fromRgba(0xFFE5342B);
    EXPECT_NEAR(s.color().red(), water.red() + (own.red() - water.red()) / 5.5, 1);
    EXPECT_NEAR(s.color().green(), water.green() + (own.green() - water.green()) / 5.5, 1);

    s.soluteIndex = 2;
    EXPECT_EQ(s.color().rgba(), conc::concSolutes()[2].color);
    EXPECT_EQ(s.barFraction(), 1.0);
    s.setMoles(0);
    EXPECT_EQ(s.color().rgba(), conc::kWaterColor);
    EXPECT_EQ(s.barFraction(), 0.0);

    s.setMoles(7);
    s.setVolume(0.01);
    EXPECT_EQ(s.moles, 1.0);
    EXPECT_EQ(s.volume, MolarityState::kMinVolume);
    s.showValues = true;
    s.reset();
    EXPECT_EQ(s.soluteIndex, 0);
    EXPECT_EQ(s.moles, 0.5);
    EXPECT_EQ(s.volume, 0.5);
    EXPECT_FALSE(s.showValues);
}

TEST(MolarityModel, MarkerStaysInsideItsBarArea)
{
    const struct {
        double fraction, height, top;
    } cases[] = {
        {1, 200, 0}, {0, 200, 182}, {0.5, 200, 91}, {0, 10, 0}, {1, 10, 0}, {0, 18, 0}, {0.98, 200, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(molarityMarkerTop(c.fraction, c.height), c.top) << c.fraction << " " << c.height;
}
