#pragma once
// Absorbance of the Beer's law bench. There is no stored molar absorptivity: every solute that
// absorbs reaches 1.3 at its top concentration through 1 cm at its band's peak.
#include "app/features/simulators/sims/concentration/model/conc_model.h"

#include <QColor>
#include <array>

namespace zirvel::beer {

struct BeerSolute {
    int soluteIndex = 0;  // the same substance in conc::concSolutes()
    double lambdaMax = 500;  // nm, the centre of the absorption band
    double maxConc = 400;    // mM
    bool absorbs = true;

    const QString& name() const { return conc::concSolutes()[size_t(soluteIndex)].name; }
    quint32 color() const { return conc::concSolutes()[size_t(soluteIndex)].color; }
};

const std::array<BeerSolute, 8>& beerSolutes();

// mM, cm and nm; 0..4.
double absorbance(const BeerSolute& solute, double conc, double width, double wavelength);
// 10^(−a); the pH screens use it for 10^(−pH) too.
double transmittance(double a);
// The visible colour of light of `nm`, dimmed toward both ends of the spectrum.
QColor wavelengthColor(double nm);

}  // namespace zirvel::beer
