#pragma once
// Text helpers that must hold for every script, not just ASCII: the first user-perceived
// character, case mapping of translated text, folding of every kind of Unicode space, colour
// emoji inside painted text, and patterns that come from translation tables.
#include "platform/ui/text/rich_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <vector>

namespace platform::ui {

// The first grapheme cluster (a letter with its marks, a flag, an emoji with its modifiers).
QString firstGrapheme(const QString& text);
// The first grapheme of the trimmed text in upper case; `empty` when the text is blank.
QString initialOf(const QString& text, const QString& empty = QStringLiteral("?"));

// Case mapping of text already translated, by the language's rules (Turkish dotted i, the
// German sharp s becoming "SS"). Apply to the translation, never to the source before it.
QString toUpperText(const QString& text, const QLocale& locale = QLocale());
QString toLowerText(const QString& text, const QLocale& locale = QLocale());

// Whether c counts as a blank: white space of every kind (no-break, narrow no-break, ideographic,
// the fixed-width spaces, line and paragraph separators).
bool isUnicodeSpace(char32_t c);
// Trims and turns every run of blanks into one ASCII space.
QString foldSpaces(const QString& text);
// The text on two lines, broken at the space (U+0020) that leaves the two closest in length, the
// first such space on a tie; a text with no space as it is. For a name on a two-line chip.
QString twoBalancedLines(const QString& text);
// Whether a line may not end at `at`: at the space between a number and the unit or the word it
// counts («25 °C», «2 cups», «przy 5 różnych»), between «pH» and its value («pH 3,5»), or before
// `at` after the slash of a unit («mol/L», «г/моль», «БӨМБӨЛӨГ/МИН»), or before a dash set off by
// spaces («название — найдите»: no line opens with the dash). The line breaker's ties
// below and the tests' layout check read this one rule.
bool lineHeldAt(QStringView text, qsizetype at);
// The text with each space where a line may not end (lineHeldAt) made a no-break space and a
// word joiner after the slash of each unit, so that a line never ends there; every other
// character kept. Tied once, where a text is laid out, never per paint.
QString tieNumbersToUnits(const QString& text);
// Answers compared as typed: spaces folded, and lower case unless caseSensitive.
QString normalizeAnswer(const QString& text, bool caseSensitive = false);

// The font family that draws emoji in colour.
QString colourEmojiFamily();
// Splits text into spans so that emoji draw in colour while symbols without U+FE0F stay in the
// text font: a cluster is emoji when it holds U+FE0F, a skin-tone modifier or a zero-width
// joiner, or starts with a pictograph of U+1F000 and above.
std::vector<TextSpan> emojiSpans(const QString& text);

// A regular expression whose pattern is a translatable text: each language's pattern is
// validated and compiled once (when the table's generation changes), and a translation that
// does not compile falls back to the source pattern. \b, \w and classes follow Unicode, so a
// pattern translated into another script matches its letters.
class TranslatedRegex {
public:
    explicit TranslatedRegex(QString sourcePattern,
                             QRegularExpression::PatternOptions options = {});

    // `translated` is the current table's text for the source pattern and `generation` the
    // table's generation (it grows on every change).
    const QRegularExpression& forLanguage(const QString& translated, quint64 generation);
    bool usedFallback() const { return m_fallback; }
    int compileCount() const { return m_compiles; }

private:
    QString m_source;
    QRegularExpression::PatternOptions m_options;
    QRegularExpression m_regex;
    std::optional<quint64> m_generation;
    bool m_fallback = false;
    int m_compiles = 0;
};

}  // namespace platform::ui
