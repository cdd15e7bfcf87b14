#include "app/features/simulators/sims/virtual_lab/model/lab_beaker.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_enthalpy.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_reagent.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace zirvel::vl {

namespace {
constexpr double kNone = 1e-9;
constexpr int kMaxSteps = 60;
const QString kSolidPhase = QStringLiteral("хатуу");
const QString kGasPhase = QStringLiteral("хий");
const QString kLiquidPhase = QStringLiteral("шингэн");
const QString kSolutionPhase = QStringLiteral("уусмал");

double clampTemp(double t)
{
    return std::clamp(t, -10.0, 120.0);
}

// Salts and bases stop dissolving at their solubility; acids, peroxide and ethanol mix with water
// in any ratio at the bench's strengths.
bool saturates(const rl::RlSub& sub)
{
    return sub.kind == u"salt" || sub.kind == u"base";
}
}  // namespace

const LabPortion* LabBeaker::portionOf(const QString& formula) const
{
    for (const LabPortion& p : portions)
        if (p.sub.formula == formula)
            return &p;
    return nullptr;
}

LabPortion* LabBeaker::portionAt(const QString& formula)
{
    return const_cast<LabPortion*>(portionOf(formula));
}

void LabBeaker::put(const rl::RlSub& sub, double mol)
{
    if (LabPortion* p = portionAt(sub.formula))
        p->mol += mol;
    else
        portions.push_back({sub, mol});
}

std::vector<rl::RlOutcome> LabBeaker::add(const rl::RlSub& sub, double mol)
{
    if (!(mol > 0))
        return {};
    // A solution comes with its own water: the bottle's volume that holds this amount.
    if (sub.phase == kSolutionPhase)
        solutionMl += liquidMlOfMol(sub, mol);
    put(sub, mol);
    return settle();
}

std::vector<rl::RlOutcome> LabBeaker::settle()
{
    std::vector<rl::RlOutcome> collected;
    for (int i = 0; i < kMaxSteps; ++i)
        if (!step(collected))
            break;
    return collected;
}

std::vector<rl::RlOutcome> LabBeaker::setTemp(double t)
{
    tempC = clampTemp(t);
    return settle();
}

void LabBeaker::clear()
{
    portions.clear();
    log.clear();
    m_estimatedHeats.clear();
    solutionMl = 0;
    tempC = 25;
}

bool LabBeaker::hasSolution() const
{
    return std::any_of(portions.begin(), portions.end(),
                       [](const LabPortion& p) { return p.sub.phase == kSolutionPhase; });
}

bool LabBeaker::step(std::vector<rl::RlOutcome>& collected)
{
    for (size_t i = 0; i < portions.size(); ++i) {
        for (size_t j = i + 1; j < portions.size(); ++j) {
            const rl::RlOutcome o = rl::rlReact(portions[i].sub, portions[j].sub);
            const bool runs = o.reacts && (!o.needsHeat || (o.hotWater && tempC >= 60));
            if (runs && run(o)) {
                collected.push_back(o);
                return true;
            }
        }
    }
    return false;
}

