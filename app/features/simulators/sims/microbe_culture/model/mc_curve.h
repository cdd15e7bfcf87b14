#pragma once
// The growth curve of a closed broth flask: a 24-hour batch culture computed in full when a run
// starts and revealed at the pace of the lab's clock, with its lag, exponential, stationary and
// death phases.
#include <optional>
#include <vector>

namespace zirvel::microbe {

enum class McGen { min20, min30, hour1 };
enum class McFood { low, mid, high };
enum class McPhase { lag, exp, stationary, death };
inline constexpr int kMcPhaseCount = 4;

double mcGenMinutes(McGen gen);
// Food units in the broth: 200, 400 or 800.
double mcFoodLevel(McFood food);
// Share of the best growth rate at `tempC`: 0 at and below 0 °C and from 47 °C, 1 at 37 °C.
double mcTempFactor(double tempC);

struct McCurveParams {
    McGen gen = McGen::min20;
    double temp = 37;
    McFood food = McFood::mid;

    double muMax() const;  // per hour
    // Minutes per division at this temperature, or none when the bacteria do not divide.
    std::optional<double> effectiveGenMinutes() const;
    bool operator==(const McCurveParams&) const = default;
};

struct McCurvePoint {
    double t = 0;         // hours
    double n = 1;         // millions per mL
    double foodLeft = 1;  // share 0..1
    double waste = 0;     // 0..1
    McPhase phase = McPhase::lag;
};

inline constexpr double kMcCurveHours = 24;
inline constexpr double kMcCurveStep = 0.05;
inline constexpr int kMcCurvePoints = 481;
// A run counts as finished from here (the clock's sums of small steps fall short of 24).
inline constexpr double kMcCurveEnd = 23.999999999;

// The whole 24 hours, every 0.05 h.
std::vector<McCurvePoint> mcSimulateCurve(const McCurveParams& params);

struct McPhaseSpan {
    McPhase phase = McPhase::lag;
    double start = 0;
    double end = 0;
    bool operator==(const McPhaseSpan&) const = default;
};

// The phases of the points up to `now`, a stretch shorter than 0.4 h folded into the one before.
std::vector<McPhaseSpan> mcPhaseSpans(const std::vector<McCurvePoint>& points, double now);

struct McCurveRun {
    McCurveParams params;
    std::vector<McCurvePoint> points;
    double t = 0;  // hours revealed

    std::vector<McPhaseSpan> spans() const { return mcPhaseSpans(points, t); }
    // The point nearest the revealed hour.
    const McCurvePoint& now() const;
    McPhase phase() const { return now().phase; }
    double peak() const;
    // The phases shown so far, in order of first appearance.
    std::vector<McPhase> seen() const;
    bool hasSeen(McPhase phase) const;
    bool finished() const { return t >= kMcCurveEnd; }
};

class McCurveLab {
public:
    McCurveParams params;
    std::optional<McCurveRun> run;
    std::optional<McCurveRun> prev;
    bool running = false;
    bool log = false;

    void reset();
    // New settings stop the lab; a run past its first hour is kept for comparison.
    void setParams(const McCurveParams& next);
    // Pauses or resumes a run under way, else starts a new one (a finished run becomes `prev`).
    void startOrPause();
    void advance(double dh);
};

}  // namespace zirvel::microbe
