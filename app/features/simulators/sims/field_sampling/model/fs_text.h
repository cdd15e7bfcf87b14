#pragma once
// The field-sampling simulator's one door to the translation table and the interface language.
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

#include <QString>
#include <QStringList>

namespace zirvel::fieldsampling {

inline QString fsText(const char* source)
{
    return tr(QString::fromUtf8(source));
}

inline QString fsText(const QString& source)
{
    return tr(source);
}

inline QString fsTextArgs(const char* source, const QStringList& args)
{
    return trArgs(QString::fromUtf8(source), args);
}

// A count text in the form the language uses for n, {0}… filled with `args` (see trCount).
inline QString fsTextCount(const char* source, qint64 n, const QStringList& args = {})
{
    return trCount(QString::fromUtf8(source), n, args);
}

// Changes whenever another translation table becomes current.
inline quint64 fsTextGeneration()
{
    return L10n::current().generation();
}

// The code of the interface language ("mn", "en", …).
inline QString fsLanguage()
{
    return L10n::current().languageCode();
}

}  // namespace zirvel::fieldsampling
