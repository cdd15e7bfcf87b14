#include "app/core/json/json_text.h"
#include "app/features/activities/content/fill/fill_slots_def.h"

#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

std::optional<FillSlotsDef> parse(const char* json)
{
    return FillSlotsDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)));
}

// Each row as text: words as written, a slot as [answer] or [#num±tol unit].
QStringList shape(const FillSlotsDef& def)
{
    QStringList rows;
    for (const auto& row : def.rows) {
        QStringList parts;
        for (const auto& part : row) {
            if (!part.isSlot()) {
                parts << part.text;
                continue;
            }
            const FillSlot& s = def.slots[size_t(part.slot)];
            EXPECT_EQ(s.index, part.slot);
            parts << (s.num ? QStringLiteral("[#%1±%2%3]").arg(*s.num).arg(s.tol).arg(s.unit)
                            : QStringLiteral("[%1]").arg(*s.answer));
        }
        rows << parts.join(u'|');
    }
    return rows;
}

TEST(FillSlotsDefTest, ReadsLayoutsRowsAndSlots)
{
    struct Case {
        const char* name;
        const char* json;
        std::optional<QStringList> rows;  // none: the content is refused
        const char* layout = "sentence";
    };
    const Case cases[] = {
        {"blank layout is a sentence", R"({"layout":" ","rows":[["a ",{"answer":" x "}]]})",
         QStringList{"a |[x]"}},
        {"layout names are exact", R"({"layout":"Table","rows":[[{"answer":"x"}]]})", {}},
        {"unknown layout", R"({"layout":"grid","rows":[[{"answer":"x"}]]})", {}},
        {"sentences stand in for rows", R"({"sentences":[[{"answer":"x"}]]})",
         QStringList{"[x]"}},
        {"rows win over sentences", R"({"rows":[[{"answer":"r"}]],"sentences":[[{"answer":"s"}]]})",
         QStringList{"[r]"}},
        {"a table reads no sentences", R"({"layout":"table","sentences":[[{"answer":"x"}]]})", {}},
        {"rows that are no list", R"({"rows":{"a":[{"answer":"x"}]}})", {}},
        {"no slot at all", R"({"rows":[["only text"]]})", {}},
        {"a text row is one part; a number row and an empty row go",
         R"({"layout":"table","rows":["Head",5,[],[{"answer":"x"},2.5,true,null]]})",
         QStringList{"Head", "[x]|2.5"}, "table"},
        {"a number answer makes the slot numeric and keeps no text",
         R"({"layout":"equation","rows":[[{"answer":12,"accept":["x"]},{"answer":"y","num":"3.5","tol":-0.2,"unit":"г"}]]})",
         QStringList{"[#12±0]|[#3.5±0.2г]"}, "equation"},
        {"a comma num without text answer drops the slot",
         R"({"rows":[["a",{"num":"3,5"},"b",{"answer":"k"}]]})", QStringList{"a|b|[k]"}},
        {"blank, boolean or missing answers drop the slot",
         R"({"rows":[[{"answer":"  "},{"answer":true},{"tol":1},{"answer":"z","num":"x"}]]})",
         QStringList{"[z]"}},
        {"a bad tolerance is none", R"({"rows":[[{"num":2,"tol":"wide"}]]})",
         QStringList{"[#2±0]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto def = parse(c.json);
        ASSERT_EQ(def.has_value(), c.rows.has_value());
        if (!def)
            continue;
        EXPECT_EQ(def->layout, QString::fromUtf8(c.layout));
        EXPECT_EQ(shape(*def), *c.rows);
    }
}

TEST(FillSlotsDefTest, JudgesTextAndNumbers)
{
    const auto def = parse(R"({"rows":[[{"answer":12},{"answer":" Эс  хана ","accept":[" cell wall ",7,"",{}]},
                                 {"num":1,"tol":0.5}]]})");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->slots[1].accept, (QStringList{"cell wall", "7"}));
    struct Case {
        int slot;
        std::optional<QString> value;
        bool right;
    };
    const Case cases[] = {
        {0, "12", true},
        {0, "12,0", true},
        {0, " 12.0000000001 ", true},
        {0, "12.01", false},
        {0, "", false},
        {0, "-", false},
        {0, std::nullopt, false},
        {1, "эс хана", true},
        {1, QStringLiteral("ЭС\u00A0 ХАНА"), true},
        {1, "Cell   Wall", true},
        {1, "7", true},
        {1, "эсхана", false},
        {2, "1.5", true},
        {2, "0,5", true},
        {2, "1.51", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("<none>").toStdString());
        EXPECT_EQ(def->slots[size_t(c.slot)].isCorrect(c.value), c.right);
    }
    // A missing value, as when fewer values than slots arrive, is wrong.
    EXPECT_EQ(def->check({"12", "эс хана"}), (std::vector<bool>{true, true, false}));

    const auto strict = parse(R"({"caseSensitive":true,"rows":[[{"answer":"ДНХ"}]]})");
    ASSERT_TRUE(strict);
    EXPECT_TRUE(strict->slots[0].isCorrect(" ДНХ "));
    EXPECT_FALSE(strict->slots[0].isCorrect("днх"));
    // Only the boolean true switches case on.
    EXPECT_TRUE(parse(R"({"caseSensitive":"true","rows":[[{"answer":"ДНХ"}]]})")
                    ->slots[0]
                    .isCorrect("днх"));
}

TEST(FillSlotsDefTest, CompletesTheBank)
{
    struct Case {
        const char* name;
        const char* json;
        QStringList bank;
    };
    const Case cases[] = {
        {"no bank: each slot its answer", R"({"rows":[[{"answer":"a"},{"answer":"a"}]]})",
         {"a", "a"}},
        {"no bank with reuse: one chip serves both",
         R"({"reuse":true,"rows":[[{"answer":"a"},{"answer":"a"}]]})", {"a"}},
        {"one chip two slots accept: the first claims it",
         R"({"bank":["B"],"rows":[[{"answer":"b"},{"answer":"x","accept":["b"]}]]})",
         {"B", "x"}},
        {"a list bank ignores distractors, even empty",
         R"({"bank":[],"distractors":["d"],"rows":[[{"answer":"a"}]]})", {"a"}},
        {"bank, answers, distractors",
         R"({"bank":["c",""," "],"distractors":["d"," ",3],"rows":[[{"answer":"a"},{"answer":"c"}]]})",
         {"c", "a"}},
        {"distractors follow the answers without a bank",
         R"({"distractors":["d","",3],"rows":[[{"answer":"a"},{"num":2}]]})", {"a", "d", "3"}},
        {"numbers take no chip", R"({"rows":[[{"num":2},{"answer":5}]]})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto def = parse(c.json);
        ASSERT_TRUE(def);
        EXPECT_EQ(def->bank, c.bank);
    }
}

TEST(FillSlotsDefTest, KeepsHeaderCellsAndColoursByColumn)
{
    const auto def = parse(R"({"layout":"table","header":["Эрхтэн","",4],
                                "headerColors":["#D94B3D",3,"nosuchcolour",""],
                                "rows":[["Зүрх",{"answer":"цус"}]]})");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->header, (QStringList{"Эрхтэн", "", "4"}));
    ASSERT_EQ(def->headerColors.size(), 4u);
    EXPECT_EQ(def->headerColors[0], QColor::fromRgba(0xFFD94B3D));
    EXPECT_FALSE(def->headerColors[1]);
    EXPECT_EQ(def->headerColors[2], QColor::fromRgba(0xFF3D84C6));
    EXPECT_FALSE(def->headerColors[3]);
}

}  // namespace
}  // namespace zirvel::biokit
