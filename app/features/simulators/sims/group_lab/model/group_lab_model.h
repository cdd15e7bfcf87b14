#pragma once
// The periodic group lab's data and rules: the four groups' experiments, metrics and element
// tables, the view state every part of the lab reads, and the pure functions that ask the reaction
// engine what happens and give each compared property its value. The lab has no reaction rules of
// its own; it adds only its tables (glow colours, halogen looks, burn shows, the fluorine record).
#include "app/features/simulators/sim_kind_table.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::gl {

enum class GlExp { look, water, burn, compare, salts, metals, glow, balloon, react };
enum class GlMetric { density, mp, bp, activity, color };

// The button label of an experiment (Mongolian source text).
QString glExpLabel(GlExp exp);
// The experiments and metrics a group offers, in order; the first of each is where the lab starts.
const std::vector<GlExp>& glExperiments(GlGroup group);
const std::vector<GlMetric>& glMetrics(GlGroup group);

struct GlElement {
    QString symbol;
    int z = 0;
    QString name;   // Mongolian source text, lower case
    QString state;  // хатуу, шингэн or хий
    std::optional<double> mp;
    std::optional<double> bp;
    std::optional<double> gasDensity;  // g/L, noble gases only
    std::vector<int> shells;           // innermost first

    // The metal density in g/cm³ from the lab kit's table; none for halogens and noble gases.
    std::optional<double> density() const;
    bool radioactive() const;
};

// The element table of a group, top to bottom.
const std::vector<GlElement>& glElements(GlGroup group);
// The element with that symbol, else the group's first element; never fails.
const GlElement& glElement(GlGroup group, const QString& symbol);

// What the screen shows, built afresh for every frame.
struct GlView {
    GlGroup group = GlGroup::g1a;
    GlExp exp = GlExp::look;
    QString sym;
    bool running = false;
    double progress = 0;
    std::optional<VlIndicator> indicator;
    bool hotWater = false;
    std::optional<QString> halogenWater;
    QStringList addedWaters;
    QString metal = QStringLiteral("Na");
    bool glowOn = false;
    bool glowSeen = false;
    QStringList tried;
    GlMetric metric = GlMetric::density;

    const GlElement& el() const { return glElement(group, sym); }
    bool radioactive() const { return el().radioactive(); }
};

// --- Substances ---
// The engine has no fluorine; both labs use this one record.
const rl::RlSub& glFluorineSub();
// The fluorine record for "F2", else the engine's record.
std::optional<rl::RlSub> glSubOf(const QString& id);
// The diatomic molecule for F, Cl, Br and I; otherwise the engine's record (none for At, gases).
std::optional<rl::RlSub> glSub(const QString& symbol);

// --- Reactions, all from the engine ---
// None when a substance is missing or the outcome wants hot water and `hot` is off.
std::optional<rl::RlOutcome> glWater(const QString& symbol, bool hot);
rl::RlOutcome glBurn(const QString& symbol);
rl::RlOutcome glMetalHalogen(const QString& metal, const QString& halogen);
rl::RlOutcome glDisplace(const QString& halogen, const QString& salt);
// The first product that is Cl2, Br2 or I2 of a reacting outcome.
std::optional<QString> glFreedHalogen(const rl::RlOutcome& outcome);

int glWaterVigor(const QString& symbol);
int glWaterMedium(const QString& symbol, const std::optional<rl::RlOutcome>& outcome);
bool glWaterFaint(const QString& symbol);

// --- Looks ---
std::optional<ChemAppearance> glGlow(const QString& symbol);
std::optional<ChemAppearance> glHalogenLook(const QString& symbol);
// Dilute chlorine, bromine and iodine water; the same looks tint a solution that halogen is freed in.
struct GlHalogenWater {
    QString id;
    QString title;  // Mongolian source text
    ChemAppearance look;
};
extern const std::vector<GlHalogenWater> kHalogenWaterLooks;
const GlHalogenWater* glHalogenWater(const QString& id);
// The look of a metal halide the metals experiment makes.
std::optional<ChemAppearance> glHalideLook(const QString& formula);
// The salts of the salts experiment and the metals of the metals experiment.
const QStringList& glSalts();
const QStringList& glBurnMetals();

bool glBalloonRises(const QString& symbol);

struct GlBurnShow {
    int level = 0;  // 3 strong, 2 medium, 1 weak
    QString text;   // Mongolian source text
};
std::optional<GlBurnShow> glMetalHalogenShow(const QString& metal, const QString& halogen);

// --- Properties ---
inline constexpr double kAirDensity = 1.29;  // g/L
QString glMetricLabel(GlGroup group, GlMetric metric);  // Mongolian source text
std::optional<int> glHalogenRank(const QString& symbol);
std::optional<double> glValue(GlGroup group, const GlElement& element, GlMetric metric);
// A whole number of 10 or more without decimals, anything else with at most two; the
// typographic minus; the learner's decimal separator.
QString glNum(double x);
// A number with exactly two decimals (0.90), in the learner's decimal separator.
QString glNum2(double x);
QString glTrend(GlGroup group, GlMetric metric);  // Mongolian source text

}  // namespace zirvel::gl
