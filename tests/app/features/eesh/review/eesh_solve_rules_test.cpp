#include "app/features/eesh/review/eesh_solve_rules.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::eesh_solve;

TEST(EeshSolveRulesTest, DigitsFillTheSlotsInTurnAndOnlyOverwrite)
{
    const QStringList keys{"a", "b", "c"};
    auto step = enterDigit(keys, std::nullopt, std::nullopt, 1);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->slot, "b");
    step = enterDigit(keys, step->answer, step->slot, 2);
    EXPECT_EQ(step->slot, "c");
    step = enterDigit(keys, step->answer, step->slot, 3);
    EXPECT_EQ(step->answer.slot("a"), 1);
    EXPECT_EQ(step->answer.slot("c"), 3);
    EXPECT_EQ(step->slot, "c");  // all filled: the cursor stays

    // a and c filled, b chosen: 5 fills b, the cursor stays on b, the next digit overwrites it.
    EeshAnswer ac = EeshAnswer::ofSlots({{"a", 1}, {"c", 3}});
    step = enterDigit(keys, ac, QStringLiteral("b"), 5);
    EXPECT_EQ(step->slot, "b");
    step = enterDigit(keys, step->answer, step->slot, 7);
    EXPECT_EQ(step->answer.slot("b"), 7);
    EXPECT_EQ(step->answer.slots().size(), 3u);

    // Wrapping: from c the next empty slot is a.
    step = enterDigit(keys, EeshAnswer::ofSlots({{"b", 2}}), QStringLiteral("c"), 4);
    EXPECT_EQ(step->slot, "a");
    EXPECT_FALSE(enterDigit({}, std::nullopt, std::nullopt, 1));
}

TEST(EeshSolveRulesTest, CheckMarksVerdictAndWidths)
{
    EXPECT_FALSE(canCheck(std::nullopt, false));
    EXPECT_FALSE(canCheck(EeshAnswer::ofSlots({}), false));
    EXPECT_TRUE(canCheck(EeshAnswer::ofSlots({{"a", 1}}), false));
    EXPECT_FALSE(canCheck(EeshAnswer::ofSlots({{"a", 1}}), true));

    EeshTask mc;
    mc.id = "1";
    EeshTask open = mc;
    open.kind = "open";
    EeshTaskResult right;
    right.correct = true;
    EeshTaskResult wrongA;
    wrongA.answer = EeshAnswer::ofChoice("A");
    EeshTaskResult half;
    half.score = 1;
    half.maxScore = 2;
    const auto c = EeshAnswer::ofChoice("C");
    EXPECT_EQ(markedCorrect(mc, &right, c), "C");  // right without the letter: the learner's
    EXPECT_EQ(markedCorrect(mc, &wrongA, c), "A");
    EXPECT_FALSE(markedCorrect(mc, nullptr, c));
    EXPECT_FALSE(markedCorrect(open, &wrongA, c));

    EXPECT_EQ(verdictText(mc, right), QString::fromUtf8("Зөв!"));
    EXPECT_EQ(verdictText(mc, wrongA), QString::fromUtf8("Зөв хариу: A"));
    EXPECT_EQ(verdictText(open, half), QString::fromUtf8("Оноо: 1/2"));
    EXPECT_EQ(verdictText(mc, EeshTaskResult{}), QString::fromUtf8("Буруу"));

    for (auto [w, verdict, pad] : {std::tuple{500.0, 220.0, 190.0}, std::tuple{800.0, 288.0, 216.0},
                                   std::tuple{1200.0, 320.0, 300.0}}) {
        EXPECT_DOUBLE_EQ(verdictWidth(w), verdict);
        EXPECT_DOUBLE_EQ(padWidth(w), pad);
    }
}
