#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/model/sim_readable_text.h"

#include <gtest/gtest.h>

using namespace zirvel;

TEST(SimReadableText, SentenceTest)
{
    struct Case {
        const char* text;
        bool sentence;
    } cases[] = {
        {"H2SO4", false},
        {"NaCl уусмал", false},
        {"1. ЮУГ ШАЛГАХ ВЭ? НЭГ Л ХУВЬСАГЧ СОНГО", false},
        {"Дахин эхлүүлэх", false},
        {"Гэрэл ихсэх тусам", false},
        {"Гэрэл ихсэх тусам.", true},
        {"Гэрэл ихсэх тусам?", true},
        {"Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.", true},
        {"Light grows the plant fast", true},
        {"Oʻsimlik yorugʻlikda tez oʻsadi", true},
        {"\uFFFC Гэрэл ихсэх тусам \uFFFC", false},
        {"", false},
        {"12 + 34 = 46", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(simIsSentence(QString::fromUtf8(c.text)), c.sentence) << c.text;
}

TEST(SimReadableText, TailTrimRemovesOneTrailingRunOfSeparators)
{
    EXPECT_EQ(simTrimTail(QString::fromUtf8("Температур: ")), QString::fromUtf8("Температур"));
    EXPECT_EQ(simTrimTail(QString::fromUtf8("A → ")), "A");
    EXPECT_EQ(simTrimTail(QString::fromUtf8("a — b –, ")), QString::fromUtf8("a — b"));
    EXPECT_EQ(simTrimTail("x = y +"), "x = y");
    EXPECT_EQ(simTrimTail("done."), "done.");
}

TEST(SimReadableText, CompactWidthBoundary)
{
    EXPECT_TRUE(simCompactWidth(699));
    EXPECT_FALSE(simCompactWidth(700));
}

namespace {
platform::ui::TextStyle style(double size)
{
    return AppText::body(size).toUi();
}
const QString kLong = QString::fromUtf8(
    "Навчны амсарт нүүрсхүчлийн хий орж, ус ууршин гардаг тул гэрэл ихсэх тусам ургамал хурдан "
    "ургана.");
}  // namespace

TEST(SimReadableText, ReadableTextShrinksThenCutsAtWords)
{
    // Fits as it is.
    SimTextFit fit = fitReadableText("Гэрэл", style(16), 1, 8, {400});
    EXPECT_EQ(fit.shown, QString::fromUtf8("Гэрэл"));
    EXPECT_EQ(fit.size, 16);
    // Shrinks: between the minimum and the preferred size, the whole text.
    fit = fitReadableText(kLong, style(16), 2, 8, {400});
    EXPECT_EQ(fit.shown, kLong);
    EXPECT_GT(fit.size, 8);
    EXPECT_LT(fit.size, 16);
    EXPECT_FALSE(fit.cut);
    // No minimum: cut at a word at the preferred size, never ending in a separator.
    fit = fitReadableText(kLong, style(16), 2, std::nullopt, {300});
    EXPECT_TRUE(fit.cut);
    EXPECT_EQ(fit.size, 16);
    EXPECT_TRUE(kLong.startsWith(fit.shown));
    EXPECT_FALSE(fit.shown.endsWith(u',') || fit.shown.endsWith(u' '));
    // Neither limit nor minimum: never shrinks or cuts.
    fit = fitReadableText(kLong, style(16), 0, std::nullopt, {50, 20});
    EXPECT_EQ(fit.shown, kLong);
    EXPECT_EQ(fit.size, 16);
    // Unbounded width: the whole text at the preferred size.
    fit = fitReadableText(kLong, style(16), 1, 8, {});
    EXPECT_EQ(fit.shown, kLong);
    EXPECT_EQ(fit.size, 16);
}

TEST(SimReadableText, BarTextKeepsAtLeastMinWords)
{
    const QString text = QString::fromUtf8("Ус нь ургамлын навчаар ууршдаг");
    const platform::ui::TextStyle s = style(12);
    // A width where only the first two words fit at the minimum size.
    const double two =
        platform::ui::TextBox(QString::fromUtf8("Ус нь"), s.withSize(10)).size().width();
    const double three =
        platform::ui::TextBox(QString::fromUtf8("Ус нь ургамлын"), s.withSize(10)).size().width();
    const double width = (two + three) / 2;
    SimTextFit fit = fitBarText(text, s, 1, 10, 3, {width});
    EXPECT_EQ(fit.shown, "");
    EXPECT_TRUE(fit.cut);
    // The words that fit end in an ellipsis: the learner sees the text goes on.
    fit = fitBarText(text, s, 1, 10, 1, {width});
    EXPECT_EQ(fit.shown, QString::fromUtf8("Ус нь…"));
    EXPECT_TRUE(fit.cut);
    EXPECT_EQ(fit.size, 10);
    // The ellipsis takes room too: three words that fit only without it give way to two.
    fit = fitBarText(text, s, 1, 10, 1, {three + 0.2});
    EXPECT_EQ(fit.shown, QString::fromUtf8("Ус нь…"));
    // Unbounded: whole at the preferred size.
    fit = fitBarText(text, s, 1, 10, 3, {});
    EXPECT_EQ(fit.shown, text);
    EXPECT_EQ(fit.size, 12);
}
