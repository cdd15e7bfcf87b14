#pragma once
// Count texts: "{0} сэдэв" in the form the current language uses for the count.
#include <QString>
#include <QStringList>

namespace zirvel {

// A text with a count in {0} ("{0} сэдэв"), in the form the current language uses for that count.
// A translation lists its forms split by "|" in the language's order (English "{0} topic|{0}
// topics"; Russian and Polish: one, few, many); a text with one form is used for every count.
// Without `args` {0} is the count written out; with them they fill {0}, {1}, … as in trArgs (the
// count as the page writes it first).
QString trCount(const QString& source, qint64 count, const QStringList& args = {});
// Which of a language's forms a count takes (0 for languages with a single form).
int pluralFormIndex(const QString& languageCode, qint64 count);

}  // namespace zirvel
