#pragma once
// The industrial process model's one door to the translation table: the prompts and sentences
// it composes are translated here and nowhere else in the model.
#include "app/core/l10n/l10n_string.h"

namespace zirvel::ip {

inline QString ipText(const QString& source)
{
    return zirvel::tr(source);
}

inline QString ipTextArgs(const QString& source, const QStringList& args)
{
    return zirvel::trArgs(source, args);
}

}  // namespace zirvel::ip
