#pragma once
// The diffusion lab model's one door to the translation table.
#include "app/core/l10n/l10n_string.h"

namespace zirvel::dl {

inline QString dlTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

}  // namespace zirvel::dl
