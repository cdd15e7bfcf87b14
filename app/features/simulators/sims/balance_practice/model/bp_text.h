#pragma once
// The balance practice model's one door to the translation table.
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString bpText(const QString& source)
{
    return tr(source);
}

inline QString bpTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

}  // namespace zirvel
