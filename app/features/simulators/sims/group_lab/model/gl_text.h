#pragma once
// The group lab model's one door to the translation table: every text its observations hand
// out is translated here, and the outcome memo is keyed by the language it was made in.
#include "app/core/l10n/l10n_string.h"

namespace zirvel::gl {

inline QString glText(const QString& source)
{
    return tr(source);
}

inline QString glTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

inline QString glLanguage()
{
    return L10n::current().languageCode();
}

}  // namespace zirvel::gl
