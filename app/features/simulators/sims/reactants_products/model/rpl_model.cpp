#include "app/features/simulators/sims/reactants_products/model/rpl_model.h"

#include <algorithm>
#include <limits>

namespace zirvel::rpl {

BceMolecule rplMolecule(const QString& formula)
{
    struct Row {
        const char16_t* formula;
        std::vector<BceAtom> atoms;
    };
    const QString H = QStringLiteral("H"), O = QStringLiteral("O"), N = QStringLiteral("N"),
                  C = QStringLiteral("C");
    const std::vector<Row> rows = {
        {u"H₂", {{H, -0.5, 0, 0.5}, {H, 0.5, 0, 0.5}}},
        {u"O₂", {{O, -0.55, 0, 0.66}, {O, 0.55, 0, 0.66}}},
        {u"N₂", {{N, -0.55, 0, 0.66}, {N, 0.55, 0, 0.66}}},
        {u"H₂O", {{O, 0, 0, 0.7}, {H, -0.72, 0.46, 0.46}, {H, 0.72, 0.46, 0.46}}},
        {u"NH₃", {{N, 0, 0.06, 0.7}, {H, -0.72, 0.5, 0.46}, {H, 0.72, 0.5, 0.46}, {H, 0, -0.72, 0.46}}},
        {u"CH₄",
         {{C, 0, 0, 0.7}, {H, -0.68, 0.52, 0.44}, {H, 0.68, 0.52, 0.44}, {H, -0.68, -0.52, 0.44},
          {H, 0.68, -0.52, 0.44}}},
        {u"CO₂", {{C, 0, 0, 0.66}, {O, -0.92, 0, 0.62}, {O, 0.92, 0, 0.62}}},
    };
    for (const Row& row : rows)
        if (formula == QString::fromUtf16(row.formula))
            return BceMolecule{formula, row.atoms};
    return BceMolecule{formula, {}};
}

namespace {

RplTerm food(const char16_t* emoji, const QString& label, int coef)
{
    return {RplItem{std::nullopt, QString::fromUtf16(emoji), label}, coef};
}

RplTerm chem(const char16_t* formula, int coef)
{
    const QString f = QString::fromUtf16(formula);
    return {RplItem{rplMolecule(f), QString(), f}, coef};
}

}  // namespace

const std::vector<RplReaction>& rplReactions()
{
    static const std::vector<RplReaction> reactions = {
        {QStringLiteral("Сэндвич"),
         // l10n: source only (the food labels name the items and are never shown)
         {food(u"🍞", QStringLiteral("Талх"), 2), food(u"🧀", QStringLiteral("Бяслаг"), 1)},
         {food(u"🥪", QStringLiteral("Сэндвич"), 1)}},
        {QStringLiteral("Ус гаргах"), {chem(u"H₂", 2), chem(u"O₂", 1)}, {chem(u"H₂O", 2)}},
        {QStringLiteral("Аммиак гаргах"), {chem(u"N₂", 1), chem(u"H₂", 3)}, {chem(u"NH₃", 2)}},
        {QStringLiteral("Метан шатаах"), {chem(u"CH₄", 1), chem(u"O₂", 2)},
         {chem(u"CO₂", 1), chem(u"H₂O", 2)}},
    };
    return reactions;
}

std::vector<int> rplDefaults(const RplReaction& reaction)
{
    std::vector<int> amounts;
    for (const RplTerm& t : reaction.reactants)
        amounts.push_back(2 * t.coef);
    if (!amounts.empty())
        ++amounts.front();
    return amounts;
}

namespace {
long long amountOf(const std::vector<int>& amounts, size_t i)
{
    return i < amounts.size() ? std::max(0, amounts[i]) : 0;
}
}  // namespace

std::optional<int> limitingIndex(const RplReaction& reaction, const std::vector<int>& amounts)
{
    const auto& r = reaction.reactants;
    if (r.empty())
        return std::nullopt;
    size_t best = 0;
    for (size_t i = 1; i < r.size(); ++i)
        if (amountOf(amounts, i) * r[best].coef < amountOf(amounts, best) * r[i].coef)
            best = i;
    for (size_t j = 0; j < r.size(); ++j)
        if (j != best && amountOf(amounts, j) * r[best].coef == amountOf(amounts, best) * r[j].coef)
            return std::nullopt;
    return int(best);
}

int rplRuns(const RplReaction& reaction, const std::vector<int>& amounts)
{
    if (reaction.reactants.empty())
        return 0;
    long long runs = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < reaction.reactants.size(); ++i)
        runs = std::min(runs, amountOf(amounts, i) / reaction.reactants[i].coef);
    return int(std::max(0LL, runs));
}

std::vector<int> rplLeftovers(const RplReaction& reaction, const std::vector<int>& amounts)
{
    const int runs = rplRuns(reaction, amounts);
    std::vector<int> left;
    for (size_t i = 0; i < reaction.reactants.size(); ++i)
        left.push_back(int(amountOf(amounts, i)) - runs * reaction.reactants[i].coef);
    return left;
}

}  // namespace zirvel::rpl
