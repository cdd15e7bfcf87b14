#pragma once
// The ions of the neuron stage: 28 Na⁺ and K⁺ ions, each resting in a slot on the outside or the
// inside of the membrane, or crossing it through a channel or the pump. The sweep and the pump
// drive the crossings' progress; the stage painter turns slots and crossings into places.
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zirvel::neuron {

enum class NeIonKind { na, k };
enum class NeSide { outside, inside };

// Where ions cross, as fractions of the stage width.
inline constexpr double kNeNaChannels[2] = {0.152, 0.739};
inline constexpr double kNeKChannels[2] = {0.348, 0.913};
inline constexpr double kNePumpX = 0.543;

// A resting place: x from the zone's left edge to its right, y from its top to its bottom. Outside
// y = 1 lies next to the membrane, inside y = 0 does.
struct NeSlot {
    double x = 0;
    double y = 0;
};

const std::vector<NeSlot>& neSlotsOf(NeSide side);

// The repeatable noise of the slot layout, in [0, 1).
double neHash(double k);
// The seed base of the arrival choice for a crossing place.
int neSeedBase(double x);

struct NeTransit {
    NeSide from = NeSide::outside;
    int fromSlot = 0;
    int toSlot = 0;
    double x = 0;
    bool pump = false;
    double progress = 0;
};

struct NeIon {
    int id = 0;
    NeIonKind kind = NeIonKind::na;
    NeSide side = NeSide::outside;
    int slot = 0;
    std::optional<NeTransit> transit;
};

class NeIons {
public:
    NeIons() { reset(); }

    // 12 Na⁺ and 2 K⁺ outside, 2 Na⁺ and 12 K⁺ inside, spread over their slots, none moving.
    void reset();

    std::vector<NeIon>& all() { return m_all; }
    const std::vector<NeIon>& all() const { return m_all; }
    NeIon& ion(int id) { return m_all[std::size_t(id)]; }
    const NeIon& ion(int id) const { return m_all[std::size_t(id)]; }

    int count(NeIonKind kind, NeSide side) const;
    int naIn() const { return count(NeIonKind::na, NeSide::inside); }
    int naOut() const { return count(NeIonKind::na, NeSide::outside); }
    int kOut() const { return count(NeIonKind::k, NeSide::outside); }

    // Ions of that kind on that side that are not moving, in list order.
    std::vector<int> freeIons(NeIonKind kind, NeSide side) const;
    // The first n free ions by distance of their slot from x (ties keep list order).
    std::vector<int> nearest(NeIonKind kind, NeSide side, int n, double x,
                             const std::set<int>& except = {}) const;
    // Slots held on that side: resting ions, crossings heading there, crossings leaving it.
    std::set<int> taken(NeSide side) const;
    // The free slot of that side chosen for an ion arriving through x.
    int freeSlotNear(NeSide side, double x) const;

    void start(int id, double x, bool pump = false);
    void finish(int id);
    // Sets a crossing's progress; it arrives at 1.
    void drive(int id, double progress);

    // The ions of one spike: up to 3 Na⁺ set moving in, and up to 2 distinct K⁺ that will move
    // out a little later.
    std::pair<std::vector<int>, std::vector<int>> startSpike();

    bool canFire() const;
    bool moving() const;
    bool restored() const { return naIn() == 2 && kOut() == 2 && !moving(); }

private:
    std::vector<NeIon> m_all;
};

}  // namespace zirvel::neuron
