#include "app/features/activities/content/chem_build/balance_equation.h"

#include <boost/json/parse.hpp>
#include <array>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;

BalanceEquation water()
{
    return *BalanceEquation::read(json::parse(R"({"reactants":[
        {"formula":"H₂","coeff":2},{"formula":"O₂","coeff":1}],
        "products":[{"formula":"H₂O","coeff":2}]})")
                                      .as_object());
}

TEST(BalanceEquationTest, ReadsTheCoefficientLeniently)
{
    struct Row {
        const char* coeff;  // the JSON of "coeff", or null for no member
        int expected;
    };
    for (const Row& r : {Row{"0", 1}, {"-3", 1}, {"\"abc\"", 1}, {"\"2.5\"", 1}, {nullptr, 1},
                         {"2.9", 2}, {"\"3\"", 3}, {"12", 12}}) {
        const std::string term = r.coeff ? std::string(R"({"formula":"X","coeff":)") + r.coeff + "}"
                                         : std::string(R"({"formula":"X"})");
        const auto eq = BalanceEquation::read(
            json::parse(R"({"reactants":[)" + term + R"(],"products":[{"formula":"Y"}]})")
                .as_object());
        ASSERT_TRUE(eq);
        EXPECT_EQ(eq->term(0).coeff, r.expected) << (r.coeff ? r.coeff : "missing");
    }
}

TEST(BalanceEquationTest, AnEmptySideOrNoListGivesNoEquation)
{
    for (const char* text :
         {R"({"reactants":[{"formula":"A"}]})", R"({"reactants":[{"formula":"A"}],"products":[]})",
          R"({"reactants":"A","products":[{"formula":"B"}]})",
          R"({"reactants":[1,"x"],"products":[{"formula":"B"}]})"})
        EXPECT_FALSE(BalanceEquation::read(json::parse(text).as_object())) << text;
}

TEST(BalanceEquationTest, OnlyTheGivenCoefficientsBalance)
{
    BalanceEquation eq = water();
    EXPECT_FALSE(eq.isBalanced());  // 1, 1, 1
    eq.bump(0, +1);
    eq.bump(2, +1);
    EXPECT_TRUE(eq.isBalanced());  // 2, 1, 2
    for (int i = 0; i < eq.termCount(); ++i)
        for (int k = 0; k < eq.term(i).coeff; ++k)
            eq.bump(i, +1);
    EXPECT_EQ(eq.chosen(0), 4);
    EXPECT_EQ(eq.chosen(1), 2);
    EXPECT_FALSE(eq.isBalanced());  // 4, 2, 4 has the same atoms but is not what was asked
}

// Which choices are the answer times a whole number: those are balanced, only not the smallest.
TEST(BalanceEquationTest, AMultipleOfTheAnswerIsToldApartFromAWrongChoice)
{
    struct Case {
        std::array<int, 3> chosen;
        bool balanced;
        bool multiple;
    };
    const Case cases[] = {
        {{2, 1, 2}, true, false},   // the answer itself
        {{4, 2, 4}, false, true},   // twice it
        {{6, 3, 6}, false, true},   // three times
        {{4, 2, 2}, false, false},  // doubled in part
        {{1, 1, 1}, false, false},
        {{4, 1, 4}, false, false},  // the hydrogen doubled alone
    };
    for (const Case& c : cases) {
        BalanceEquation eq = water();
        for (int i = 0; i < 3; ++i)
            for (int k = 1; k < c.chosen[size_t(i)]; ++k)
                eq.bump(i, +1);
        EXPECT_EQ(eq.isBalanced(), c.balanced) << c.chosen[0] << c.chosen[1] << c.chosen[2];
        EXPECT_EQ(eq.isMultipleOfAnswer(), c.multiple) << c.chosen[0] << c.chosen[1] << c.chosen[2];
    }
}

TEST(BalanceEquationTest, CoefficientsStopAtOneAndTwelve)
{
    BalanceEquation eq = water();
    EXPECT_FALSE(eq.bump(1, -1));
    EXPECT_EQ(eq.chosen(1), 1);
    for (int k = 0; k < 20; ++k)
        eq.bump(1, +1);
    EXPECT_EQ(eq.chosen(1), 12);
    EXPECT_FALSE(eq.bump(1, +1));
    EXPECT_FALSE(eq.bump(7, +1));  // no such term
}

TEST(BalanceEquationTest, ACoefficientAboveTwelveCanNeverBeMatched)
{
    EXPECT_TRUE(water().winnable());
    const auto eq = BalanceEquation::read(json::parse(R"({"reactants":[{"formula":"C₈H₁₈","coeff":2},
        {"formula":"O₂","coeff":25}],"products":[{"formula":"CO₂","coeff":16}]})")
                                              .as_object());
    ASSERT_TRUE(eq);
    EXPECT_FALSE(eq->winnable());
}

TEST(BalanceEquationTest, TheRowPutsTheArrowBeforeTheFirstProductAndPlusBetweenOthers)
{
    using P = BalanceEquation::RowPart;
    auto kinds = [](const BalanceEquation& eq) {
        std::vector<int> out;
        for (const P& part : eq.row())
            out.push_back(part.kind == P::term ? 100 + part.index : int(part.kind));
        return out;
    };
    EXPECT_EQ(kinds(water()), (std::vector<int>{100, P::plus, 101, P::arrow, 102}));
    const BalanceEquation pair({{"A", 1}}, {{"B", 1}});
    EXPECT_EQ(kinds(pair), (std::vector<int>{100, P::arrow, 101}));
}

// The tally counts each side's atoms at the chosen coefficients, with brackets, hydrates and
// subscript digits read as a chemist reads them.
TEST(BalanceEquationTest, TheTallyCountsEachSidesAtomsAtTheChosenCoefficients)
{
    BalanceEquation eq = water();  // 1 H₂ + 1 O₂ → 1 H₂O
    using T = BalanceEquation::Tally;
    const auto same = [](const std::vector<T>& got, const std::vector<T>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].symbol, want[i].symbol) << i;
            EXPECT_EQ(got[i].left, want[i].left) << got[i].symbol.toStdString();
            EXPECT_EQ(got[i].right, want[i].right) << got[i].symbol.toStdString();
        }
    };
    same(eq.tally(), {{"H", 2, 2}, {"O", 2, 1}});
    eq.bump(0, 1);
    eq.bump(2, 1);
    same(eq.tally(), {{"H", 4, 4}, {"O", 2, 2}});

    const auto lime = BalanceEquation::read(json::parse(R"({"reactants":[
        {"formula":"Ca(OH)₂","coeff":1},{"formula":"CuSO₄·5H₂O","coeff":1}],
        "products":[{"formula":"Cu(OH)₂","coeff":1},{"formula":"CaSO₄","coeff":1},
                    {"formula":"H₂O","coeff":5}]})")
                                            .as_object());
    ASSERT_TRUE(lime);
    same(lime->tally(), {{"Ca", 1, 1}, {"O", 11, 7}, {"H", 12, 4}, {"Cu", 1, 1}, {"S", 1, 1}});
}

}  // namespace
}  // namespace zirvel
