#include "app/core/search/search_text.h"

#include <QHash>
#include <array>
#include <optional>

namespace zirvel::search {
namespace {

// Lower-case character → its replacement (possibly empty). "ө" and "ү" stay apart from "о" and
// "у" on purpose.
const QHash<char32_t, QString>& foldTable()
{
    static const QHash<char32_t, QString> table = [] {
        QHash<char32_t, QString> t;
        const auto add = [&t](const char16_t* chars, const char16_t* replacement) {
            const QString all = QString::fromUtf16(chars);
            for (char32_t c : all.toUcs4())
                t.insert(c, QString::fromUtf16(replacement));
        };
        add(u"ё", u"е");
        add(u"йі", u"и");
        add(u"ә", u"а");
        add(u"ғ", u"г");
        add(u"қ", u"к");
        add(u"ң", u"н");
        add(u"ұ", u"у");
        add(u"һ", u"х");
        add(u"áàâäãåąā", u"a");
        add(u"çćč", u"c");
        add(u"éèêëęē", u"e");
        add(u"íìîïı", u"i");
        add(u"ł", u"l");
        add(u"ñń", u"n");
        add(u"óòôöõøō", u"o");
        add(u"śšş", u"s");
        add(u"ß", u"ss");
        add(u"œ", u"oe");
        add(u"æ", u"ae");
        add(u"úùûüū", u"u");
        add(u"ýÿ", u"y");
        add(u"źżž", u"z");
        add(u"ğ", u"g");
        add(u"\u02BB\u02BC\u2018\u2019'`", u"");
        return t;
    }();
    return table;
}

// Folded Cyrillic letter → Latin. Absent characters pass unchanged.
const QHash<char16_t, QString>& latinTable()
{
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        const char16_t* pairs[][2] = {
            {u"а", u"a"},  {u"б", u"b"},  {u"в", u"w"},  {u"г", u"g"},  {u"д", u"d"},
            {u"е", u"e"},  {u"ж", u"j"},  {u"з", u"z"},  {u"и", u"i"},  {u"к", u"k"},
            {u"л", u"l"},  {u"м", u"m"},  {u"н", u"n"},  {u"о", u"o"},  {u"ө", u"o"},
            {u"п", u"p"},  {u"р", u"r"},  {u"с", u"s"},  {u"т", u"t"},  {u"у", u"u"},
            {u"ү", u"u"},  {u"ф", u"f"},  {u"х", u"h"},  {u"ц", u"c"},  {u"ч", u"ch"},
            {u"ш", u"sh"}, {u"щ", u"sh"}, {u"ъ", u""},   {u"ы", u"i"},  {u"ь", u"i"},
            {u"э", u"e"},  {u"ю", u"u"},  {u"я", u"a"},
        };
        for (const auto& p : pairs)
            t.insert(p[0][0], QString::fromUtf16(p[1]));
        return t;
    }();
    return table;
}

// The fold table as a flat array over the code points it names (all below U+0500 but the
// apostrophes U+2018 and U+2019): one index per character instead of a hash lookup.
struct FoldEntry {
    bool present = false;
    QString replacement;
};
const std::array<FoldEntry, 0x500>& flatFold()
{
    static const std::array<FoldEntry, 0x500> flat = [] {
        std::array<FoldEntry, 0x500> a;
        for (auto it = foldTable().constBegin(); it != foldTable().constEnd(); ++it) {
            if (it.key() < 0x500)
                a[it.key()] = {true, it.value()};
        }
        return a;
    }();
    return flat;
}

const std::array<std::optional<QString>, 0x100>& flatLatin()
{
    static const std::array<std::optional<QString>, 0x100> flat = [] {
        std::array<std::optional<QString>, 0x100> a;
        for (auto it = latinTable().constBegin(); it != latinTable().constEnd(); ++it)
            a[it.key() - 0x400] = it.value();
        return a;
    }();
    return flat;
}

bool kept(char16_t c)
{
    return (c >= 0x30 && c <= 0x39) || (c >= 0x61 && c <= 0x7A) || (c >= 0x430 && c <= 0x4FF)
        || (c >= 0xE0 && c <= 0x24F);
}

// A raised, lowered or ordinal Latin letter outside the kept range ("1ʳᵉ", "2ⁿ", "ª") as the
// plain letters of its compatibility form, which a keyboard types; empty for any other character.
QString plainLetterOf(char32_t cp)
{
    if (cp < 0x80 || (cp <= 0xFFFF && kept(char16_t(cp))) || !QChar::isLetter(cp)
        || QChar::script(cp) != QChar::Script_Latin
        || QChar::decompositionTag(cp) == QChar::NoDecomposition)
        return {};
    const QString plain = QChar::decomposition(cp).toLower();
    for (QChar c : plain) {
        if (c.unicode() < u'a' || c.unicode() > u'z')
            return {};
    }
    return plain.size() <= 3 ? plain : QString();
}

bool isVowel(QChar c)
{
    const char16_t u = c.unicode();
    return u == 'a' || u == 'e' || u == 'i' || u == 'o' || u == 'u';
}

}  // namespace

