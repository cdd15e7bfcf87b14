#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

#include <QStringList>

namespace zirvel::rl {

std::optional<QString> RlSub::family() const
{
    if (kind != u"metal" || !cation)
        return std::nullopt;
    static const QStringList alkali{"Li", "Na", "K", "Rb", "Cs", "Fr"};
    static const QStringList earth{"Be", "Mg", "Ca", "Sr", "Ba", "Ra"};
    if (alkali.contains(*cation))
        return QStringLiteral("1A");
    if (earth.contains(*cation))
        return QStringLiteral("2A");
    return std::nullopt;
}

quint32 RlSub::color() const
{
    return rlColor(formula);
}

}  // namespace zirvel::rl
