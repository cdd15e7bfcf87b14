#pragma once
// The membrane transport world: a 1.6 × 1 box cut into compartments by horizontal membranes, with
// free particles that wander at random, cross bare lipid (gases only), pass through ion channels
// or ride on carriers and pumps. Every crossing leaves a short-lived event for the arrows, the
// counts are sampled for the chart, and the lab watches whether each species has levelled out.
// All chance comes from the world's own generator, drawn in a fixed order, so a seed replays.
#include "platform/app/random.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace zirvel::membrane_transport {

enum class MtMode { lab, cases };
enum class MtCase { root, gut, kidney };
enum class MtSpecies { o2, co2, na, k, glucose, nitrate };
enum class MtKind { naChannel, kChannel, carrier, pump, cotransporter, ionPump };
enum class MtPumpStage { collect, out, collectBack, back };

inline constexpr int kMtSpeciesCount = 6;
inline constexpr MtSpecies kMtAllSpecies[] = {MtSpecies::o2, MtSpecies::co2, MtSpecies::na,
    MtSpecies::k, MtSpecies::glucose, MtSpecies::nitrate};

inline constexpr double kMtWidth = 1.6;
inline constexpr double kMtHalfThickness = 0.055;
inline constexpr double kMtWallLeft = 0.02;
inline constexpr double kMtWallRight = 1.58;
inline constexpr int kMtLabCap = 30;
inline constexpr double kMtTurnOver = 0.3;  // seconds for a protein to open to its other face
inline constexpr double kMtEventLife = 0.9;
inline constexpr double kMtSampleEvery = 0.25;
inline constexpr int kMtHistoryLength = 240;
inline constexpr double kMtMaxStep = 0.25;
inline constexpr double kMtSubstep = 1.0 / 60;

// World units per second.
double mtSpeed(MtSpecies species);
// Half of a protein's width along the membrane.
double mtHalfWidth(MtKind kind);

struct MtParticle {
    MtSpecies species = MtSpecies::o2;
    int comp = 0;
    double x = 0;
    double y = 0;
    double heading = 0;
    double turnIn = 0;
};

struct MtProtein {
    MtProtein(MtKind kind, int membrane, double x, bool cellAbove = false, int face = 0)
        : kind(kind), membrane(membrane), x(x), cellAbove(cellAbove), pos(face), face(face)
    {
    }
    MtKind kind;
    int membrane;
    double x;
    bool cellAbove;
    double pos;  // 0 open to the top face, 1 to the bottom face
    int face;    // the face it is open to or turning to
    std::vector<MtSpecies> held;
    int boundFrom = -1;
    double timer = 0;
    double wait = 0.6;
    bool powered = false;
    MtPumpStage stage = MtPumpStage::collect;
    double flash = 0;

    bool atRest() const;
    // The pumps' inner side (0 top, 1 bottom) and outer side.
    int cellSide() const { return cellAbove ? 0 : 1; }
    int outerSide() const { return 1 - cellSide(); }
    int holding(MtSpecies species) const;
};

struct MtEvent {
    MtSpecies species;
    int membrane;
    double x;
    int dir;  // +1 downward, −1 upward
    double age = 0;
};

class MtWorld {
public:
    // The free lab: one membrane at 0.5 between the outside (0) and the inside (1) of a cell.
    static MtWorld lab(std::uint64_t seed = 7);
    // One of the three fixed cases with its proteins and starting particles.
    static MtWorld cases(MtCase which, std::uint64_t seed = 11);
    // The same worlds drawing from a given generator (tests pin the draws with a scripted one).
    static MtWorld lab(std::unique_ptr<platform::app::RandomSource> rng);
    static MtWorld cases(MtCase which, std::unique_ptr<platform::app::RandomSource> rng);

    MtWorld(MtWorld&&) noexcept = default;
    MtWorld& operator=(MtWorld&&) noexcept = default;

    // ---- Queries ----
    int compartments() const { return int(membranes.size()) + 1; }
    double lo(int comp) const;
    double hi(int comp) const;
    int count(MtSpecies species, int comp) const;
    int total(MtSpecies species) const;
    bool present(MtSpecies species) const;
    bool hasKind(MtKind kind) const;
    bool hasPump() const;
    static bool balanced(int a, int b);
    bool equalized(MtSpecies species) const;

    // ---- Edits ----
    // Adds up to n particles (the lab keeps at most 30 of a species on a side); returns how many.
    int add(MtSpecies species, int comp, int n);
    void setKind(MtKind kind, bool on);
    void setEnergy(bool on);
    void clearParticles();
    void step(double dt);

    // The generator every draw comes from.
    platform::app::RandomSource& random() { return *rng; }

    MtMode mode = MtMode::lab;
    MtCase caseKind = MtCase::gut;
    std::vector<double> membranes;
    std::vector<MtParticle> particles;
    std::vector<MtProtein> proteins;
    std::vector<MtEvent> events;
    bool energy = true;
    int atpUsed = 0;
    double sinceAtp = 99;
    double sinceNitrate = 99;
    int absorbed = 0;
    double time = 0;
    // Per species one count list per compartment, oldest first.
    std::map<MtSpecies, std::vector<std::deque<int>>> samples;
    double sampleClock = 0;
    double flowClock = 0;
    std::map<MtSpecies, double> smoothGap;
    std::map<MtSpecies, double> balancedFor;
    std::set<MtSpecies> gapSeen;
    // Substeps run so far (for checks of the time stepping).
    long substeps = 0;

private:
    explicit MtWorld(std::unique_ptr<platform::app::RandomSource> rng);
    double draw() { return rng->nextDouble(); }

    void substep(double h);
    // Moves particle i; false when a protein took it up (it is gone from the list).
    bool move(size_t i, double h);
    // Particle i meets membrane m coming from side s; false when it was taken up.
    bool hitMembrane(size_t i, int m, int s);
    void cross(MtParticle& p, int m, int s);
    void bounce(MtParticle& p, int s);
    void markGap(MtSpecies species);
    void sample();
    void trackBalance(double h);

    void setupCase();
    void flow();
    void addAtEdge(MtSpecies species);

    void updateProtein(MtProtein& protein, double h);
    void updateNaKPump(MtProtein& protein, bool arrived, double h);
    void capture(MtProtein& protein);
    bool tryBind(MtProtein& protein, size_t particle, int side);
    void bind(MtProtein& protein, size_t particle, int side);
    void release(MtProtein& protein, int side, const MtSpecies* only);
    void spawnAt(MtSpecies species, int membrane, int side, double x);
    void dropHeld(MtProtein& protein);
    static bool advanceFace(MtProtein& protein, double h);
    bool useAtp();

    std::unique_ptr<platform::app::RandomSource> rng;
};

}  // namespace zirvel::membrane_transport
