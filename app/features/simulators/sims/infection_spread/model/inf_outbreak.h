#pragma once
// The infection outbreak lab: one outbreak among 30 pupils of a class or 96 residents of a
// neighbourhood, started by one infected person and advanced a day at a time, and the lab that
// runs outbreaks under a condition, keeps each condition's last 30 runs and compares their means.
//
// Each day every latent or ill person makes a Poisson number of contacts, with a mean of
// R × (the class measures) × (the person's weight today) / 3; a contact goes to a neighbour
// (half the time in the class, 30 % in the neighbourhood) or to anyone else. It infects a
// healthy, unvaccinated person and is blocked by a vaccinated or recovered one. A newly infected
// person is latent for two days (weights 0 and 0.7) and ill for three (1, 0.8, 0.5).
//
// All chance comes from the outbreak's own generator, drawn in a fixed order, so a seed replays.
// Seeds are 64-bit: base × 100003 + 7919 × (k + 1) outgrows a 32-bit integer.
//
// Naming: a finished run's daily ill counts are its `curve` (the outbreak's `illByDay`); the
// lab's first seed is `baseSeed` (the screen's seed base, milliseconds since the epoch modulo
// 100000); the screen's narrow layout is its `compact` flag.
#include "platform/app/random.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel::infection {

enum class InfMode { classroom, herd };
enum class InfState { healthy, latent, ill, recovered };
enum class InfTask { firstOutbreak, chance, measures, herd4, herd10 };

inline constexpr int kInfTaskCount = 5;
inline constexpr int kInfDayCap = 90;
inline constexpr int kInfMaxRuns = 30;

// The mode a task is done in: the first three in the class, the herd tasks in the neighbourhood.
InfMode infTaskMode(InfTask task);

// A condition: the class's vaccinated share and measures, or the neighbourhood's R₀ and share.
// Two conditions are the same when their keys are equal: a class condition ignores r0, a herd
// condition ignores the measures.
struct InfConfig {
    InfMode mode = InfMode::classroom;
    int vaccinePct = 0;
    bool hand = false;  // hand washing
    bool air = false;   // airing the room
    bool mask = false;  // masks
    bool home = false;  // ill pupils stay at home
    int r0 = 4;

    static InfConfig classDefault() { return {}; }
    static InfConfig herdDefault() { return {InfMode::herd, 50, false, false, false, false, 4}; }

    // "class|0|0000" (vaccinated %, then hand, air, mask, home as 1 or 0) or "herd|50|4".
    QString key() const;
    // The measures switched on (class only; 0 in the herd).
    int measureCount() const;

    bool operator==(const InfConfig& other) const { return key() == other.key(); }
    bool operator!=(const InfConfig& other) const { return !(*this == other); }
};

struct InfPerson {
    int id = 0;  // row × columns + column
    int row = 0;
    int col = 0;
    bool baby = false;
    bool vaccinated = false;
    InfState state = InfState::healthy;
    int days = 0;  // days in the present state
};

// One contact of the last day: infecting, or blocked by vaccination or immunity.
struct InfLink {
    int from = 0;
    int to = 0;
    bool infected = false;
};

// A finished outbreak.
struct InfRun {
    int index = 0;  // the lab's running number
    int peak = 0;
    int total = 0;  // people ever infected, the first one included
    int babies = 0;
    std::vector<int> curve;  // ill people after each day, from day 0
};

// A Poisson draw by multiplying uniforms until the product falls to e^−λ; nothing is drawn for
// λ ≤ 0.
int infPoisson(platform::app::RandomSource& rng, double lambda);

class InfOutbreak {
public:
    static constexpr double kTotalWeight = 3.0;
    static constexpr int kClassRows = 5, kClassCols = 6;
    static constexpr int kHerdRows = 8, kHerdCols = 12;

    InfOutbreak(const InfConfig& config, std::uint64_t seed);
    // The same with a given generator (tests script the draws).
    InfOutbreak(const InfConfig& config, std::unique_ptr<platform::app::RandomSource> rng);

    const InfConfig& config() const { return m_config; }
    std::uint64_t seed() const { return m_seed; }
    const std::vector<InfPerson>& people() const { return m_people; }
    int indexId() const { return m_indexId; }
    int day() const { return m_day; }
    const std::vector<int>& illByDay() const { return m_illByDay; }
    const std::vector<int>& newByDay() const { return m_newByDay; }
    const std::vector<InfLink>& links() const { return m_links; }

    int rows() const;
    int cols() const;
    int size() const { return int(m_people.size()); }
    int illNow() const { return count(InfState::ill); }
    int latentNow() const { return count(InfState::latent); }
    int totalInfected() const;
    int babiesInfected() const;
    int peak() const;
    // The first day of the peak; −1 without one.
    int peakDay() const;
    // Nobody latent or ill, or the day cap reached.
    bool finished() const;

