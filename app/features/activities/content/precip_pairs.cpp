#include "app/features/activities/content/precip_pairs.h"

#include "app/features/simulators/sims/reaction_lab/model/rl_medium.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

namespace zirvel {

const QList<PairDeparture>& pairDepartures()
{
    static const QList<PairDeparture> list{
        {QStringLiteral("Ca"), QStringLiteral("OH"), true, QStringLiteral("Ca(OH)₂"),
         QStringLiteral("slightly soluble; lessons show the milky precipitate")},
        {QStringLiteral("Fe3"), QStringLiteral("S"), true, QStringLiteral("FeS"),
         QStringLiteral("iron(III) is reduced by sulfide; lessons show FeS")},
        {QStringLiteral("Fe3"), QStringLiteral("CO3"), true, QStringLiteral("Fe(OH)₃"),
         QStringLiteral("the carbonate hydrolyses: Fe(OH)₃ and CO₂"), true},
        {QStringLiteral("Ba"), QStringLiteral("S"), false, QString(),
         QStringLiteral("BaS dissolves with hydrolysis; lessons show no reaction")},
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

PairResult pairResult(const QString& cationKey, const QString& anionKey)
{
    for (const PairDeparture& d : pairDepartures())
        if (d.cation == cationKey && d.anion == anionKey)
            return {d.precipitates, d.product, d.gas};
    return enginePairResult(cationKey, anionKey).value_or(PairResult{});
}

}  // namespace zirvel
