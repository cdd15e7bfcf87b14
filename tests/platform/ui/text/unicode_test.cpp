#include "platform/ui/paint/recording_device.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/text/unicode.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(Unicode, FirstCharacterIsAWholeGrapheme)
{
    const std::pair<const char*, const char*> cases[] = {
        {"x\u0304yz", "x\u0304"},
        {"\U0001F1F2\U0001F1F3 team", "\U0001F1F2\U0001F1F3"},  // a flag: two code points
        {"\U0001F44D\U0001F3FDok", "\U0001F44D\U0001F3FD"},     // thumbs up with a skin tone
        {"\U0001D400bc", "\U0001D400"},                         // outside the BMP
        {"", ""},
    };
    for (const auto& [text, first] : cases)
        EXPECT_EQ(firstGrapheme(u(text)), u(first)) << text;

    EXPECT_EQ(initialOf(u("  \u00e9lan ")), u("\u00c9"));
    EXPECT_EQ(initialOf(u("\u00a0\u00f6z")), u("\u00d6"));
    EXPECT_EQ(initialOf(u(" \u3000 ")), u("?"));
    EXPECT_EQ(toUpperText(u("stra\u00dfe"), QLocale::German), u("STRASSE"));
}

TEST(Unicode, SpacesOfEveryKindFoldToOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\u00a0 a\u2009\u2009b\u3000", "a b"},
        {"a\u202fb\u2003c", "a b c"},
        {"\tA\n\nB ", "A B"},
        {"\u2028", ""},
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(foldSpaces(u(text)), u(folded)) << text;
    EXPECT_EQ(normalizeAnswer(u(" Na\u00a0Cl ")), u("na cl"));
    EXPECT_EQ(normalizeAnswer(u(" Na\u00a0Cl "), true), u("Na Cl"));
}

TEST(Unicode, TwoBalancedLinesBreakAtTheSpaceThatEvensThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Талх", "Талх"},
        {"Митохондри", "Митохондри"},
        {"Улаан эс", "Улаан\nэс"},
        {"Алимны шүүс", "Алимны\nшүүс"},
        {"Үл мэдэгдэх нунтаг", "Үл мэдэгдэх\nнунтаг"},
        {"abc abcde abcd", "abc abcde\nabcd"},
        {"a bb a", "a\nbb a"},  // a tie goes to the first break
        {"a bb c", "a\nbb c"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(twoBalancedLines(u(text)), u(lines)) << text;
}

// The lines a box paints, top to bottom, without the invisible joiners.
QStringList paintedLines(const TextBox& box)
{
    RecordingDevice device(QSize(2000, 1000));
    {
        QPainter painter(&device);
        box.paint(&painter, QPointF(0, 0), Qt::black);
    }
    QStringList lines;
    double baseline = -1e9;
    for (const PaintRecord* run : device.ofKind(PaintRecord::Kind::Text)) {
        if (std::abs(run->position.y() - baseline) > 2)
            lines << QString();
        baseline = run->position.y();
        lines.last() += run->text;
    }
    for (QString& line : lines)
        line = line.remove(QChar(0x2060)).replace(QChar(0x00A0), u' ').trimmed();
    return lines;
}

// A line never ends where it would part a number from its unit or from the word it counts, «pH»
// from its value, or a unit at its slash: the space becomes a no-break space and the slash takes
// a word joiner after it, and a box too narrow for both takes the whole pair down. A word with no
// number before it, a formula's digit, a word that only starts like a unit and a slash between
// words keep their breaks.
TEST(Unicode, ANumberKeepsItsUnitOnItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Water temperature 25 °C", "Water temperature 25\u00A0°C"},
        {"phosphoric acid · 1 mol/L", "phosphoric acid · 1\u00A0mol/\u2060L"},
        {"ближе 7 см, дальше 15 см", "ближе 7\u00A0см, дальше 15\u00A0см"},
        {"0,5 g (12 %)", "0,5\u00A0g (12\u00A0%)"},
        {"−164 °C", "−164\u00A0°C"},
        {"vid 300 bar.\u25A0", "vid 300\u00A0bar.\u25A0"},  // an inline icon after the unit
        {"25 °C", "25\u00A0°C"},
        // A count and the word it counts.
        {"Stage 2 begins", "Stage 2\u00A0begins"},
        {"3 drops", "3\u00A0drops"},
        {"0 pęcherzyków", "0\u00A0pęcherzyków"},
        {"przy 5 różnych odległościach", "przy 5\u00A0różnych odległościach"},
        {"1/4 of a cabbage + 2 cups of hot water, 10 minutes.",
         "1/4\u00A0of a cabbage + 2\u00A0cups of hot water, 10\u00A0minutes."},
        {"mit 5 Reaktionsgleichungen", "mit 5\u00A0Reaktionsgleichungen"},
        // A number that opens the text before a capital numbers a step; a signed number is a
        // change and a value after «pH» no count: their words may go to the next line.
        {"2 Отфильтровать", "2 Отфильтровать"},
        {"+5 ichkariga", "+5 ichkariga"},
        {"+5 °C", "+5\u00A0°C"},
        {"pH 7 шамасында", "pH\u00A07 шамасында"},
        // A slashed unit, in capitals too; «and/or» is no unit.
        {"CO₂ 2.8 g/L", "CO₂ 2.8\u00A0g/\u2060L"},
        {"ҮР ДҮН · БӨМБӨЛӨГ/МИН", "ҮР ДҮН · БӨМБӨЛӨГ/\u2060МИН"},
        {"ЖЫЙЫНТЫК · КӨБҮКЧӨ/МҮН", "ЖЫЙЫНТЫК · КӨБҮКЧӨ/\u2060МҮН"},
        {"г/моль", "г/\u2060моль"},
        {"and/or", "and/or"},
        {"1 mol/\u2060L", "1\u00A0mol/\u2060L"},  // tied once
        // «pH» and its value.
        {"Vers pH 3,5, le lait prend", "Vers pH\u00A03,5, le lait prend"},
        {"pH −1", "pH\u00A0−1"},
        {"the pH rises", "the pH rises"},
        {"cm and °C", "cm and °C"},
        {"H2 mol", "H2 mol"},  // a formula's digit is no number
        {"CO2 emissions", "CO2 emissions"},
        {"2 + 3", "2 + 3"},
        // A dash between spaces stays at the end of its line; a hyphen or a dash inside a word
        // is left to the line breaker.
        {"Угадай название — найдите символ", "Угадай название\u00A0— найдите символ"},
        {"5 – 10 мл", "5\u00A0– 10\u00A0мл"},
        {"well - known", "well - known"},
        {"A—B и C–D", "A—B и C–D"},
    };
    for (const auto& [text, tied] : cases)
        EXPECT_EQ(tieNumbersToUnits(u(text)), u(tied)) << text;

    TextStyle style;
    style.size = 16;
    const QString line = u("Water temperature 25");
    const double width = QFontMetricsF(style.resolvedFont()).horizontalAdvance(line) + 4;
    const TextBox box(u("Water temperature 25 °C"), style, {.maxWidth = width});
    EXPECT_EQ(box.lineCount(), 2);
    // The lines are «Water temperature» and «25 °C», not «Water temperature 25» and «°C».
    EXPECT_NEAR(box.size().width(), QFontMetricsF(style.resolvedFont()).horizontalAdvance(u("Water temperature")), 1);

    // A box as wide as the text up to the break it must not take: the pair goes down whole.
    struct Lines {
        const char* text;
        const char* room;
        std::vector<const char*> lines;
    };
    const Lines boxes[] = {
        {"phosphoric acid 1 mol/L", "phosphoric acid 1 mol/", {"phosphoric acid", "1 mol/L"}},
        {"RESULTS · BUBBLES/MIN", "RESULTS · BUBBLES/", {"RESULTS ·", "BUBBLES/MIN"}},
        {"hot water + 2 cups", "hot water + 2", {"hot water +", "2 cups"}},
        {"le lait a atteint pH 3,5", "le lait a atteint pH", {"le lait a atteint", "pH 3,5"}},
        {"colour/red", "colour/", {"colour/", "red"}},
        {"Угадай название — найдите символ", "Угадай название",
         {"Угадай", "название —", "найдите символ"}},
    };
    const QFontMetricsF metrics(style.resolvedFont());
    for (const Lines& c : boxes) {
        const TextBox narrow(u(c.text), style, {.maxWidth = metrics.horizontalAdvance(u(c.room)) + 2});
        QStringList expected;
        for (const char* l : c.lines)
            expected << u(l);
        EXPECT_EQ(paintedLines(narrow), expected) << c.text;
    }

    // An icon after a tied unit keeps its place behind it.
    const TextBox iconed(u("1 mol/L {icon}"), style, {.iconSizes = {QSizeF(12, 12)}});
    ASSERT_EQ(iconed.iconRects().size(), 1);
    EXPECT_NEAR(iconed.iconRects()[0].left(), metrics.horizontalAdvance(u("1 mol/L ")), 1);
}

