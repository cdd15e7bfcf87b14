#pragma once
// The two plant growth experiments: four cups of wheat seeds on cotton pads (water, air, warmth
// and light) counted over a week, and five jars of bean seedlings in nutrient solutions measured
// over four weeks. Nothing of the results is stored: seeds, counts, stems and looks come from
// one seeded hash whenever they are asked for, so the table, the cells and the drawings of a run
// always agree. The comparison of two containers, its fairness, the findings and the names and
// number formats the screen shows live here too.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zirvel::plant_growth {

// Member order matters: differences are listed in it.
enum class PgMode { germ, minerals };
enum class PgWater { dry, moist, flooded };
enum class PgWarmth { room, fridge };
enum class PgGermFactor { water, air, warmth, light };
enum class PgSolution { full, noN, noP, noK, noMg, noFe, water, excess };
enum class PgMineral { n, p, k, mg, fe, dose };
enum class PgFairness { same, fair, unfair };

inline constexpr int kPgCups = 4;
inline constexpr int kPgJars = 5;
inline constexpr int kPgSeedsPerCup = 10;
inline constexpr int kPgPlantsPerJar = 3;
inline constexpr double kPgGermDays = 7;
inline constexpr double kPgMineralDays = 28;

struct PgCup {
    PgWater water = PgWater::moist;
    PgWarmth warmth = PgWarmth::room;
    bool light = false;

    // Water, air and warmth are all there (light plays no part).
    bool allThree() const { return water == PgWater::moist && warmth == PgWarmth::room; }
    bool factor(PgGermFactor f) const;
    bool operator==(const PgCup&) const = default;
};

struct PgSeed {
    double x = 0, y = 0;  // on the pad, in unit coordinates (y from back to front)
    bool viable = true;
    double germDays = 0;  // days it needs at room warmth
};

struct PgSeedLook {
    double swell = 0, root = 0, shoot = 0, rot = 0;
};

// A uniform number in [0, 1) from the run's seed and four indexes.
double pgRand(std::uint32_t seed, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
std::array<PgSeed, kPgSeedsPerCup> pgMakeSeeds(std::uint32_t seed, int cup, int repeat);
// The day the seed germinates in this cup; none when it never does.
std::optional<double> pgGermDay(const PgSeed& seed, const PgCup& cup);
PgSeedLook pgSeedLook(const PgSeed& seed, const PgCup& cup, double day);

double pgStemMean(PgSolution solution, double day);
double pgStem(PgSolution solution, double day, double u);
// How strong the deficiency (or excess) signs are, 0..1.
double pgSignLevel(PgSolution solution, double day);
bool pgHas(PgSolution solution, PgMineral mineral);
std::vector<PgMineral> pgSolutionDiff(PgSolution a, PgSolution b);
std::vector<PgGermFactor> pgCupDiff(const PgCup& a, const PgCup& b);
PgFairness pgFairness(int differences);

// The day clock both labs share; `Length` is the last day.
class PgClock {
public:
    explicit PgClock(double length) : m_length(length) {}
    double length() const { return m_length; }
    double day() const { return m_day; }
    bool running() const { return m_running; }
    int run() const { return m_run; }
    std::uint32_t runSeed() const { return std::uint32_t(m_run) * 101u + 7u; }
    bool editable() const { return m_day == 0 && !m_running; }

    void advance(double dt);
    void start();
    void pause() { m_running = false; }
    // Day 0 and the next run's random numbers; the set-up stays.
    void reset();
    void setDay(double day);

private:
    double m_length;
    double m_day = 0;
    bool m_running = false;
    int m_run = 0;
};

// Toggles `index` in or out of a compared pair; a third drops the oldest.
void pgTogglePair(std::vector<int>& pair, int index);

class PgGermLab : public PgClock {
public:
    PgGermLab();
    std::array<PgCup, kPgCups> cups;
    int repeats = 1;
    std::vector<int> pair{0, 1};

    std::vector<PgGermFactor> pairDiff() const;
    std::array<PgSeed, kPgSeedsPerCup> seeds(int cup, int repeat) const;
    int count(int cup, int repeat) const;
    std::vector<int> counts(int cup) const;
    double meanPercent(int cup) const;
};

class PgMineralLab : public PgClock {
public:
    PgMineralLab();
    std::array<PgSolution, kPgJars> jars{PgSolution::full, PgSolution::noN, PgSolution::noMg,
                                         PgSolution::noP, PgSolution::water};
    std::vector<int> pair{0, 1};

    std::vector<PgMineral> pairDiff() const;
    double plantU(int jar, int plant) const;
    std::array<double, kPgPlantsPerJar> stems(int jar) const;
    double stemMean(int jar) const;
};

// ---- Texts (translated when asked for) ----
QString pgVerdictText(const QStringList& names);
QString pgMineralVerdict(const PgMineralLab& lab);
// The pair's verdict in the germination lab (from the names of its differences).
QString pgGermVerdict(const PgGermLab& lab);
// None before day 3 (germination) or day 14 (minerals), or without a fair pair.
std::optional<QString> pgGermDiscovery(const PgGermLab& lab);
std::optional<QString> pgMineralDiscovery(const PgMineralLab& lab);
QString pgObservation(PgSolution solution, double day);

QString pgWaterName(PgWater water);
QString pgWarmthName(PgWarmth warmth);
QString pgWarmthShort(PgWarmth warmth);
QString pgModeName(PgMode mode);
QString pgGermFactorName(PgGermFactor factor);
QString pgSolutionName(PgSolution solution);
QString pgMineralName(PgMineral mineral);

// One decimal (a comma in Mongolian only); "{0} см"; a whole percent, halves away from zero.
QString pgNum(double x);
QString pgCm(double x);
QString pgPercent(double x);
QString pgDayText(double day);
QString pgWeekText(double day);
QString pgCountLine(const PgGermLab& lab, int cup);
QString pgStemLine(const PgMineralLab& lab, int jar);
QString pgCupCaption(const PgCup& cup);
QString pgWaterNote(PgWater water);
QString pgCupNote(const PgCup& cup);
// Names joined by ", ", the first letter in upper case ("Ус, агаар").
QString pgJoinFactors(const QStringList& names);

}  // namespace zirvel::plant_growth
