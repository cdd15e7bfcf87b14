#pragma once
// Absorbance of the Beer's law bench: A = ε(λ) · c · l, with each absorbing solute's ε(λ) a sum
// of Gaussian bands fitted to its published aqueous spectrum (peak, height and width). The
// concentration range of each solute is what a bench spectrophotometer reads with a 1 cm cell
// (absorbance up to about 1.5), in µM for the strong dyes and mM for the pale aqua ions.
#include "app/features/simulators/sims/concentration/model/conc_model.h"

#include <QColor>
#include <QString>
#include <array>
#include <vector>

namespace zirvel::beer {

// The light the bench offers, nm: near ultraviolet to near infrared, as a school
// spectrophotometer's range, so every solute's strongest band lies on it.
inline constexpr double kWavelengthMin = 340;
inline constexpr double kWavelengthMax = 900;
// Light between these is seen; outside the beam is drawn faint.
inline constexpr double kVisibleMin = 380;
inline constexpr double kVisibleMax = 750;

struct BeerBand {
    double centre = 500;   // nm
    double epsilon = 0;    // L mol⁻¹ cm⁻¹ at the centre
    double width = 40;     // nm from the centre to where the band falls to 1/e
};

enum class BeerUnit { micromolar, millimolar };

struct BeerSolute {
    int soluteIndex = 0;  // the same substance in conc::concSolutes()
    // The absorbing species the spectrum belongs to ("MnO₄⁻"), as written; empty for none.
    const char* species = "";
    std::vector<BeerBand> bands;  // the strongest first; none for a colourless solute
    BeerUnit unit = BeerUnit::millimolar;
    double maxConc = 0.1;  // mol/L, the top of the concentration slider

    bool absorbs() const { return !bands.empty(); }
    // The strongest band's centre, where the tuned light goes; 500 for a colourless solute.
    double lambdaMax() const { return bands.empty() ? 500 : bands.front().centre; }
    // ε at `nm`, L mol⁻¹ cm⁻¹.
    double epsilon(double nm) const;
    // mol/L per shown unit: 10⁻⁶ for µM, 10⁻³ for mM.
    double unitScale() const { return unit == BeerUnit::micromolar ? 1e-6 : 1e-3; }
    // The concentration in whole shown units (20 for 20 µM); the view adds the unit's word.
    long concCount(double molar) const;

    const QString& name() const { return conc::concSolutes()[size_t(soluteIndex)].name; }
    quint32 color() const { return conc::concSolutes()[size_t(soluteIndex)].color; }
};

const std::array<BeerSolute, 8>& beerSolutes();

// mol/L, cm and nm; 0..4 (a real detector reads no more).
double absorbance(const BeerSolute& solute, double molar, double width, double wavelength);
// 10^(−a); the pH screens use it for 10^(−pH) too.
double transmittance(double a);
// The visible colour of light of `nm`, dimmed toward both ends of the spectrum; faint past the
// ends of the visible range, where the light is not seen.
QColor wavelengthColor(double nm);

}  // namespace zirvel::beer
