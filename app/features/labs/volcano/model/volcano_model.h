#pragma once
// The foamy volcano: spoons of baking soda in a model volcano, dish soap and a food dye, and 9 %
// vinegar poured from a 200 ml cylinder. Soda and acetic acid react one to one,
// NaHCO₃ + CH₃COOH → CH₃COONa + H₂O + CO₂, at once and until one of them runs out; the getters
// turn the four inputs into moles, litres of CO₂, a foam level, the mixture's status and the
// three stars. A plain object owned by the lab screen.
#include <array>
#include <optional>

namespace zirvel::labs::volcano {

enum class VolcanoStep { soda, extras, vinegar, result };
enum class VolcanoDye { red, orange, green, blue };
enum class VolcanoStatus { empty, sodaLeft, balanced, vinegarExcess };

class VolcanoLab {
public:
    static constexpr double kSpoonGrams = 5;
    static constexpr double kSodaMolar = 84;       // g/mol, NaHCO₃
    static constexpr double kAcidPerLitre = 1.5;   // mol/l of acetic acid in 9 % vinegar
    static constexpr double kMolarVolume = 24;     // l/mol of a gas at room conditions
    static constexpr double kCylinderMl = 200;
    static constexpr int kMinSpoons = 1;
    static constexpr int kMaxSpoons = 4;
    // The CO₂ of four spoons fully reacted, the scale of the foam level.
    static constexpr double kMostCo2Liters = kMaxSpoons * kSpoonGrams / kSodaMolar * kMolarVolume;

    int spoons = 2;
    bool soap = true;
    VolcanoDye dye = VolcanoDye::red;
    double vinegarMl = 0;

    double sodaMol() const { return spoons * kSpoonGrams / kSodaMolar; }
    double acidMol() const { return vinegarMl * kAcidPerLitre / 1000; }
    double reactedMol() const;
    double sodaLeftGrams() const;
    double co2Liters() const { return reactedMol() * kMolarVolume; }
    double vinegarExcessMl() const;
    bool erupted() const { return co2Liters() > 0; }
    // 0.3 … 1 of the cone with soap as the CO₂ grows to four spoons' worth; 60 % of it without.
    double foamLevel() const;
    bool sodaUsedUp() const { return sodaLeftGrams() < 0.5; }
    bool balanced() const;
    VolcanoStatus status() const;
    // [erupted, soap, balanced].
    std::array<bool, 3> stars() const { return {erupted(), soap, balanced()}; }
    int starCount() const;

    int addSpoon();
    int removeSpoon();
    // Pours up to `ml` (nothing below 0), the cylinder holding 200 ml in all; what was poured.
    double pour(double ml);
    void resetPour() { vinegarMl = 0; }
    void reset(std::optional<int> spoonCount = std::nullopt);
};

}  // namespace zirvel::labs::volcano
