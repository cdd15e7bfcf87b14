#pragma once
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/concentration/model/conc_model.h"

namespace zirvel::conc {

// "1.380 моль/л" with the probe in the liquid, "—" elsewhere.
inline QString concMeterText(const ConcState& state)
{
    if (!state.probeInLiquid())
        return QStringLiteral("—");
    return trArgs(QStringLiteral("{0} моль/л"), {QString::number(state.displayed(), 'f', 3)});
}

}  // namespace zirvel::conc
