#include "app/data/models/eesh_task.h"
#include "app/features/eesh/task/eesh_pad_layout.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::eesh_pad;

namespace {

EeshTask taskFrom(const char* json)
{
    return EeshTask::fromJson(boost::json::parse(json).as_object());
}

TEST(EeshPadLayout, GroupsPackIntoRowsOfFourCells)
{
    const std::pair<std::vector<QStringList>, int> rows[] = {
        {{}, 0},
        {{{"a", "b"}, {"c", "d"}, {"e", "f", "g"}}, 2},
        {{{"a", "b", "c"}, {"d", "e"}}, 2},
        {{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, 2},
        {{{"a", "b", "c", "d", "e", "f"}, {"g"}}, 2},  // a long group takes the whole row
    };
    for (const auto& [groups, count] : rows)
        EXPECT_EQ(slotRowsFor(groups), count) << groups.size();
    EXPECT_EQ(slotRowsOf({"a", "b", "c", "d", "e"}, std::nullopt), 2);
    EXPECT_EQ(slotRowsOf({}, std::nullopt), 0);
}

TEST(EeshPadLayout, DigitColumnsAndKeyHeights)
{
    EXPECT_EQ(digitColsFor(2, 260, -1), 5);
    EXPECT_EQ(digitColsFor(2, 230, 400), 4);  // (2 + 3) × 40 + 4 × 6 + 6 = 230 ≤ 400
    EXPECT_EQ(digitColsFor(2, 230, 220), 5);
    EXPECT_EQ(digitColsFor(2, 230, -1), 4);
    EXPECT_EQ(digitColsFor(0, 200, 100), 4);
    EXPECT_EQ(digitRowsFor(5, false), 2);
    EXPECT_EQ(digitRowsFor(4, false), 3);
    EXPECT_EQ(digitRowsFor(5, true), 0);

    // (300 − 12 − 6) / 3 = 94, clamped to 50.
    EXPECT_DOUBLE_EQ(keyHeight(1, 2, 300), 50);
    EXPECT_DOUBLE_EQ(keyHeight(1, 2, -1), 46);
    EXPECT_DOUBLE_EQ(keyHeight(0, 0, 300), 46);
    EXPECT_DOUBLE_EQ(keyHeight(2, 3, 200), 38);
    EXPECT_DOUBLE_EQ(keyHeight(1, 2, 150), (150 - 12 - 6) / 3.0);
    // Review form: no digit rows, so no gap before them.
    EXPECT_DOUBLE_EQ(keyHeight(1, 0, 44), 44);

    EXPECT_DOUBLE_EQ(slotWidth(300), 70.5);
    EXPECT_DOUBLE_EQ(groupWidth(300, 3), 70.5 * 3 + 12);
    EXPECT_DOUBLE_EQ(groupWidth(300, 7), 300);
    EXPECT_DOUBLE_EQ(digitWidth(300, 5), 55.2);
}

TEST(EeshPadLayout, FitPutsThePadAboveTheBarOrTallAndWider)
{
    const QStringList four{"a", "b", "c", "d"};
    // 1 slot row + 3 digit rows: 4 × 40 + 3 × 6 + 6 = 184.
    EXPECT_EQ(fit(std::nullopt, four, 190, 400, 200), (Fit{false, 200}));
    EXPECT_EQ(fit(std::nullopt, four, 184, 400, 200), (Fit{false, 200}));
    EXPECT_EQ(fit(std::nullopt, four, 150, 208, 200), (Fit{true, 200}));
    EXPECT_EQ(fit(std::nullopt, four, 150, 180, 200), (Fit{true, 224}));
    // Five digit columns at 300: 3 × 40 + 2 × 6 + 6 = 138.
    EXPECT_EQ(fit(std::nullopt, four, 138, 100, 300), (Fit{false, 300}));
    EXPECT_EQ(fit(std::nullopt, four, 130, 100, 300), (Fit{true, 300}));
}

TEST(EeshPadLayout, SeparatorsFollowTheAnswerBox)
{
    const std::tuple<std::optional<QString>, QStringList, QStringList> rows[] = {
        {"a,b", {"a", "b"}, {","}},
        {"a.bc", {"a", "b", "c"}, {".", ""}},
        {"ab", {"a", "b"}, {""}},
        {"a b", {"a", "b"}, {""}},
        {"x=a , b%", {"a", "b"}, {","}},   // text before the first key and after the last is dropped
        {"b,a", {"a", "b"}, {""}},         // not in order: plain bars
        {"a,", {"a", "b"}, {""}},          // a key missing
        {std::nullopt, {"a", "b", "c"}, {"", ""}},
        {"a", {"a"}, {}},
        {"ab,cd", {"ab", "cd"}, {""}},     // keys longer than a letter never match
    };
    for (const auto& [token, keys, separators] : rows)
        EXPECT_EQ(eeshNotationSeparators(token, keys), separators) << token.value_or("none").toStdString();
}

TEST(EeshPadLayout, ChemistryNeverGroupsAndBoxesGiveTheNotation)
{
    const EeshTask bio = taskFrom(R"({"id":"bio-2023-A-5","kind":"open","text":{"title":"[[x]]",
        "blocks":[{"t":"p","s":"x = [[a,b]] g, y = [[c.d]]"},
        {"t":"row","items":[{"t":"p","s":"left"},{"t":"table","rows":[["[[c;d]]"]]}]}]}})");
    EeshTask withSlots = bio;
    withSlots.slots = {{"a", "b"}, {"c", "d"}, {"e"}};
    ASSERT_TRUE(withSlots.text);

    EXPECT_EQ(eeshPadGroups(withSlots), withSlots.slots);
    EXPECT_EQ(eeshPadGroups(bio), std::nullopt);  // no groups
    EeshTask chem = withSlots;
    chem.id = "2023-A-5";
    EXPECT_EQ(eeshPadGroups(chem), std::nullopt);

    const auto notation = eeshSlotNotation(withSlots);
    EXPECT_EQ(notation.value("a"), "a,b");
    EXPECT_EQ(notation.value("c"), "c;d");  // a later box replaces an earlier one
    EXPECT_FALSE(notation.contains("e"));
    EXPECT_EQ(eeshNotationSeparators(notation.value("a"), {"a", "b"}), QStringList{","});
    EXPECT_TRUE(eeshSlotNotation(EeshTask{}).isEmpty());
}

}  // namespace
