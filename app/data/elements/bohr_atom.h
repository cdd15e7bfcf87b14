#pragma once
// The geometry of the drawer's Bohr atom: a sunflower nucleus of at most thirty nucleons, the
// same for an element every time, and electrons on evenly spaced shells turning together.
#include <QPointF>
#include <vector>

namespace zirvel {

struct BohrNucleus {
    std::vector<QPointF> offsets;  // from the centre, in logical pixels
    std::vector<bool> isProton;
};

inline constexpr int kBohrMaxNucleons = 30;
inline constexpr double kBohrNucleusRadius = 22;

// Seeded with protons × 97 + neutrons × 31 + 7. With more than thirty nucleons the protons keep
// their share, rounded half away from zero.
BohrNucleus layoutBohrNucleus(int protons, int neutrons);

struct BohrGeometry {
    double size = 0;
    double coreRadius = 0;  // R0
    double shellStep = 0;   // g
    int shells = 0;
    double shellRadius(int shell) const { return coreRadius + shell * shellStep; }  // 1-based
    double electronRadius = 0;
    double nucleonRadius = 0;
};

BohrGeometry bohrGeometry(double size, int shells, int nucleons);

// Where electron m of k on shell j (0-based) stands at the phase (radians), from the centre; at
// phase 0 the first electron of the innermost shell is straight above, and a growing phase turns
// clockwise on the screen.
QPointF bohrElectronOffset(const BohrGeometry& g, int shell, int electron, int count, double phase);

// The phase after `elapsedMs` of the ten-second turn.
double bohrPhase(double elapsedMs);

}  // namespace zirvel
