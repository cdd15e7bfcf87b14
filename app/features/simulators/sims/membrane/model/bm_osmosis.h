#pragma once
// The membrane simulator's osmosis models: an onion epidermis cell and a red blood cell in the
// same outside NaCl solution, each relaxing toward the volume at which its water potential
// equals the solution's; and the potato-cylinder practical, generated from a seed with a hidden
// isotonic point and measurement noise.
// Water potentials in kPa (negative for solutions); cell volumes relative to the volume in
// 0.9 % NaCl; salt as % NaCl by mass; sucrose in mol/dm³.
#include "platform/app/random.h"

#include <array>
#include <cstdint>

namespace zirvel::membrane {

// Water potential of an NaCl solution of `pct` % by mass: grams per litre over the molar mass,
// two ions with an osmotic coefficient of 0.93, times R T at 298.15 K. Pure water gives 0.
constexpr double bmSolutionPsi(double pct)
{
    return -(pct * 10 / 58.44 * 2 * 0.93) * 8.314 * 298.15;
}

// Osmotic pressure of 0.9 % NaCl (about 710.05 kPa): the contents of both cells at volume 1.
inline constexpr double kBmPi0 = -bmSolutionPsi(0.9);

enum class BmTonicity { hypo, iso, hyper };
enum class BmPlantState { turgid, flaccid, plasmolysed };
enum class BmRbcState { burst, swollen, normal, crenated };

// Hypotonic below 0.85 %, isotonic up to 0.9 + 0.05 (as computed in doubles), hypertonic above.
BmTonicity bmTonicity(double pct);

struct BmPlantCell {
    double v = 1;
    double rate = 0;

    // Solute potential at volume v; 0.15 of the cell is not osmotic.
    static double psiS(double v);
    // Wall pressure at volume v: the wall pushes back above volume 1.
    static double turgorAt(double v);
    static double psi(double v);
    // The volume whose water potential equals psiOut, found by bisection on 0.1501..1.6.
    static double equilibriumV(double psiOut);

    double turgorKpa() const { return turgorAt(v); }
    // Relaxes v toward the equilibrium volume with a time constant of 1.4 s.
    void step(double dt, double pct);
    BmPlantState state() const;
};

struct BmRedCell {
    double v = 1;
    bool burst = false;
    double rate = 0;

    // Boyle–van 't Hoff with 0.4 of the cell osmotically inactive; infinite in pure water.
    static double equilibriumV(double psiOut);

    // Relaxes v toward the equilibrium volume (capped at 2) with a time constant of 1 s; the cell
    // bursts for good at 1.55. A burst cell keeps its volume.
    void step(double dt, double pct);
    void renew();
    BmRbcState state() const;
};

inline constexpr double kBmRbcBurstV = 1.55;

inline constexpr int kBmTubes = 7;
inline constexpr std::array<double, kBmTubes> kBmSucrose = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};

struct BmPotatoRun {
    // Masses in g, rounded to 0.01 g, before and after 30 minutes, one per tube of kBmSucrose.
    std::array<double, kBmTubes> before{};
    std::array<double, kBmTubes> after{};

    // Percentage change of mass per tube, from the rounded masses.
    std::array<double, kBmTubes> pct() const;
    double crossing() const;
};

// One experiment: the hidden isotonic point 0.22..0.32 mol/dm³ from the first draw, then per tube
// a starting mass draw and a noise draw (15 draws in all).
BmPotatoRun bmPotatoRun(std::uint64_t seed);
BmPotatoRun bmPotatoRun(platform::app::RandomSource& rng);

// Where the changes first fall from ≥ 0 to < 0, by linear interpolation; without such a pair,
// the concentration of the smallest change (the first on a tie).
double bmZeroCrossing(const std::array<double, kBmTubes>& pct);
// A guess within 0.03 of the crossing counts, the bound included.
bool bmIsotonicOk(double guess, double crossing);
// A concentration picked on the graph: kept within 0..0.6 and rounded to 0.005.
double bmSnapGuess(double c);
// Water potential of tissue that neither gains nor loses water in sucrose of `crossing` mol/dm³:
// the solution's −c R T in kPa.
double bmTissuePsi(double crossing);

}  // namespace zirvel::membrane
