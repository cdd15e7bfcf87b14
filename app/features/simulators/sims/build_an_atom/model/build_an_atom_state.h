#pragma once
// The build-an-atom simulator's counts and turning time: three counters within their ranges and
// what follows from them (element, mass number, charge, valence electrons).
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "platform/time/frame_step.h"

namespace zirvel::baa {

enum class Particle { proton, neutron, electron };

class BuildAnAtomState {
public:
    static constexpr int kMaxProtons = 20;
    static constexpr int kMaxNeutrons = 25;
    static constexpr int kMaxElectrons = 20;

    int protons = 0;
    int neutrons = 0;
    int electrons = 0;
    // Turning time in seconds, handed to the atom picture; a reset leaves it running.
    double time = 0;

    static int maxOf(Particle particle);
    int countOf(Particle particle) const;
    // Adds `delta` and keeps the count within its range.
    void add(Particle particle, int delta);
    void reset();
    // A frame of the ticker: the time since the last frame (none on the first) is added.
    void tick(platform::time::Micros elapsed);

    std::optional<BoaElement> element() const { return boaElement(protons); }
    int mass() const { return protons + neutrons; }
    int valence() const { return valenceElectrons(electrons); }
    int charge() const { return protons - electrons; }
    // "0", "+2" or "-1" (a hyphen-minus, as typed).
    QString chargeText() const;
    // Grey for none, blue for a negative charge, red for a positive one.
    QColor chargeColor() const;

private:
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(0.1);
};

}  // namespace zirvel::baa
