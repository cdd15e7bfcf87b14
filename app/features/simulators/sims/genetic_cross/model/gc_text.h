#pragma once
// The genetics model's one door to the translation table and the interface language.
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString gcText(const QString& source)
{
    return tr(source);
}

inline QString gcTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

// The code of the interface language ("mn", "en", ...).
inline QString gcLanguage()
{
    return L10n::current().languageCode();
}

}  // namespace zirvel
