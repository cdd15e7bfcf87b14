#include "app/core/search/mn_order.h"

#include <QHash>
#include <algorithm>

namespace zirvel::search {
namespace {

const QString& alphabet()
{
    // l10n: source only
    static const QString letters = QStringLiteral("абвгдеёжзийклмноөпрстуүфхцчшщъыьэюя");
    return letters;
}

const QHash<char32_t, int>& rank()
{
    static const QHash<char32_t, int> table = [] {
        QHash<char32_t, int> t;
        const QString& letters = alphabet();
        for (int i = 0; i < letters.size(); ++i)
            t.insert(letters.at(i).unicode(), i);
        return t;
    }();
    return table;
}

char32_t firstCodePoint(const QString& s)
{
    if (s.isEmpty())
        return 0;
    if (s.at(0).isHighSurrogate() && s.size() > 1 && s.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(s.at(0), s.at(1));
    return s.at(0).unicode();
}

QString fromCodePoint(char32_t cp)
{
    return QString::fromUcs4(&cp, 1);
}

const QString kLatinGroup = QStringLiteral("Латин үсэг, тоо");
const QString kSymbolGroup = QStringLiteral("Тоо, тэмдэг");

}  // namespace

MnSortKey mnSortKey(const QString& text)
{
    const QString lower = text.toLower();
    const auto& ranks = rank();
    MnSortKey key;
    key.reserve(lower.size());
    for (char32_t cp : lower.toUcs4()) {
        const auto hit = ranks.constFind(cp);
        if (hit != ranks.constEnd())
            key.push_back(*hit);
        else if (QChar::isLetterOrNumber(cp))
            key.push_back(int(cp) + 100);
        else if (cp == U' ')
            key.push_back(-1);
        else
            key.push_back(50);
    }
    return key;
}

int compareMnKeys(const MnSortKey& a, const MnSortKey& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

QString withoutLeadingMarks(const QString& term)
{
    qsizetype i = 0;
    while (i < term.size() && !term.at(i).isLetterOrNumber() && !term.at(i).isSurrogate())
        ++i;
    return term.mid(i);
}

QString glossaryLetterOf(const QString& term, bool latin)
{
    const QString word = withoutLeadingMarks(term);
    if (word.isEmpty())
        return latin ? kSymbolGroup : kLatinGroup;
    const char32_t first = firstCodePoint(word.toLower());
    if (latin)
        return QChar::script(first) == QChar::Script_Latin && QChar::isLetter(first)
                   ? fromCodePoint(first).toUpper()
                   : kSymbolGroup;
    return rank().contains(first) ? fromCodePoint(first).toUpper() : kLatinGroup;
}

MnSortKey glossarySortKey(const QString& term)
{
    const QString word = withoutLeadingMarks(term);
    return mnSortKey(word.isEmpty() ? term : word);
}

bool glossaryIsLatin(const QStringList& terms)
{
    int nonEmpty = 0, latin = 0;
    for (const QString& t : terms) {
        if (t.isEmpty())
            continue;
        ++nonEmpty;
        const char32_t first = firstCodePoint(t.toLower());
        if (first >= U'a' && first <= U'z')
            ++latin;
    }
    return nonEmpty > 0 && latin * 2 > nonEmpty;
}

}  // namespace zirvel::search
