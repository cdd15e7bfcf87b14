#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"

#include "app/features/simulators/sims/chemistry/model/chem_solubility.h"

#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_text.h"

#include <QHash>
#include <QStringList>
#include <numeric>

namespace zirvel::rl {

namespace {
const QStringList kStrongBase{"Li", "Na", "K", "Rb", "Cs", "Fr", "Ca", "Sr", "Ba", "Ra"};
const QStringList kWeakBase{"NH4", "Cu", "Zn", "Fe2", "Fe3", "Al", "Pb", "Be"};
const QStringList kStrongAcidAnion{"Cl", "Br", "I", "NO3", "SO4"};
const QString kSolid = QStringLiteral("хатуу");
const QString kGas = QStringLiteral("хий");
const QString kSolution = QStringLiteral("уусмал");

bool in(const QStringList& set, const std::optional<QString>& key)
{
    return key && set.contains(*key);
}
}  // namespace

bool rlSoluble(const QString& c, const QString& a)
{
    return !chemPrecipitates(c, a);
}

bool rlDissolves(const QString& c, const QString& a)
{
    return chemDissolves(c, a);
}

int rlPhClass(const std::vector<std::pair<RlSub, double>>& items)
{
    double A = 0, B = 0, SA = 0, SB = 0;
    bool weakAcid = false, weakBase = false;
    for (const auto& [sub, amount] : items) {
        if (amount <= 0)
            continue;
        const RlIon* cat = sub.cation ? cationOf(*sub.cation) : nullptr;
        const RlIon* an = sub.anion ? anionOf(*sub.anion) : nullptr;
        const auto absCharge = [](const RlIon* ion) { return double(ion->charge < 0 ? -ion->charge : ion->charge); };
        if (sub.kind == u"acid") {
            const double e = amount * (an ? absCharge(an) : 1.0);
            A += e;
            if (in(kStrongAcidAnion, sub.anion))
                SA += e;
            else
                weakAcid = true;
        } else if (sub.kind == u"base") {
            if (cat && in(kStrongBase, sub.cation)) {
                const double e = amount * double(cat->charge);
                B += e;
                SB += e;
            } else if (sub.cation == u"NH4") {
                B += amount;
                weakBase = true;
            }
        } else if (sub.kind == u"oxideB") {
            if (cat && in(kStrongBase, sub.cation)) {
                const double e = amount * double(std::lcm(cat->charge, qint64(2)));
                B += e;
                SB += e;
            }
        } else if (sub.kind == u"oxideA") {
            const double e = amount * 2;
            A += e;
            if (in(kStrongAcidAnion, sub.anion))
                SA += e;
            else
                weakAcid = true;
        } else if (sub.kind == u"salt") {
            if (cat && an) {
                const double e = amount * double(std::lcm(cat->charge, qint64(absCharge(an))));
                if (in(kStrongBase, sub.cation) && !in(kStrongAcidAnion, sub.anion)) {
                    B += e;
                } else if (in(kWeakBase, sub.cation) && in(kStrongAcidAnion, sub.anion)) {
                    A += e;
                    if (sub.cation == u"NH4")
                        weakAcid = true;
                }
            }
        } else if (sub.formula == u"NH3") {
            B += amount;
            weakBase = true;
        }
    }
    const double T = A + B, D = B - A;
    if (T <= 1e-12)
        return 0;
    if (D > 0.01 * T)
        return 1;
    if (D < -0.01 * T)
        return -1;
    if (weakAcid && SB > 0 && !weakBase)
        return 1;
    if (weakBase && SA > 0 && !weakAcid)
        return -1;
    return 0;
}

bool rlIsWatery(const RlSub& s)
{
    return s.formula == u"H2O" || s.phase == kSolution;
}

std::optional<int> rlOutcomeMedium(const RlOutcome& outcome, const std::optional<RlSub>& a,
                                   const std::optional<RlSub>& b)
{
    std::vector<RlSub> given;
    if (a)
        given.push_back(*a);
    if (b)
        given.push_back(*b);
    if (given.empty())
        return std::nullopt;
    bool liquid = false;
    for (const RlSub& s : given)
        liquid = liquid || rlIsWatery(s);
    for (const RlTerm& t : outcome.reactants())
        liquid = liquid || t.formula == u"H2O";
    if (!liquid)
        return std::nullopt;
    std::vector<std::pair<RlSub, double>> items;
    if (outcome.reacts) {
        for (const RlTerm& t : outcome.products())
            if (t.tag.isEmpty())
                items.emplace_back(rlSubOfFormula(t.formula), double(t.coef));
    } else {
        for (const RlSub& s : given) {
            if (s.phase == kSolid && s.cation && s.anion && !rlDissolves(*s.cation, *s.anion))
                continue;
            items.emplace_back(s, 1.0);
        }
    }
    return rlPhClass(items);
}

std::optional<std::pair<QString, QString>> rlIonsOf(const QString& formula)
{
    static const QHash<QString, std::pair<QString, QString>> index = [] {
        QHash<QString, std::pair<QString, QString>> map;
        for (const auto& [ck, c] : cationTable())
            for (const auto& [ak, an] : anionTable()) {
                if (ck == u"H" && ak == u"HCO3")
                    continue;
                const QString f = rlFormulaOf(ck, ak);
                if (!map.contains(f))
                    map.insert(f, {ck, ak});
            }
        return map;
    }();
    auto it = index.constFind(formula);
    if (it == index.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<RlSub> rlSubById(const QString& id)
{
    for (const RlSub& s : substanceTable())
        if (s.formula == id)
            return s;
    return std::nullopt;
}

int rlActivity(const QString& symbol)
{
    static const QStringList series{"Fr", "Cs", "Rb", "K",  "Na", "Li", "Ra", "Ba", "Sr", "Ca",
                                    "Mg", "Be", "Al", "Zn", "Fe", "Pb", "H",  "Cu", "Ag", "Au"};
    return int(series.indexOf(symbol));
}

std::optional<QString> rlMoleculeNameKey(const QString& formula)
{
    for (const auto& [f, n] : moleculeNames())
        if (f == formula)
            return n;
    return std::nullopt;
}

QString rlMoleculeName(const QString& formula)
{
    return rlText(rlMoleculeNameKey(formula).value_or(formula));
}

RlSub rlSubOfFormula(const QString& formula, const QString& tag)
{
    const auto entry = rlSubById(formula);
    if (entry && tag.isEmpty())
        return *entry;
    const auto ions = rlIonsOf(formula);
    const QString tagPhase = tag == kGasTag ? kGas : kSolid;
    if (!ions || formula == u"H2O") {
        if (entry) {
            RlSub copy = *entry;
            copy.phase = tagPhase;
            return copy;
        }
        return RlSub{formula, rlMoleculeNameKey(formula).value_or(formula), QString(),
                     QStringLiteral("other"), std::nullopt, std::nullopt,
                     tag.isEmpty() ? kSolution : tagPhase};
    }
    const auto& [c, a] = *ions;
    QString kind = QStringLiteral("salt");
    if (c == u"H")
        kind = QStringLiteral("acid");
    else if (a == u"OH")
        kind = QStringLiteral("base");
    else if (a == u"O")
        kind = QStringLiteral("oxideB");
    const QString phase = !tag.isEmpty() ? tagPhase : (rlDissolves(c, a) ? kSolution : kSolid);
    return RlSub{formula, rlNameOf(c, a), entry ? entry->cls : QString(), kind, c, a, phase};
}

}  // namespace zirvel::rl
