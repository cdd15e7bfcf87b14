#pragma once
// The ion analysis lab's chemistry: ten unidentified salt solutions, what each cation and anion
// does with the lab's reagents, and the rules that turn a sample and a reagent run or follow-up
// test into what the stage shows (IonStep) and what the log keeps (IonObs). Texts are Mongolian
// source texts; the rules translate them as they build a step, formulas and equations never.
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::ion {

struct IonSample {
    QString formula;  // with subscript digits
    QString name;     // Mongolian
    QString cation;   // a symbol of ionCations()
    QString anion;    // a symbol of ionAnions()
};

struct IonCation {
    QString symbol;
    QString name;                          // Mongolian
    std::optional<QString> hydroxide;      // what NaOH precipitates; none when it stays dissolved
    int charge = 1;                        // 1 to 3
    std::optional<QString> hydroxoComplex; // what excess NaOH dissolves an amphoteric hydroxide to
    std::optional<QString> ammineComplex;  // what excess NH₃ dissolves the hydroxide to
    bool deepBlue = false;                 // the ammine complex is deep blue (copper)
    bool ammonium = false;
    std::optional<QString> note;           // appended to the NaOH result, begins with a blank
};

struct IonAnion {
    QString symbol;
    QString name;  // Mongolian
    std::optional<QString> bariumSalt;
    std::optional<QString> acidText;       // the dilute HCl follow-up on the barium precipitate
    std::optional<QString> acidEquation;
    std::optional<QString> acidGas;        // "SO2" or "CO2"
    std::optional<QString> silverSalt;
    std::optional<QString> ammoniaText;    // the ammonia follow-up on the silver precipitate
    std::optional<QString> ammoniaEquation;
    bool dissolvesInAmmonia = false;
};

// The reagent runs, in the order of work the texts advise.
enum class IonReagent { flame, naoh, bacl2, agno3 };
inline constexpr int kIonReagentCount = 4;

enum class IonFollow { exNaOH, exNH3, heat, hcl, nh3 };

// The stage after the latest run. A follow-up keeps the reagent of the run it follows.
struct IonStep {
    IonReagent reagent = IonReagent::flame;
    std::optional<IonFollow> follow;  // none for a reagent run
    QString title;                    // translated
    QString text;                     // translated
    std::optional<QString> equation;
    quint32 liquid = 0;
    std::optional<quint32> precipitate;
    std::optional<quint32> flameColor;  // flame tests only
    std::optional<QString> flameName;   // untranslated
    std::optional<QString> gas;         // "NH3", "CO2" or "SO2"
    bool litmus = false;                // a wet red litmus strip has turned blue
    friend bool operator==(const IonStep&, const IonStep&) = default;
};

// One row of a sample's observation log; the log keeps one row per title.
struct IonObs {
    QString title;  // translated
    QString text;   // translated
    std::optional<QString> equation;
    std::optional<quint32> dot;
    // The run that logged it, so the row can be told again in another language.
    IonReagent reagent = IonReagent::flame;
    std::optional<IonFollow> follow;
    friend bool operator==(const IonObs&, const IonObs&) = default;
};

struct IonRun {
    IonStep step;
    IonObs obs;
};

// A follow-up test offered under the stage, with its translated chip label.
using IonFollowChip = std::pair<IonFollow, QString>;

inline constexpr quint32 kIonPaleLiquid = 0xFFBFE3F5;  // a colourless solution
inline constexpr quint32 kIonBurnerFlame = 0xFFFF9E2C;  // the burner's own flame
inline constexpr quint32 kIonDeepAmmineFrom = 0xFF4FC3F7;
inline constexpr quint32 kIonDeepAmmineTo = 0xFF3355E8;
inline constexpr double kIonDeepAmmineShare = 0.72;

// In their stored order.
const std::vector<IonSample>& ionSamples();
// The ions with the precipitates the chemistry kit's solubility table gives: a hydroxide only
// where the table lets NaOH throw one out, a barium salt only where barium's salt settles.
const std::vector<IonCation>& ionCationTable();
const std::vector<IonAnion>& ionAnionTable();
// The stored records (data/ion_tables.cpp), whose names and follow-up texts the tables above take.
const std::vector<IonCation>& ionCationRecords();
const std::vector<IonAnion>& ionAnionRecords();
// An ion's key in the solubility table: "Fe²⁺" → "Fe2", "NH₄⁺" → "NH4", "SO₄²⁻" → "SO4".
QString ionTableKey(const QString& symbol);
// The record of a symbol; nullptr for a symbol that is not in the table.
const IonCation* ionCation(const QString& symbol);
const IonAnion* ionAnion(const QString& symbol);

// The colour of the salt's solution: its appearance colour when the chemistry kit shows it as a
// solution, else the pale colourless liquid.
quint32 ionLiquidOf(const QString& formula);
// "Cu²⁺ + 2OH⁻ → Cu(OH)₂↓"; empty for a cation without a hydroxide.
QString ionOhEquation(const IonCation& cat);
// "Zn(OH)₂ + 2OH⁻ → [Zn(OH)₄]²⁻"; empty for a cation without a hydroxo complex.
QString ionNaohComplexEq(const IonCation& cat);
// "Cu(OH)₂ + 4NH₃ → [Cu(NH₃)₄]²⁺ + 2OH⁻"; empty for a cation without an ammine complex.
QString ionAmmineEq(const IonCation& cat);
// The deep blue of the copper ammine solution.
quint32 ionDeepAmmine();
// "NH₃ хий", "CO₂ хий", "SO₂ хий", or "хий" for any other code; translated.
QString ionGasLabel(const QString& code);
// "NaOH нэмэх" and the like; translated.
QString ionReagentTitle(IonReagent reagent);
QString ionFollowTitle(IonFollow follow);
// "exNaOH": the member's name, for control keys.
QString ionFollowKey(IonFollow follow);

// The runs on one sample. Each gives the step to show and the row to log.
IonRun ionRunReagent(const IonSample& sample, IonReagent reagent);
IonRun ionRunFollow(const IonSample& sample, IonFollow follow);
// The run again: a follow-up when `follow` is set, else the reagent.
IonRun ionRunAgain(const IonSample& sample, IonReagent reagent, std::optional<IonFollow> follow);
// The follow-ups offered for the current step of `sample`, in chip order.
std::vector<IonFollowChip> ionFollows(const IonSample& sample, const std::optional<IonStep>& step);

// The fixed texts of the rules, Mongolian (data/ion_tables.cpp).
struct IonTexts {
    QString flameTitle;
    QString flameLit;
    QString flameNone;
    QString flameRow;
    QString flameRowNone;
    QString naohAmmonium;
    QString ammoniumEquation;
    QString naohAmmoniumRow;
    QString naohSoluble;
    QString noPrecipitateRow;
    QString naohPrecipitate;
    QString whiteHint;
    QString white;
    QString naohRow;
    QString naohTitle;
    QString bacl2None;
    QString bacl2White;
    QString bacl2Row;
    QString bacl2Title;
    QString agno3None;
    QString agno3NoneRow;
    QString agno3Precipitate;
    QString agno3Row;
    QString agno3Title;
    QString heatTitle;
    QString exNaOHTitle;
    QString exNH3Title;
    QString hclTitle;
    QString nh3Title;
    QString exNaOHDissolves;
    QString exNaOHDissolvesRow;
    QString exNaOHStays;
    QString unchangedRow;
    QString exNH3DeepBlue;
    QString exNH3Colourless;
    QString exNH3DissolvesRow;
    QString exNH3Stays;
    QString heatText;
    QString heatRow;
    QString gasNH3;
    QString gasCO2;
    QString gasSO2;
    QString gasOther;
    QString missingColour;
};
const IonTexts& ionTexts();

}  // namespace zirvel::ion
