#pragma once
// The DNA-to-protein model's one door to the translation table: the refusals, notices, hints and
// names it composes are translated here and nowhere else in the model.
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString dpText(const QString& source)
{
    return zirvel::tr(source);
}

inline QString dpTextArgs(const QString& source, const QStringList& args)
{
    return zirvel::trArgs(source, args);
}

// A run of base letters (a codon, an anticodon, a strand) with each letter translated.
inline QString dpLetters(const QString& bases)
{
    QString out;
    for (const QChar c : bases)
        out += zirvel::tr(QString(c));
    return out;
}

}  // namespace zirvel
