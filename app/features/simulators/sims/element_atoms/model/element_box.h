#pragma once
// Twenty-eight atoms of one element drifting in a box and bouncing off its walls. Positions and
// velocities are fractions of the box and belong to the atoms, so switching the element only
// recolours them. The motion is per 1/60 s step, whatever the frame rate.
#include "app/features/simulators/sims/common/model/particle_spacing.h"
#include "platform/time/frame_step.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <array>
#include <vector>

namespace zirvel::ea {

// How the element's atoms are found at room temperature: hydrogen and oxygen as a gas of
// two-atom molecules, carbon and the metals as a solid whose atoms sit in a lattice.
enum class Arrangement { diatomicGas, lattice };

struct ElementChoice {
    const char* symbol;
    const char* name;  // Mongolian source text
    quint32 color;
    Arrangement arrangement;
};

inline constexpr std::array<ElementChoice, 6> kElementChoices{{
    {"H", "Устөрөгч", 0xFFEDF1F6, Arrangement::diatomicGas},
    {"O", "Хүчилтөрөгч", 0xFFFF6B6B, Arrangement::diatomicGas},
    {"C", "Нүүрстөрөгч", 0xFF495057, Arrangement::lattice},
    {"Fe", "Төмөр", 0xFFB0885A, Arrangement::lattice},
    {"Na", "Натри", 0xFF9775FA, Arrangement::lattice},
    {"Cu", "Зэс", 0xFFFF922B, Arrangement::lattice},
}};

// Symbols on atoms are ink on light colours (relative luminance above 0.5), else white.
bool inkLettersOn(const QColor& colour);

// The stage the atoms are drawn on is 1.7 times as wide as high, an atom's radius 0.05 of its
// height.
inline constexpr double kStageAspect = 1.7;
inline constexpr double kAtomRadius = 0.05;

class ElementBox {
public:
    static constexpr int kAtoms = 28;

    // Positions from the generator seeded with 2 (u then v per atom), then velocities.
    ElementBox();
    // A box holding these atoms (tests).
    ElementBox(const std::array<QPointF, kAtoms>& positions,
               const std::array<QPointF, kAtoms>& velocities)
        : m_pos(positions), m_vel(velocities)
    {
    }

    const std::array<QPointF, kAtoms>& positions() const { return m_pos; }
    const std::array<QPointF, kAtoms>& velocities() const { return m_vel; }
    // One frame of movement; an atom passing a wall is put back on it and turns. The molecules
    // collide as bodies that hold both their atoms as drawn, so two molecules are never drawn
    // inside each other.
    void step();
    // Runs the whole 1/60 s steps due by this elapsed time of the ticker.
    void tick(platform::time::Micros elapsed);
    int steps() const { return m_steps; }

private:
    std::array<QPointF, kAtoms> m_pos;
    std::array<QPointF, kAtoms> m_vel;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
    platform::time::FixedStepper m_stepper;
    int m_steps = 0;
    DiscSpacing m_spacing;
};

// Where the 28 atoms are drawn in a box of `size` pixels with atoms of radius r. A gas: the box's
// even atoms lead and each odd one is bonded to the one before it (1.3 r apart, so the pair
// overlaps as a molecule does), turned along the leader's motion. A lattice: seven by four atoms
// touching in close-packed rows at the bottom of the box, each trembling about its site by at most
// a tenth of r.
std::vector<QPointF> atomCentres(const ElementBox& box, Arrangement arrangement, QSizeF size,
                                 double r);

}  // namespace zirvel::ea
