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

// A number and the unit after it stay on one line: the space between them becomes a no-break
// space, and a box too narrow for both takes the number down with its unit. A number before a
// word, a unit-like word with no number, and a word that only starts like a unit keep their space.
TEST(Unicode, ANumberKeepsItsUnitOnItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Water temperature 25 °C", "Water temperature 25\u00A0°C"},
        {"phosphoric acid · 1 mol/L", "phosphoric acid · 1\u00A0mol/L"},
        {"ближе 7 см, дальше 15 см", "ближе 7\u00A0см, дальше 15\u00A0см"},
        {"0,5 g (12 %)", "0,5\u00A0g (12\u00A0%)"},
        {"−164 °C", "−164\u00A0°C"},
        {"Stage 2 begins", "Stage 2 begins"},
        {"3 drops", "3 drops"},
        {"cm and °C", "cm and °C"},
        {"H2 mol", "H2 mol"},  // a formula's digit is no number
        {"7 cmx", "7 cmx"},
        {"25 °C", "25\u00A0°C"},
        {"vid 300 bar.\u25A0", "vid 300\u00A0bar.\u25A0"},  // an inline icon after the unit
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
