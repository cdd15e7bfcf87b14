#pragma once
// The food-test model's door to the translation table.
#include "app/core/l10n/l10n_count.h"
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

// A count text in the form the language uses for n, {0}… filled with `args` (see trCount).
inline QString ftTextCount(const char* source, qint64 n, const QStringList& args)
{
    return trCount(QString::fromUtf8(source), n, args);
}

}  // namespace zirvel
