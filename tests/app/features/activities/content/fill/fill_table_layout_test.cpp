#include "app/core/json/json_text.h"
#include "app/features/activities/content/fill/fill_table_layout.h"

#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

FillSlotsDef table(const char* json)
{
    return *FillSlotsDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)));
}

TEST(FillTableLayoutTest, SizesColumnsAndRows)
{
    struct Case {
        const char* name;
        const char* json;
        double width;
        double height;
        bool wide;
        FillTableMetrics expected;  // cols, gap, L, cap, N; R checked when positive
    };
    const Case cases[] = {
        {"wide, three columns, header",
         R"({"layout":"table","header":["Эрхтэн","Үүрэг","Тоо"],
             "rows":[["Зүрх",{"answer":"a"},"1"],["Уушги",{"answer":"b"},"2"],
                     ["Бөөр",{"answer":"c"},"3"],["Элэг",{"answer":"d"},"4"]]})",
         800, 400, true, {.cols = 3, .gap = 8, .labelWidth = 152, .labelCap = 288, .rowHeight = 81}},
        {"narrow, two columns",
         R"({"layout":"table","rows":[["Зүрх",{"answer":"a"}],["Уушги",{"answer":"b"}]]})", 500,
         300, false, {.cols = 2, .gap = 6, .labelWidth = 95, .labelCap = 250}},
        {"narrow, six rows share the height",
         R"({"layout":"table","rows":[["A",{"answer":"a"}],["B",{"answer":"b"}],["C",{"answer":"c"}],
             ["D",{"answer":"d"}],["E",{"answer":"e"}],["F",{"answer":"f"}]]})",
         500, 300, false, {.cols = 2, .gap = 4, .labelWidth = 95, .labelCap = 250,
                           .rowHeight = (300 - 5 * 4) / 6.0}},
        {"one column takes the whole width",
         R"({"layout":"table","rows":[[{"answer":"a"}],["Дезоксирибонуклеинхүчилдезоксирибонуклеинхүчил"]]})",
         500, 300, false, {.cols = 1, .gap = 6, .labelWidth = 500, .labelCap = 500}},
        {"empty headings still count as columns",
         R"({"layout":"table","header":["","",""],"rows":[[{"answer":"a"}]]})", 500, 300, false,
         {.cols = 3, .gap = 6, .labelWidth = 95, .labelCap = 180}},
        {"a label too wide for the cap",
         R"({"layout":"table","rows":[["Дезоксирибонуклеинхүчилдезоксирибонуклеинхүчил",{"answer":"a"},{"answer":"b"}]]})",
         800, 300, true, {.cols = 3, .gap = 8, .labelWidth = 288, .labelCap = 288, .labelLines = 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillTextMeasure measure;
        const auto m = fillTableMetrics(table(c.json), c.width, c.height, c.wide, measure);
        EXPECT_EQ(m.cols, c.expected.cols);
        EXPECT_EQ(m.gap, c.expected.gap);
        EXPECT_DOUBLE_EQ(m.labelWidth, c.expected.labelWidth);
        EXPECT_DOUBLE_EQ(m.labelCap, c.expected.labelCap);
        EXPECT_EQ(m.labelLines, c.expected.labelLines);
        if (c.expected.rowHeight > 0)
            EXPECT_NEAR(m.rowHeight, std::max(c.expected.rowHeight, m.contentNeed), 1e-9);
    }
}

TEST(FillTableLayoutTest, HeaderAndChipsRaiseTheirLines)
{
    FillTextMeasure measure;
    const auto plain = fillTableMetrics(
        table(R"({"layout":"table","header":["",""],"rows":[["A",{"answer":"a"}]]})"), 800, 400,
        true, measure);
    // Only empty headings: no header line, and the row takes the whole height (clamped).
    EXPECT_EQ(plain.headerHeight, 0);
    EXPECT_EQ(plain.rowHeight, 96);

    const auto headed = fillTableMetrics(
        table(R"({"layout":"table","header":["Эрхтэн"],"rows":[["A",{"answer":"a"}]]})"), 800,
        400, true, measure);
    EXPECT_EQ(headed.headerHeight, 44);

    const QString longChip(60, u'ш');
    const auto chips = fillTableMetrics(
        table(QStringLiteral(R"({"layout":"table","bank":["%1 %1 %1"],"rows":[["A",{"answer":"a"}],
            ["B",{"answer":"b"}],["C",{"answer":"c"}],["D",{"answer":"d"}],["E",{"answer":"e"}],
            ["F",{"answer":"f"}],["G",{"answer":"g"}],["H",{"answer":"h"}]]})")
                  .arg(longChip)
                  .toUtf8()
                  .constData()),
        500, 300, false, measure);
    // A chip on two lines needs more than the share of eight rows, so every row grows to it.
    EXPECT_GT(chips.chipNeed, 30);
    EXPECT_EQ(chips.rowHeight, chips.contentNeed);
    EXPECT_EQ(chips.contentNeed, chips.chipNeed);
}

TEST(FillTableLayoutTest, MeasuresEachTextOncePerWidth)
{
    const auto def = table(R"({"layout":"table","header":["Эрхтэн","Үүрэг"],
        "rows":[["Зүрх",{"answer":"цус шахах"}],["Уушги",{"answer":"амьсгал"}]]})");
    FillTextMeasure measure;
    const auto first = fillTableMetrics(def, 800, 400, true, measure);
    const int layouts = measure.layouts();
    EXPECT_GT(layouts, 0);
    const auto again = fillTableMetrics(def, 800, 400, true, measure);
    EXPECT_EQ(measure.layouts(), layouts);
    EXPECT_EQ(again.rowHeight, first.rowHeight);
}

TEST(FillTableLayoutTest, LabelAndFirstDataColumnShareTheFirstColour)
{
    const auto def = table(R"({"layout":"table","headerColors":[null,"#112233"],
        "rows":[["A",{"answer":"a"},"b","c","d","e","f","g"]]})");
    const QColor red = QColor::fromRgba(0xFFD94B3D);
    EXPECT_EQ(fillHeaderColor(def, 0), red);
    EXPECT_EQ(fillHeaderColor(def, 1), QColor::fromRgba(0xFF112233));
    EXPECT_EQ(fillHeaderColor(def, 2), QColor::fromRgba(0xFF3D84C6));
    EXPECT_EQ(fillHeaderColor(def, 6), red);  // the palette wraps after five
}

}  // namespace
}  // namespace zirvel::biokit
