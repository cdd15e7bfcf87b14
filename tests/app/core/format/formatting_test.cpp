#include "app/core/format/formatting.h"
#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/l10n/app_locale.h"
#include "platform/storage/preferences.h"
#include "tests/support/run_task.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;
using zirvel::test::runTask;

namespace {
class Formatting : public ::testing::Test {
protected:
    void SetUp() override {}
    void TearDown() override { runTask(service(appLocaleProvider).set(QStringLiteral("mn"))); }
    void language(const char* code)
    {
        runTask(service(appLocaleProvider).set(QString::fromLatin1(code)));
    }
    test_support::TestEnv env;
};

const QString none = QStringLiteral("<none>");
QString shown(const std::optional<QString>& value)
{
    return value.value_or(none);
}
}  // namespace

TEST_F(Formatting, PhoneNumbers)
{
    struct Case {
        const char* text;
        QString mn;
        QString any;
    };
    const Case cases[] = {
        {"9911-2233", "99112233", "99112233"},
        {"+976 9911 2233", "99112233", "99112233"},
        {"49112233", none, none},
        {"+1 415 555 2671", none, "+14155552671"},
        {"00 4420 7946 0958", none, "+442079460958"},
        {"1234567", none, none},
        {"+1234567", none, "+1234567"},
        {"+976 1911 2233", none, none},
        {"0123456789", none, none},
        {"1234567890", none, "+1234567890"},
        {"+1234567890123456", none, none},
        {"", none, none},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(shown(normalizeMnPhone(text)), c.mn) << c.text;
        EXPECT_EQ(shown(normalizePhone(text)), c.any) << c.text;
    }
}

