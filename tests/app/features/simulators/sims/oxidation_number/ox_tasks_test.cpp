#include "app/features/simulators/sims/oxidation_number/model/ox_tasks.h"

#include <gtest/gtest.h>

using namespace zirvel::ox;

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

}  // namespace

// Every task is complete, so no lookup of its answer or working comes up empty, and the answers
// run from +1 to +7 in table order.
TEST(OxTasks, EveryTaskHasAWholeAnswer)
{
    const int answers[] = {6, 5, 5, 4, 7, 6, 6, 5, 3, 4, 6, 4, 5, 1, 7, 4, 6, 5, 3, 5};
    ASSERT_EQ(oxTasks().size(), std::size(answers));
    for (size_t i = 0; i < std::size(answers); ++i) {
        const OxTask& task = oxTasks()[i];
        SCOPED_TRACE(task.formula.toStdString());
        EXPECT_TRUE(task.complete());
        EXPECT_EQ(task.answer(), answers[i]);
        EXPECT_FALSE(task.working().isEmpty());
    }
}

// The working follows the formula's atom order, brackets multiplied out, the count left off a
// single atom, the minus sign U+2212 and the two spaces about the arrow.
TEST(OxTasks, WorkingsFollowTheFormula)
{
    const struct {
        int task;
        const char* working;
    } cases[] = {
        {0, "(+1)×2 + x + (−2)×4 = 0  →  x = +6"},
        {18, "x×2 + (+6)×3 + (−2)×12 = 0  →  x = +3"},
        {19, "(+2) + x×2 + (−2)×6 = 0  →  x = +5"},
        {13, "(+1) + x + (−2) = 0  →  x = +1"},
        {15, "(+1) + (+1) + x + (−2)×3 = 0  →  x = +4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oxTasks()[size_t(c.task)].working(), u8(c.working)) << c.task;
}

TEST(OxTasks, SignedNumbers)
{
    EXPECT_EQ(oxSigned(-4), u8("−4"));
    EXPECT_EQ(oxSigned(0), u8("+0"));
    EXPECT_EQ(oxSigned(8), u8("+8"));
    EXPECT_FALSE(oxSigned(-1).contains(u'-'));
}

// A row that breaks the table's rule has no answer instead of one read from a missing number or
// a division by a count of zero.
TEST(OxTasks, ABrokenRowHasNoAnswer)
{
    const QString O = QStringLiteral("O"), H = QStringLiteral("H");
    const struct {
        const char* why;
        OxTask task;
    } cases[] = {
        {"asked element not in the formula",
         {QStringLiteral("H2O"), {}, QStringLiteral("S"), {{H, 1}, {O, -2}}}},
        {"another element without a number",
         {QStringLiteral("H2SO4"), {}, QStringLiteral("S"), {{O, -2}}}},
        {"a number for an element the formula lacks",
         {QStringLiteral("SO3"), {}, QStringLiteral("S"), {{H, 1}, {O, -2}}}},
        {"the rest does not share evenly",
         {QStringLiteral("Fe3O4"), {}, QStringLiteral("Fe"), {{O, -2}}}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.task.complete()) << c.why;
        EXPECT_EQ(c.task.answer(), std::nullopt) << c.why;
        EXPECT_TRUE(c.task.working().isEmpty()) << c.why;
    }
    OxTask sound{QStringLiteral("SO3"), {}, QStringLiteral("S"), {{O, -2}}};
    EXPECT_EQ(sound.answer(), 6);
}

// The guess is held within −4 … +8 and every bump clears the result, also at a limit.
TEST(OxDrill, GuessStaysInRangeAndABumpClearsTheResult)
{
    OxDrill drill;
    for (int i = 0; i < 9; ++i)
        drill.bump(1);
    EXPECT_EQ(drill.guess(), 8);
    drill.check();
    EXPECT_EQ(drill.result(), false);
    drill.bump(1);
    EXPECT_EQ(drill.guess(), 8);
    EXPECT_EQ(drill.result(), std::nullopt);

    drill.pick(0);
    for (int i = 0; i < 5; ++i)
        drill.bump(-1);
    EXPECT_EQ(drill.guess(), -4);
}

// A right check adds the task once; a wrong one adds nothing; picking resets the guess and the
// result, keeps the solved set, and an index off the list changes nothing.
TEST(OxDrill, SolvedSetCountsEachTaskOnce)
{
    OxDrill drill;
    drill.pick(4);
    for (int i = 0; i < 7; ++i)
        drill.bump(1);
    drill.check();
    EXPECT_EQ(drill.result(), true);
    drill.check();
    EXPECT_EQ(drill.solved(), std::set<int>{4});

    drill.pick(4);
    EXPECT_EQ(drill.guess(), 0);
    EXPECT_EQ(drill.result(), std::nullopt);
    drill.check();
    EXPECT_EQ(drill.result(), false);
    EXPECT_EQ(drill.solved(), std::set<int>{4});

    drill.pick(20);
    drill.pick(-1);
    EXPECT_EQ(drill.index(), 4);
}
