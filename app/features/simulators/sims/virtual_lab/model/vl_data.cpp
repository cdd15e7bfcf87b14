#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"

#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <QHash>

namespace zirvel::vl {

std::vector<rl::RlSub> vlSubs()
{
    std::vector<rl::RlSub> subs = rl::substanceTable();
    subs.insert(subs.end(), vlExtraSubs().begin(), vlExtraSubs().end());
    return subs;
}

std::optional<double> vlSolubility(const QString& formula)
{
    for (const auto& [f, g] : vlSolubilityTable())
        if (f == formula)
            return g;
    return std::nullopt;
}

double vlMolarMass(const QString& formula)
{
    static const QHash<QString, double> masses = [] {
        QHash<QString, double> map;
        for (const auto& [e, m] : vlAtomicMasses())
            map.insert(e, m);
        return map;
    }();
    double total = 0;
    const rl::AtomCounts counts = rl::rlParse(formula);
    for (const auto& [element, count] : counts.items())
        total += double(count) * masses.value(element, 0.0);
    return total;
}

QString vlGroupOf(const rl::RlSub& sub)
{
    return sub.formula == u"H2O" ? QStringLiteral("Ус") : sub.cls;
}

}  // namespace zirvel::vl
