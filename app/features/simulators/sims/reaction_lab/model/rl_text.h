#pragma once
// The reaction model's one door to the translation table. The model hands out finished texts
// (outcome notes, kinds of reaction, product names) in the current language; every one of them is
// translated here, so no other file of the model reaches the table.
#include "app/core/l10n/l10n_string.h"

namespace zirvel::rl {

// A Mongolian source text in the current language.
inline QString rlText(const QString& source)
{
    return tr(source);
}

// The same, with {0}, {1}, … filled after translation.
inline QString rlTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

}  // namespace zirvel::rl
