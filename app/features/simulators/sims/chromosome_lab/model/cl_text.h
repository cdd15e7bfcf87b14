#pragma once
// The chromosome lab model's one door to the translation table: the captions, names, task texts
// and counts it composes are translated here and nowhere else in the model.
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString clText(const QString& source)
{
    return zirvel::tr(source);
}

inline QString clTextArgs(const QString& source, const QStringList& args)
{
    return zirvel::trArgs(source, args);
}

// A count text in the form the language uses for n (see trCount).
inline QString clTextCount(const QString& source, qint64 n, const QStringList& args = {})
{
    return zirvel::trCount(source, n, args);
}

}  // namespace zirvel
