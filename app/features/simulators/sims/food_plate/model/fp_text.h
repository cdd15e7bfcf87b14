#pragma once
// The food-plate model's door to the translation table: the names, readings, hints and task
// texts it composes are translated here.
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

inline QString fpText(const char* source)
{
    return zirvel::tr(QString::fromUtf8(source));
}

inline QString fpTextArgs(const char* source, const QStringList& args)
{
    return zirvel::trArgs(QString::fromUtf8(source), args);
}

// A text that counts `count` things, in the language's form for that count.
inline QString fpTextCount(const char* source, qint64 count, const QStringList& args)
{
    return zirvel::trCount(QString::fromUtf8(source), count, args);
}

// A translated name as it stands inside a sentence: lower case (German nouns keep their
// capital). With `keepLetters`, one-letter words stay as written, so "Vitamin A" reads
// "vitamin A" and "A витамин" stays.
inline QString fpInSentence(const QString& name, bool keepLetters = false)
{
    if (L10n::current().languageCode() == QLatin1String("de"))
        return name;
    if (!keepLetters)
        return name.toLower();
    QStringList words = name.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (word.size() > 1)
            word = word.toLower();
    }
    return words.join(QLatin1Char(' '));
}

}  // namespace zirvel