void searchFoldInto(QStringView text, QString& out)
{
    // Lower-cased code point by code point with the simple mapping, which for every character
    // but U+0130 equals the full language-independent mapping; U+0130 lowers to "i" and a
    // combining dot, and the dot is a separator.
    const auto& flat = flatFold();
    static const FoldEntry apostrophe{true, QString()};
    static const FoldEntry dottedI{true, QStringLiteral("i\u0307")};
    // Written through a pointer into a buffer sized for the longest result (no character gives
    // more than three units); resize keeps the capacity of a reused buffer.
    out.resize(text.size() * 3);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    qsizetype w = 0;
    bool afterKept = false;
    const auto emit = [&](char16_t unit) {
        if (kept(unit)) {
            d[w++] = unit;
            afterKept = true;
        } else if (afterKept) {
            d[w++] = u' ';
            afterKept = false;
        }
    };
    const auto emitCodePoint = [&](char32_t cp) {
        if (cp < 0x80) {
            if (cp == '\'' || cp == '`')
                return;  // the apostrophe joins the word's halves
            emit(cp >= 'A' && cp <= 'Z' ? char16_t(cp + 32) : char16_t(cp));
            return;
        }
        const FoldEntry* hit = nullptr;
        if (cp == 0x130) {
            hit = &dottedI;
        } else {
            // The basic Cyrillic capitals lower by a fixed step; the rest go through Qt.
            if (cp >= 0x410 && cp <= 0x42F)
                cp += 0x20;
            else if (cp < 0x430 || cp > 0x44F)
                cp = QChar::toLower(cp);
            if (cp < 0x500) {
                if (flat[cp].present)
                    hit = &flat[cp];
            } else if (cp == 0x2BB || cp == 0x2BC || cp == 0x2018 || cp == 0x2019) {
                hit = &apostrophe;
            }
        }
        if (hit) {
            for (QChar r : hit->replacement)
                emit(r.unicode());
        } else if (const QString plain = plainLetterOf(cp); !plain.isEmpty()) {
            for (QChar r : plain)
                emit(r.unicode());
        } else if (QChar::requiresSurrogates(cp)) {
            emit(QChar::highSurrogate(cp));
            emit(QChar::lowSurrogate(cp));
        } else {
            emit(char16_t(cp));
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            emitCodePoint(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            emitCodePoint(c.unicode());
        }
    }
    if (w > 0 && d[w - 1] == u' ')
        --w;
    out.resize(w);
}

QString searchFold(const QString& text)
{
    QString out;
    searchFoldInto(text, out);
    return out;
}

QString searchSkeleton(const QString& text, const QString& v)
{
    return searchSkeletonOfFold(searchFold(text), v);
}

QString searchSkeletonOfFold(const QString& fold, const QString& v)
{
    QString s;
    searchSkeletonInto(fold, s, v);
    return s;
}

void searchSkeletonInto(QStringView fold, QString& s, const QString& v)
{
    const auto& latin = flatLatin();
    // No letter has a Latin form longer than two.
    s.resize(fold.size() * 2);
    {
        char16_t* d = reinterpret_cast<char16_t*>(s.data());
        qsizetype w = 0;
        for (QChar c : fold) {
            const char16_t u = c.unicode();
            if (u >= 0x430 && u <= 0x4FF && latin[u - 0x400]) {
                for (QChar r : *latin[u - 0x400])
                    d[w++] = r.unicode();
            } else {
                d[w++] = u;
            }
        }
        s.resize(w);
    }
    // The replacements in order, each over the whole output of the one before; all of them
    // shorten or keep the text, so each is one pass in place.
    const auto pairPass = [&s](char16_t a, char16_t b, char16_t to) {
        char16_t* d = reinterpret_cast<char16_t*>(s.data());
        const qsizetype n = s.size();
        qsizetype w = 0;
        for (qsizetype r = 0; r < n; ++r) {
            if (d[r] == a && r + 1 < n && d[r + 1] == b) {
                d[w++] = to;
                ++r;
            } else {
                d[w++] = d[r];
            }
        }
        s.truncate(w);
    };
    pairPass(u'k', u'h', u'h');
    pairPass(u't', u's', u'c');
    pairPass(u'z', u'h', u'j');
    const char16_t vTo = v.size() == 1 ? v.at(0).unicode() : 0;
    if (vTo == 0 && s.contains(QLatin1Char('v'))) {
        s.replace(QLatin1Char('x'), QLatin1Char('h'));
        s.replace(QStringLiteral("v"), v);
        s.replace(QLatin1Char('q'), QLatin1Char('o'));
        s.remove(QLatin1Char('y'));
    } else {
        // The letter swaps and the collapse of doubled letters (digits and spaces never
        // collapse) in one pass: the collapse looks at what was written last.
        char16_t* d = reinterpret_cast<char16_t*>(s.data());
        qsizetype w = 0;
        for (qsizetype r = 0; r < s.size(); ++r) {
            char16_t c = d[r];
            if (c == u'x')
                c = u'h';
            else if (c == u'v')
                c = vTo;
            else if (c == u'q')
                c = u'o';
            else if (c == u'y')
                continue;
            const bool collapsible = c != u' ' && !(c >= u'0' && c <= u'9');
            if (collapsible && w > 0 && d[w - 1] == c)
                continue;
            d[w++] = c;
        }
        s.truncate(w);
    }
    // Doubled letters collapse after the replacements of a longer "v".
    if (vTo == 0) {
        char16_t* d = reinterpret_cast<char16_t*>(s.data());
        qsizetype w = 0;
        for (qsizetype r = 0; r < s.size(); ++r) {
            const char16_t c = d[r];
            const bool collapsible = c != u' ' && !(c >= u'0' && c <= u'9');
            if (collapsible && w > 0 && d[w - 1] == c)
                continue;
            d[w++] = c;
        }
        s.truncate(w);
    }
    // A word of letters without a Latin form (a lone "ъ") leaves spaces at the ends.
    qsizetype first = 0;
    while (first < s.size() && s.at(first) == QLatin1Char(' '))
        ++first;
    qsizetype last = s.size();
    while (last > first && s.at(last - 1) == QLatin1Char(' '))
        --last;
    s.truncate(last);
    if (first > 0)
        s.remove(0, first);
}

QStringList searchSkeletonVariants(const QString& text)
{
    const QString u = searchSkeleton(text, QStringLiteral("u"));
    const QString w = searchSkeleton(text, QStringLiteral("w"));
    return w == u ? QStringList{u} : QStringList{u, w};
}

QString searchConsonants(const QString& skeleton)
{
    QString out;
    searchConsonantsInto(skeleton, out);
    return out;
}

void searchConsonantsInto(QStringView skeleton, QString& out)
{
    out.resize(skeleton.size());
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    qsizetype w = 0;
    bool wordStart = true;
    for (QChar c : skeleton) {
        if (c == QLatin1Char(' ')) {
            d[w++] = u' ';
            wordStart = true;
            continue;
        }
        if (wordStart || !isVowel(c))
            d[w++] = c.unicode();
        wordStart = false;
    }
    out.resize(w);
}

bool startsWordAt(QStringView text, QStringView part)
{
    if (part.isEmpty())
        return false;
    if (text.startsWith(part))
        return true;
    for (qsizetype at = text.indexOf(part, 1); at > 0; at = text.indexOf(part, at + 1)) {
        if (text.at(at - 1) == QLatin1Char(' '))
            return true;
    }
    return false;
}

}  // namespace zirvel::search
