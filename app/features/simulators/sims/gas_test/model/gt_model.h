#pragma once
// The gas test lab's fixed knowledge: the ten samples (six gases, air and three liquids), the six
// tests in the order of the test bar, and what each test shows on each sample. Texts are
// Mongolian source texts; the screen and the stage translate them when they show them, formulas
// never.
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace zirvel::gt {

enum class GtState { gas, liquid };

// In the order of the test bar and of the log.
enum class GtTest { glowingSplint, burningSplint, limewater, litmus, copperSulfate, boil };
inline constexpr int kGtTestCount = 6;

enum class GtSound { none, pop, whoosh, hiss, bubble };

enum class GtFx {
    // glowing splint
    relight,
    emberOut,
    emberStays,
    // burning splint
    pop,
    flameBright,
    flameOut,
    flameSame,
    flameSmoky,
    liquidBurns,
    // reagents and heating
    lime,
    litmus,
    copper,
    boil,
    // the test is meant for the other state
    notForState,
};

struct GtSubstance {
    QString id;            // "o2", "nacl", ...
    QString formula;       // with subscript digits
    QString name;          // Mongolian
    GtState state;
    QString colorFormula;  // plain digits; chemColor of it tints the swatch and the jar's gas
    QString description;   // Mongolian
};

struct GtTestInfo {
    GtTest test;
    QString icon;     // picture token
    QString name;     // Mongolian button label
    QString purpose;  // Mongolian: what the test identifies
};

struct GtOutcome {
    GtFx fx;
    GtSound sound;
    QString headline;
    QString explanation;
    bool positive = false;
    std::optional<quint32> tint;       // lime water or copper sulfate end colour
    std::optional<quint32> redStrip;   // litmus only
    std::optional<quint32> blueStrip;  // litmus only
    bool bleaches = false;             // the blue strip reddens before it pales
    std::optional<double> boilAt;      // °C, boiling only
};

// The share of carbon dioxide in air, % by volume: the {0} of the air's lime-water explanation.
inline constexpr double kGtAirCo2Percent = 0.04;

// The colours that carry a result.
inline constexpr quint32 kGtRedStrip = 0xFFE03131;
inline constexpr quint32 kGtBlueStrip = 0xFF1971C2;
inline constexpr quint32 kGtBleached = 0xFFF3F0E6;
inline constexpr quint32 kGtDullRed = 0xFFC8507E;
inline constexpr quint32 kGtWhitePowder = 0xFFF2F2EC;
inline constexpr quint32 kGtBluePowder = 0xFF2B8BE8;
inline constexpr quint32 kGtMilky = 0xFFF1F1EB;
inline constexpr quint32 kGtClear = 0xFFBFE3F5;

// In the order of the samples panel.
const std::vector<GtSubstance>& gtSubstances();
const std::vector<GtTestInfo>& gtTests();
// The first sample with that id; ids come from gtSubstances() (an unknown one gives the first).
const GtSubstance& gtSubstance(const QString& id);
const GtTestInfo& gtTestInfo(GtTest test);
// The same arguments always give the same constant (the same object).
const GtOutcome& gtOutcome(const GtSubstance& substance, GtTest test);

// "glowingSplint": the member's name, for control keys.
QString gtTestKey(GtTest test);
// The sample's name, a middle dot and its formula; air by its name alone. `name` is the name as
// shown (translated by the caller).
QString gtSampleLabel(const GtSubstance& substance, const QString& name);

// One decision row of a test: which samples it catches and what they show.
struct GtOutcomeRow {
    enum class Match { id, anyGas, anyLiquid, any };
    Match match;
    QString id;  // for Match::id
    GtOutcome outcome;
};
// Generated tables (data/gt_tables.cpp).
const std::vector<GtSubstance>& gtSubstanceTable();
const std::vector<GtTestInfo>& gtTestTable();
const std::vector<GtOutcomeRow>& gtOutcomeRows(GtTest test);

}  // namespace zirvel::gt
