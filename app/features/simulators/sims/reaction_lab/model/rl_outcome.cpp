#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"

#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_text.h"

namespace zirvel::rl {

namespace {
const std::vector<RlTerm>& emptyTerms()
{
    static const std::vector<RlTerm> none;
    return none;
}

QString side(const std::vector<RlTerm>& terms, const std::function<QString(const RlTerm&)>& render)
{
    QStringList parts;
    for (const RlTerm& t : terms)
        parts << render(t);
    return parts.join(QStringLiteral(" + "));
}

QString equation(const RlOutcome& o, const QString& separator,
                 const std::function<QString(const RlTerm&)>& render)
{
    const QString left = side(o.reactants(), render);
    if (!o.reacts)
        return left;
    return left + separator + side(o.products(), render);
}

RlTerm termOf(const RlSub& s)
{
    return RlTerm{1, s.formula, rlText(s.name), QString()};
}
}  // namespace

const std::vector<RlTerm>& RlOutcome::reactants() const
{
    return reactantList ? *reactantList : emptyTerms();
}

const std::vector<RlTerm>& RlOutcome::products() const
{
    return productList ? *productList : emptyTerms();
}

RlOutcome RlOutcome::withNote(const QString& extra) const
{
    RlOutcome copy = *this;  // shares the term lists
    copy.note = note.isEmpty() ? extra : note + u' ' + extra;
    return copy;
}

QString RlOutcome::balancedEquation() const
{
    return equation(*this, QStringLiteral(" = "), [](const RlTerm& t) -> QString {
        return (t.coef == 1 ? QString() : QString::number(t.coef)) + rlSub(t.formula) + t.tag;
    });
}

QString RlOutcome::formulaEquation() const
{
    return equation(*this, QStringLiteral(" → "), [](const RlTerm& t) -> QString { return rlSub(t.formula); });
}

QString RlOutcome::wordEquation() const
{
    return equation(*this, QStringLiteral(" → "), [](const RlTerm& t) -> QString { return t.name; });
}

RlOutcome rlBuild(const std::vector<RlEntry>& reactants, const QString& note,
                  const std::vector<RlEntry>& products, const QString& kind,
                  const BuildOptions& options)
{
    std::vector<QString> left, right;
    for (const auto& e : reactants)
        left.push_back(e.formula);
    for (const auto& e : products)
        right.push_back(e.formula);
    const auto coef = rlBalance(left, right);
    const auto coefAt = [&](size_t i) -> qint64 { return coef ? (*coef)[i] : 1; };

    auto reactantTerms = std::make_shared<std::vector<RlTerm>>();
    for (size_t i = 0; i < reactants.size(); ++i)
        reactantTerms->push_back({coefAt(i), reactants[i].formula, reactants[i].name, QString()});
    auto productTerms = std::make_shared<std::vector<RlTerm>>();
    for (size_t i = 0; i < products.size(); ++i)
        productTerms->push_back({coefAt(reactants.size() + i), products[i].formula,
                                 products[i].name, products[i].tag});

    RlOutcome o;
    o.reacts = true;
    o.kind = kind;
    o.note = note;
    o.heat = options.heat;
    o.light = options.light;
    o.needsHeat = options.needsHeat;
    o.hotWater = options.hotWater;
    o.vigor = options.vigor;
    o.stalls = options.stalls;
    o.flame = options.flame;
    const auto coloredGas = [](const QString& formula) {
        const auto a = chemOf(formula);
        return a && a->look == ChemLook::gas && !a->nameMn.startsWith(u"өнгөгүй");
    };
    bool gasColored = false;
    for (const RlTerm& t : *productTerms) {
        if (t.tag == kPrecipitateTag) {
            o.precip = t.formula;
            o.precipColor = chemColor(t.formula, kWhitePrecipitate);
            o.precipitates.emplace_back(t.formula, *o.precipColor);
        } else if (t.tag == kGasTag) {
            // A colourless gas never hides a coloured one beside it (O2 beside NO2).
            if (!gasColored || coloredGas(t.formula)) {
                o.gas = t.formula;
                gasColored = coloredGas(t.formula);
            }
        } else if (t.formula == u"H2O") {
            // Water dilutes; it never sets the colour of the solution.
        } else if (auto c = chemSolutionColor(t.formula); c && *c != kWaterColor && *c != kWhitePrecipitate) {
            o.liquid = *c;
        }
    }
    o.reactantList = std::move(reactantTerms);
    o.productList = std::move(productTerms);
    return o;
}

RlOutcome rlNo(const RlSub& a, const RlSub& b, const QString& note)
{
    RlOutcome o;
    o.kind = rlText(QStringLiteral("Урвал явагдахгүй"));
    o.reactantList = std::make_shared<std::vector<RlTerm>>(std::vector<RlTerm>{termOf(a), termOf(b)});
    o.productList = std::make_shared<std::vector<RlTerm>>();
    o.note = note;
    return o;
}

RlOutcome rlNoSingle(const RlSub& s, const QString& note)
{
    RlOutcome o;
    o.kind = rlText(QStringLiteral("Задрахгүй"));
    o.reactantList = std::make_shared<std::vector<RlTerm>>(std::vector<RlTerm>{termOf(s)});
    o.productList = std::make_shared<std::vector<RlTerm>>();
    o.note = note;
    return o;
}

RlEntry rlCompound(const QString& cation, const QString& anion)
{
    return {rlFormulaOf(cation, anion), rlText(rlNameOf(cation, anion)), QString()};
}

QString rlTagOf(const QString& cation, const QString& anion)
{
    return rlSoluble(cation, anion) ? QString() : kPrecipitateTag;
}

}  // namespace zirvel::rl
