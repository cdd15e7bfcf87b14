#pragma once
// The carbon-cycle screen's one door to the translation table, and the way it writes its
// numbers: the platform formatter with the decimal comma only in Mongolian and the true minus,
// a no-break space before every unit, halves rounded away from zero.
#include "app/core/l10n/l10n_string.h"

#include <QString>
#include <QStringList>

namespace zirvel {

inline QString ccText(const char* source)
{
    return tr(QString::fromUtf8(source));
}

inline QString ccTextArgs(const char* source, const QStringList& args)
{
    return trArgs(QString::fromUtf8(source), args);
}

// A translated name as it stands inside a sentence: lower-cased, except in German, whose nouns
// keep their capital.
QString ccInSentence(const QString& name);

// The number with `digits` decimals: the decimal comma only in Mongolian, the true minus, "+"
// before a value that rounds above zero when signed.
QString ccNum(double value, int digits, bool isSigned = false);
// The number, a no-break space and the unit.
QString ccUnit(const QString& number, const QString& unit);
// °C with `digits` decimals; "+" before a positive value when signed.
QString ccTemp(double celsius, int digits = 0, bool isSigned = false);
// round(100 × ratio) and "%".
QString ccPct(double ratio);
// A CO₂ value: the air pool in ppm, whole, and "ppm".
QString ccPpm(double airGtc);
// The screen title: one line when width − 152 ≥ 660, else broken after the first word.
QString ccTitleFor(double width);

}  // namespace zirvel
