#pragma once
// The reaction-time lab's model: a metre ruler dropped from rest (g = 9.8 m/s², the school
// table's own values) and caught by the learner, the wait before each drop, the seconds of a
// caught distance, the anomalies and means of a set of tries, the comparison of a fair test's two
// conditions, the variables of each fair test and the display table. Nothing here keeps state or
// draws. Distances are whole centimetres, times seconds.
#include <QString>
#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel::reaction_time {

enum class RtTask { mean, anomaly, path, practice, distraction };
enum class RtFactor { practice, distraction, hand, signal };
enum class RtRole { change, measure, keep };
enum class RtCheckKind { ok, missedAnomaly, notAnomaly, wrongMean, allStruck };
enum class RtSegment { sensory, cns, motor };
enum class RtOutcome { caught, dropped, falseStart };
enum class RtFlag { none, tooFast };
enum class RtVerdict { longer, shorter, unclear };

inline constexpr int kRtTasks = 5;
inline constexpr int kRtFactors = 4;
inline constexpr int kRtTriesPerSet = 5;
// The fall time of the whole 100 cm ruler: √(1/4.9) s.
inline constexpr double kRtMaxCatchSec = 0.4517539514526256;
// No press by this long after the drop is a miss.
inline constexpr double kRtMissAfterSec = kRtMaxCatchSec + 0.3;
// The fall of a ruler from rest, in cm after t seconds: 490·t².
inline constexpr double kRtCmPerSec2 = 490;
// A try shorter than this is marked as guessed.
inline constexpr double kRtTooFastSec = 0.15;
// The lesson's times: a reflex takes less than kRtReflexSec, a reaction through the brain about
// kRtPathSec, and a fair try on a phone usually kRtPhoneSec.
inline constexpr double kRtReflexSec = 0.1;
inline constexpr double kRtPathSec = 0.2;
struct RtSecRange {
    double low, high;
};
inline constexpr RtSecRange kRtPhoneSec{0.25, 0.45};

// Lab modes: the quick set of five tries, and the fair test.
inline constexpr int kRtQuickMode = 0;
inline constexpr int kRtFairMode = 1;

const char* rtTaskKey(RtTask task);      // "mean", "anomaly", ...
const char* rtFactorKey(RtFactor factor);  // "practice", ...
const char* rtRoleKey(RtRole role);      // "change", "measure", "keep"
const char* rtVerdictKey(RtVerdict verdict);

// ---- Tries ----

struct RtTrial {
    int cm = 0;  // 0..100, made only by rtJudgeTap
    RtFlag flag() const;
    bool operator==(const RtTrial&) const = default;
};

struct RtJudged {
    RtOutcome outcome;
    std::optional<RtTrial> trial;  // with `caught` only
};

// A press t seconds after the drop stamp: before it a false start, after the whole ruler has
// passed a drop, else a catch at 490·t² cm (halves away from zero).
RtJudged rtJudgeTap(double t);
// The wait before a drop, in [1, 4) s.
double rtNextDelay(platform::app::RandomSource& random);
// The reaction time of a fall, two decimals: 100·√(cm/490) rounded, over 100.
double rtTimeForCm(double cm);
// Seconds with two decimals, a decimal comma in Mongolian.
QString rtSecText(double seconds);
// A distance rounded to hundredths and written shortest: 20, 20.5, 20.25 (comma in Mongolian).
QString rtCmText(double cm);
std::vector<double> rtDistances(const std::vector<RtTrial>& trials);

// The lesson's conversion table, 5 to 100 cm in steps of 5.
const std::array<std::pair<int, double>, 20>& rtLessonTable();
// The table the lab shows: 5 to 30 cm, then 40 to 100 cm in steps of 10.
const std::vector<std::pair<int, double>>& rtDisplayTable();
// The table distances that enclose a distance: (first, first) at or below the first row, (d, d)
// on a row, (last, last) from the last row on.
std::pair<int, int> rtTableNeighbours(int cm, const std::vector<std::pair<int, double>>& table);

// ---- Analysis ----

double rtMedian(const std::vector<double>& values);
// The limit past which a value is anomalous: max(0.4 × median, 6) cm.
double rtAnomalyLimit(const std::vector<double>& values);
// Indices whose value lies strictly further than the limit from the median (none below 3 values).
std::set<int> rtAnomalies(const std::vector<double>& values);
// The mean of the values whose index is not in the set, 0 when none is left.
double rtMeanExcluding(const std::vector<double>& values, const std::set<int>& excluded);
// The smallest and largest value whose index is not in the set; none when none is left.
std::optional<std::pair<double, double>> rtRange(const std::vector<double>& values, const std::set<int>& excluded);
// How the second condition compares with the first, each without its own anomalies.
RtVerdict rtCompare(const std::vector<double>& first, const std::vector<double>& second);

struct RtCheck {
    RtCheckKind kind = RtCheckKind::ok;
    std::optional<int> index;  // for missedAnomaly and notAnomaly
    double mean = 0;           // the right mean of the values that are not anomalies
    bool operator==(const RtCheck&) const = default;
};

// The learner's strikes (in striking order) and entered mean, judged in a fixed order: every value
// struck, a struck value that is no anomaly, an anomaly left in, a mean off by more than 0.5 cm.
RtCheck rtCheckMean(const std::vector<double>& distances, const std::vector<int>& struck, double entered);

// ---- Distractor ----

// The sum to work out after t seconds of distraction, renewed every 1.5 s: "7 + 5", "5 + 2", ...
QString rtDistractorSum(double t);

// ---- Lesson start ----

struct RtStart {
    int mode = kRtQuickMode;
    RtTask task = RtTask::mean;
    bool operator==(const RtStart&) const = default;
};
RtStart rtStartForSlug(const QString& slug);

// ---- Fair test variables ----

struct RtVarItem {
    const char* label;  // Mongolian, translated when shown
    RtRole role;
};
inline constexpr int kRtVarRows = 5;
const std::array<RtVarItem, kRtVarRows>& rtVariables(RtFactor factor);
// The rows whose role is missing or not theirs, increasing.
std::set<int> rtCheckVariables(RtFactor factor, const std::vector<std::optional<RtRole>>& roles);

}  // namespace zirvel::reaction_time
