#pragma once
// The yogurt lab's rules: hot, warm or cold milk, a spoonful of yogurt starter, a blanket around
// the jar, eight hours that the page plays in 15 seconds, and a tilt of the opened jar that shows
// whether the milk has set. The milk's pH follows one of four curves; set yogurt stays in a
// tilted jar, liquid milk pours out of it. Also the tilt's motion (`BioYogurtTilt`), where the
// stage draws the jar (`BioYogurtGeo`) and how many bacteria its magnifier shows. QtCore only.
#include <array>
#include <optional>
#include <span>
#include <utility>

namespace zirvel::labs::bio_yogurt {

enum class BioYogurtTemp { hot, warm, cold };
enum class BioYogurtStep { milk, starter, wait, tilt, result };
enum class BioYogurtCase { set, hotKilled, cold, cooled };

inline constexpr double kBioYogurtHours = 8;
inline constexpr double kBioYogurtStartLevel = 0.72;

// The pH at hour `x` along `points` (hour, pH), straight between points and flat beyond them.
double bioYogurtInterp(std::span<const std::pair<double, double>> points, double x);
std::span<const std::pair<double, double>> bioYogurtCurve(BioYogurtCase c);

// The highest milk level (a share of the jar's inside, 120 wide and 120 high) that stays in the
// jar tilted by `angle` radians.
double bioYogurtMaxLevel(double angle);

class BioYogurtLab {
public:
    std::optional<BioYogurtTemp> temp;
    bool starter = false;
    bool wrapped = false;
    double hours = 0;
    bool tilted = false;
    double level = kBioYogurtStartLevel;

    BioYogurtCase outcome() const;
    double phAt(double h) const;
    double ph() const { return phAt(hours); }
    bool isSet() const { return ph() <= 4.600000001; }
    double thickness() const;
    double activity() const;
    BioYogurtTemp tryNext() const;
    std::array<bool, 3> stars() const;
    int starCount() const;
    bool waited() const { return hours >= 7.999999999; }

    BioYogurtLab& advance(double dh);
    void resetWait();
    void reset(std::optional<BioYogurtTemp> t = std::nullopt);
    bool toggleStarter() { return starter = !starter; }
    bool toggleWrap() { return wrapped = !wrapped; }
    void markTilted() { tilted = true; }
    // Lets milk run out toward `target` at most 0.25 of the jar's height a second; what fell.
    double spillToward(double target, double dt);
};

// The opened jar's motion in the tilt test, one frame at a time: the tilt eases toward upright or
// fully tilted in 0.45 s, liquid milk sloshes as a damped spring (1.4 Hz, damping ratio 0.22)
// kicked by each change of the jar's turning speed, and runs out over the rim while it stands
// above what the tilted jar holds.
struct BioYogurtTilt {
    static constexpr double kMaxAngle = 0.75;
    static constexpr double kRampS = 0.45;
    static constexpr double kOmega2 = 77.37769850454056;   // (2π · 1.4)²
    static constexpr double kDamping = 3.870442149222625;  // 2 · 0.22 · 2π · 1.4

    double t = 0;  // 0 upright … 1 fully tilted
    double slosh = 0, sloshV = 0;
    double prevTheta = 0, prevOmega = 0;
    double pour = 0;
    double dripAcc = 0;

    double theta() const;
    struct Step {
        bool firstTilt = false;  // the jar first passed 0.12 rad on this frame
        bool drip = false;       // another 0.5 s of pouring
        double spilled = 0;
    };
    // One frame of `dt` seconds (clamped to 0 … 0.1) toward tilted when `target`.
    Step step(BioYogurtLab& lab, double dt, bool target);
};

struct BioYogurtGeo {
    BioYogurtGeo(double w, double h, BioYogurtStep step);
    double w, h;
    BioYogurtStep step;
    double floorH, floorTop, zoomR, u, cx;
    double zoomCx() const { return w - 12 - zoomR; }
    double zoomCy() const { return zoomR + 10; }
    double thermoTop() const { return floorTop - 150 * u; }
    double thermoX() const { return cx + 118 * u; }
};

// The bacteria the magnifier shows: 4 dead ones, else 4 to 18 as they multiply.
int bioYogurtBacteria(bool dead, double growth);

}  // namespace zirvel::labs::bio_yogurt
