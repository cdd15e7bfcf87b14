#include "app/features/activities/content/colour/precip_pairs.h"

#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <QHash>
#include <numeric>

namespace zirvel {

const QList<PairDeparture>& pairDepartures()
{
    static const QList<PairDeparture> list{
        {QStringLiteral("Fe3"), QStringLiteral("S"), true, QStringLiteral("FeS"),
         QStringLiteral("iron(III) is reduced by sulfide; lessons show FeS"), false,
         QStringLiteral("2 Fe³⁺ + 3 S²⁻ → 2 FeS↓ + S↓")},
        {QStringLiteral("Fe3"), QStringLiteral("CO3"), true, QStringLiteral("Fe(OH)₃"),
         QStringLiteral("the carbonate hydrolyses: Fe(OH)₃ and CO₂"), true,
         QStringLiteral("2 Fe³⁺ + 3 CO₃²⁻ + 3 H₂O → 2 Fe(OH)₃↓ + 3 CO₂↑")},
        {QStringLiteral("Ag"), QStringLiteral("CrO4"), true, QStringLiteral("Ag₂CrO₄"),
         QStringLiteral("the engine has no chromate")},
        {QStringLiteral("Pb"), QStringLiteral("CrO4"), true, QStringLiteral("PbCrO₄"),
         QStringLiteral("the engine has no chromate")},
        {QStringLiteral("Ba"), QStringLiteral("CrO4"), true, QStringLiteral("BaCrO₄"),
         QStringLiteral("the engine has no chromate")},
    };
    return list;
}

std::optional<PairResult> enginePairResult(const QString& cationKey, const QString& anionKey)
{
    if (!rl::cationOf(cationKey) || !rl::anionOf(anionKey))
        return std::nullopt;
    if (rl::rlSoluble(cationKey, anionKey))
        return PairResult{};
    return PairResult{true, rl::rlSub(rl::rlFormulaOf(cationKey, anionKey))};
}

std::optional<ShownIon> shownIon(const QString& key, bool cation)
{
    static const QHash<QString, ShownIon> cations{
        {"Ag", {"Ag⁺", 1}},   {"Na", {"Na⁺", 1}},   {"K", {"K⁺", 1}},     {"Ba", {"Ba²⁺", 2}},
        {"Ca", {"Ca²⁺", 2}},  {"Cu", {"Cu²⁺", 2}},  {"Pb", {"Pb²⁺", 2}},  {"Fe2", {"Fe²⁺", 2}},
        {"Fe3", {"Fe³⁺", 3}},
    };
    static const QHash<QString, ShownIon> anions{
        {"Cl", {"Cl⁻", -1}},      {"I", {"I⁻", -1}},         {"OH", {"OH⁻", -1}},
        {"NO3", {"NO₃⁻", -1}},    {"SO4", {"SO₄²⁻", -2}},    {"CO3", {"CO₃²⁻", -2}},
        {"S", {"S²⁻", -2}},       {"CrO4", {"CrO₄²⁻", -2}},
    };
    const auto& table = cation ? cations : anions;
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

QString pairEquation(const QString& cationKey, const QString& anionKey)
{
    for (const PairDeparture& d : pairDepartures())
        if (d.cation == cationKey && d.anion == anionKey && !d.equation.isEmpty())
            return d.equation;
    const PairResult r = pairResult(cationKey, anionKey);
    const auto cation = shownIon(cationKey, true);
    const auto anion = shownIon(anionKey, false);
    if (!r.precipitates || !cation || !anion)
        return {};
    // The salt takes as many of each ion as cancels the other's charge.
    const int plus = cation->charge;
    const int minus = -anion->charge;
    const int common = std::gcd(plus, minus);
    const auto term = [](int n, const QString& text) {
        return n > 1 ? QString::number(n) + QLatin1Char(' ') + text : text;
    };
    return term(minus / common, cation->text) + QStringLiteral(" + ")
           + term(plus / common, anion->text) + QStringLiteral(" → ") + r.product
           + QStringLiteral("↓");
}

PairResult pairResult(const QString& cationKey, const QString& anionKey)
{
    for (const PairDeparture& d : pairDepartures())
        if (d.cation == cationKey && d.anion == anionKey)
            return {d.precipitates, d.product, d.gas};
    return enginePairResult(cationKey, anionKey).value_or(PairResult{});
}

}  // namespace zirvel
