#include "app/features/simulators/sims/membrane_transport/model/mt_world.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::membrane_transport {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRestTolerance = 1e-6;
constexpr double kCaptureBand = 0.07;
constexpr double kSpawnGap = 0.02;

bool isChannel(MtKind kind)
{
    return kind == MtKind::naChannel || kind == MtKind::kChannel;
}

// Nearest integer, halves away from zero.
int roundHalfAway(double v)
{
    return int(std::lround(v));
}

}  // namespace

double mtSpeed(MtSpecies species)
{
    switch (species) {
    case MtSpecies::o2:
    case MtSpecies::co2:
        return 0.72;
    case MtSpecies::na:
    case MtSpecies::k:
        return 0.62;
    case MtSpecies::nitrate:
        return 0.6;
    case MtSpecies::glucose:
        return 0.52;
    }
    return 0.6;
}

double mtHalfWidth(MtKind kind)
{
    switch (kind) {
    case MtKind::naChannel:
    case MtKind::kChannel:
        return 0.09;
    case MtKind::cotransporter:
        return 0.13;
    case MtKind::carrier:
    case MtKind::pump:
    case MtKind::ionPump:
        return 0.12;
    }
    return 0.12;
}

bool MtProtein::atRest() const
{
    return std::abs(pos - face) <= kRestTolerance;
}

int MtProtein::holding(MtSpecies species) const
{
    return int(std::count(held.begin(), held.end(), species));
}

MtWorld::MtWorld(std::unique_ptr<platform::app::RandomSource> generator) : rng(std::move(generator))
{
}

MtWorld MtWorld::lab(std::uint64_t seed)
{
    return lab(std::make_unique<platform::app::SeededRandom>(seed));
}

MtWorld MtWorld::cases(MtCase which, std::uint64_t seed)
{
    return cases(which, std::make_unique<platform::app::SeededRandom>(seed));
}

MtWorld MtWorld::lab(std::unique_ptr<platform::app::RandomSource> generator)
{
    MtWorld world(std::move(generator));
    world.mode = MtMode::lab;
    world.caseKind = MtCase::gut;
    world.membranes = {0.5};
    return world;
}

MtWorld MtWorld::cases(MtCase which, std::unique_ptr<platform::app::RandomSource> generator)
{
    MtWorld world(std::move(generator));
    world.mode = MtMode::cases;
    world.caseKind = which;
    world.membranes = which == MtCase::root ? std::vector<double>{0.52} : std::vector<double>{0.36, 0.7};
    world.setupCase();
    world.sample();
    return world;
}

void MtWorld::setupCase()
{
    using S = MtSpecies;
    if (caseKind == MtCase::root) {
        proteins.emplace_back(MtKind::ionPump, 0, 0.5);
        proteins.emplace_back(MtKind::ionPump, 0, 1.1);
        add(S::nitrate, 0, 12);
        add(S::nitrate, 1, 4);
        add(S::o2, 0, 6);
        return;
    }
    proteins.emplace_back(MtKind::cotransporter, 0, 0.42);
    proteins.emplace_back(MtKind::cotransporter, 0, 1.18);
    proteins.emplace_back(MtKind::pump, 1, 0.24, true);
    proteins.emplace_back(MtKind::carrier, 1, 0.62);
    proteins.emplace_back(MtKind::pump, 1, 1.0, true);
    proteins.emplace_back(MtKind::carrier, 1, 1.38);
    add(S::na, 0, 18);
    add(S::glucose, 0, 12);
    add(S::na, 1, 3);
    add(S::glucose, 1, 3);
    add(S::na, 2, 18);
    add(S::glucose, 2, 3);
}

// ---- Queries ----

double MtWorld::lo(int comp) const
{
    return comp == 0 ? 0.0 : membranes[size_t(comp - 1)] + kMtHalfThickness;
}

double MtWorld::hi(int comp) const
{
    return comp == int(membranes.size()) ? 1.0 : membranes[size_t(comp)] - kMtHalfThickness;
}

int MtWorld::count(MtSpecies species, int comp) const
{
    return int(std::count_if(particles.begin(), particles.end(),
        [&](const MtParticle& p) { return p.species == species && p.comp == comp; }));
}

int MtWorld::total(MtSpecies species) const
{
    return int(std::count_if(particles.begin(), particles.end(),
        [&](const MtParticle& p) { return p.species == species; }));
}

bool MtWorld::present(MtSpecies species) const
{
    if (total(species) > 0)
        return true;
    return std::any_of(proteins.begin(), proteins.end(),
        [&](const MtProtein& p) { return p.holding(species) > 0; });
}

