#pragma once
// The exercise lab's one door to the translation table.
#include "app/core/l10n/l10n_string.h"

namespace zirvel::exercise {

inline QString exText(const char* source)
{
    return tr(QString::fromUtf8(source));
}

inline QString exTextArgs(const char* source, const QStringList& args)
{
    return trArgs(QString::fromUtf8(source), args);
}

}  // namespace zirvel::exercise
