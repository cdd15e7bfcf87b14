#pragma once
// Dry ice, solid CO₂ at −78.5 °C: the learner puts on gloves and goggles and takes a piece, drops
// up to four pieces into cold, warm or hot water to make fog, and puts a balloon on a bottle
// holding 5, 10 or 20 g of it. The record holds what the learner did; the getters give the fog
// level, the status pill, the litres of gas and the three stars. A plain object owned by the lab
// screen; it lives exactly as long as the page.
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace zirvel::labs::dry_ice {

enum class DryIceStep { safety, fog, balloon, result };
enum class DryIceWater { cold, warm, hot };
enum class DryIceGrab { idle, noGloves, noGoggles, ok };
enum class DryIceFogAmount { none, little, medium, lots };
enum class DryIceFogStatus { empty, lots, cold, some };

// The water's temperature in °C, 10, 40 or 70.
int dryIceWaterC(DryIceWater water);
// How strongly the water makes fog: 0.25, 0.5 or 1.
double dryIceFogFactor(DryIceWater water);
// The water tile's (untranslated) label and the fog chip's word.
const char* dryIceWaterLabel(DryIceWater water);
const char* dryIceFogWord(DryIceFogAmount amount);

class DryIceLab {
public:
    static constexpr int kMaxPieces = 4;
    static constexpr double kCo2Molar = 44;      // g/mol
    static constexpr double kMolarVolume = 24;   // l/mol of a gas at 20 °C
    static constexpr double kLotsOfFog = 0.7;    // the level that earns the fog star
    // Where solid CO₂ turns to gas at normal air pressure, in °C.
    static constexpr double kSublimationC = -78.5;
    // Solid CO₂ takes about 850 times its volume as gas at room conditions.
    static constexpr int kExpansionRounded = 850;

    bool gloves = false;
    bool goggles = false;
    DryIceGrab lastGrab = DryIceGrab::idle;
    // Fixed by the first grab after a reset: whether gloves and goggles were both on then.
    std::optional<bool> firstGrabSafe;
    DryIceWater water = DryIceWater::hot;
    int pieces = 0;
    double bestFog = 0;
    int grams = 10;
    bool inflated = false;
    bool balloonDone = false;

    void toggleGloves();
    void toggleGoggles();
    DryIceGrab grab();
    void setWater(DryIceWater w);
    // False, changing nothing, when the tub already holds four pieces.
    bool dropPiece();
    // Empties the tub; the best fog so far stays.
    void clearPieces() { pieces = 0; }
    // New grams take the balloon off; the balloon star stays.
    void pickGrams(int g);
    void inflate();
    void reset() { *this = DryIceLab(); }

    // 0 with no pieces, else pieces ÷ 3 × the water's fog factor, at most 1.
    static double fogLevelFor(int pieces, DryIceWater water);
    double fogLevel() const { return fogLevelFor(pieces, water); }
    // The fog cloud's target: 0 with no pieces, else 0.15 + 0.85 × the level.
    double fogOpacity() const;
    DryIceFogAmount fogAmount() const;
    DryIceFogStatus fogStatus() const;
    double liters() const { return grams / kCo2Molar * kMolarVolume; }
    int waterC() const { return dryIceWaterC(water); }
    // [safe first grab, lots of fog once, balloon inflated once].
    std::array<bool, 3> stars() const;
    int starCount() const;

    // The balloon's radius in stage design units for a volume of gas: 30 × ∛(litres ÷ 1.4).
    static double balloonRadius(double liters);

private:
    void trackFog();
};

// Litres and other one-decimal figures: a point in Mongolian, as the chemistry labs write it, and
// the language's own separator in the others.
QString dryIceOneDecimal(double value);
// The temperature at which dry ice turns to gas, "−78.5 °C" with a no-break space before °C: the
// thermometer on the stage, the info chip and the result all read this one figure.
QString dryIceSublimationText();

// The floor pill's (untranslated) text and colours for a step; in the balloon step while the
// balloon is on, the text holds the litres as its one placeholder, and the bare-hand warning holds
// the temperature of dryIceSublimationText.
struct DryIcePill {
    const char* text;
    quint32 fill;
    quint32 ink;
};
DryIcePill dryIcePill(DryIceStep step, const DryIceLab& lab);

}  // namespace zirvel::labs::dry_ice
