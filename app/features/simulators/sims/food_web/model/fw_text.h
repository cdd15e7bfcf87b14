#pragma once
// The food web's one door to the translation table.
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel::foodweb {

inline QString fwText(const QString& source)
{
    return tr(source);
}

inline QString fwTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

// A count text in the form the language uses for n, {0}… filled with `args` (see trCount).
inline QString fwTextCount(const QString& source, qint64 n, const QStringList& args)
{
    return trCount(source, n, args);
}

// The code of the interface language ("mn", "en", …).
inline QString fwLanguage()
{
    return L10n::current().languageCode();
}

}  // namespace zirvel::foodweb
