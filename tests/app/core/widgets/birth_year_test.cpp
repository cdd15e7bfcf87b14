#include "app/core/widgets/birth_year_sheet.h"
#include "app/core/widgets/fit_text.h"
#include "overlay_fixture.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace zirvel;
using kit_test::capture;

TEST(BirthYear, ParserAcceptsFourDigitsUpToThreeYearsAgo)
{
    platform::time::FakeTime time;
    time->setWallClock(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"2012", 2012},          {"  2012 ", 2012},       {"2022", 2022},
        {"2023", std::nullopt},  {"1900", 1900},          {"1899", std::nullopt},
        {"999", std::nullopt},   {"20120", std::nullopt}, {"２０１２", std::nullopt},
        {"20 12", std::nullopt}, {"", std::nullopt},      {"-201", std::nullopt},
    };
    for (const auto& [text, year] : cases)
        EXPECT_EQ(parseBirthYear(QString::fromUtf8(text)), year) << text;
}

TEST(BirthYear, SheetShowsTheErrorUntilTypingAndClosesOnlyBySaveOrLater)
{
    kit_test::Window window;
    window.time->setWallClock(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
    std::optional<std::optional<int>> got;
    capture(showBirthYearSheet(window.page), &got);
    window.settle();
    auto* sheet = qobject_cast<BirthYearSheet*>(window.find("birth-year-sheet"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->field()->isFocused());

    window.click(QPointF(3, 3));  // the barrier does not close it
    window.settle();
    EXPECT_FALSE(got);

    sheet->field()->setText("2024");
    window.tap("birth-year-save");
    EXPECT_TRUE(sheet->errorText());
    EXPECT_TRUE(sheet->field()->lineEdit()->property("error").toBool());
    sheet->field()->setText("201");
    EXPECT_FALSE(sheet->errorText());
    EXPECT_FALSE(sheet->field()->lineEdit()->property("error").toBool());

    sheet->field()->setText("2011");
    Q_EMIT sheet->field()->submitted("2011");
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, 2011);
    window.settle();

    std::optional<std::optional<int>> later;
    capture(showBirthYearSheet(window.page), &later);
    window.settle();
    window.tap("birth-year-later");
    ASSERT_TRUE(later);
    EXPECT_EQ(*later, std::nullopt);
}

TEST(BirthYear, LowWindowUsesTheCompactLayout)
{
    kit_test::Window window({700, 300});
    std::optional<std::optional<int>> got;
    capture(showBirthYearSheet(window.page), &got);
    window.settle();
    auto* sheet = qobject_cast<BirthYearSheet*>(window.find("birth-year-sheet"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isCompact());
    // The later button sits in the title row, above the field.
    auto* later = window.find("birth-year-later");
    ASSERT_TRUE(later);
    EXPECT_LT(later->sceneBoundingRect().bottom(), sheet->field()->sceneBoundingRect().top());
    EXPECT_LE(sheet->sceneBoundingRect().width(), 600);
    window.tap("birth-year-later");
    EXPECT_TRUE(got);
}
