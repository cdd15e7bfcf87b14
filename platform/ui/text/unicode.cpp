#include "platform/ui/text/unicode.h"

#include <utility>

#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace platform::ui {

namespace {

// Marks that never start a cluster of their own: extending marks, the zero-width joiner and
// spacing marks (Qt 6.4's tables break before some spacing marks, U+0903 among them).
bool joinsPrevious(char32_t c)
{
    if (c == 0x200D || c == 0x200C || c == 0x0E33 || c == 0x0EB3)
        return true;
    if ((c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F))
        return true;  // emoji modifiers and tag characters are extending
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing: return true;
    case QChar::Mark_SpacingCombining: break;
    default: return false;
    }
    // Spacing marks that the break rules leave out.
    static const std::pair<char32_t, char32_t> notSpacing[] = {
        {0x102B, 0x102C}, {0x1038, 0x1038}, {0x1062, 0x1064}, {0x1067, 0x106D},
        {0x1083, 0x1083}, {0x1087, 0x108C}, {0x108F, 0x108F}, {0x109A, 0x109C},
        {0x1A61, 0x1A61}, {0x1A63, 0x1A64}, {0xAA7B, 0xAA7B}, {0xAA7D, 0xAA7D},
        {0x11720, 0x11721},
    };
    for (const auto& [a, b] : notSpacing)
        if (c >= a && c <= b)
            return false;
    return true;
}

bool isControl(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    case QChar::Other_Format: return c != 0x200C && c != 0x200D && !(c >= 0xE0020 && c <= 0xE007F)
                                     && !(c >= 0x0600 && c <= 0x0605) && c != 0x06DD
                                     && c != 0x070F && c != 0x0890 && c != 0x0891 && c != 0x08E2
                                     && c != 0x110BD && c != 0x110CD;
    default: return false;
    }
}

}  // namespace

QString firstGrapheme(const QString& text)
{
    if (text.isEmpty())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = finder.toNextBoundary();
    if (end <= 0)
        end = text.size();
    // Qt 6.4 can end a lone regional indicator before a mark in the middle of its surrogate pair.
    if (end < text.size() && text.at(end).isLowSurrogate() && text.at(end - 1).isHighSurrogate())
        ++end;
    if (isControl(QStringView(text).left(end).toUcs4().value(0)))
        return text.left(end);
    // Marks after the cluster always belong to it.
    while (end < text.size()) {
        const qsizetype width = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const QList<uint> next = QStringView(text).mid(end, width).toUcs4();
        if (next.isEmpty() || !joinsPrevious(next.front()))
            break;
        end += width;
    }
    return text.left(end);
}

QString initialOf(const QString& text, const QString& empty)
{
    const QString trimmed = foldSpaces(text);
    if (trimmed.isEmpty())
        return empty;
    return toUpperText(firstGrapheme(trimmed));
}

QString toUpperText(const QString& text, const QLocale& locale)
{
    return locale.toUpper(text);
}

QString toLowerText(const QString& text, const QLocale& locale)
{
    return locale.toLower(text);
}

bool isUnicodeSpace(char32_t c)
{
    return QChar::isSpace(c);
}

