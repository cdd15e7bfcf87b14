#pragma once
// The carbon-cycle model: seven carbon pools in billions of tonnes of carbon (GtC) joined by
// fourteen flows in GtC a year, stepped a year at a time in ten sub-steps under three human
// levers (fuel burning, forest clearing, tree planting) and two switches (decomposers,
// photosynthesis); one carbon atom the learner walks along the flows; the greenhouse functions;
// and the enumerations with their texts. Every flow takes from one pool what it gives another,
// so the pools always sum to the same total. Nothing here reads a clock or draws a random number.
//
// The air's CO₂ in ppm is the air pool divided by 2.13 GtC a ppm, so 596.4 GtC is 280 ppm.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zirvel {

inline constexpr double kCcGtcPerPpm = 2.13;
// The intermediate and deep ocean's carbon before industry, GtC (IPCC AR5 WG1 figure 6.1).
inline constexpr double kCcDeepOceanStart = 37100;
// Warming for each doubling of CO₂ once the climate has settled: the equilibrium climate
// sensitivity's best estimate of IPCC AR6 WG1 (3 °C, likely 2.5–4 °C).
inline constexpr double kCcWarmingPerDoubling = 3.0;

// The stores of the learner's picture; ocean holds the surface and the deep ocean.
enum class CcStore { air, plants, animals, soil, ocean, fossil };
inline constexpr std::array<CcStore, 6> kCcStores = {CcStore::air,   CcStore::plants,
                                                     CcStore::animals, CcStore::soil,
                                                     CcStore::ocean, CcStore::fossil};

// The eleven arrows of the picture, in drawing order.
enum class CcFlow {
    photosynthesis,
    plantResp,
    feeding,
    plantDeath,
    animalResp,
    animalDeath,
    decay,
    fossilForm,
    burning,
    dissolve,
    release,
};
inline constexpr int kCcFlowCount = 11;
std::array<CcFlow, kCcFlowCount> ccFlows();

enum class CcMode { cycle, balance, greenhouse };
enum class CcGhView { earth, molecule, jars };
enum class CcTrend { level, rises, falls };
enum class CcGhg { none, natural, now, doubled };
enum class CcMolecule { n2, o2, co2, ch4 };
enum class CcJarGuess { air, co2, same };
enum class CcTask { atomTrip, noDecomposers, burnPredict, stopRise, greenhouse };
inline constexpr int kCcTaskCount = 5;

CcStore ccFlowSource(CcFlow flow);
CcStore ccFlowTarget(CcFlow flow);
// The member's name as the screen's keys carry it: "photosynthesis", "plantResp", ...
const char* ccFlowKey(CcFlow flow);
const char* ccStoreKey(CcStore store);
// The flows that leave the store, in flow order.
std::vector<CcFlow> ccFlowsFrom(CcStore store);

struct CcLevers {
    int burn = 0;      // GtC a year of fossil fuel burnt
    int clear = 0;     // GtC a year of forest cleared
    int plantPct = 0;  // new forest, percent of the start state's forest
    bool decomposersOn = true;
    bool photosynthesisOn = true;

    // Replaces only the levers given; the switches are copied.
    CcLevers copyWith(std::optional<int> burn, std::optional<int> clear = std::nullopt,
                      std::optional<int> plantPct = std::nullopt) const;
    bool extraFlows() const { return burn > 0 || clear > 0; }
    bool operator==(const CcLevers&) const = default;
};
inline constexpr CcLevers kCcDefaultLevers{};

struct CcRates {
    double photosynthesis = 0, plantResp = 0, feeding = 0, plantDeath = 0, animalResp = 0,
           animalDeath = 0, decay = 0, fossilForm = 0, burning = 0, clearing = 0, dissolve = 0,
           release = 0, downwelling = 0, upwelling = 0;
    // The rate of one arrow; fossil formation always gives 0.
    double of(CcFlow flow) const;
};

// One year's snapshot; ocean is the surface plus the deep ocean.
struct CcYear {
    double air = 0, plants = 0, animals = 0, soil = 0, ocean = 0, fossil = 0;
    double ppm() const { return air / kCcGtcPerPpm; }
    double of(CcStore store) const;
};

class CcBox {
public:
    explicit CcBox(CcLevers levers = kCcDefaultLevers);