    // The up to eight seats around a person: row offsets −1, 0, +1, and within each the column
    // offsets −1, 0, +1.
    std::vector<int> neighbours(int id) const;
    // The person's infectiousness today.
    double weightOf(const InfPerson& person) const;
    // Expected contacts today: R × the class measures × weight / 3.
    double lambdaOf(const InfPerson& person) const;

    // One day; nothing once finished.
    void step();
    InfRun result(int index) const;

private:
    void build();
    int count(InfState state) const;

    InfConfig m_config;
    std::uint64_t m_seed = 0;
    std::unique_ptr<platform::app::RandomSource> m_rng;
    std::vector<InfPerson> m_people;
    int m_indexId = 0;
    int m_day = 0;
    std::vector<int> m_illByDay{0};
    std::vector<int> m_newByDay{0};
    std::vector<InfLink> m_links;
};

// All runs of one condition, oldest first, at most 30.
struct InfRecord {
    InfConfig config;
    std::vector<InfRun> runs;

    double meanTotal() const;
    double meanBabies() const;
    double meanPeak() const;
    // More than one distinct total.
    bool varied() const;
};

// The mode a lesson opens in: the neighbourhood for slugs naming herd immunity, vaccines or the
// threshold (letter case matters), else the class.
InfMode infModeForSlug(const QString& slug);

class InfLab {
public:
    InfLab(std::int64_t baseSeed, InfMode mode);

    InfMode mode() const { return m_mode; }
    const InfConfig& classConfig() const { return m_classConfig; }
    const InfConfig& herdConfig() const { return m_herdConfig; }
    const InfConfig& config() const { return m_mode == InfMode::herd ? m_herdConfig : m_classConfig; }
    std::int64_t baseSeed() const { return m_baseSeed; }
    int seedCount() const { return m_seedCount; }
    int runCount() const { return m_runCount; }
    const InfOutbreak& outbreak() const { return *m_outbreak; }
    bool recorded() const { return m_recorded; }
    bool started() const { return m_outbreak->day() > 0; }
    // Records in the order first recorded.
    const std::vector<InfRecord>& records() const { return m_records; }
    // Condition keys, the most recently recorded last.
    const std::vector<QString>& order() const { return m_order; }

    // The seed of the lab's k-th outbreak (k from 0).
    static std::int64_t seedOf(std::int64_t baseSeed, int k);

    // Steps the outbreak one day; true (and recorded) once it has finished.
    bool stepDay();
    // A new outbreak of the current condition with the next seed.
    void newOutbreak();
    // Five whole runs of the current condition at once; the fifth stays on the stage, finished.
    void repeat();
    // Stores the condition for its mode; a new outbreak when that mode is on the stage.
    void setConfig(const InfConfig& config);
    // Another mode and a new outbreak of its condition; nothing for the current mode.
    void setMode(InfMode mode);

    const InfRecord* recordOf(const InfConfig& config) const;
    const InfRecord* currentRecord() const { return recordOf(config()); }
    // The current mode's records in recording order, the last four.
    std::vector<const InfRecord*> tableRows() const;

private:
    std::int64_t nextSeed();
    void record();

    InfMode m_mode;
    InfConfig m_classConfig = InfConfig::classDefault();
    InfConfig m_herdConfig = InfConfig::herdDefault();
    std::int64_t m_baseSeed;
    int m_seedCount = 0;
    int m_runCount = 0;
    std::unique_ptr<InfOutbreak> m_outbreak;
    std::vector<InfRecord> m_records;
    std::vector<QString> m_order;
    bool m_recorded = false;
};

// The ends of the chart's axes: the first of a few round values at or above n, so that
// successive runs share one scale.
int niceMaxX(int n);
int niceMaxY(int v);

// The fills of a person's state.
inline constexpr std::uint32_t kInfIll = 0xFFD94B3D;
inline constexpr std::uint32_t kInfLatent = 0xFFF4B3AB;
inline constexpr std::uint32_t kInfRecovered = 0xFF9ED09A;
inline constexpr std::uint32_t kInfVaccinated = 0xFF3D7CC9;
inline constexpr std::uint32_t kInfBaby = 0xFFF4D35E;
inline constexpr std::uint32_t kInfHealthy = 0xFFFFFFFF;
inline constexpr std::uint32_t kInfInk = 0xFF2A1F1D;

std::uint32_t infFillOf(const InfPerson& person);

// Where the map puts the room or meadow, the seats and the figures on a canvas.
struct InfMapLayout {
    InfMapLayout(QSizeF size, const InfConfig& config);

    QSizeF size;
    bool isClass = true;
    int rows = 5;
    int cols = 6;
    double boardH = 0;
    QRectF board;
    QRectF grid;
    double cellW = 0;
    double cellH = 0;
    double figureScale = 0;
    // The radius of a link's ends.
    double hh = 3;

    // The middle of a figure's body, where links meet.
    QPointF center(const InfPerson& person) const;
    // Where a figure stands.
    QPointF floor(const InfPerson& person) const;
};

}  // namespace zirvel::infection
