#pragma once
// The nomenclature model's one door to the translation table: the questions, reasons and lines
// it composes are translated here and nowhere else in the model.
#include "app/core/l10n/l10n_string.h"

namespace zirvel::on {

inline QString onText(const QString& source)
{
    return zirvel::tr(source);
}

inline QString onTextArgs(const QString& source, const QStringList& args)
{
    return zirvel::trArgs(source, args);
}

}  // namespace zirvel::on