bool MtWorld::hasKind(MtKind kind) const
{
    return std::any_of(proteins.begin(), proteins.end(), [&](const MtProtein& p) { return p.kind == kind; });
}

bool MtWorld::hasPump() const
{
    return hasKind(MtKind::pump) || hasKind(MtKind::ionPump);
}

bool MtWorld::balanced(int a, int b)
{
    return std::abs(a - b) <= std::max(roundHalfAway(0.12 * (a + b)), 2);
}

bool MtWorld::equalized(MtSpecies species) const
{
    if (!gapSeen.count(species))
        return false;
    const auto it = balancedFor.find(species);
    return it != balancedFor.end() && it->second >= 1.5;
}

// ---- Edits ----

int MtWorld::add(MtSpecies species, int comp, int n)
{
    int added = 0;
    const double low = lo(comp) + 0.03;
    const double high = hi(comp) - 0.03;
    for (int i = 0; i < n; ++i) {
        if (mode == MtMode::lab && count(species, comp) >= kMtLabCap)
            break;
        const double r1 = draw();
        const double r2 = draw();
        const double r3 = draw();
        const double r4 = draw();
        particles.push_back({species, comp, 0.04 + 1.52 * r1, low + r2 * (high - low), 2 * kPi * r3, 0.4 * r4});
        ++added;
    }
    if (added > 0)
        markGap(species);
    return added;
}

void MtWorld::markGap(MtSpecies species)
{
    if (mode != MtMode::lab)
        return;
    const int a = count(species, 0);
    const int b = count(species, 1);
    if (balanced(a, b))
        return;
    gapSeen.insert(species);
    balancedFor[species] = 0;
    smoothGap[species] = a - b;
}

void MtWorld::setKind(MtKind kind, bool on)
{
    if (hasKind(kind) == on)
        return;
    if (!on) {
        const auto it = std::find_if(proteins.begin(), proteins.end(), [&](const MtProtein& p) { return p.kind == kind; });
        dropHeld(*it);
        proteins.erase(it);
        return;
    }
    static constexpr MtKind labOrder[] = {MtKind::naChannel, MtKind::kChannel, MtKind::carrier, MtKind::pump};
    const auto place = std::find(std::begin(labOrder), std::end(labOrder), kind) - std::begin(labOrder);
    const double x = (0.14 + 0.24 * double(place)) * kMtWidth;
    proteins.emplace_back(kind, 0, x, false, kind == MtKind::pump ? 1 : 0);
}

void MtWorld::setEnergy(bool on)
{
    if (on == energy)
        return;
    energy = on;
    if (mode != MtMode::cases || caseKind != MtCase::root)
        return;
    if (on)
        add(MtSpecies::o2, 0, 6);
    else
        std::erase_if(particles, [](const MtParticle& p) { return p.species == MtSpecies::o2; });
}

void MtWorld::clearParticles()
{
    particles.clear();
    for (auto& p : proteins) {
        p.held.clear();
        p.boundFrom = -1;
        p.powered = false;
        p.stage = MtPumpStage::collect;
        p.timer = 0;
        if (p.kind == MtKind::pump)
            p.pos = p.face = p.cellAbove ? 0 : 1;
        else if (p.kind == MtKind::ionPump)
            p.pos = p.face = p.cellAbove ? 1 : 0;
    }
    events.clear();
    samples.clear();
    balancedFor.clear();
    gapSeen.clear();
    smoothGap.clear();
    atpUsed = 0;
    absorbed = 0;
}

void MtWorld::step(double dt)
{
    double remaining = std::clamp(dt, 0.0, kMtMaxStep);
    while (remaining > 1e-9) {
        const double h = std::min(remaining, kMtSubstep);
        substep(h);
        remaining -= h;
    }
}

// ---- One substep ----

void MtWorld::substep(double h)
{
    ++substeps;
    time += h;
    sinceAtp += h;
    sinceNitrate += h;

    for (auto& e : events)
        e.age += h;
    std::erase_if(events, [](const MtEvent& e) { return e.age > kMtEventLife; });

    // A particle taken up during its move leaves the list at once; nothing else is added or
    // removed while the particles move, so walking by index visits each one once.
    for (size_t i = 0; i < particles.size();) {
        if (move(i, h))
            ++i;
    }

    for (auto& protein : proteins) {
        updateProtein(protein, h);
        capture(protein);
    }

    sampleClock += h;
    if (sampleClock >= kMtSampleEvery) {
        sampleClock -= kMtSampleEvery;
        sample();
    }

    if (mode == MtMode::lab)
        trackBalance(h);

    if (mode == MtMode::cases && caseKind != MtCase::root) {
        flowClock += h;
        if (flowClock >= 0.5) {
            flowClock -= 0.5;
            flow();
        }
    }
}

