#pragma once
// The potometer: a leafy shoot in a sealed tube of water, whose uptake pulls an air bubble along
// a 0–200 mm capillary. Conditions, the expected and the noisy five-minute reading, one run's
// bubble path, the results table, and what the table proves.
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel::plant {

enum class PtLight { dark, dim, bright };
// The four variables in the order every loop over them uses.
enum class PtVar { light, wind, air, temp };
enum class PtAdd { added, full, tableFull };
enum class PtFairState { empty, single, fair, fairMulti, unfair };

inline constexpr int kPtVarCount = 4;
inline constexpr int kPtTempMin = 10;
inline constexpr int kPtTempMax = 30;
inline constexpr double kPtScaleMm = 200;
inline constexpr int kPtMaxRows = 8;
inline constexpr int kPtMaxReadings = 3;

struct PtCond {
    PtLight light = PtLight::dim;
    bool fan = false;
    bool bag = false;
    int temp = 20;

    static PtCond room() { return {}; }
    // "dim|false|false|20".
    QString key() const;
    bool isRoom() const { return *this == room(); }
    // The value the variable reads, as a small integer (light level, flag, °C).
    int value(PtVar v) const;
    PtCond withLight(PtLight l) const;
    PtCond withFan(bool on) const;
    PtCond withBag(bool on) const;
    // Kept within the offered 10–30 °C.
    PtCond withTemp(int celsius) const;
    bool operator==(const PtCond&) const = default;
};

// 3^((t − 20)/10): exactly 1 at 20 °C and 3 at 30 °C.
double ptTempFactor(int celsius);
// The expected bubble travel in five minutes, mm.
double ptMeanMm(const PtCond& cond);
// The noise of one reading around its mean: 6 % of it plus 0.4 mm.
double ptReadingSd(const PtCond& cond);
// A standard normal draw from exactly two uniform draws.
double ptGauss(platform::app::RandomSource& rng);
// One noisy five-minute reading, whole mm, never below 0; two draws.
int ptReading(const PtCond& cond, platform::app::RandomSource& rng);

// The capillary's inner radius, mm.
inline constexpr double kPtCapillaryRadiusMm = 0.5;
// The water taken up for a bubble travel of `mm` in the capillary, mm³: mm · π · r².
double ptVolumeMm3(double mm);

struct PtRun {
    PtCond cond;
    double start = 0;  // bubble position when the run begins, mm
    int reading = 0;   // how far the bubble moves in the whole run, mm

    double positionAt(double fraction) const;
    // The fraction of the run at which the bubble reaches the end of the capillary (1 when it
    // does not get there first).
    double stopFraction() const;
};

struct PtRow {
    PtCond cond;
    std::vector<int> readings;

    std::optional<double> meanExact() const;
    std::optional<int> mean() const;
};

class PtTable {
public:
    PtAdd add(const PtCond& cond, int mm);
    const PtRow* rowFor(const PtCond& cond) const;
    int countFor(const PtCond& cond) const;
    // The variables whose values differ between rows, in variable order.
    std::vector<PtVar> varied() const;
    const std::vector<PtRow>& rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.empty(); }
    void clear() { m_rows.clear(); }

private:
    std::vector<PtRow> m_rows;
};

int ptDiffCount(const PtCond& a, const PtCond& b);
bool ptOnlyDiffer(const PtCond& a, const PtCond& b, PtVar v);

// The first ordered pair of different rows (table order, then table order) that both hold at
// least `minReadings`, differ in `v` alone and pass `test`.
template <typename Test>
std::optional<std::pair<const PtRow*, const PtRow*>> ptPair(const PtTable& table, PtVar v,
                                                            Test test, int minReadings = 1)
{
    const auto& rows = table.rows();
    for (const PtRow& r : rows) {
        for (const PtRow& s : rows) {
            if (&r == &s || int(r.readings.size()) < minReadings
                || int(s.readings.size()) < minReadings)
                continue;
            if (ptOnlyDiffer(r.cond, s.cond, v) && test(r, s))
                return std::pair{&r, &s};
        }
    }
    return std::nullopt;
}

struct PtFair {
    PtFairState state = PtFairState::empty;
    std::vector<PtVar> vars;
};

PtFair ptFair(const PtTable& table);

struct PtFactorFinds {
    bool light = false;   // dim → bright speeds uptake
    bool warmth = false;  // a warmer row is faster
    bool wind = false;    // the fan speeds uptake
    bool bag = false;     // the bag slows uptake
    bool dark = false;    // darkness slows uptake

    int faster() const { return int(light) + int(warmth) + int(wind); }
    int slower() const { return int(bag) + int(dark); }
};

// A find needs the faster row at least 2 mm and 30 % above the slower one.
PtFactorFinds ptFactorFinds(const PtTable& table);

}  // namespace zirvel::plant
