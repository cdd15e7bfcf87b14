#pragma once
// The heart and circulation lab's one door to the translation table.
#include "app/core/l10n/l10n_string.h"

namespace zirvel::heartcirc {

inline QString hcText(const char* source)
{
    return tr(QString::fromUtf8(source));
}

inline QString hcTextArgs(const char* source, const QStringList& args)
{
    return trArgs(QString::fromUtf8(source), args);
}

}  // namespace zirvel::heartcirc