bool MtWorld::move(size_t i, double h)
{
    {
        MtParticle& p = particles[i];
        p.turnIn -= h;
        if (p.turnIn <= 0) {
            const double r = draw();
            const double r2 = draw();
            p.heading += (r - 0.5) * 1.4 * kPi;
            p.turnIn = 0.2 + 0.3 * r2;
        }
        const double speed = mtSpeed(p.species);
        p.x += std::cos(p.heading) * speed * h;
        p.y += std::sin(p.heading) * speed * h;
        if (p.x < kMtWallLeft) {
            p.x = kMtWallLeft;
            p.heading = kPi - p.heading;
        } else if (p.x > kMtWallRight) {
            p.x = kMtWallRight;
            p.heading = kPi - p.heading;
        }
    }
    MtParticle& p = particles[i];
    const double low = lo(p.comp);
    const double high = hi(p.comp);
    if (p.y > high) {
        if (p.comp == compartments() - 1) {
            p.y = high;
            p.heading = -p.heading;
            return true;
        }
        return hitMembrane(i, p.comp, 0);
    }
    if (p.y < low) {
        if (p.comp == 0) {
            p.y = low;
            p.heading = -p.heading;
            return true;
        }
        return hitMembrane(i, p.comp - 1, 1);
    }
    return true;
}

bool MtWorld::hitMembrane(size_t i, int m, int s)
{
    MtParticle& p = particles[i];
    MtProtein* at = nullptr;
    for (auto& protein : proteins) {
        if (protein.membrane == m && std::abs(protein.x - p.x) < mtHalfWidth(protein.kind)) {
            at = &protein;
            break;
        }
    }
    if (!at) {
        const bool gas = p.species == MtSpecies::o2 || p.species == MtSpecies::co2;
        if (gas && draw() < 0.55)
            cross(p, m, s);
        else
            bounce(p, s);
        return true;
    }
    if (isChannel(at->kind)) {
        const MtSpecies passes = at->kind == MtKind::naChannel ? MtSpecies::na : MtSpecies::k;
        if (p.species == passes && draw() < 0.8) {
            at->flash = 1;
            cross(p, m, s);
        } else {
            bounce(p, s);
        }
        return true;
    }
    if (tryBind(*at, i, s))
        return false;
    bounce(particles[i], s);
    return true;
}

void MtWorld::bounce(MtParticle& p, int s)
{
    p.y = s == 1 ? lo(p.comp) : hi(p.comp);
    p.heading = -p.heading;
}

void MtWorld::cross(MtParticle& p, int m, int s)
{
    const double middle = membranes[size_t(m)];
    if (s == 0) {
        p.comp = m + 1;
        p.y = middle + kMtHalfThickness + 0.005;
    } else {
        p.comp = m;
        p.y = middle - kMtHalfThickness - 0.005;
    }
    events.push_back({p.species, m, p.x, s == 0 ? 1 : -1, 0});
}

void MtWorld::sample()
{
    for (MtSpecies species : kMtAllSpecies) {
        auto it = samples.find(species);
        if (it == samples.end()) {
            if (!present(species))
                continue;
            it = samples.emplace(species, std::vector<std::deque<int>>(size_t(compartments()))).first;
        }
        for (int j = 0; j < compartments(); ++j) {
            auto& list = it->second[size_t(j)];
            list.push_back(count(species, j));
            if (int(list.size()) > kMtHistoryLength)
                list.pop_front();
        }
    }
}

void MtWorld::trackBalance(double h)
{
    for (MtSpecies species : kMtAllSpecies) {
        const int a = count(species, 0);
        const int b = count(species, 1);
        const int d = a - b;
        const int n = a + b;
        if (n <= 3) {
            balancedFor[species] = 0;
            smoothGap[species] = d;
            continue;
        }
        if (std::abs(d) > std::max(roundHalfAway(0.12 * n), 2))
            gapSeen.insert(species);
        const auto old = smoothGap.find(species);
        const double g = old == smoothGap.end() ? double(d) : old->second;
        const double smooth = g + (d - g) * std::min(h / 1.0, 1.0);
        smoothGap[species] = smooth;
        if (std::abs(smooth) > std::max(0.15 * n, 1.5))
            balancedFor[species] = 0;
        else
            balancedFor[species] += h;
    }
}

// ---- The gut and kidney stream ----

