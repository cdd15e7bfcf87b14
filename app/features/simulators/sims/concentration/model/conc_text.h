#pragma once
#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/concentration/model/conc_model.h"

namespace zirvel::conc {

// "1.380 моль/л" with the probe in the liquid, "—" elsewhere.
inline QString concMeterText(const ConcState& state)
{
    if (!state.probeInLiquid())
        return QStringLiteral("—");
    return trArgs(QStringLiteral("{0} моль/л"), {numText(state.displayed(), 3)});
}

// The dropper's stock, "1.00 моль/л".
inline QString concStockText(const Solute& solute)
{
    return trArgs(QStringLiteral("{0} моль/л"), {numText(solute.stock, 2)});
}

}  // namespace zirvel::conc
