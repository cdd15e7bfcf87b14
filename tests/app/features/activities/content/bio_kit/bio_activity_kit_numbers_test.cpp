#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "platform/ui/input/keyboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <limits>

namespace zirvel::biokit {
namespace {

QString typeKeys(const QStringList& keys)
{
    QString entry;
    for (const QString& k : keys)
        entry = applyKeypadKey(entry, k);
    return entry;
}

TEST(BioNumbersTest, KeypadEditsEntries)
{
    struct Row {
        const char* name;
        QStringList keys;
        QString entry;
    };
    const Row rows[] = {
        {"point on empty", {"."}, "0."},
        {"second point ignored", {".", "."}, "0."},
        {"comma key appends a point", {"3", ","}, "3."},
        {"backspace after point", {".", "⌫"}, "0"},
        {"backspace on empty", {"⌫"}, ""},
        {"minus then point", {"±", "."}, "-0."},
        {"minus toggles off", {"5", "±", "±"}, "5"},
        {"minus goes in front", {"1", "2", "±"}, "-12"},
        {"tenth digit ignored", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}, "123456789"},
        {"sign and point do not count",
         {"±", "1", "2", "3", "4", ".", "5", "6", "7", "8", "9", "9"},
         "-1234.56789"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(typeKeys(row.keys), row.entry) << row.name;
}

// What a keyboard key types on a keypad: digits from both blocks, the point or the comma as the
// decimal sign, Backspace, minus as the sign key; Enter and letters are not keys of the pad.
TEST(BioNumbersTest, KeyboardKeysMapToTheKeypadsKeys)
{
    using platform::ui::KeyPress;
    struct Case {
        KeyPress press;
        std::optional<QString> key;
    };
    const Case cases[] = {
        {{Qt::Key_7, {}, "7"}, "7"},
        {{Qt::Key_0, Qt::KeypadModifier, "0"}, "0"},
        {{Qt::Key_Ampersand, Qt::ShiftModifier, "7"}, "7"},  // a layout whose digit row shifts
        {{Qt::Key_Period, {}, "."}, "."},
        {{Qt::Key_Comma, {}, ","}, "."},
        {{Qt::Key_Period, Qt::KeypadModifier, ","}, "."},
        {{Qt::Key_Backspace, {}, "\b"}, QString::fromUtf8("⌫")},
        {{Qt::Key_Minus, {}, "-"}, QString::fromUtf8("±")},
        {{Qt::Key_Return, {}, "\r"}, std::nullopt},
        {{Qt::Key_A, {}, "a"}, std::nullopt},
        {{Qt::Key_5, Qt::ControlModifier, ""}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keypadKeyOf(c.press), c.key) << c.press.key;
    // Typed in a row they edit an entry as the taps would.
    QString entry;
    for (const KeyPress& p : {KeyPress{Qt::Key_1, {}, "1"}, KeyPress{Qt::Key_Comma, {}, ","},
                              KeyPress{Qt::Key_2, {}, "2"}, KeyPress{Qt::Key_5, {}, "5"},
                              KeyPress{Qt::Key_Backspace, {}, ""}, KeyPress{Qt::Key_Minus, {}, "-"}})
        entry = applyKeypadKey(entry, *keypadKeyOf(p));
    EXPECT_EQ(entry, QStringLiteral("-1.2"));
}

TEST(BioNumbersTest, ParsesEntriesAndComparesWithTolerance)
{
    EXPECT_EQ(parseEntry(QStringLiteral(" 2,5 ")), 2.5);
    EXPECT_EQ(parseEntry(QStringLiteral("-0.")), 0.0);
    EXPECT_EQ(parseEntry(QStringLiteral("1e3")), 1000.0);
    for (const char* none : {"", "  ", "-", ".", "-.", "abc", "1.2.3", "nan", "inf", "0x10", "1e"})
        EXPECT_FALSE(parseEntry(QString::fromUtf8(none))) << none;

    EXPECT_TRUE(withinTol(2.5, 2.4, -0.1));
    EXPECT_TRUE(withinTol(1, 1 + 5e-10, 0));
    EXPECT_FALSE(withinTol(1, 1 + 2e-9, 0));
    EXPECT_FALSE(withinTol(std::nan(""), 1, 10));
}

TEST(BioNumbersTest, FormatsNumbersForTheSubject)
{
    struct Row {
        bool comma;
        int decimals;
        double x;
        QString text;
    };
    const Row rows[] = {
        {false, 2, -0.001, "0"},      {true, 2, 2.5, "2,5"},
        {false, 2, 2.5, "2.5"},       {false, 0, 12, "12"},
        {false, 1, -3.25, "−3.3"},    {false, 2, 1.005, "1.01"},
        {false, 3, 100, "100"},       {false, 2, std::numeric_limits<double>::infinity(), ""},
        {false, 2, std::nan(""), ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(fmtNum(row.comma, row.decimals, row.x), row.text) << row.x;

    EXPECT_EQ(withUnit("5", "%"), "5%");
    EXPECT_EQ(withUnit("5", "‰"), "5‰");
    EXPECT_EQ(withUnit("5", " см "), "5 см");
    EXPECT_EQ(withUnit("5", "cm"), "5 см");  // one spelling of the unit in Mongolian
    EXPECT_EQ(withUnit("5", "  "), "5");

    EXPECT_EQ(showEntry("-2.5", true), "−2,5");
    EXPECT_EQ(showEntry("-2,5", false), "−2.5");
}

// A point's bubble on a time axis reads "1 day", "2 days", "0 дн.": a whole count of a unit the
// table counts takes its count form, a fraction and a unit without one the unit's own word.
TEST(BioNumbersTest, AWholeCountOfACountedUnitAgreesWithItsNumber)
{
    struct Row {
        const char* language;
        QString number, unit, text;
    };
    const QHash<QString, QHash<QString, QString>> tables = {
        {"en", {{"{0} хоног", "{0} day|{0} days"}, {"хоног", "days"}, {"см", "cm"}}},
        {"ru", {{"{0} хоног", "{0} дн."}, {"хоног", "дни"}, {"см", "см"}}},
        {"pl", {{"{0} хоног", "{0} dzień|{0} dni|{0} dni"}, {"хоног", "dni"}}},
    };
    const Row rows[] = {
        {"en", "1", "хоног", "1 day"},   {"en", "2", "хоног", "2 days"},
        {"en", "0", "хоног", "0 days"},  {"en", "2.5", "хоног", "2.5 days"},
        {"en", "1", "см", "1 cm"},       {"ru", "0", "хоног", "0 дн."},
        {"ru", "4", "хоног", "4 дн."},   {"ru", "0,5", "хоног", "0,5 дни"},
        {"pl", "1", "хоног", "1 dzień"}, {"pl", "5", "хоног", "5 dni"},
    };
    for (const Row& row : rows) {
        L10n::current().setTable(row.language, tables.value(row.language));
        EXPECT_EQ(withUnit(row.number, row.unit), row.text) << row.language << " " << row.number.toStdString();
    }
    L10n::current().setTable("mn", {});
    EXPECT_EQ(withUnit("2", "хоног"), "2 хоног");
}

TEST(BioNumbersTest, ReadsContentValuesLoosely)
{
    const auto values = jsonf::parse(QStringLiteral(
        R"([2.0, 3, " 4.5 ", "NaN", true, null, "abc", -7, 0.1, {"a": 1}, " слово "])"));
    ASSERT_TRUE(values);
    const auto& a = values->as_array();
    EXPECT_EQ(bioNum(&a[0]), 2.0);
    EXPECT_EQ(bioNum(&a[1]), 3.0);
    EXPECT_EQ(bioNum(&a[2]), 4.5);
    EXPECT_FALSE(bioNum(&a[3]));
    EXPECT_FALSE(bioNum(&a[4]));
    EXPECT_FALSE(bioNum(&a[5]));
    EXPECT_FALSE(bioNum(&a[6]));
    EXPECT_FALSE(bioNum(nullptr));

    EXPECT_EQ(bioStr(&a[0]), "2.0");
    EXPECT_EQ(bioStr(&a[1]), "3");
    EXPECT_EQ(bioStr(&a[7]), "-7");
    EXPECT_EQ(bioStr(&a[8]), "0.1");
    EXPECT_EQ(bioStr(&a[4]), "");
    EXPECT_EQ(bioStr(&a[5]), "");
    EXPECT_EQ(bioStr(&a[9]), "");
    EXPECT_EQ(bioStr(&a[10]), "слово");  // l10n: source only
}

}  // namespace
}  // namespace zirvel::biokit
