#pragma once
// The biology kit's one door to the translation table and the interface language.
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString bioText(const QString& source)
{
    return tr(source);
}

inline QString bioTextArgs(const QString& source, const QStringList& args)
{
    return trArgs(source, args);
}

// The same for a UTF-8 source written in the code.
inline QString bioSay(const char* source)
{
    return bioText(QString::fromUtf8(source));
}

inline QString bioSayArgs(const char* source, const QStringList& args)
{
    return bioTextArgs(QString::fromUtf8(source), args);
}

// A text with a count, in the form the language uses for `count` (see trCount).
inline QString bioTextCount(const QString& source, qint64 count, const QStringList& args = {})
{
    return trCount(source, count, args);
}

// The same for a UTF-8 source written in the code.
inline QString bioSayCount(const char* source, qint64 count, const QStringList& args = {})
{
    return bioTextCount(QString::fromUtf8(source), count, args);
}

// The code of the interface language ("mn", "en", ...).
inline QString bioLanguage()
{
    return L10n::current().languageCode();
}

// A translated name as it stands inside a sentence: lower-cased, except in German, whose nouns
// keep their capital.
inline QString bioInSentence(const QString& name)
{
    if (bioLanguage() == QLatin1String("de"))
        return name;
    return name.toLower();
}

}  // namespace zirvel
