#pragma once
// Ties the lab's field time to real seconds: the temperature law of each medium, the slowing by
// gas pressure, the longer paths of a larger vessel, and a calibration that makes a speed-1 air
// substance from a vial even out in 9 s at 20 °C, 1 atm and 1 L, and a speed-1 water substance
// from a drop in 45 s at 5 °C. Temperatures in °C, pressures in atm, volumes in litres.
#include "app/features/simulators/sims/diffusion_lab/model/dl_field.h"

namespace zirvel::dl {

// Diffusion speed at `tempC` relative to 20 °C: Stokes–Einstein in water (T over the
// viscosity), T^1.75 in air. Exactly 1 at 20 °C in both.
double dlTempFactor(DlMedium medium, double tempC);
// Water's viscosity in Pa·s (about 1.0017e-3 at 293.15 K).
double dlWaterViscosity(double tempK);
// The temperature factor, divided by the pressure in air only.
double dlRateFactor(DlMedium medium, double tempC, double pAtm);
// The vessel's linear size relative to 1 L.
double dlLengthScale(double volL);
// Field time per real second for a substance under these conditions.
double dlGridD(const DlSubstance& substance, double tempC, double pAtm, double volL);
// The field time a source alone needs to even out, in whole units; computed once per source.
double dlEvenTau(DlSource source);
double dlPredictedEvenSeconds(const DlSubstance& substance, double tempC, double pAtm,
                              double volL);
// How many times a source's time constant has been computed; the cache forgets them on
// CacheRegistry::clearAll().
int dlEvenTauRuns();

}  // namespace zirvel::dl