void MtWorld::flow()
{
    if (count(MtSpecies::na, 0) < 14)
        addAtEdge(MtSpecies::na);
    if (count(MtSpecies::glucose, 0) < 6)
        addAtEdge(MtSpecies::glucose);
    const int blood = compartments() - 1;
    const std::pair<MtSpecies, int> limits[] = {{MtSpecies::glucose, 8}, {MtSpecies::na, 22}};
    for (const auto& [species, limit] : limits) {
        if (count(species, blood) <= limit)
            continue;
        size_t deepest = particles.size();
        for (size_t i = 0; i < particles.size(); ++i) {
            const auto& p = particles[i];
            if (p.species == species && p.comp == blood
                && (deepest == particles.size() || p.y >= particles[deepest].y))
                deepest = i;
        }
        particles.erase(particles.begin() + std::ptrdiff_t(deepest));
    }
}

void MtWorld::addAtEdge(MtSpecies species)
{
    const double r1 = draw();
    const double r2 = draw();
    particles.push_back({species, 0, 0.04 + 1.52 * r1, 0.02, kPi / 2 + (r2 - 0.5), 0.3});
}

// ---- Proteins ----

bool MtWorld::advanceFace(MtProtein& protein, double h)
{
    if (protein.pos >= protein.face)
        protein.pos = std::max(double(protein.face), protein.pos - h / kMtTurnOver);
    else
        protein.pos = std::min(double(protein.face), protein.pos + h / kMtTurnOver);
    return protein.atRest();
}

bool MtWorld::useAtp()
{
    if (!energy)
        return false;
    ++atpUsed;
    sinceAtp = 0;
    return true;
}

void MtWorld::updateProtein(MtProtein& protein, double h)
{
    protein.flash = std::max(0.0, protein.flash - 2.5 * h);
    const bool arrived = !protein.atRest() && advanceFace(protein, h);
    switch (protein.kind) {
    case MtKind::naChannel:
    case MtKind::kChannel:
        return;
    case MtKind::carrier:
    case MtKind::cotransporter:
        if (arrived && !protein.held.empty() && protein.face != protein.boundFrom)
            release(protein, protein.face, nullptr);
        if (!protein.atRest())
            return;
        protein.timer += h;
        if (protein.held.empty() && protein.timer > protein.wait) {
            protein.face = 1 - protein.face;
            protein.timer = 0;
            protein.wait = 0.35 + 0.5 * draw();
        } else if (protein.kind == MtKind::cotransporter && protein.held.size() == 1 && protein.timer > 1.0) {
            release(protein, protein.boundFrom, nullptr);
            protein.timer = 0;
        }
        return;
    case MtKind::pump:
        updateNaKPump(protein, arrived, h);
        return;
    case MtKind::ionPump:
        switch (protein.stage) {
        case MtPumpStage::collect:
            if (!protein.held.empty() && protein.atRest() && useAtp()) {
                protein.powered = true;
                protein.stage = MtPumpStage::out;
                protein.face = protein.cellSide();
            }
            return;
        case MtPumpStage::out:
            if (arrived) {
                release(protein, protein.cellSide(), nullptr);
                protein.powered = false;
                protein.stage = MtPumpStage::back;
                protein.face = protein.outerSide();
            }
            return;
        case MtPumpStage::collectBack:
        case MtPumpStage::back:
            if (arrived || protein.atRest())
                protein.stage = MtPumpStage::collect;
            return;
        }
        return;
    }
}

void MtWorld::updateNaKPump(MtProtein& protein, bool arrived, double h)
{
    const int c = protein.cellSide();
    const int o = protein.outerSide();
    switch (protein.stage) {
    case MtPumpStage::collect:
        if (protein.atRest() && protein.face != c)
            protein.face = c;
        if (protein.atRest() && protein.holding(MtSpecies::na) >= 3 && useAtp()) {
            protein.powered = true;
            protein.stage = MtPumpStage::out;
            protein.face = o;
        }
        return;
    case MtPumpStage::out:
        if (arrived) {
            const MtSpecies na = MtSpecies::na;
            release(protein, o, &na);
            protein.stage = MtPumpStage::collectBack;
            protein.timer = 0;
        }
        return;
    case MtPumpStage::collectBack: {
        protein.timer += h;
        const bool leave = mode == MtMode::cases ? protein.timer > 0.3 : protein.holding(MtSpecies::k) >= 2;
        if (leave) {
            protein.powered = false;
            protein.stage = MtPumpStage::back;
            protein.face = c;
        }
        return;
    }
    case MtPumpStage::back:
        if (arrived) {
            const MtSpecies k = MtSpecies::k;
            release(protein, c, &k);
            protein.stage = MtPumpStage::collect;
        }
        return;
    }
}