namespace {

constexpr char16_t kWordJoiner = 0x2060;

// The metric units and the school's others, in Latin and Cyrillic letters.
bool isUnitWord(QStringView word)
{
    static const QSet<QString> units = [] {
        QSet<QString> out;
        for (const char* u : {"nm", "µm", "μm", "mm", "cm", "dm", "m", "km", "mg", "g", "kg", "t", "mL", "ml", "dL",
                              "L", "l", "mol", "mmol", "M", "ms", "s", "min", "h", "Pa", "hPa", "kPa", "atm", "bar",
                              "mmHg", "mV", "V", "A", "J", "kJ", "cal", "kcal", "W", "Hz", "K", "daq", "нм", "мкм",  // l10n: source only
                              "мм", "см", "дм", "м", "км", "мг", "г", "кг", "т", "мл", "л", "моль", "ммоль", "мс",
                              "с", "мин", "мүн", "сек", "ц", "ч", "Па", "кПа", "атм", "бар", "мВ", "В", "Дж", "кДж",  // l10n: source only
                              "ккал", "Вт", "Гц", "К"})
            out.insert(QString::fromUtf8(u));
        return out;
    }();
    if (units.contains(word.toString()))
        return true;
    // A heading in capitals writes its units so too («БӨМБӨЛӨГ/МИН», «BUBBLES/MIN»).
    const QString lower = word.toString().toLower();
    return word.size() > 1 && word.toString() == word.toString().toUpper() && units.contains(lower);
}

// A unit a number may stand before; a unit that starts with °, % or ‰ counts by that sign.
bool isUnit(QStringView word)
{
    // Punctuation after the unit, and the marker of an inline icon drawn after the text.
    while (!word.isEmpty() && QStringView(u".,;:)]»\"!?\u25A0").contains(word.back()))
        word.chop(1);
    if (word.isEmpty())
        return false;
    if (word.front() == u'°' || word.front() == u'%' || word.front() == QChar(0x2030))
        return true;
    // «mol/L», «г/моль», «km·h»: the unit's first part decides.
    for (qsizetype i = 0; i < word.size(); ++i)
        if (word[i] == u'/' || word[i] == QChar(0x00B7) || word[i] == QChar(0x207B)) {
            word = word.left(i);
            break;
        }
    return isUnitWord(word);
}

// The word that ends at `end` (exclusive) and the one that starts at `from`, between blanks.
QStringView wordBefore(QStringView text, qsizetype end)
{
    qsizetype start = end;
    while (start > 0 && !text[start - 1].isSpace())
        --start;
    return text.mid(start, end - start);
}

QStringView wordAfter(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    return text.mid(from, end - from);
}

// A number as a text writes it: digits with their separators («2.8», «0,5», «1/4»), after an
// opening bracket or a sign.
bool isNumber(QStringView word)
{
    while (!word.isEmpty() && QStringView(u"(«[−+±~≈-–").contains(word.front()))
        word = word.mid(1);
    if (word.isEmpty() || !word.front().isDigit() || !word.back().isDigit())
        return false;
    for (const QChar c : word)
        if (!c.isDigit() && c != u'.' && c != u',' && c != u'/')
            return false;
    return true;
}

// Whether the slash at `at` stands inside a unit: what follows it is one («mol/L», «г/моль»,
// «BUBBLES/MIN»), so the line may not end there. «and/or» may break after its slash.
bool slashOfUnit(QStringView text, qsizetype at)
{
    if (at <= 0 || at + 1 >= text.size() || text[at] != u'/' || text[at - 1].isSpace())
        return false;
    qsizetype from = at + 1;
    while (from < text.size() && text[from] == QChar(kWordJoiner))
        ++from;
    qsizetype end = from;
    while (end < text.size() && text[end].isLetter())
        ++end;
    return end > from && isUnitWord(text.mid(from, end - from));
}

// An em or en dash standing alone between spaces, as a sentence's dash («название — найдите»).
bool isSpacedDash(QStringView word)
{
    return word.size() == 1 && (word[0] == QChar(0x2014) || word[0] == QChar(0x2013));
}

}  // namespace

bool lineHeldAt(QStringView text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    if (text[at - 1] == u'/' || (text[at - 1] == QChar(kWordJoiner) && at > 1 && text[at - 2] == u'/'))
        return slashOfUnit(text, text[at - 1] == u'/' ? at - 1 : at - 2);
    if (!text[at].isSpace() || text[at - 1].isSpace())
        return false;
    qsizetype from = at + 1;
    while (from < text.size() && text[from].isSpace())
        ++from;
    const QStringView before = wordBefore(text, at);
    const QStringView after = wordAfter(text, from);
    if (after.isEmpty())
        return false;
    // A dash set off by spaces stays with the words before it: a line never opens with «— …».
    if (isSpacedDash(after))
        return true;
    // «pH 3,5», «pH −1»: the scale's name keeps its value.
    const auto isPh = [](QStringView word) {
        return word.endsWith(u"pH") && (word.size() == 2 || !word[word.size() - 3].isLetterOrNumber());
    };
    if (isPh(before))
        return after.front().isDigit() || (after.size() > 1 && QStringView(u"−-").contains(after.front())
                                            && after[1].isDigit());
    // A number keeps its unit («25 °C», «+5 °C»).
    if (!before.back().isDigit() || !isNumber(before))
        return false;
    if (isUnit(after))
        return true;
    // An unsigned number keeps the word it counts («2 cups», «5 różnych»); a signed one is a change
    // («+5 outside»), a value after «pH» is none, and a number that opens the text before a capital
    // numbers a step («1 Mix», «2 Отфильтровать»).
    QStringView count = before;
    while (!count.isEmpty() && QStringView(u"(«[").contains(count.front()))
        count = count.mid(1);
    if (!after.front().isLetter() || count.isEmpty() || !count.front().isDigit())
        return false;
    const qsizetype start = at - before.size();
    qsizetype previous = start;
    while (previous > 0 && text[previous - 1].isSpace())
        --previous;
    if (previous > 0 && isPh(wordBefore(text, previous)))
        return false;
    return !(previous == 0 && after.front().isUpper());
}

