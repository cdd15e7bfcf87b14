#pragma once
// The evidence-of-evolution model's door to the translation table: the names, facts, hints and
// notices it composes are translated here.
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"

namespace zirvel {

inline QString eeText(const char* source)
{
    return zirvel::tr(QString::fromUtf8(source));
}

inline QString eeTextArgs(const char* source, const QStringList& args)
{
    return zirvel::trArgs(QString::fromUtf8(source), args);
}

// A date on the timeline or a layer's age, `mya` millions of years ago: a text of a billion years
// or more writes the billions in {0}, as the language writes decimals ("3,5", "3.5").
inline QString eeAgeText(const char* source, double mya)
{
    return eeTextArgs(source, {bioNum(mya / 1000, 1)});
}

// A count text in the form the language uses for n (see trCount).
inline QString eeTextCount(const char* source, qint64 n, const QStringList& args = {})
{
    return zirvel::trCount(QString::fromUtf8(source), n, args);
}

}  // namespace zirvel

namespace zirvel {

// A translated name as it stands inside a sentence: lower-cased, except in German, whose nouns
// keep their capital.
inline QString eeInSentence(const QString& name)
{
    if (L10n::current().languageCode() == QLatin1String("de"))
        return name;
    return name.toLower();
}

}  // namespace zirvel