bool hasColour(const RichText& text)
{
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        text.paint(&p, QPointF(4, 4), Qt::black);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qBlue(c)) > 40 || std::abs(qRed(c) - qGreen(c)) > 40)
                return true;
        }
    }
    return false;
}

TEST(Unicode, EmojiWithVariationSelectorDrawsInColourWhileSymbolsStayInk)
{
    const auto spans = emojiSpans(u("Top \u2764\ufe0f \u2713 \U0001F389"));
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[1].text, u("\u2764\ufe0f"));
    EXPECT_EQ(spans[1].family, colourEmojiFamily());
    EXPECT_EQ(spans[2].text, u(" \u2713 "));
    EXPECT_FALSE(spans[2].family);
    EXPECT_EQ(spans[3].family, colourEmojiFamily());

    TextStyle style;
    style.font = QFont(QStringLiteral("Nunito"));
    style.size = 28;
    EXPECT_TRUE(hasColour(RichText(emojiSpans(u("\u2764\ufe0f")), style)));
    EXPECT_FALSE(hasColour(RichText(emojiSpans(u("\u2713")), style)));
}

TEST(Unicode, TranslatedPatternsCompileOncePerLanguageAndFallBack)
{
    TranslatedRegex pattern(QStringLiteral("\\bkm\\b"));
    EXPECT_TRUE(
        pattern.forLanguage(u("\\b\u043a\u043c\\b"), 1).match(u("5 \u043a\u043c")).hasMatch());
    pattern.forLanguage(u("\\b\u043a\u043c\\b"), 1);
    EXPECT_EQ(pattern.compileCount(), 1);
    EXPECT_FALSE(pattern.usedFallback());

    const QRegularExpression& broken = pattern.forLanguage(u("(km"), 2);
    EXPECT_TRUE(broken.isValid());
    EXPECT_TRUE(broken.match(u("5 km")).hasMatch());
    EXPECT_TRUE(pattern.usedFallback());
    EXPECT_EQ(pattern.compileCount(), 2);
}

}  // namespace
