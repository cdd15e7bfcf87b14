#pragma once
// The leaf-colours lab: paper chromatography of leaf pigments. The learner rubs a leaf over a
// paper strip to leave a spot on its pencil line, dips the strip into solvent and watches the
// front climb and pull the spot apart into bands, then runs a strip from a leaf of the other
// season beside it. The model keeps no clock: every rule that depends on time takes `now`, the
// page clock's value in seconds. It stores nothing and lives as long as the page.
#include <array>
#include <optional>

namespace zirvel::labs::leaf {

enum class LeafStep { rub, dip, compare, result };
enum class LeafSeason { summer, autumn };
// Top band to bottom band.
enum class LeafPigment { carotene, xanthophyll, chlorophyllA, chlorophyllB };

inline constexpr std::array<LeafPigment, 4> kLeafPigments = {LeafPigment::carotene, LeafPigment::xanthophyll,
                                                             LeafPigment::chlorophyllA, LeafPigment::chlorophyllB};

struct LeafPigmentInfo {
    const char* label;  // source text
    const char* key;    // the member's name, for control keys
    bool inAutumn;      // still in a yellow autumn leaf
    double rf;          // the share of the front's climb the band travels
    unsigned colour;    // ARGB
};
const LeafPigmentInfo& leafPigmentInfo(LeafPigment pigment);
// Whether the pigment is in a leaf of this season (all four in summer; the carotenoids in autumn).
bool leafPigmentIn(LeafPigment pigment, LeafSeason season);
inline constexpr unsigned kXanthophyllOutline = 0xFFB9A400;

inline LeafSeason otherSeason(LeafSeason s)
{
    return s == LeafSeason::summer ? LeafSeason::autumn : LeafSeason::summer;
}

struct LeafStrip {
    std::optional<double> startAt;  // the first strip: when dipped; the second: when lowering begins
    double strength = 0;            // the spot's strength on the pencil line, 0 … 1
    void clear()
    {
        startAt.reset();
        strength = 0;
    }
};

class LeafColorsLab {
public:
    static constexpr double kRubLength = 0.45;  // leaf lengths of finger travel per rub
    static constexpr double kMaxRubbed = 4.5;   // ten rubs
    static constexpr double kLowerS = 0.5;
    static constexpr double kFirstRunS = 7;
    static constexpr double kOtherRunS = 5;
    static constexpr double kTurnS = 1.6;

    LeafSeason first = LeafSeason::summer;
    LeafStep step = LeafStep::rub;
    double rubbed = 0;
    LeafStrip strip;
    LeafStrip other;
    std::optional<double> compareAt;
    bool compared = false;

    // The rub count, 0 … 10 (a real number).
    double rubs() const { return rubbed / kRubLength; }
    double spot() const;
    bool spotEnough() const { return rubs() >= 5.999999999; }
    bool spotFull() const { return rubs() >= 9.999999999; }
    // "Толбогүй", "Цайвар", "Тод" or "Маш тод" (a source text).
    const char* spotWord() const;
    double turnSecondsFor() const { return first == LeafSeason::summer ? kTurnS : 0; }
    std::array<bool, 3> stars() const;
    int starCount() const;

    static double easeOut(double x);
    static double frontOf(std::optional<double> t0, double now, double secs);
    static double lowerOf(std::optional<double> t0, double now);
    static double bandOpacity(double strength);
    double front(double now) const { return frontOf(strip.startAt, now, kFirstRunS); }
    double otherFront(double now) const { return frontOf(other.startAt, now, kOtherRunS); }
    double turnOf(double now) const;
    bool runDone(double now) const;
    bool paleRun(double now) const { return runDone(now) && strip.strength < 0.599999999; }

    // Each refuses (false, nothing changed) out of step or when repeated.
    bool rub(double leafLengths);
    bool rubOnce();
    bool dip(double now);
    void retryRub();
    bool startCompare(double now);
    bool checkCompare(double now);
    bool canAdvance(double now) const;
    void reset(std::optional<LeafSeason> firstSeason = std::nullopt);
};

}  // namespace zirvel::labs::leaf
