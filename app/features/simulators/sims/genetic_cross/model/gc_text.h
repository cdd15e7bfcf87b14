#pragma once
// The genetics engine's one door to the translation table: only the fallback organism's words
// are translated by the engine itself.
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString gcText(const QString& source)
{
    return tr(source);
}

}  // namespace zirvel
