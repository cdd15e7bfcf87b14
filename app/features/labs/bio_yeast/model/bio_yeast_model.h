#pragma once
// The yeast-balloon lab's rules: a bottle of cool, warm or hot water, up to three spoons of sugar,
// dry yeast, three shakes to mix it, a balloon over the mouth, and a 12-minute wait the page plays
// in 15 seconds. The yeast gives off carbon dioxide at a rate set by the water and the sugar; hot
// water kills it after 3 minutes. Also what the stage draws (`BioYeastScene`), where it draws it
// (`BioYeastGeo`) and the wait's clock (`BioYeastLapse`). QtCore only.
#include <array>
#include <optional>

namespace zirvel::labs::bio_yeast {

enum class BioYeastTemp { cool, warm, hot };
enum class BioYeastStep { water, feed, mix, wait, result };
enum class BioYeastBalloonSize { flat, small, big };

int bioYeastCelsius(BioYeastTemp temp);

// The lab clock has run its 12 minutes.
inline constexpr double kBioYeastMinutes = 12;
inline constexpr double kBioYeastDoneAt = 11.999999999;
// Gas units that fill the balloon.
inline constexpr double kBioYeastFullGas = 24;
inline constexpr int kBioYeastShakesToMix = 3;

class BioYeastLab {
public:
    std::optional<BioYeastTemp> temp;
    int sugar = 0;
    bool yeast = false;
    int shakes = 0;
    bool balloon = false;
    double minutes = 0;
    double gas = 0;
    double hotMinutes = 0;
    bool dead = false;

    double fill() const;
    double mixLevel() const;
    // Gas units per lab minute given off now.
    double rateNow() const;
    double activity() const;
    BioYeastBalloonSize balloonSize() const;
    bool bigBalloon() const;
    std::array<bool, 3> stars() const;
    int starCount() const;
    bool waited() const { return minutes >= kBioYeastDoneAt; }

    int shake();
    bool putBalloon();
    void toggleYeast();
    int addSugar();
    void resetWait();
    void resetMix();
    // Moves the lab clock on by `dt` lab minutes (never past 12).
    void advance(double dt);
    void reset(std::optional<BioYeastTemp> temp = std::nullopt);
};

// The gas rate of yeast that has spent `t` minutes in hot water (with sugar): the slope of
// 0, 1.5, 2.5, 3.0 gas by the end of minutes 0 … 3, none from minute 3 on.
double bioYeastHotRateAt(double t);

// What the stage draws on one frame.
struct BioYeastScene {
    BioYeastStep step = BioYeastStep::water;
    std::optional<BioYeastTemp> temp;
    int sugar = 0;
    bool yeast = false;
    bool balloon = false;
    double mix = 0;
    double fill = 0;
    double activity = 0;
    double foam = 0;
    bool dead = false;

    static BioYeastScene of(const BioYeastLab& lab, BioYeastStep step, double foam);
};

// The stage's layout for a stage W × H (design units) and a step. The bottle is drawn in units of
// its own (308 high with a full balloon), `u` pixels each, standing at (cx, floorTop).
struct BioYeastGeo {
    BioYeastGeo(double w, double h, BioYeastStep step);
    double w, h;
    BioYeastStep step;
    double floorH, floorTop, zoomR, u, cx;
    double zoomCx() const { return w - 12 - zoomR; }
    double zoomCy() const { return zoomR + 10; }
    double thermoTop() const { return floorTop - 150 * u; }
    double thermoX() const { return cx + 100 * u; }
};

// The wait's clock on every tick of the 15-second lapse: lab minutes = 12 × the lapse's value,
// the shown activity easing toward the yeast's with a time constant of 0.5 s, and the half-full
// effect once per wait.
struct BioYeastLapse {
    static constexpr double kSeconds = 15;
    double last = 0;
    double shownActivity = 0;
    bool whooshed = false;

    struct Tick {
        bool moved = false;   // the clock went on
        bool died = false;    // the yeast died on this tick
        bool whoosh = false;  // the balloon reached half full on this tick
    };
    Tick onLapse(BioYeastLab& lab, double v);
    void reset() { *this = {}; }
};

}  // namespace zirvel::labs::bio_yeast
