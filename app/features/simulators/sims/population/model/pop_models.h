#pragma once
// The population lab's four models: a pika population on a pasture year by year, grass, voles
// and buzzards on a steppe integrated continuously, two paramecium species in one or two
// vessels day by day, and a lake fished with a quota or a takhi herd brought back. Pure
// computations; the lab's controller owns one of each and drives it.
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::population {

enum class PopMode { growth, predator, compete, harvest };
enum class PopTask { levelOff, jCurve, removePredator, gause, quota };
inline constexpr int kPopTaskCount = 5;
// Where a growth curve ends: near 500, 1000 or 1500, still growing, or declining.
enum class PopLevel { k500, k1000, k1500, grows, declines };
// What the voles do once the buzzards are gone.
enum class PopPredGuess { keepsGrowing, boomBust, noChange };
// Which paramecium species remains.
enum class PopCompeteGuess { aurelia, caudatum, both };
enum class PopFigure { pika, vole, buzzard, aurelia, caudatum, fish, takhi };

// Rounds to the nearest whole number, halves away from zero.
std::int64_t popRound(double value);

// ---- Growth ---------------------------------------------------------------------------------

struct PopGrowthConfig {
    bool births = true;       // 90 % of the population born a year
    bool deaths = true;       // 25 % of the population dying a year
    bool immigration = false; // 10 newcomers a year
    bool emigration = false;  // up to 30 leavers a year
    std::optional<int> capacity = 1000;  // carrying capacity of the pasture; none is unlimited

    struct Change {
        std::optional<bool> births, deaths, immigration, emigration;
        std::optional<int> capacity;
        bool unlimited = false;
    };
    // A copy with the given fields changed; `unlimited` wins over a capacity.
    PopGrowthConfig copyWith(const Change& change) const;

    // The yearly growth factor of births and deaths alone.
    double lambda() const;

    bool operator==(const PopGrowthConfig&) const = default;
};

struct PopYear {
    std::int64_t count = 0;           // population at the end of the year
    std::int64_t born = 0;
    std::int64_t died = 0;            // ordinary deaths
    std::int64_t diedOfShortage = 0;  // further deaths for lack of food and space
    std::int64_t arrived = 0;
    std::int64_t left = 0;

    bool operator==(const PopYear&) const = default;
};

inline constexpr std::int64_t kPopStartCount = 20;
inline constexpr std::int64_t kPopCountCap = 100000000;

PopYear popGrowthStep(std::int64_t count, const PopGrowthConfig& config);
// The start year (20 animals) and `years` steps after it.
std::vector<PopYear> popGrowthSeries(const PopGrowthConfig& config, int years);
PopLevel popGrowthOutcome(const PopGrowthConfig& config);

// ---- Predator and prey ----------------------------------------------------------------------

struct PopPredPoint {
    double t = 0;  // years
    double grass = 0;
    double voles = 0;     // millions on 100 km²
    double buzzards = 0;  // real-valued

    int grassPct() const;
    // Whole birds shown; a dwindling remnant still shows as one.
    int buzzardsN() const;
};

struct PopAfterRemoval {
    double low = 0;
    double peak = 0;
    double peakAt = 0;
};

class PopPredPrey
{
public:
    static constexpr int kStepsPerYear = 50;
    static constexpr int kLastStep = 2000;  // 40 years
    static constexpr double kStartBuzzards = 16;

    PopPredPrey();

    double grass = 0.97;
    double voles = 0.08;
    double buzzards = kStartBuzzards;
    int steps = 0;
    std::optional<double> removedAt, addedAt, returnedAt;

    const std::vector<PopPredPoint>& points() const { return points_; }
    double now() const { return double(steps) / kStepsPerYear; }
    bool noBuzzards() const { return !(buzzards > 0); }

    void removeBuzzards();
    void addBuzzards();  // triples them
    void returnBuzzards();

    // A tenth of a year (five integration steps); false, changing nothing, once the run is over.
    bool stepTenth();

    struct Rates {
        double grass, voles, buzzards;
    };
    static Rates derivatives(double grass, double voles, double buzzards);

    std::vector<PopPredPoint> since(double year) const;
    std::vector<double> peaksOf(const std::function<double(const PopPredPoint&)>& select) const;
    // How long the latest buzzard peak lags behind its vole peak, before any removal.
    std::optional<double> lastLag() const;
    double maxBefore(double year) const;
    std::optional<PopAfterRemoval> afterRemoval() const;
    bool crashSeen() const;

private:
    void rk4();
    void mark();

    std::vector<PopPredPoint> points_;
};

// ---- Competition ----------------------------------------------------------------------------

struct PopCompeteConfig {
    bool together = true;  // both species in one vessel
    bool split = false;    // they share the food between them (different niches)

    struct Change {
        std::optional<bool> together, split;
    };
    PopCompeteConfig copyWith(const Change& change) const;
    bool operator==(const PopCompeteConfig&) const = default;
};

struct PopDay {
    double aurelia = 2;   // cells per ml
    double caudatum = 2;
    bool operator==(const PopDay&) const = default;
};

inline constexpr int kPopCompeteDays = 20;
// A species that falls below this many cells per ml is gone (counted as 0).
inline constexpr double kPopGoneBelow = 0.5;

PopDay popCompeteStep(const PopDay& day, const PopCompeteConfig& config);
// The start day and twenty days after it.
std::vector<PopDay> popCompeteSeries(const PopCompeteConfig& config);
PopCompeteGuess popCompeteOutcome(const PopCompeteConfig& config);

// ---- Harvest --------------------------------------------------------------------------------

struct PopFishYear {
    double stock = 0;   // tonnes left after the catch
    double caught = 0;  // tonnes caught
};

PopFishYear popFishStep(int quota, double stock);
// The start (1000 t, nothing caught) and forty years.
std::vector<PopFishYear> popFishSeries(int quota);
bool popFishHolds(int quota);
// The largest quota in steps of 20 t that the lake keeps giving for forty years.
int popLargestSustainableQuota();

// The takhi a hard winter kills: 45 % of the herd.
std::int64_t popDzudDeaths(double herd);
// The years a herd of `start` needs to grow back to `target`, none beyond sixty.
std::optional<int> popTakhiRecoveryYears(double target, double start);

struct PopEvent {
    int year = 0;
    double before = 0;  // stock just before
};

class PopHarvest
{
public:
    static constexpr int kTakhiYears = 30;
    static constexpr int kFishYears = 40;
    static constexpr int kTakhiTransport = 16;

    explicit PopHarvest(bool takhi);

    bool takhi = false;
    int quota = 60;
    int takhiStart = 16;

    std::vector<double> stock;  // at the start and after each year
    std::vector<double> caught;
    std::vector<int> quotas;    // quota in force each year; item 0 at reset
    std::vector<int> dzudYears;
    std::vector<int> transportYears;
    std::vector<PopEvent> events;
    std::optional<double> dzudBefore, dzudAfter;
    bool quotaChanged = false;

    void reset();
    bool step();
    int year() const { return int(stock.size()) - 1; }
    double now() const { return stock.back(); }
    bool finished() const;
    bool held() const;
    bool collapsed() const;

    void setQuota(int q);
    void dzud();
    void transport();
};

// ---- Numbers and slugs ----------------------------------------------------------------------

// A whole number with its thousands grouped by no-break spaces and a true minus sign.
QString popInt(double value);
QString popUnit(double value, const QString& unit);

PopMode popModeForSlug(const QString& slug);
bool popTakhiForSlug(const QString& slug);

}  // namespace zirvel::population

namespace zirvel::population {

// ---- Chart axes -----------------------------------------------------------------------------

// The tick values of an axis from 0 to `max`: about four steps of 1, 2, 2.5, 5 or 10 times a
// power of ten.
std::vector<double> popTicks(double max);
// A tick label: the rounded value, grouped by no-break spaces only beyond four characters.
QString popTickText(double value);

}  // namespace zirvel::population
