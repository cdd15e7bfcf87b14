#pragma once
// One heart beating through its cycle: the timing of a beat at a given rate, the ventricle
// pressures of both sides, what is open and squeezing at an instant, a heart that keeps time,
// rate, step-by-step position and one leaking valve, and the stroke volume and output.
//
// Times are seconds, pressures mm Hg, volumes ml, rates beats per minute.
#include <optional>

namespace zirvel::heartcirc {

// Declaration order is used in keys ("hc-valve-<index>") and switch orders.
enum class HcValve { tricuspid, pulmonary, mitral, aortic };
enum class HcPhase { atrialSystole, ventricularSystole, diastole };
enum class HcChamber { rightAtrium, rightVentricle, leftAtrium, leftVentricle };

inline constexpr double kHcMinBpm = 40;
inline constexpr double kHcMaxBpm = 180;
inline constexpr double kHcRestBpm = 75;

// Tricuspid and mitral sit between atrium and ventricle.
bool hcIsAv(HcValve valve);

// c² (3 − 2c) with c = u clamped to 0..1.
double hcSmoothstep(double u);

// The instants of one beat at a rate. Systole scales with the square root of the period while
// the period scales linearly, so a fast heart shortens its diastole most.
class HcTiming {
public:
    explicit HcTiming(double bpm)
        : m_bpm(bpm)
    {
    }
    double bpm() const { return m_bpm; }
    double period() const { return 60.0 / m_bpm; }
    double scale() const;
    double atrial() const { return 0.1 * scale(); }        // AV valves shut: "лүп"
    double ventricular() const { return 0.3 * scale(); }   // length of ventricular systole
    double isoContract() const { return 0.05 * scale(); }  // isovolumic contraction/relaxation
    double slOpen() const { return 0.1 * scale() + 0.05 * scale(); }
    double peakAt() const { return 0.05 * scale() + 0.1 * scale() + 0.1 * scale(); }
    double slClose() const { return 0.1 * scale() + ventricular(); }  // "дүп"
    double avOpen() const { return slClose() + isoContract(); }
    double diastole() const { return 60.0 / m_bpm - 0.1 * scale() - 0.3 * scale(); }

private:
    double m_bpm;
};

struct HcSide {
    double atrium;
    double diastolic;
    double systolic;
    double closing;
};
inline constexpr HcSide kHcLeftSide{6, 80, 120, 100};
inline constexpr HcSide kHcRightSide{3, 10, 25, 21};

struct HcPressures {
    double atrial;
    double ventricular;
};

// Atrial and ventricular pressure of one side at x, 0 ≤ x < period.
HcPressures hcSidePressures(const HcTiming& timing, const HcSide& side, double x);

struct HcSnap {
    HcPhase phase = HcPhase::atrialSystole;
    bool avOpenNow = true;
    bool slOpenNow = false;
    double leftPressure = 0;
    double rightPressure = 0;
    double atrialSqueeze = 0;     // 0..1
    double ventricleSqueeze = 0;  // 0..1

    bool operator==(const HcSnap&) const = default;
};

// t is reduced modulo the period (non-negative remainder).
double hcBeatTime(const HcTiming& timing, double t);
HcSnap hcSnapAt(const HcTiming& timing, double t);
bool hcBackflowAt(std::optional<HcValve> valve, const HcTiming& timing, double t);
// The instant each of the five steps shows; anything outside 0..3 is step 4.
double hcStepTime(int step, const HcTiming& timing);
double hcStrokeVolume(double bpm);
// Litres a minute.
double hcCardiacOutput(double bpm);
// The chamber whose box (heart picture coordinates, edges included) holds the point.
std::optional<HcChamber> hcChamberAt(double x, double y);

class HcHeart {
public:
    double bpm() const { return m_bpm; }
    // Clamped to 40..180. A running heart keeps its share of the beat; a standing one moves to
    // its step's instant at the new rate.
    void setBpm(double bpm);
    std::optional<HcValve> faulty() const { return m_faulty; }
    // Starts the backflow time again; a standing heart on a backflow instant counts it as seen.
    void setFaulty(std::optional<HcValve> valve);
    double cycleTime() const { return m_cycleTime; }
    std::optional<int> step() const { return m_step; }
    void setStep(std::optional<int> step);
    double backflowTime() const { return m_backflowTime; }

    void advance(double dt);
    void reset();

    HcTiming timing() const { return HcTiming(m_bpm); }
    HcSnap snap() const { return hcSnapAt(timing(), m_cycleTime); }
    bool backflowNow() const;
    // Seconds since the AV valves (lub) or the semilunar valves (dub) shut, inside [0, 0.1).
    std::optional<double> sinceLub() const;
    std::optional<double> sinceDub() const;
    double leftForward() const;
    double rightForward() const;
    double backVolume() const;

private:
    double m_bpm = kHcRestBpm;
    std::optional<HcValve> m_faulty;
    double m_cycleTime = 0;
    std::optional<int> m_step;
    double m_backflowTime = 0;
};

}  // namespace zirvel::heartcirc
