#pragma once
// The food-test model's door to the translation table.
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString ftText(const char* source)
{
    return tr(QString::fromUtf8(source));
}

inline QString ftTextArgs(const char* source, const QStringList& args)
{
    return trArgs(QString::fromUtf8(source), args);
}

}  // namespace zirvel
