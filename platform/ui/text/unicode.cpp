#include "platform/ui/text/unicode.h"

#include <QTextBoundaryFinder>

namespace platform::ui {

QString firstGrapheme(const QString& text)
{
    if (text.isEmpty())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return text.left(end > 0 ? end : text.size());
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
