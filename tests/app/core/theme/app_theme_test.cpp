#include "app/core/theme/app_theme.h"

#include <gtest/gtest.h>

using namespace zirvel;

TEST(AppTheme, ReadableTwinsAndTextStyles)
{
    EXPECT_EQ(AppColors::readable(AppColors::orange), 0xFFC2410Cu);
    EXPECT_EQ(AppColors::readable(0x80F0662B), 0x80F0662Bu);  // keyed by the full ARGB value
    EXPECT_EQ(AppColors::readable(AppColors::ink), AppColors::ink);
    EXPECT_EQ(AppText::body(25.9, {.color = AppColors::green}).color, 0xFF12755Au);
    EXPECT_EQ(AppText::body(26, {.color = AppColors::green}).color, 0xFF1A936Fu);
    EXPECT_EQ(AppText::display(20).color, AppColors::ink);
    EXPECT_EQ(AppText::display(30, {.color = AppColors::orange}).color, AppColors::orange);
    EXPECT_EQ(AppText::bodySm().color, 0xFF6B5D56u);
    const TextStyle label = AppText::label();
    EXPECT_EQ(label.size, 11);
    EXPECT_EQ(label.weight, 800);
    EXPECT_EQ(label.letterSpacing, 1.5);
    EXPECT_EQ(label.fallback, QStringList{"Nunito"});
    // Both faces are shipped and registered.
    EXPECT_TRUE(QFontInfo(AppText::display(20).font()).family().startsWith("Nunito"));
    EXPECT_TRUE(QFontInfo(AppText::body(20).font()).family().startsWith("Shantell Sans"));
}

TEST(AppTheme, ShadowsLayoutTestsAndColourParsing)
{
    const auto shadows = AppShadows::sticker();
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[0].color.rgba(), AppColors::ink);
    EXPECT_EQ(shadows[0].offset, QPointF(0, 6));
    EXPECT_EQ(shadows[0].blurRadius, 0);
    EXPECT_NEAR(shadows[1].color.alphaF(), 0.12, 0.003);
    EXPECT_EQ(shadows[1].color.rgb() & 0xFFFFFF, AppColors::ink & 0xFFFFFF);
    EXPECT_EQ(shadows[1].offset, QPointF(0, 16));
    EXPECT_EQ(shadows[1].blurRadius, 28);
    EXPECT_EQ(shadows[1].spreadRadius, -4);

    EXPECT_TRUE(isTabletSize({1024, 600}));
    EXPECT_FALSE(isTabletSize({1024, 599}));
    EXPECT_TRUE(isCompactLayout(false, 319.9));
    EXPECT_FALSE(isCompactLayout(false, 320));
    EXPECT_TRUE(isCompactLayout(true, 800));

    struct Case {
        const char* text;
        quint32 expected;
    };
    for (const Case& c :
         {Case{"#1A936F", 0xFF1A936F}, Case{" 80FFFFFF ", 0x80FFFFFF}, Case{"#FFF", 0xFF5B9FED},
          Case{"red", 0xFF5B9FED}, Case{"GGGGGG", 0xFF5B9FED}, Case{"0x1A936F", 0xFF5B9FED},
          Case{"+1A936F0", 0xFF5B9FED}})
        EXPECT_EQ(hexToColor(c.text), c.expected) << c.text;
    EXPECT_EQ(hexToColor("nope", 0xFF000000), 0xFF000000u);
}

TEST(AppTheme, InputFieldsFollowTheTheme)
{
    const AppTheme theme = buildAppTheme();
    EXPECT_EQ(theme.palette.color(QPalette::Window).rgba(), AppColors::paper);
    EXPECT_TRUE(theme.styleSheet.contains("border-radius: 18px"));
    EXPECT_TRUE(theme.styleSheet.contains("3.5px solid #f0662b"));
    EXPECT_TRUE(theme.styleSheet.contains("3px solid #d94b3d"));
}