    // One year in ten sub-steps; the new year's snapshot, also appended to the history.
    CcYear step();
    // The rates of the present pools at time t in years (by default the present year).
    CcRates rates(std::optional<double> t = std::nullopt) const;
    CcYear snapshot() const;
    // New levers from the next sub-step on; a larger planted share is planted now, a smaller
    // one changes nothing (planted forest is never removed).
    void setLevers(const CcLevers& levers);

    const CcLevers& levers() const { return m_levers; }
    double air() const { return m_air; }
    double plants() const { return m_plants; }
    double animals() const { return m_animals; }
    double soil() const { return m_soil; }
    double ocean() const { return m_ocean; }
    double deepOcean() const { return m_deepOcean; }
    double fossil() const { return m_fossil; }
    double forestLeft() const { return m_forestLeft; }
    double plantedFrac() const { return m_plantedFrac; }
    std::optional<int> plantedYear() const { return m_plantedYear; }
    int year() const { return m_year; }
    double ppm() const { return m_air / kCcGtcPerPpm; }
    // The sum of the seven pools.
    double total() const;
    // Entry k is the state after k years; the first is the start state.
    const std::vector<CcYear>& history() const { return m_history; }

private:
    void plant();

    CcLevers m_levers;
    double m_air = 596.4, m_plants = 550, m_animals = 2, m_soil = 1500, m_ocean = 900,
           m_deepOcean = kCcDeepOceanStart, m_fossil = 4000;
    double m_forestLeft = 1, m_plantedFrac = 0;
    std::optional<int> m_plantedYear;
    int m_year = 0;
    std::vector<CcYear> m_history;
};

class CcAtom {
public:
    CcStore store() const { return m_store; }
    const std::vector<CcFlow>& path() const { return m_path; }
    std::vector<CcFlow> next() const { return ccFlowsFrom(m_store); }
    // False, and nothing changes, when the flow does not leave the atom's store.
    bool move(CcFlow flow);
    void reset();
    // The path holds photosynthesis, feeding and animal respiration in a row.
    bool didPlantAnimalLoop() const;

private:
    CcStore m_store = CcStore::air;
    std::vector<CcFlow> m_path;
};

// Rounds halves away from zero.
int ccRound(double x);

// Degrees of warming over 280 ppm: kCcWarmingPerDoubling a doubling (0 or less counts as 1 ppm).
double ccWarming(double ppm);
// The measured warming of today's air over 1850–1900, °C (IPCC AR6 WG1, 2011–2020 and since).
struct CcWarmingRange {
    double low, high;
};
inline constexpr CcWarmingRange kCcMeasuredWarming{1.3, 1.4};
double ccSurfaceTemp(CcGhg ghg);
double ccGhgPpm(CcGhg ghg);  // 0 for none
// A closed jar under the lamp: 20 °C, warming towards 20 + rise at 20 minutes.
double ccJarTemp(double rise, double minutes);
CcTrend ccTrendOf(const std::vector<CcYear>& history);
double ccMean(const std::vector<double>& values);
bool ccAbsorbs(CcMolecule molecule);
// A photon reaches the molecule at this fraction of its flight.
inline constexpr double kCcHitFraction = 0.45;

// The three lesson trials: the rise in °C after 20 minutes of the jar with air and with CO₂.
struct CcJarTrial {
    double airRise;
    double co2Rise;
};
inline constexpr std::array<CcJarTrial, 3> kCcJarTrials = {
    CcJarTrial{4.2, 6.1}, CcJarTrial{4.5, 6.4}, CcJarTrial{4.4, 6.3}};

// Translated texts of the members.
QString ccStoreName(CcStore store);
QString ccFlowTitle(CcFlow flow);
QString ccFlowExplain(CcFlow flow);
QString ccModeName(CcMode mode);
QString ccGhViewName(CcGhView view);
QString ccTrendLabel(CcTrend trend);
QString ccGhgLabel(CcGhg ghg);
QString ccMoleculeName(CcMolecule molecule);
QString ccMoleculeFormula(CcMolecule molecule);  // untranslated
QString ccJarGuessLabel(CcJarGuess guess);
QString ccTaskText(CcTask task);
QString ccTaskSuccess(CcTask task);
CcMode ccTaskMode(CcTask task);

CcMode ccModeForSlug(const QString& slug);
CcGhView ccGhViewForSlug(const QString& slug);

}  // namespace zirvel
