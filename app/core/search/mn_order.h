#pragma once
// Mongolian alphabetical order and letter groups of glossary terms. The 35 letters of the
// Mongolian Cyrillic alphabet come first, in alphabet order (ө after о, ү after у); then every
// other letter or digit by its code point; the space ranks before everything, so "эс хана" comes
// before "эсийн"; punctuation and symbols rank between "я" and the digits.
#include <QString>
#include <QStringList>
#include <vector>

namespace zirvel::search {

using MnSortKey = std::vector<int>;

MnSortKey mnSortKey(const QString& text);
// Negative, zero or positive as `a` sorts before, with or after `b`; a prefix sorts first.
int compareMnKeys(const MnSortKey& a, const MnSortKey& b);
// The term without the quotation marks, brackets and dashes before its first letter or digit.
QString withoutLeadingMarks(const QString& term);
// The letter group a term is listed under: its first letter in upper case (quotation marks and
// the like before it left out; any Latin letter in a Latin glossary, "Ł" and "É" too), or the group
// of terms that begin with anything else ("Латин үсэг, тоо" in a Cyrillic glossary, "Тоо, тэмдэг"
// in a Latin one). Source texts; screens translate them.
QString glossaryLetterOf(const QString& term, bool latin);
// The sort key of a term in the glossary's list: that of its words from the first letter, so a
// quoted term stands among the others of its letter.
MnSortKey glossarySortKey(const QString& term);
// True when more than half of the non-empty terms begin with a Latin letter a to z.
bool glossaryIsLatin(const QStringList& terms);

}  // namespace zirvel::search
