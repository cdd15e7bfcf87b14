#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "platform/ui/text/text_box.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::eco;

namespace {

platform::ui::TextStyle labelStyle()
{
    return AppText::body(9, {.color = kEcoInk, .height = 1.1, .weight = 800}).toUi(Qt::AlignCenter);
}

double wordWidth(const QString& word)
{
    platform::ui::TextBoxOptions one;
    one.maxLines = 1;
    return platform::ui::TextBox(word, labelStyle().withSize(9), one).naturalWidth();
}

}  // namespace

TEST(EcoMeter, ValueTextColourAndFillFollowTheValue)
{
    struct Case {
        double value;
        const char* text;
        quint32 colour;
        double fill;
    };
    const Case cases[] = {
        {0.0, "0%", kEcoGreen, 0.02},      // best: green, a sliver of bar still shows
        {1.0, "100%", kEcoRed, 1.0},       // worst: red, full bar
        {0.125, "13%", 0, 0.125},          // half a point rounds away from zero
        {0.375, "38%", 0, 0.375},
        {0.625, "63%", 0, 0.625},
        {0.875, "88%", 0, 0.875},
        {0.01, "1%", 0, 0.02},             // below the sliver the bar keeps it
        {1.4, "140%", kEcoRed, 1.0},       // past the end the colour and bar stop at red and full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ecoMeterPercent(c.value), QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(ecoMeterFill(c.value), c.fill);
        if (c.colour)
            EXPECT_EQ(ecoMeterColour(c.value).rgba(), c.colour);
    }
    // Half way the colour is the per-channel mean of green and red.
    const QColor mid = ecoMeterColour(0.5);
    EXPECT_NEAR(mid.red(), (0x1A + 0xD9) / 2.0, 1);
    EXPECT_NEAR(mid.green(), (0x93 + 0x4B) / 2.0, 1);
    EXPECT_NEAR(mid.blue(), (0x6F + 0x3D) / 2.0, 1);
}

TEST(EcoSlot, AnAcceptedHoverTintsAndFramesInTheAccent)
{
    const QColor accent = QColor::fromRgba(0xFF3D84C6);
    const EcoSlotLook rest = ecoSlotLook(accent, false);
    const EcoSlotLook hover = ecoSlotLook(accent, true);
    // 14 % and 30 % of the accent over white.
    EXPECT_NEAR(rest.background.red(), 255 + (0x3D - 255) * 0.14, 1);
    EXPECT_NEAR(hover.background.red(), 255 + (0x3D - 255) * 0.30, 1);
    EXPECT_NEAR(hover.background.blue(), 255 + (0xC6 - 255) * 0.30, 1);
    EXPECT_EQ(rest.background.alpha(), 255);
    EXPECT_EQ(rest.frame.rgba(), kEcoInk);
    EXPECT_EQ(rest.frameWidth, 2);
    EXPECT_EQ(hover.frame.rgba(), accent.rgba());
    EXPECT_EQ(hover.frameWidth, 3);
}

TEST(EcoChip, CompactLabelsKeepSizeNineAndWholeWordsWhereTheyFit)
{
    test_support::TestEnv env;
    const auto style = labelStyle();
    const QString longWord = QStringLiteral("Цэвэрлэх");
    const double longest = std::ceil(wordWidth(longWord));
    struct Case {
        const char* name;
        QString text;
        double width;
        EcoLabelFit fit;
    };
    const Case cases[] = {
        {"two short words fit", QStringLiteral("Мод тарих"), 60, {9, true}},
        {"the word exactly fits", longWord, longest, {9, true}},
        {"the word is a pixel too wide", longWord, longest - 1, {7, false}},
        {"too many lines at size 9",
         QStringLiteral("Мод Мод Мод Мод Мод Мод Мод Мод Мод Мод Мод Мод"), longest, {7, false}},
        {"unbounded width", QStringLiteral("Мод тарих"), platform::ui::kUnbounded, {7, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ecoCompactLabelFit(c.text, style, c.width), c.fit);
    }
    // A larger text scale measures the words larger: a width that held them at 1 no longer does.
    EXPECT_EQ(ecoCompactLabelFit(longWord, style, longest, 1.5), (EcoLabelFit{7, false}));
    // On a wide screen the label shrinks to 7 and keeps its words whole while each fits at 7.
    EXPECT_EQ(ecoWideLabelFit(longWord, style, longest - 1), (EcoLabelFit{7, true}));
    EXPECT_EQ(ecoWideLabelFit(longWord, style, 10), (EcoLabelFit{7, false}));
}

TEST(EcoChip, CompactBelowSevenHundredPixels)
{
    EXPECT_TRUE(ecoCompact(699));
    EXPECT_TRUE(ecoCompact(699.9));
    EXPECT_FALSE(ecoCompact(700));
    EXPECT_EQ(ecoChipWidth(46), 72);
    EXPECT_DOUBLE_EQ(ecoChipEmojiBox(50), 31);
    EXPECT_DOUBLE_EQ(ecoChipEmojiBox(41, 18), 18);
}
