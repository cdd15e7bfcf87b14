#pragma once
// The industrial process simulator's fixed knowledge: eight processes, each an ordered list of
// stages with an equation, conditions, an explanation and the picture of its unit; the yield and
// rate of the two reversible ones (contact process and ammonia synthesis) over temperature,
// pressure and catalyst; which processes a lesson shows; and the display form of equations.
// Texts are Mongolian source texts, translated only where they are shown.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel::ip {

// The picture of a stage's unit. Furnace, kiln, blast furnace, oxygen converter, roaster and
// retort are heated (drawn over a flame).
enum class IpScene {
    furnace,
    converter,
    absorber,
    cooler,
    purifier,
    reactor,
    compressor,
    condenser,
    kiln,
    blastFurnace,
    oxygenConverter,
    flotationCell,
    roaster,
    retort,
    wellPump,
    scrubber,
    mixer,
    mill,
};
inline constexpr int kIpSceneCount = 18;
bool ipSceneIsHot(IpScene scene);

// A number of a catalogue text and its decimals.
struct IpFigure {
    double value = 0;
    int decimals = 0;
};

// A text of the catalogue: the Mongolian source, its numbers written as {0}, {1}… and kept as
// numbers, so a sentence writes them as the reader's language writes its readouts.
struct IpText {
    QString source;
    std::vector<IpFigure> figures;  // in placeholder order

    IpText() = default;
    IpText(QString text) : source(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    IpText(QString text, std::vector<IpFigure> numbers)
        : source(std::move(text)), figures(std::move(numbers))
    {
    }
    bool isEmpty() const { return source.isEmpty(); }
    // Translated, with the numbers in the reader's language.
    QString shown() const;
};

struct IpStage {
    QString title;       // "1. Шатаах зуух"
    QString equation;    // plain ASCII ("2SO2 + O2 <=> 2SO3"); empty for a physical stage
    IpText conditions;  // display characters
    IpText caption;
    IpScene scene = IpScene::mill;
    std::optional<double> tempC;
    QString substance;  // plain ASCII formula whose colour the pipes take

    // The equation in display characters.
    QString equationText() const;
};

struct IpDataTable {
    QString title;
    QStringList headers;
    std::vector<QStringList> rows;
};

// (temperature °C, pressure in the record's unit, catalyst on) → 0…1.
using IpCurve = double (*)(double, double, bool);

struct IpEquilibrium {
    double tMin = 0;
    double tMax = 0;
    double tOpt = 450;
    double pMin = 0;
    double pMax = 0;
    double pOpt = 0;
    QString pUnit;
    QString catalyst;
    IpText deltaH;
    QString optimum;
    QString why;
    IpDataTable table;
    IpCurve yieldAt = nullptr;
    IpCurve rateAt = nullptr;
};

struct IpProcess {
    QString id;     // "contact", "haber", "nitric", "lime", "cement", "blast", "zinc", "frasch"
    QString title;
    QString scope;  // "sulfur", "ammonia", "lime" or "metal"
    QString summary;
    QString product;
    std::vector<IpStage> stages;
    std::optional<IpEquilibrium> equilibrium;
};

// The catalogue in its order: contact, haber, nitric, lime, cement, blast, zinc, frasch. One
// list for the program; screens point into it.
const std::vector<IpProcess>& ipProcesses();
const IpProcess* ipProcessById(const QString& id);

// The scope word a lesson slug names (by substring, letter case ignored): "metal" before
// "lime", then "sulfur" or "huher", then "ammonia" or "azot"; none otherwise.
std::optional<QString> ipScopeFromSlug(const QString& slug);
// The processes of the slug's scope in catalogue order; the whole catalogue when the slug names
// none (or none match). Never empty.
std::vector<const IpProcess*> ipProcessesForSlug(const QString& slug);

// Equilibrium mole fraction of ammonia from a 1 : 3 feed of nitrogen and hydrogen (T in °C,
// P in bar), from the Kc table the screen shows: ln Kc linear in 1/T between its rows (the end
// rows extended), Kp = Kc / (RT)², ideal gas. The catalyst does not move an equilibrium.
double ipHaberYield(double tempC, double pressureBar, bool catalyst);
// Relative rate of ammonia synthesis; a tenth without the iron catalyst.
double ipHaberRate(double tempC, double pressureBar, bool catalyst);
// Conversion of SO₂ to SO₃ (T in °C, P in atm): the textbook curve at 2 atm, with the gap to
// 100 % partly closed above 2 atm (no further gain past 42 atm) and 0.4 points lost per atm
// below. The catalyst does not move an equilibrium.
double ipContactYield(double tempC, double pressureAtm, bool catalyst);
// Relative rate of SO₂ oxidation; 0.07 of it without the V₂O₅ catalyst.
double ipContactRate(double tempC, double pressureAtm, bool catalyst);
// The textbook SO₃ yield curve at a temperature, 0…1 (1 at and below 340 °C, 0.76 from 610 °C).
double ipContactCurveAt(double tempC);

struct IpCurvePoint {
    double tempC;
    double percent;
};
const std::vector<IpCurvePoint>& ipContactYieldCurve();
// Kelvin and Kc of the ammonia table, as numbers.
struct IpKcRow {
    double kelvin;
    double kc;
};
const std::vector<IpKcRow>& ipHaberKcRows();
// φ(NH₃)² / (φ(N₂) φ(H₂)³) of the 1 : 3 mixture at T and P (Redlich–Kwong, Lewis–Randall): 1 at
// low pressure, about 0.6 at 450 °C and 300 bar.
double ipHaberFugacityRatio(double tempC, double pressureBar);

// "2SO2 + O2 <=> 2SO3" → "2SO₂ + O₂ ⇌ 2SO₃": arrows as signs, formula indices as subscripts,
// coefficients as they are.
QString ipEquationDisplay(const QString& equation);

}  // namespace zirvel::ip
