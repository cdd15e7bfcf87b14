#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "platform/ui/text/fit_text.h"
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

TEST(EcoChip, ALabelGetsTheRoomToReadAtNineOnTwoLinesWithWordsWhole)
{
    test_support::TestEnv env;
    const auto style = labelStyle();
    const auto phrase = [](const char* text) { return std::ceil(wordWidth(QString::fromUtf8(text))); };
    struct Case {
        const char* name;
        const char* text;
        double room;
    };
    const Case cases[] = {
        {"one word takes its own width", "Dieselgenerator", phrase("Dieselgenerator")},
        {"two words, one a line: the longer", "Разбросанный мусор", phrase("Разбросанный")},
        // Three words: the break that leaves the narrower of the two lines the wider.
        {"three words, the best break", "Мод Мод Цэвэрлэх", std::max(phrase("Мод Мод"), phrase("Цэвэрлэх"))},
        {"a short word beside a long one stays on its own line", "Жакшыртылган отун",
         phrase("Жакшыртылган")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_DOUBLE_EQ(ecoLabelRoom(text, style), c.room);
        // The label laid out at 9 in that room takes two lines at most and breaks no word.
        platform::ui::FitRequest fit{text, style.withSize(9), c.room, platform::ui::kUnbounded, 2, 9, true};
        EXPECT_TRUE(platform::ui::textFits(fit, 9));
        EXPECT_TRUE(platform::ui::wordsFitWidth(fit, 9));
    }
    // A larger text scale asks for more room.
    EXPECT_GT(ecoLabelRoom(QStringLiteral("Dieselgenerator"), style, 1.5),
              1.4 * ecoLabelRoom(QStringLiteral("Dieselgenerator"), style));
}

TEST(EcoChip, AChipIsAsWideAsItsIconScaleOrItsLabelsRoom)
{
    test_support::TestEnv env;
    const auto style = labelStyle();
    // A short label keeps the icon scale's width.
    EXPECT_EQ(ecoChipWidthFor(46, QStringLiteral("Мод тарих"), style, 3), ecoChipWidth(46));
    // A long word widens the chip to its room, the padding and the frame.
    const QString word = QStringLiteral("Dieselgenerator");
    EXPECT_GT(ecoLabelRoom(word, style) + 2 * 3 + 4, ecoChipWidth(41));
    EXPECT_DOUBLE_EQ(ecoChipWidthFor(41, word, style, 3), ecoLabelRoom(word, style) + 1 + 2 * 3 + 4);
    EXPECT_DOUBLE_EQ(ecoChipWidthFor(41, word, style, 1), ecoLabelRoom(word, style) + 1 + 2 * 1 + 4);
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
