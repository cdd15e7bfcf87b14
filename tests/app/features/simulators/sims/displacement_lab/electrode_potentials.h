#pragma once
// Standard electrode potentials at 25 °C, from the CRC Handbook of Chemistry and Physics (97th
// ed.), "Electrochemical Series": the reduction of the ion a school solution holds to the metal,
// and of the halogen to its halide. The displacement lab and the galvanic cell are checked
// against it.
#include <QString>
#include <optional>

namespace zirvel::test {

struct ElectrodePotential {
    const char* species;  // the metal or the halogen molecule
    const char* couple;   // as the handbook writes the half-reaction
    double volts;
};

inline constexpr ElectrodePotential kElectrodePotentials[] = {
    {"K", "K⁺ + e⁻ ⇌ K", -2.931},
    {"Ca", "Ca²⁺ + 2e⁻ ⇌ Ca", -2.868},
    {"Na", "Na⁺ + e⁻ ⇌ Na", -2.71},
    {"Mg", "Mg²⁺ + 2e⁻ ⇌ Mg", -2.372},
    {"Al", "Al³⁺ + 3e⁻ ⇌ Al", -1.662},
    {"Zn", "Zn²⁺ + 2e⁻ ⇌ Zn", -0.7618},
    {"Fe", "Fe²⁺ + 2e⁻ ⇌ Fe", -0.447},
    {"Pb", "Pb²⁺ + 2e⁻ ⇌ Pb", -0.1262},
    {"H2", "2H⁺ + 2e⁻ ⇌ H₂", 0.0},
    {"Cu", "Cu²⁺ + 2e⁻ ⇌ Cu", 0.3419},
    {"Ag", "Ag⁺ + e⁻ ⇌ Ag", 0.7996},
    {"Au", "Au³⁺ + 3e⁻ ⇌ Au", 1.498},
    {"I2", "I₂ + 2e⁻ ⇌ 2I⁻", 0.5355},
    {"Br2", "Br₂ + 2e⁻ ⇌ 2Br⁻", 1.066},
    {"Cl2", "Cl₂ + 2e⁻ ⇌ 2Cl⁻", 1.35827},
    {"F2", "F₂ + 2e⁻ ⇌ 2F⁻", 2.866},
};

inline std::optional<double> electrodePotential(const QString& species)
{
    for (const ElectrodePotential& p : kElectrodePotentials)
        if (species == QLatin1String(p.species))
            return p.volts;
    return std::nullopt;
}

}  // namespace zirvel::test
