#pragma once
// A solution made of an amount of solute (0 … 1 mol) in a volume (0.2 … 1 L): its concentration,
// whether it is saturated (then the dissolved part stops at the solute's saturation and the rest
// lies on the bottom), and its colour. The solutes are the concentration simulator's.
#include "app/features/simulators/sims/concentration/model/conc_model.h"

namespace zirvel::molarity {

struct MolarityState {
    static constexpr double kMinVolume = 0.2;

    int soluteIndex = 0;
    double moles = 0.5;
    double volume = 0.5;
    bool showValues = false;

    const conc::Solute& solute() const;
    double concentration() const { return moles / volume; }
    // Above the saturation by more than 1e-9; exactly at it is not saturated.
    bool saturated() const;
    double dissolved() const;
    QColor color() const { return conc::solutionColor(solute(), dissolved()); }
    // How full the concentration bar is: the dissolved part of the saturation.
    double barFraction() const;
    void setMoles(double value);
    void setVolume(double value);
    void reset() { *this = MolarityState{}; }
};

// The top of the 18 px marker in a bar area of height `height`: at the fraction's level, never
// out of the area (at the top when the area is lower than the marker).
double molarityMarkerTop(double fraction, double height);

}  // namespace zirvel::molarity