QString tieNumbersToUnits(const QString& text)
{
    QString out;
    qsizetype shift = 0;  // joiners put into `out` so far
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'/') {
            if (text[i + 1] == QChar(kWordJoiner) || !slashOfUnit(text, i))
                continue;
            if (out.isNull())
                out = text;
            out.insert(i + 1 + shift, QChar(kWordJoiner));
            ++shift;
            continue;
        }
        if (c != u' ')
            continue;
        // Only after a digit or «pH», or before a dash: the test stays off every other space.
        const QChar last = text[i - 1];
        const QChar next = text[i + 1];
        if (!last.isDigit() && last != u'H' && next != QChar(0x2014) && next != QChar(0x2013))
            continue;
        if (!lineHeldAt(text, i))
            continue;
        if (out.isNull())
            out = text;
        out[i + shift] = QChar(0x00A0);
    }
    return out.isNull() ? text : out;
}

QString foldSpaces(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool pending = false;
    for (const char32_t c : text.toUcs4()) {
        if (isUnicodeSpace(c)) {
            pending = !out.isEmpty();
            continue;
        }
        if (pending)
            out += u' ';
        pending = false;
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QString twoBalancedLines(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() < 2)
        return text;
    qsizetype best = 1;
    qsizetype bestDiff = -1;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const qsizetype head = words.mid(0, i).join(QLatin1Char(' ')).size();
        const qsizetype tail = words.mid(i).join(QLatin1Char(' ')).size();
        const qsizetype diff = head > tail ? head - tail : tail - head;
        if (bestDiff < 0 || diff < bestDiff) {
            bestDiff = diff;
            best = i;
        }
    }
    return words.mid(0, best).join(QLatin1Char(' ')) + QLatin1Char('\n')
           + words.mid(best).join(QLatin1Char(' '));
}

QString normalizeAnswer(const QString& text, bool caseSensitive)
{
    const QString folded = foldSpaces(text);
    return caseSensitive ? folded : folded.toLower();
}

QString colourEmojiFamily()
{
    return QStringLiteral("Noto Color Emoji");
}

namespace {

bool isEmojiCluster(QStringView cluster)
{
    const QList<uint> codes = cluster.toUcs4();
    if (codes.isEmpty())
        return false;
    if (codes.first() >= 0x1F000 && codes.first() <= 0x1FAFF)
        return true;
    for (const uint c : codes) {
        if (c == 0xFE0F || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3)
            return true;
    }
    return false;
}

}  // namespace

std::vector<TextSpan> emojiSpans(const QString& text)
{
    std::vector<TextSpan> spans;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end <= start)
            end = text.size();
        const QStringView cluster = QStringView(text).mid(start, end - start);
        const bool emoji = isEmojiCluster(cluster);
        const bool joins = !spans.empty() && spans.back().family.has_value() == emoji;
        if (joins) {
            spans.back().text += cluster;
        } else {
            TextSpan span{.text = cluster.toString()};
            if (emoji)
                span.family = colourEmojiFamily();
            spans.push_back(std::move(span));
        }
        start = end;
    }
    return spans;
}

TranslatedRegex::TranslatedRegex(QString sourcePattern, QRegularExpression::PatternOptions options)
    : m_source(std::move(sourcePattern))
    , m_options(options | QRegularExpression::UseUnicodePropertiesOption)
{
}

const QRegularExpression& TranslatedRegex::forLanguage(const QString& translated,
                                                       quint64 generation)
{
    if (m_generation == generation)
        return m_regex;
    m_generation = generation;
    ++m_compiles;
    m_regex = QRegularExpression(translated.isEmpty() ? m_source : translated, m_options);
    m_fallback = translated.isEmpty() || !m_regex.isValid();
    if (!m_regex.isValid()) {
        qWarning("Translated pattern does not compile (%s): using the original",
                 qPrintable(m_regex.errorString()));
        m_regex = QRegularExpression(m_source, m_options);
    }
    m_regex.optimize();
    return m_regex;
}

}  // namespace platform::ui