void MtWorld::capture(MtProtein& protein)
{
    if (!protein.atRest() || isChannel(protein.kind))
        return;
    const int m = protein.membrane;
    const int f = protein.face;
    const int comp = m + f;
    const double edge = f == 1 ? membranes[size_t(m)] + kMtHalfThickness : membranes[size_t(m)] - kMtHalfThickness;
    const double half = mtHalfWidth(protein.kind);
    for (size_t i = 0; i < particles.size();) {
        const auto& p = particles[i];
        if (p.comp == comp && std::abs(p.x - protein.x) <= half && std::abs(p.y - edge) <= kCaptureBand
            && tryBind(protein, i, f)) {
            if (!protein.atRest())
                return;
            continue;  // the list closed up over the one taken
        }
        ++i;
    }
}

bool MtWorld::tryBind(MtProtein& protein, size_t i, int side)
{
    if (!protein.atRest() || isChannel(protein.kind))
        return false;
    const MtSpecies species = particles[i].species;
    switch (protein.kind) {
    case MtKind::carrier:
        if (species != MtSpecies::glucose || !protein.held.empty() || side != protein.face)
            return false;
        bind(protein, i, side);
        protein.face = 1 - side;
        return true;
    case MtKind::cotransporter: {
        const bool wanted = species == MtSpecies::na
            || (species == MtSpecies::glucose && protein.holding(MtSpecies::na) > 0);
        if (!wanted || side != protein.face || (!protein.held.empty() && side != protein.boundFrom)
            || protein.holding(species) > 0)
            return false;
        bind(protein, i, side);
        if (protein.held.size() == 2)
            protein.face = 1 - side;
        return true;
    }
    case MtKind::pump:
        if (protein.stage == MtPumpStage::collect && species == MtSpecies::na && side == protein.cellSide()
            && protein.holding(MtSpecies::na) < 3) {
            bind(protein, i, side);
            return true;
        }
        if (protein.stage == MtPumpStage::collectBack && species == MtSpecies::k && side == protein.outerSide()
            && protein.holding(MtSpecies::k) <= 1) {
            bind(protein, i, side);
            return true;
        }
        return false;
    case MtKind::ionPump:
        if (protein.stage == MtPumpStage::collect && species == MtSpecies::nitrate && side == protein.outerSide()
            && protein.held.empty()) {
            bind(protein, i, side);
            return true;
        }
        return false;
    case MtKind::naChannel:
    case MtKind::kChannel:
        return false;
    }
    return false;
}

void MtWorld::bind(MtProtein& protein, size_t i, int side)
{
    protein.held.push_back(particles[i].species);
    particles.erase(particles.begin() + std::ptrdiff_t(i));
    protein.boundFrom = side;
    protein.timer = 0;
}

void MtWorld::release(MtProtein& protein, int side, const MtSpecies* only)
{
    std::vector<MtSpecies> stays;
    for (MtSpecies species : protein.held) {
        if (only && species != *only) {
            stays.push_back(species);
            continue;
        }
        spawnAt(species, protein.membrane, side, protein.x);
        if (side == protein.boundFrom)
            continue;
        const int dir = side == 1 ? 1 : -1;
        events.push_back({species, protein.membrane, protein.x, dir, 0});
        if (mode == MtMode::cases && species == MtSpecies::glucose && protein.kind == MtKind::carrier
            && protein.membrane == 1)
            absorbed += dir;
        if (species == MtSpecies::nitrate && side == protein.cellSide()) {
            absorbed += 1;
            sinceNitrate = 0;
        }
    }
    protein.held = std::move(stays);
    if (protein.held.empty())
        protein.boundFrom = -1;
}

void MtWorld::spawnAt(MtSpecies species, int m, int side, double x)
{
    const double r1 = draw();
    const double r2 = draw();
    const double offset = kMtHalfThickness + kCaptureBand + kSpawnGap;
    const double middle = membranes[size_t(m)];
    MtParticle p;
    p.species = species;
    p.comp = m + side;
    p.y = side == 1 ? middle + offset : middle - offset;
    p.x = x + 0.08 * (r1 - 0.5);
    p.heading = (side == 1 ? kPi / 2 : -kPi / 2) + 0.9 * (r2 - 0.5);
    p.turnIn = 0.25;
    particles.push_back(p);
}

void MtWorld::dropHeld(MtProtein& protein)
{
    const int side = protein.boundFrom >= 0 ? protein.boundFrom : protein.face;
    for (MtSpecies species : protein.held)
        spawnAt(species, protein.membrane, side, protein.x);
    protein.held.clear();
    protein.boundFrom = -1;
}

}  // namespace zirvel::membrane_transport
