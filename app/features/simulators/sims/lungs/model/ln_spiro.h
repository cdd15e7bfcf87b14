#pragma once
// The spirometer of the lungs lab: a person breathing quietly (at rest or after exercise) and, on
// request, a deepest breath in and a strongest breath out, written as a volume trace with a
// 120 s window. The learner measures the vital capacity with two marks on the trace, and reads
// the air moved per minute, measured from the second and later complete breaths of a scenario.
// The model steps itself in slices of at most 0.02 s and samples every 0.05 s or so.
#include "app/features/simulators/sims/lungs/model/ln_ring.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace zirvel::lungs {

enum class LnPerson { female, male };
enum class LnScenario { rest, exercise };
enum class LnSeg { tidalIn, tidalOut, deepIn, holdTop, fullOut, holdBottom, recover };

QString lnPersonName(LnPerson person);
QString lnScenarioName(LnScenario scenario);

struct LnVolumes {
    double tidal = 0.5;
    double inspReserve = 0;
    double expReserve = 0;
    double residual = 0;
    double total() const { return inspReserve + tidal + expReserve + residual; }
    double vital() const { return inspReserve + tidal + expReserve; }
    double resting() const { return expReserve + residual; }
};

LnVolumes lnVolumesOf(LnPerson person);

struct LnSample {
    double time = 0;
    double volume = 0;
};

// The air of the airways that never reaches the alveoli, L.
inline constexpr double kLnDeadSpaceL = 0.15;

// One complete quiet breath.
struct LnMinute {
    double period = 0;
    double tidal = 0;
    double minuteVolume() const { return tidal * 60 / period; }
    // What reaches the alveoli past the dead space.
    double alveolar() const { return (tidal - kLnDeadSpaceL) * 60 / period; }
};

// The first of the samples at or after `t` (their count when none is), found by halving.
std::size_t lnFirstSampleFrom(const LnRing<LnSample>& samples, double t);

// Breaths a minute and depth of quiet breathing.
double lnRate(LnScenario scenario);
double lnDepth(LnScenario scenario);

class LnSpiro {
public:
    // A window of 120 s at a sample every 0.05 s or more, with room to spare.
    static constexpr std::size_t kSampleRoom = 2600;
    static constexpr double kWindowSeconds = 120;

    LnSpiro();
    void reset();
    void setPerson(LnPerson p);
    void setScenario(LnScenario s);
    bool deepBreath();
    bool fullOut();
    void clearMarks();
    void advance(double dt);

    // The trace's volume at `t` (its ends outside the trace; none without samples).
    std::optional<double> valueAt(double t) const;
    void markAt(double t);

    LnVolumes vol() const { return lnVolumesOf(person); }
    double maxSeen() const;
    double minSeen() const;
    bool reachedTop() const;
    bool reachedBottom() const;
    bool vitalMeasured() const;
    // The ordinary breaths still to come before the scenario's minute shows: 2 after a start, a
    // scenario change or a deep breath (a deep breath is no ordinary one and breaks the count),
    // 1 after the first whole one, 0 once the minute is measured.
    int ordinaryBreathsLeft() const;

    const LnRing<LnSample>& samples() const { return m_samples; }
    // The first sample at or after `t` (the index into samples()), found by halving.
    std::size_t firstSampleFrom(double t) const;

    LnPerson person = LnPerson::female;
    LnScenario scenario = LnScenario::rest;
    double time = 0;
    double volume = 0;
    LnSeg segment = LnSeg::tidalOut;
    double segStart = 0;
    double segDuration = 0.01;
    double segFrom = 0;
    double segTo = 0;
    LnScenario segScenario = LnScenario::rest;
    bool deepPending = false;
    bool fullOutPending = false;
    double sampleClock = 0;
    std::optional<double> markTop;
    std::optional<double> markBottom;
    std::map<LnScenario, LnMinute> minutes;
    std::optional<double> breathStart;
    std::optional<LnScenario> breathScenario;
    std::optional<LnScenario> countScenario;
    int breathCount = 0;

private:
    void start(LnSeg seg, double duration, double to);
    void maneuverStarted();
    void next();
    void afterOut();
    void endBreath();
    void sample();
    // The largest and smallest sample volumes, found again only after the samples changed: the
    // screen asks for them several times a frame and a new sample comes every third frame.
    struct Extremes {
        bool stale = true;
        double most = 0, least = 0;
    };
    const Extremes& extremes() const;

    LnRing<LnSample> m_samples{kSampleRoom};
    mutable Extremes m_extremes;
};

// Fixed decimals (a comma in Mongolian, the true minus, never "−0"): the lab's bioNum.
QString lnNum(int digits, double x);
// A whole number plainly, else two decimals with one trailing zero dropped.
QString lnShort(double x);
// The four lines of the per-minute working: the breath's length and count, its volume, the
// minute volume and the part that reaches the alveoli.
QStringList lnMinuteSteps(const LnMinute& minute);

}  // namespace zirvel::lungs
