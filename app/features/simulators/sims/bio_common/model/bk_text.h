#pragma once
// The figure kit's one door to the translation table: the path parser's reasons are translated
// here, so no other file of the kit's model reaches the table.
#include "app/core/l10n/l10n_string.h"

namespace zirvel::bio {

inline QString bkText(const QString& source)
{
    return tr(source);
}

inline QString bkTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

}  // namespace zirvel::bio
