#include "platform/ui/text/number_format.h"

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

struct FixedCase {
    double value;
    int decimals;
    MinusSign minus;
    const char16_t* expected;
};

TEST(NumberFormat, FixedDecimalsRoundTiesAwayFromZeroOnTheWrittenValue)
{
    const FixedCase cases[] = {
        {0.125, 2, MinusSign::Ascii, u"0.13"},
        {2.5, 0, MinusSign::Ascii, u"3"},
        {1.005, 2, MinusSign::Ascii, u"1.01"}, // binary value is 1.00499…
        {2.675, 2, MinusSign::Ascii, u"2.68"},
        {0.5, 0, MinusSign::Ascii, u"1"},
        {-0.0001, 2, MinusSign::Ascii, u"0.00"},
        {-0.0, 1, MinusSign::True, u"0.0"},
        {-0.04, 1, MinusSign::True, u"0.0"},
        {-0.05, 1, MinusSign::True, u"\u22120.1"},
        {-2.5, 0, MinusSign::True, u"\u22123"},
        {-2.5, 0, MinusSign::Ascii, u"-3"},
        {-2.5, 0, MinusSign::EnDash, u"\u20133"},
        {-3.14159, 2, MinusSign::True, u"\u22123.14"},
        {9.995, 2, MinusSign::Ascii, u"10.00"},
        {99.5, 0, MinusSign::Ascii, u"100"},
        {0.0004, 3, MinusSign::Ascii, u"0.000"},
        {0.0005, 3, MinusSign::Ascii, u"0.001"},
        {2, 1, MinusSign::Ascii, u"2.0"},
        {1085, 0, MinusSign::Ascii, u"1085"},
        {123456789.125, 2, MinusSign::Ascii, u"123456789.13"},
        {1e21, 1, MinusSign::Ascii, u"1000000000000000000000.0"},
        {-9007199254740993.0, 0, MinusSign::Ascii, u"-9007199254740992"},
        {1.5e-7, 6, MinusSign::Ascii, u"0.000000"},
    };
    for (const auto& c : cases) {
        NumberStyle style;
        style.minus = c.minus;
        EXPECT_EQ(formatFixed(c.value, c.decimals, style), QString::fromUtf16(c.expected))
            << c.value << " at " << c.decimals;
    }
}

TEST(NumberFormat, DecimalCommaButInEnglishAndPlusSignOnlyAboveZero)
{
    const NumberStyle mn = NumberStyle::forLanguage(QStringLiteral("mn"), MinusSign::True);
    EXPECT_EQ(formatFixed(-3.14159, 2, mn), QStringLiteral("\u22123,14"));
    for (const char* code : {"ru", "kk", "uz", "ky", "de", "fr", "es", "pl", "sv"})
        EXPECT_EQ(formatFixed(2, 1, NumberStyle::forLanguage(QString::fromLatin1(code))), QStringLiteral("2,0"))
            << code;
    EXPECT_EQ(formatFixed(2, 1, NumberStyle::forLanguage(QStringLiteral("en"))), QStringLiteral("2.0"));
    EXPECT_EQ(formatFixed(2, 1, NumberStyle::forLanguage(QStringLiteral("xx"))), QStringLiteral("2.0"));

    NumberStyle signed_ = mn;
    signed_.plusSign = true;
    EXPECT_EQ(formatFixed(2.26, 1, signed_), QStringLiteral("+2,3"));
    EXPECT_EQ(formatFixed(0.04, 1, signed_), QStringLiteral("0,0"));
    EXPECT_EQ(formatFixed(-2.26, 1, signed_), QStringLiteral("\u22122,3"));
}

TEST(NumberFormat, RoundedValuesIntegersAndShortestText)
{
    EXPECT_EQ(roundFixed(1.005, 2), 1.01);
    EXPECT_FALSE(std::signbit(roundFixed(-0.0001, 2)));
    EXPECT_EQ(formatRounded(-6.4, {MinusSign::True}), QStringLiteral("\u22126"));
    EXPECT_EQ(formatRounded(-0.4, {MinusSign::True}), QStringLiteral("0"));
    EXPECT_EQ(formatInteger(std::numeric_limits<std::int64_t>::min()),
              QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(formatShortest(2.0), QStringLiteral("2.0"));
    EXPECT_EQ(formatShortest(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(formatShortest(-0.000015), QStringLiteral("-0.000015"));
    EXPECT_EQ(formatShortest(1.5e20), QStringLiteral("150000000000000000000.0"));
    EXPECT_EQ(formatFixed(std::nan(""), 2), QStringLiteral("NaN"));
}

TEST(NumberFormat, IntegerPercentRoundsHalvesAwayFromZero)
{
    struct {
        std::int64_t part, whole, expected;
    } const cases[] = {{1, 8, 13},   {1, 3, 33},   {2, 3, 67},   {5, 10, 50}, {0, 0, 0},
                       {-1, 8, -13}, {-1, 3, -33}, {1, -8, -13}, {7, 7, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(percentRounded(c.part, c.whole), c.expected) << c.part << "/" << c.whole;
    EXPECT_EQ(divideRounded(5, 2), 3);
    EXPECT_EQ(divideRounded(-5, 2), -3);
    EXPECT_EQ(divideRounded(4, 3), 1);
}

} // namespace