// Dates in the language of the texts around them, never the Mongolian "6-р сарын 30" in another.
TEST_F(Formatting, DatesInTheLearnersLanguage)
{
    const QDateTime at(QDate(2025, 6, 30), QTime(9, 7));
    struct Case {
        const char* language;
        const char* shortDate;
        const char* longDate;
    };
    for (const Case& c : {
             Case{"mn", "6-р сарын 30", "2025 оны 6-р сарын 30"},
             Case{"ru", "30 июня", "30 июня 2025"},
             Case{"kk", "30 маусым", "2025 ж. 30 маусым"},
             Case{"uz", "30-iyun", "2025-yil 30-iyun"},
             Case{"ky", "30-июнь", "2025-ж. 30-июнь"},
             Case{"en", "30 June", "30 June 2025"},
             Case{"de", "30. Juni", "30. Juni 2025"},
             Case{"fr", "30 juin", "30 juin 2025"},
             Case{"es", "30 de junio", "30 de junio de 2025"},
             Case{"pl", "30 czerwca", "30 czerwca 2025"},
             Case{"sv", "30 juni", "30 juni 2025"},
         }) {
        L10n::current().setTable(QString::fromLatin1(c.language), {});
        EXPECT_EQ(dateShort(at), QString::fromUtf8(c.shortDate)) << c.language;
        EXPECT_EQ(dateLong(at), QString::fromUtf8(c.longDate)) << c.language;
        EXPECT_EQ(dateTimeShort(at), QString::fromUtf8(c.shortDate) + " 09:07") << c.language;
        // A day's start, as the server sends a date alone: the date, no "00:00".
        EXPECT_EQ(dateTimeShort(QDateTime(at.date(), QTime(0, 0))), QString::fromUtf8(c.shortDate))
            << c.language;
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST_F(Formatting, GradeLabelsOnlyInMongolian)
{
    struct Case {
        std::vector<int> grades;
        QString group;
        QString topic;
    };
    const Case cases[] = {
        {{9, 7}, QString::fromUtf8("7–9-р анги"), QString::fromUtf8("7, 9-р анги")},
        {{8, 7, 9, 8}, QString::fromUtf8("7–9-р анги"), QString::fromUtf8("7–9-р анги")},
        {{10}, QString::fromUtf8("10-р анги"), QString::fromUtf8("10-р анги")},
        {{6, 8, 11}, QString::fromUtf8("6–11-р анги"), QString::fromUtf8("6, 8, 11-р анги")},
        {{}, none, none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(groupGradeLabel(c.grades)), c.group);
        EXPECT_EQ(shown(topicGradeLabel(c.grades)), c.topic);
    }
    language("ru");
    EXPECT_EQ(groupGradeLabel({9, 7}), std::nullopt);
    EXPECT_EQ(topicGradeLabel({8}), std::nullopt);
}

TEST_F(Formatting, PeriodicGroupLabels)
{
    const std::pair<int, const char*> table[] = {
        {1, "1A"},  {2, "2A"},  {3, "3B"},  {7, "7B"},  {8, "8B"}, {9, "8B"}, {10, "8B"},
        {11, "1B"}, {12, "2B"}, {13, "3A"}, {18, "8A"}, {0, "0"},  {19, "19"}};
    for (const auto& [group, label] : table)
        EXPECT_EQ(mnGroupLabel(group), QLatin1String(label)) << group;
    EXPECT_EQ(groupLabel(9), "8B");
    language("en");
    EXPECT_EQ(groupLabel(9), "9");
    EXPECT_EQ(mnGroupLabel(9), "8B");
}

TEST_F(Formatting, FormulaDigits)
{
    EXPECT_EQ(formulaSub("H2SO4"), QString::fromUtf8("H₂SO₄"));
    EXPECT_EQ(formulaSub(QString::fromUtf8("Ca(OH)2 🧪10")),
              QString::fromUtf8("Ca(OH)₂ 🧪₁₀"));
    EXPECT_EQ(isotopeLabel(235, "U"), QString::fromUtf8("²³⁵U"));
    EXPECT_EQ(isotopeLabel(4096, "X"), QString::fromUtf8("⁴⁰⁹⁶X"));
}

// Readouts write the language's decimal separator: a point in English, a comma in the others.
TEST_F(Formatting, NumbersInTheLearnersLanguage)
{
    struct Case {
        const char* language;
        const char* fixed;
        const char* signedText;
    };
    for (const Case& c : {Case{"mn", "3,14", "+3,14"}, Case{"ru", "3,14", "+3,14"},
                          Case{"de", "3,14", "+3,14"}, Case{"en", "3.14", "+3.14"}}) {
        L10n::current().setTable(QString::fromLatin1(c.language), {});
        EXPECT_EQ(numText(3.14159, 2), QString::fromLatin1(c.fixed)) << c.language;
        EXPECT_EQ(numTextSigned(3.14159, 2), QString::fromLatin1(c.signedText)) << c.language;
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(numText(1.005, 2), QStringLiteral("1,01")) << "ties away from zero, as written";
    EXPECT_EQ(numTextSigned(-0.001, 2), QStringLiteral("0,00")) << "no sign on a zero";
    EXPECT_EQ(numText(2.5, 0), QStringLiteral("3"));
}

// Readouts and fixed data texts whose Mongolian screens write a point keep it in Mongolian only;
// a chain of numbers or a run of locants is no decimal.
TEST_F(Formatting, PointReadoutsAndDataTextsInEveryLanguage)
{
    struct Case {
        const char* language;
        const char* readout;
        const char* angle;
    };
    for (const Case& c : {Case{"mn", "2.5", "109.5°"}, Case{"ru", "2,5", "109,5°"},
                          Case{"pl", "2,5", "109,5°"}, Case{"en", "2.5", "109.5°"}}) {
        L10n::current().setTable(QString::fromLatin1(c.language), {});
        EXPECT_EQ(numTextMnPoint(2.46, 1), QString::fromUtf8(c.readout)) << c.language;
        EXPECT_EQ(numInText(QString::fromUtf8("109.5°")), QString::fromUtf8(c.angle)) << c.language;
    }
    L10n::current().setTable(QStringLiteral("de"), {});
    EXPECT_EQ(numInText(QStringLiteral("S (99.5 %)")), QStringLiteral("S (99,5 %)"));
    for (const char* kept : {"1,2-Dibromethan", "1.2.3", "30.06.2026", "2H2 + O2"})
        EXPECT_EQ(numInText(QString::fromLatin1(kept)), QString::fromLatin1(kept));
    L10n::current().setTable(QStringLiteral("en"), {});
    EXPECT_EQ(numInText(QStringLiteral("0,5 g")), QStringLiteral("0.5 g"));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

// A catalogue text's number marks take the separator they are given, as many decimals as the
// mark writes; braces that are no mark stay as they stand, whatever is around them.
TEST_F(Formatting, NumberMarksOfCatalogueTexts)
{
    struct Case {
        const char* text;
        char16_t separator;
        const char* expected;
    };
    const Case cases[] = {
        {"{=0.5} моль NaCl", u',', "0,5 моль NaCl"},
        {"{=0.5} mol of NaCl", u'.', "0.5 mol of NaCl"},
        {"pH {=3.5}-аас {=5.6} хүртэл", u',', "pH 3,5-аас 5,6 хүртэл"},
        {"{=3.50} g", u',', "3,50 g"},
        {"{=12} g, {=007} kg", u',', "12 g, 7 kg"},
        {"M = {=58.5}", u',', "M = 58,5"},
        {"−{=161.5} °C", u',', "−161,5 °C"},
        {"{0} {=2.5}{1}", u',', "{0} 2,5{1}"},
        {"{=1,5} {= 1} {=.5} {=-2} {=1.} {=", u',', "{=1,5} {= 1} {=.5} {=-2} {=1.} {="},
        {"no mark 3.5", u',', "no mark 3.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillNumberMarks(QString::fromUtf8(c.text), QChar(c.separator)),
                  QString::fromUtf8(c.expected))
            << c.text;
}
