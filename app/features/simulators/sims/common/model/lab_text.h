#pragma once
// The lab kit's one door to the translation table: the texts its model hands out (indicator
// names and verdicts) are translated here and nowhere else in the model.
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString labText(const QString& source)
{
    return tr(source);
}

inline QString labTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

}  // namespace zirvel
