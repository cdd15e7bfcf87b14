#pragma once
// The organic model's one door to the translation table and the current language: parse errors
// and drawn labels are translated here, and local names ask here which language to name in. No
// other file of the model reaches the table.
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel::org {

// A Mongolian source text in the current language.
inline QString orgText(const QString& source)
{
    return tr(source);
}

// The same, with {0}, {1}, … filled after translation.
inline QString orgTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

// A text that counts `count` things, in the language's form for that count.
inline QString orgTextCount(const QString& source, qint64 count, const QStringList& args)
{
    return trCount(source, count, args);
}

// The language texts are shown in ("mn" before any table is loaded).
inline QString orgLanguageCode()
{
    return L10n::current().languageCode();
}

// Grows on every change of table, so caches of translated names know when to drop.
inline quint64 orgTextGeneration()
{
    return L10n::current().generation();
}

}  // namespace zirvel::org
