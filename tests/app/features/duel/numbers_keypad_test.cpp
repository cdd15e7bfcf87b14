// The number duel's keypad: layout, keys and the physical keyboard.
#include "app/features/duel/areas/numbers_keypad.h"

#include <gtest/gtest.h>
#include <limits>

namespace zirvel {
namespace {

TEST(NumbersKeypad, LaysOutFromTheSizeWithUnboundedSidesAsNineHundredByFourTwenty)
{
    const double inf = std::numeric_limits<double>::infinity();
    const NumbersLayout unbounded = numbersLayout({inf, inf});
    EXPECT_TRUE(unbounded.roomy);
    EXPECT_EQ(unbounded.gap, 9);
    EXPECT_EQ(unbounded.display, 66);
    EXPECT_DOUBLE_EQ(unbounded.keyHeight, 79.75);
    EXPECT_EQ(unbounded.keyWidth, 108);
    EXPECT_EQ(unbounded.width, 900);
    EXPECT_DOUBLE_EQ(unbounded.height, 66 + 8 + 4 * 79.75 + 27);

    // Compact below 381: smaller gaps; the display never under 36.
    const NumbersLayout small = numbersLayout({600, 200});
    EXPECT_FALSE(small.roomy);
    EXPECT_EQ(small.gap, 6);
    EXPECT_EQ(small.display, 36);
    EXPECT_DOUBLE_EQ(small.keyHeight, (200 - 36 - 8 - 18) / 4.0);
    EXPECT_DOUBLE_EQ(small.keyWidth, 1.45 * small.keyHeight);

    // Large areas are held at 980 × 440, keys at 80 high.
    const NumbersLayout big = numbersLayout({1600, 900});
    EXPECT_EQ(big.width, 980);
    EXPECT_EQ(big.keyHeight, 80);
    EXPECT_EQ(big.display, 66);
    // Too small for keys: none below zero.
    EXPECT_EQ(numbersLayout({300, 40}).keyHeight, 0);
}

TEST(NumbersKeypad, KeysStandAsOnATelephone)
{
    QStringList rows;
    for (int r = 0; r < 4; ++r) {
        QStringList row;
        for (int c = 0; c < 3; ++c)
            row << numbersKeyAt(r, c);
        rows << row.join(u' ');
    }
    EXPECT_EQ(rows, QStringList({"1 2 3", "4 5 6", "7 8 9", "back 0 submit"}));
    EXPECT_TRUE(numbersKeyAt(4, 0).isEmpty());
    EXPECT_TRUE(numbersKeyAt(0, 3).isEmpty());
    EXPECT_TRUE(numbersKeyAt(-1, 0).isEmpty());
    EXPECT_EQ(numbersKeyId(QStringLiteral("back")), u"num-key-back");
}

TEST(NumbersKeypad, ThePhysicalKeyboardTypesDigitsEditsAndSubmitsOncePerPress)
{
    using Kind = NumbersKeyAction::Kind;
    struct Case {
        int key;
        const char* typed;
        bool repeat;
        NumbersKeyAction action;
    };
    const Case cases[] = {
        {Qt::Key_5, "5", false, {Kind::Key, "5"}},
        {Qt::Key_5, "5", true, {Kind::Key, "5"}},
        {Qt::Key_0, "", false, {Kind::Key, "0"}},
        // A digit typed through another layout's key still counts.
        {Qt::Key_unknown, "7", false, {Kind::Key, "7"}},
        {Qt::Key_Backspace, "\b", false, {Kind::Key, "back"}},
        {Qt::Key_Delete, "", false, {Kind::Key, "clear"}},
        {Qt::Key_Return, "\r", false, {Kind::Submit, {}}},
        {Qt::Key_Enter, "\r", false, {Kind::Submit, {}}},
        {Qt::Key_Return, "\r", true, {Kind::Consumed, {}}},
        {Qt::Key_A, "a", false, {}},
        {Qt::Key_Minus, "-", false, {}},
        {Qt::Key_unknown, "12", false, {}},
        {Qt::Key_Escape, "", false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbersKeyAction(c.key, QString::fromLatin1(c.typed), c.repeat), c.action)
            << c.key << " " << c.typed;
}

}  // namespace
}  // namespace zirvel
