#pragma once
// The two breathing models of the lungs lab. The bell jar: two balloons on a Y tube inside a jar
// closed by a rubber sheet; pulling the sheet enlarges the jar, the gas around the balloons thins
// and air flows in through the tube, unless a hole in the wall lets outside air into the jar. The
// jar also records when each link of the cause-and-effect chain was first seen. The chest: the
// diaphragm and the rib muscles change the chest's volume, and the lungs follow it.
//
// Air amounts are litres at outside pressure (pressure = amount × 101.3 / volume, Boyle's law at
// a constant temperature); pressures in kPa; times in seconds. Both models step themselves in
// slices of at most 0.004 s, so a frame of any length gives the same motion.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace zirvel::lungs {

inline constexpr double kOutsideKpa = 101.3;
inline constexpr double kBreathSlice = 0.004;

enum class LnPress { low, equal, high };
enum class LnFlow { inward, none, outward };
enum class LnRibs { internal, relaxed, external };

LnPress lnPressOf(double kpa);
LnFlow lnFlowOf(double litresPerSecond);
QString lnPressWord(LnPress press);
QString lnFlowWord(LnFlow flow);
QString lnRibsName(LnRibs ribs);
// Where the ribs head for each muscle state: −0.6, 0 and 1.
double lnRibTarget(LnRibs ribs);
// A pressure needle from full low (−1) to full high (1): ±2.5 kPa around the outside.
double lnGauge(double kpa);

// The jar clock times of the four links of the chain: 0 the sheet moved, 1 the jar's volume
// changed, 2 the balloon pressure passed the outside one, 3 air flowed.
struct LnChain {
    bool pulling = true;
    std::array<std::optional<double>, 4> times;
    void reset(bool pullingDown);
};

class LnJar {
public:
    LnJar();
    void reset();
    void advance(double dt);
    void setHole(bool on);
    // Sets where the sheet glides to (3 units a second); returns the clamped target.
    double moveSheetTo(double x);
    // Places the sheet and its target at once.
    void setSheet(double x);

    double fill() const;
    LnPress press() const { return lnPressOf(balloonPressure); }
    LnPress jarPress() const { return lnPressOf(jarPressure); }
    double volumeGauge() const;
    LnFlow flowDir() const { return lnFlowOf(flow); }
    // The jar's inner volume for the sheet's place (1.65 to 2.35 L).
    double jarVolume() const { return 2.0 + 0.35 * sheet; }
    // The flow through the hole, by the same ±0.02 rule; none while the hole is sealed.
    LnFlow holeFlow() const;

    // The balloon volume at which the balloon's inside pressure exceeds the jar's by its
    // elastic recoil, found by 60 halvings.
    static double solveVb(double balloonAir, double jarAir, double volume);

    double sheet = 0;
    double sheetTarget = 0;
    bool hole = false;
    double time = 0;
    double balloonAir = 0.15;
    double jarAir = 1.85;
    double balloonVolume = 0.15;
    double balloonPressure = kOutsideKpa;
    double jarPressure = kOutsideKpa;
    double flow = 0;
    double sheetSpeed = 0;
    double maxFill = 0;
    double holeHeld = 0;
    LnChain chain;
    bool chainActive = false;
    double chainQuiet = 0;
    double lastSheet = 0;

    // Called after every slice (the outside checks read each one); empty in the app.
    std::function<void(const LnJar&)> onSlice;

private:
    void solve();
    void step(double dt);
    void trackChain(double dt);
};

class LnChest {
public:
    LnChest();
    void reset();
    void advance(double dt);
    void setAuto(bool on);
    // Places the diaphragm at once and stops quiet breathing.
    void setDiaph(double x);

    LnFlow flowDir() const { return lnFlowOf(flow); }
    double chestVolume() const { return 2.4 + 0.6 * diaphragm + 0.5 * ribLift; }
    double volumeGauge() const;
    double lungGauge() const;
    // Three lines: the diaphragm, the rib muscles, the lungs.
    QStringList story() const;

    double diaphragm = 0;
    double diaphragmTarget = 0;
    LnRibs ribs = LnRibs::relaxed;
    double ribLift = 0;
    bool autoBreathing = false;
    double autoPhase = 0;
    double time = 0;
    double lungAir = 2.4;
    double lungPressure = kOutsideKpa;
    double flow = 0;
    double diaphragmSpeed = 0;
    // Litres drawn in while only the external rib muscles worked.
    double ribsOnlyAir = 0;

    // Called after every slice (the outside checks read each one); empty in the app.
    std::function<void(const LnChest&)> onSlice;

private:
    void step(double dt);
};

}  // namespace zirvel::lungs
