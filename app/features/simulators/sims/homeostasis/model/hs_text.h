#pragma once
// The homeostasis simulator's one door to the translation table.
#include "app/core/l10n/l10n_string.h"

namespace zirvel::homeostasis {

inline QString hsText(const char* source)
{
    return tr(QString::fromUtf8(source));
}

inline QString hsTextArgs(const char* source, const QStringList& args)
{
    return trArgs(QString::fromUtf8(source), args);
}

}  // namespace zirvel::homeostasis
