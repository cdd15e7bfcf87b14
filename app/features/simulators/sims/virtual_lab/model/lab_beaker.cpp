#include "app/features/simulators/sims/virtual_lab/model/lab_beaker.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_engine.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"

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
    double x = std::numeric_limits<double>::infinity();
    for (const rl::RlTerm& t : outcome.reactants()) {
        if (t.formula == u"H2O" && solution)
            continue;  // solutions bring their own water
        const LabPortion* p = portionOf(t.formula);
        x = std::min(x, (p ? p->mol : 0.0) / double(t.coef));
    }
    if (std::isinf(x) || x <= kNone)
        return false;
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
    if (same == log.end())
        tempC = clampTemp(tempC + outcome.heat * 4.0);
    else
        log.erase(same);
    log.insert(log.begin(), outcome);
    return true;
}

double LabBeaker::solubilityAt(const QString& formula) const
{
    const double s = vlSolubility(formula).value_or(0.0);
    return std::max(0.05 * s, s * (1 + 0.02 * (tempC - 25)));
}

double LabBeaker::dissolvedMol(const LabPortion& portion) const
{
    if (portion.sub.phase == kGasPhase)
        return 0;
    if (portion.sub.phase != kSolidPhase)
        return portion.mol;
    const double litres = volumeMl() / 1000;
    if (litres <= 0)
        return 0;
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
        if (p.sub.phase != kSolidPhase)
            continue;
        const double rest = p.mol - dissolvedMol(p);
        if (rest > 1e-6)
            out.emplace_back(p.sub, rest);
    }
    return out;
}

double LabBeaker::volumeMl() const
{
    double ml = 0;
    for (const LabPortion& p : portions)
        if (p.sub.phase == kLiquidPhase || p.sub.phase == kSolutionPhase)
            ml += p.mol * vlMolarMass(p.sub.formula) / (p.sub.formula == u"C2H5OH" ? 0.789 : 1.0);
    return ml;
}

int LabBeaker::phClass() const
{
    std::vector<std::pair<rl::RlSub, double>> items;
    for (const LabPortion& p : portions)
        items.emplace_back(p.sub, dissolvedMol(p));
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
