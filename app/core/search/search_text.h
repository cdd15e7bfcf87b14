#pragma once
// The comparable forms of search texts. Learners type Mongolian Cyrillic, the Cyrillic of the
// neighbouring languages, accented Latin or an informal Latin spelling of Mongolian ("khimi" for
// "хими"); indexed texts and queries are both brought into these forms before they are compared:
// - the fold: lower case, accents and letter variants unified, every run of characters that are
//   not letters or digits turned into one space;
// - the skeleton: the fold in plain Latin, common digraphs merged, every Latin "y" dropped and
//   doubled letters (not digits) collapsed;
// - the consonant form of a skeleton: each word's first letter and its letters other than vowels.
// Pure functions, safe on any thread.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zirvel::search {

QString searchFold(const QString& text);
// `v` is what a Latin "v" becomes: typed Latin "v" may stand for Cyrillic "в" (written "w" here).
QString searchSkeleton(const QString& text, const QString& v = QStringLiteral("u"));
// The same from a text already folded (indexes fold every text once).
QString searchSkeletonOfFold(const QString& fold, const QString& v = QStringLiteral("u"));
// The "u" skeleton, then the "w" skeleton when it differs.
QStringList searchSkeletonVariants(const QString& text);
QString searchConsonants(const QString& skeleton);
// The same forms written into a caller's buffer (cleared first), so an index that derives
// thousands of them reuses one allocation per form instead of making three strings per text.
void searchFoldInto(QStringView text, QString& out);
void searchSkeletonInto(QStringView fold, QString& out, const QString& v = QStringLiteral("u"));
void searchConsonantsInto(QStringView skeleton, QString& out);
// True when `part` is not empty and `text` begins with it or holds it right after a space.
bool startsWordAt(QStringView text, QStringView part);

}  // namespace zirvel::search
