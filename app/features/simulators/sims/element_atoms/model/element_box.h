#pragma once
// Twenty-eight atoms of one element drifting in a box and bouncing off its walls. Positions and
// velocities are fractions of the box and belong to the atoms, so switching the element only
// recolours them. The motion is per 1/60 s step, whatever the frame rate.
#include "platform/time/frame_step.h"

#include <QColor>
#include <QPointF>
#include <array>

namespace zirvel::ea {

struct ElementChoice {
    const char* symbol;
    const char* name;  // Mongolian source text
    quint32 color;
};

inline constexpr std::array<ElementChoice, 6> kElementChoices{{
    {"H", "Устөрөгч", 0xFFEDF1F6},
    {"O", "Хүчилтөрөгч", 0xFFFF6B6B},
    {"C", "Нүүрстөрөгч", 0xFF495057},
    {"Fe", "Төмөр", 0xFFB0885A},
    {"Na", "Натри", 0xFF9775FA},
    {"Cu", "Зэс", 0xFFFF922B},
}};

// Symbols on atoms are ink on light colours (relative luminance above 0.5), else white.
bool inkLettersOn(const QColor& colour);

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
    // One frame of movement; an atom passing a wall is put back on it and turns.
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
};

}  // namespace zirvel::ea
