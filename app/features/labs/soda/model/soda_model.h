#pragma once
// The soda lab's drink: water temperature, CO₂ pumped into the closed bottle, flavour portions,
// shakes and the cap. Dissolved gas follows Henry's law with one solubility per temperature; the
// getters derive the foam that escapes on opening, the pH, the taste meters and the three stars.
// A plain object: the lab screen changes it through the operations and redraws after each.
#include <array>
#include <map>

namespace zirvel::labs::soda {

enum class SodaTemp { cold, room, warm };
enum class SodaStep { water, gas, flavor, open, result };
enum class SodaIngredient { caramel, lemon, sugar, honey };
enum class SodaPressureZone { empty, low, good, high, danger };

inline constexpr std::array<SodaIngredient, 4> kSodaIngredients = {
    SodaIngredient::caramel, SodaIngredient::lemon, SodaIngredient::sugar, SodaIngredient::honey};

class SodaLab {
public:
    static constexpr double kPumpStep = 0.5;
    static constexpr double kMaxPressure = 6.0;
    static constexpr int kMaxPortions = 3;
    static constexpr int kMaxShakes = 9;
    static constexpr double kCo2Molar = 44.01;      // g/mol
    static constexpr double kCitricPerLemon = 0.0075; // mol/l per portion
    static constexpr double kKaCarbonic = 4.47e-7;
    static constexpr double kKaCitric = 7.4e-4;
    static constexpr double kKw = 1e-14;
    static constexpr double kFullFizz = 11.2; // g/l

    SodaLab();

    SodaTemp temp = SodaTemp::cold;
    double pressure = 0;              // atm, 0 … 6 in halves
    std::map<SodaIngredient, int> amounts; // every flavour present, 0 … 3
    int shakes = 0;
    bool opened = false;

    // CO₂ dissolved at 1 atm for the water temperature, g/l.
    static double atOneAtm(SodaTemp t);
    double atOneAtm() const { return atOneAtm(temp); }
    double dissolved() const;
    double excess() const;
    double fizz() const;
    double co2Molar() const;
    double citricMolar() const;
    double ph() const;
    double sour() const;
    double sweet() const;
    int foamPercent() const;
    SodaPressureZone zone() const;
    bool isCola() const;
    std::array<bool, 3> stars() const;
    int starCount() const;
    int amount(SodaIngredient i) const;

    void add(SodaIngredient i);
    void pump();
    void releaseGas();
    void open();
    void reclose();
    void shake();
    void reset(SodaTemp t = SodaTemp::cold);
};

// Rounds to the nearest integer, halves away from zero.
int roundHalfAway(double x);

}  // namespace zirvel::labs::soda
