#pragma once
// The formula builder model's one door to the translation table.
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString fbText(const QString& source)
{
    return tr(source);
}

}  // namespace zirvel