bool LabBeaker::run(const rl::RlOutcome& outcome)
{
    const bool solution = hasSolution();
    // An acid and a base giving water: its heat is worked out from the amount, not a step.
    const auto reactantKind = [this, &outcome](QStringView kind) {
        return std::any_of(outcome.reactants().begin(), outcome.reactants().end(),
                           [&](const rl::RlTerm& t) {
                               const LabPortion* p = portionOf(t.formula);
                               return p && p->sub.kind == kind;
                           });
    };
    const bool neutralisation =
        reactantKind(u"acid") && reactantKind(u"base")
        && std::any_of(outcome.products().begin(), outcome.products().end(),
                       [](const rl::RlTerm& t) { return t.formula == u"H2O"; });
    double x = std::numeric_limits<double>::infinity();
    for (const rl::RlTerm& t : outcome.reactants()) {
        if (t.formula == u"H2O" && solution)
            continue;  // solutions bring their own water
        const LabPortion* p = portionOf(t.formula);
        x = std::min(x, (p ? p->mol : 0.0) / double(t.coef));
    }
    if (std::isinf(x) || x <= kNone)
        return false;
    // The reactants' states as they were before the reaction used them up.
    QHash<QString, ChemState> states;
    for (const rl::RlTerm& t : outcome.reactants())
        states.insert(t.formula, stateOf(t.formula));
    const auto stateBefore = [&states](const QString& formula) {
        return states.value(formula, ChemState::aqueous);
    };
    for (const rl::RlTerm& t : outcome.reactants())
        if (LabPortion* p = portionAt(t.formula))
            p->mol -= std::min(p->mol, double(t.coef) * x);
    std::erase_if(portions, [](const LabPortion& p) { return p.mol <= kNone; });
    for (const rl::RlTerm& t : outcome.products()) {
        if (t.tag == rl::kGasTag)
            continue;  // gases leave the beaker
        put(rl::rlSubOfFormula(t.formula, t.tag), double(t.coef) * x);
    }
    const QString equation = outcome.balancedEquation();
    auto same = std::find_if(log.begin(), log.end(), [&](const rl::RlOutcome& o) {
        return o.balancedEquation() == equation;
    });
    if (neutralisation) {
        // q = n·57.1 kJ/mol for every mole of water formed.
        double water = 0;
        for (const rl::RlTerm& t : outcome.products())
            if (t.formula == u"H2O")
                water += double(t.coef) * x;
        warmBy(water * kNeutralisationJPerMol);
    } else if (const std::optional<ReactionHeat> dH = reactionEnthalpy(outcome, stateBefore)) {
        // Any other reaction gives out (or takes in) its enthalpy for the amount that ran, an
        // estimated one where a substance has no measured value.
        warmBy(-dH->kJ * 1000 * x);
        if (dH->estimated)
            m_estimatedHeats.insert(equation);
    }
    if (same != log.end())
        log.erase(same);
    log.insert(log.begin(), outcome);
    return true;
}

void LabBeaker::warmBy(double joules)
{
    // The heat goes into the liquid, m·c, and never takes it past the boil.
    const double grams = volumeMl() * kAqueousDensity;
    if (grams <= 0)
        return;
    const double t = tempC + joules / (grams * kAqueousHeatCapacity);
    if (joules > 0)
        tempC = tempC < 100 ? std::min(100.0, t) : tempC;
    else
        tempC = std::max(-10.0, t);
}

ChemState LabBeaker::stateOf(const QString& formula) const
{
    if (formula == u"H2O")
        return ChemState::liquid;
    const LabPortion* p = portionOf(formula);
    return p ? benchStateOf(p->sub) : ChemState::aqueous;
}

bool LabBeaker::heatEstimated(const rl::RlOutcome& outcome) const
{
    return m_estimatedHeats.contains(outcome.balancedEquation());
}

double LabBeaker::solubilityAt(const QString& formula) const
{
    // The 25 °C table value, carried along the salt's own curve where the handbook gives one;
    // flat for the rest.
    const double s = vlSolubility(formula).value_or(0.0);
    const std::optional<double> here = solubilityCurveAt(formula, tempC);
    const std::optional<double> at25 = solubilityCurveAt(formula, 25);
    if (!here || !at25 || *at25 <= 0)
        return s;
    return s * *here / *at25;
}

double LabBeaker::dissolvedMol(const LabPortion& portion) const
{
    // A gas dissolves up to its solubility under one atmosphere of itself; one of no listed
    // solubility stays a gas.
    if (portion.sub.phase == kGasPhase) {
        const double litres = volumeMl() / 1000;
        if (litres <= 0 || !vlSolubility(portion.sub.formula))
            return 0;
        const double molar = std::max(vlMolarMass(portion.sub.formula), 1e-6);
        return std::min(portion.mol, solubilityAt(portion.sub.formula) * litres / molar);
    }
    if (portion.sub.phase != kSolidPhase && !saturates(portion.sub))
        return portion.mol;
    const double litres = volumeMl() / 1000;
    if (litres <= 0)
        return 0;
    if (!vlSolubility(portion.sub.formula))
        return portion.sub.phase == kSolidPhase ? 0 : portion.mol;
    const double s = solubilityAt(portion.sub.formula);
    if (s <= 0)
        return 0;
    const double molar = std::max(vlMolarMass(portion.sub.formula), 1e-6);
    return std::min(portion.mol, s * litres / molar);
}

