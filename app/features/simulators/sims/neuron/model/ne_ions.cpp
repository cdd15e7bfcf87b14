#include "app/features/simulators/sims/neuron/model/ne_ions.h"

#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zirvel::neuron {

namespace {

std::vector<NeSlot> buildSlots(NeSide side)
{
    const int o = int(side);
    std::vector<NeSlot> slots;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 18; ++c) {
            const double n = 140.0 * r + 7.0 * c + 700.0 * o;
            const double x = 0.035 + 0.055 * c + (r == 1 ? 0.018 : 0.0) + (neHash(n + 3) - 0.5) * 0.016;
            const double base = r == 0 ? 0.2 : 0.8;
            const double y = std::clamp(base + (neHash(n + 4) - 0.5) * 0.1, 0.0, 1.0);
            if (x > 0.98 || x < 0.3)
                continue;
            // The pump keeps its surroundings clear: under its label outside, where the ATP pill
            // rises inside.
            if (y < 0.5 && std::abs(x - kNePumpX) < (side == NeSide::outside ? 0.15 : 0.075))
                continue;
            slots.push_back({x, y});
        }
    }
    return slots;
}

NeSide other(NeSide side)
{
    return side == NeSide::outside ? NeSide::inside : NeSide::outside;
}

}  // namespace

double neHash(double k)
{
    const double z = std::sin(12.9898 * k + 78.233) * 43758.5453;
    return z - std::floor(z);
}

int neSeedBase(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t h = (bits ^ (bits >> 32)) & 0x3FFFFFFFFFFFFFFFull;
    return int(h % 97);
}

const std::vector<NeSlot>& neSlotsOf(NeSide side)
{
    static const std::vector<NeSlot> outside = buildSlots(NeSide::outside);
    static const std::vector<NeSlot> inside = buildSlots(NeSide::inside);
    return side == NeSide::outside ? outside : inside;
}

void NeIons::reset()
{
    m_all.clear();
    for (NeSide side : {NeSide::outside, NeSide::inside}) {
        const int slots = int(neSlotsOf(side).size());
        for (int i = 0; i < 14; ++i) {
            NeIon ion;
            ion.id = int(m_all.size());
            const bool odd = side == NeSide::outside ? i % 7 == 3 : i % 7 == 2;
            ion.kind = (side == NeSide::outside) == odd ? NeIonKind::k : NeIonKind::na;
            ion.side = side;
            ion.slot = slots * i / 14;
            m_all.push_back(ion);
        }
    }
}

int NeIons::count(NeIonKind kind, NeSide side) const
{
    return int(std::count_if(m_all.begin(), m_all.end(),
                             [&](const NeIon& i) { return i.kind == kind && i.side == side; }));
}

std::vector<int> NeIons::freeIons(NeIonKind kind, NeSide side) const
{
    std::vector<int> out;
    for (const NeIon& i : m_all) {
        if (i.kind == kind && i.side == side && !i.transit)
            out.push_back(i.id);
    }
    return out;
}

std::vector<int> NeIons::nearest(NeIonKind kind, NeSide side, int n, double x,
                                 const std::set<int>& except) const
{
    std::vector<int> ids = freeIons(kind, side);
    std::erase_if(ids, [&](int id) { return except.count(id) > 0; });
    const std::vector<NeSlot>& slots = neSlotsOf(side);
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        return std::abs(slots[std::size_t(ion(a).slot)].x - x)
               < std::abs(slots[std::size_t(ion(b).slot)].x - x);
    });
    if (int(ids.size()) > n)
        ids.resize(std::size_t(n));
    return ids;
}

std::set<int> NeIons::taken(NeSide side) const
{
    std::set<int> out;
    for (const NeIon& i : m_all) {
        if (!i.transit) {
            if (i.side == side)
                out.insert(i.slot);
        } else if (i.transit->from == side) {
            out.insert(i.transit->fromSlot);
        } else {
            out.insert(i.transit->toSlot);
        }
    }
    return out;
}

int NeIons::freeSlotNear(NeSide side, double x) const
{
    const std::vector<NeSlot>& slots = neSlotsOf(side);
    const std::set<int> held = taken(side);
    const int b = neSeedBase(x);
    int best = -1;
    double bestScore = std::numeric_limits<double>::infinity();
    for (int i = 0; i < int(slots.size()); ++i) {
        if (held.count(i))
            continue;
        const NeSlot& s = slots[std::size_t(i)];
        const double fromMembrane = side == NeSide::outside ? 1 - s.y : s.y;
        const double score = std::abs(s.x - x) + 0.08 * fromMembrane + 0.06 * neHash(b + 31.0 * i);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    // 14 ions a side never fill 19 or more slots.
    Q_ASSERT(best >= 0);
    return std::max(best, 0);
}

void NeIons::start(int id, double x, bool pump)
{
    NeIon& i = ion(id);
    NeTransit t;
    t.from = i.side;
    t.fromSlot = i.slot;
    t.toSlot = freeSlotNear(other(i.side), x);
    t.x = x;
    t.pump = pump;
    i.transit = t;
}

void NeIons::finish(int id)
{
    NeIon& i = ion(id);
    if (!i.transit)
        return;
    i.side = other(i.transit->from);
    i.slot = i.transit->toSlot;
    i.transit.reset();
}

void NeIons::drive(int id, double progress)
{
    NeIon& i = ion(id);
    if (!i.transit)
        return;
    i.transit->progress = std::clamp(progress, 0.0, 1.0);
    if (progress >= 1)
        finish(id);
}

std::pair<std::vector<int>, std::vector<int>> NeIons::startSpike()
{
    std::vector<int> na;
    for (int i = 0; i < 3; ++i) {
        const double x = kNeNaChannels[i % 2];
        const std::vector<int> pick = nearest(NeIonKind::na, NeSide::outside, 1, x);
        if (pick.empty())
            break;
        start(pick.front(), x);
        na.push_back(pick.front());
    }
    // Two different K⁺ ions: one chosen twice would leave the spike one ion short, and the pump
    // could then never restore the resting count.
    std::vector<int> k;
    for (double x : kNeKChannels) {
        const std::set<int> chosen(k.begin(), k.end());
        const std::vector<int> pick = nearest(NeIonKind::k, NeSide::inside, 1, x, chosen);
        if (pick.empty())
            break;
        k.push_back(pick.front());
    }
    return {na, k};
}

bool NeIons::canFire() const
{
    return naOut() - naIn() >= 3 && int(freeIons(NeIonKind::na, NeSide::outside).size()) >= 3
           && int(freeIons(NeIonKind::k, NeSide::inside).size()) >= 2;
}

bool NeIons::moving() const
{
    return std::any_of(m_all.begin(), m_all.end(), [](const NeIon& i) { return bool(i.transit); });
}

}  // namespace zirvel::neuron