std::vector<std::pair<rl::RlSub, double>> LabBeaker::solids() const
{
    std::vector<std::pair<rl::RlSub, double>> out;
    for (const LabPortion& p : portions) {
        if (p.sub.phase == kGasPhase)
            continue;
        const double rest = p.mol - dissolvedMol(p);
        if (rest > 1e-6)
            out.emplace_back(p.sub, rest);
    }
    return out;
}

double LabBeaker::volumeMl() const
{
    // The solutions' own volume and each pure liquid at its density; what dissolves in them adds
    // nothing.
    double ml = solutionMl;
    for (const LabPortion& p : portions)
        if (p.sub.phase == kLiquidPhase)
            ml += liquidMlOfMol(p.sub, p.mol);
    return ml;
}

double LabBeaker::waterMol() const
{
    const LabPortion* water = portionOf(QStringLiteral("H2O"));
    const rl::RlSub pure = water ? water->sub : rl::rlSubOfFormula(QStringLiteral("H2O"));
    // A bench solution is its volume of water, as volumeMl() counts it.
    return (water ? water->mol : 0.0) + molInMl(pure, solutionMl);
}

std::optional<LabChlorineWater> LabBeaker::chlorineWater() const
{
    const LabPortion* chlorine = portionOf(QStringLiteral("Cl2"));
    const double litres = volumeMl() / 1000;
    if (!chlorine || litres <= 0)
        return std::nullopt;
    LabChlorineWater water;
    water.dissolvedMol = dissolvedMol(*chlorine);
    if (water.dissolvedMol <= 0)
        return std::nullopt;
    // K = [H⁺][Cl⁻][HClO] / [Cl₂] = 4.2·10⁻⁴ at 25 °C: x³ = K·(c − x), solved by halving.
    constexpr double kHydrolysis = 4.2e-4;
    const double c = water.dissolvedMol / litres;
    double low = 0;
    double high = c;
    for (int i = 0; i < 60; ++i) {
        const double x = (low + high) / 2;
        (x * x * x > kHydrolysis * (c - x) ? high : low) = x;
    }
    water.reactedMol = (low + high) / 2 * litres;
    return water;
}

int LabBeaker::phClass() const
{
    std::vector<std::pair<rl::RlSub, double>> items;
    for (const LabPortion& p : portions)
        items.emplace_back(p.sub, dissolvedMol(p));
    // Chlorine water is acidic by the hydrochloric acid its chlorine made.
    if (const std::optional<LabChlorineWater> chlorine = chlorineWater())
        items.emplace_back(rl::rlSubOfFormula(QStringLiteral("HCl")), chlorine->reactedMol);
    return rl::rlPhClass(items);
}

std::optional<quint32> LabBeaker::soluteColor() const
{
    const LabPortion* best = nullptr;
    double bestAmount = 0;
    for (const LabPortion& p : portions) {
        if (p.sub.formula == u"H2O")
            continue;
        const double dissolved = dissolvedMol(p);
        if (dissolved <= kNone)
            continue;
        const auto appearance = chemOf(p.sub.formula);
        const quint32 own = appearance ? appearance->argb : chemColor(p.sub.formula);
        if (own == rl::kWaterColor || own == rl::kWhitePrecipitate)
            continue;
        if (!best || dissolved > bestAmount) {
            best = &p;
            bestAmount = dissolved;
        }
    }
    if (!best)
        return std::nullopt;
    return chemColor(best->sub.formula);
}

std::optional<quint32> LabBeaker::precipColor() const
{
    for (const auto& [sub, mol] : solids())
        if (sub.kind != u"metal")
            return chemColor(sub.formula, rl::kWhitePrecipitate);
    return std::nullopt;
}

}  // namespace zirvel::vl
