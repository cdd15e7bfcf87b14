// The element files' readers and the built-in tables beside them.
#include "app/core/json/json_errors.h"
#include "app/data/elements/element_data.h"
#include "app/data/elements/element_tables.h"
#include "app/data/elements/periodic_quiz.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

QString table(const char* elements, const char* extra = "")
{
    return QString::fromUtf8(R"({"grid":{"columns":18,"rows":9},)") + QString::fromUtf8(extra)
           + QStringLiteral(R"("elements":[)") + QString::fromUtf8(elements)
           + QStringLiteral("]}");
}

const char* const kHe = R"({"number":2,"symbol":"He","name":"Гели","row":1,"col":18,"category":"noble_gas"})";

}  // namespace

TEST(FormatElementMass, RoundsByTheSizeOfTheMass)
{
    const std::pair<double, const char*> cases[] = {
        {1.008, "1.008"}, {4.0026, "4.003"}, {20.18, "20.18"}, {98, "98"},       {0, "0"},
        {100, "100"},     {140.12, "140.12"}, {207.2, "207.20"}, {294, "294"},    {39.948, "39.948"},
        {99.9996, "100"}, {12.0, "12"},
    };
    for (const auto& [mass, text] : cases)
        EXPECT_EQ(formatElementMass(mass), QString::fromLatin1(text)) << mass;
}

TEST(PeriodicTableReader, ReadsCellsInFileOrderWithUnknownForAMissingOrNullCategory)
{
    const PeriodicTable t = readPeriodicTableText(
        table(R"({"number":1,"symbol":"H","name":"Устөрөгч","row":1,"col":1},)"
              R"({"number":3,"symbol":"Li","name":"Лити","row":2,"col":1,"category":null},)"
              R"({"number":2,"symbol":"He","name":"Гели","row":1,"col":18,"category":"noble_gas"})",
              R"("title":"x",)"),
        ElementReading::strict);
    EXPECT_EQ(t.columns, 18);
    EXPECT_EQ(t.rows, 9);
    ASSERT_EQ(t.elements.size(), 3u);
    EXPECT_EQ(t.elements[0].category, "unknown");
    EXPECT_EQ(t.elements[1].category, "unknown");
    EXPECT_EQ(t.elements[2], (TableElement{2, "He", QString::fromUtf8("Гели"), 1, 18, "noble_gas"}));
    EXPECT_EQ(categoryColor(t.elements[0].category), 0xFFEDECE7u);
    EXPECT_EQ(categoryColor("plasma"), 0xFFEDECE7u);
    EXPECT_EQ(categoryColor("halogen"), 0xFF8CC4E8u);
}

// Each of these fails the whole table in the strict form, and only the ones that touch number,
// symbol or name (or the shape) empty the tolerant form.
TEST(PeriodicTableReader, StrictFailsTheFileWhereTolerantCutsOrGivesNoElements)
{
    struct Case {
        const char* what;
        QString text;
        bool tolerantKeeps;  // the tolerant form still reads the elements
    };
    const Case cases[] = {
        {"number written 2.0",
         table(R"({"number":2.0,"symbol":"He","name":"Гели","row":1,"col":18})"), true},
        {"row as text", table(R"({"number":2,"symbol":"He","name":"Гели","row":"1","col":18})"),
         true},
        {"col missing", table(R"({"number":2,"symbol":"He","name":"Гели","row":1})"), true},
        {"rows as 9.0",
         QStringLiteral(R"({"grid":{"columns":18,"rows":9.0},"elements":[)") + kHe + "]}", true},
        {"no grid", QStringLiteral(R"({"elements":[)") + kHe + "]}", true},
        {"title a number", table(kHe, R"("title":3,)"), true},
        {"symbol a number", table(R"({"number":2,"symbol":7,"name":"Гели","row":1,"col":18})"),
         false},
        {"name missing", table(R"({"number":2,"symbol":"He","row":1,"col":18})"), false},
        {"number as text", table(R"({"number":"2","symbol":"He","name":"x","row":1,"col":18})"),
         false},
        {"category a number", table(R"({"number":2,"symbol":"He","name":"x","row":1,"col":18,"category":4})"),
         false},
        {"elements not a list", QStringLiteral(R"({"grid":{"columns":18,"rows":9},"elements":{}})"),
         false},
        {"element not an object", table(R"(5)"), false},
        {"invalid JSON", QStringLiteral("{\"grid\":"), false},
        {"a bare array", QStringLiteral("[") + kHe + "]", false},
    };
    for (const Case& c : cases) {
        EXPECT_ANY_THROW(readPeriodicTableText(c.text, ElementReading::strict)) << c.what;
        PeriodicTable tolerant;
        EXPECT_NO_THROW(tolerant = readPeriodicTableText(c.text, ElementReading::tolerant))
            << c.what;
        EXPECT_EQ(tolerant.elements.size(), c.tolerantKeeps ? 1u : 0u) << c.what;
        if (c.tolerantKeeps) {
            EXPECT_EQ(tolerant.elements[0].number, 2) << c.what;
        }
    }
}

TEST(PeriodicTableReader, TolerantCutsFractionsAndDropsEverythingOnOneBadElement)
{
    const PeriodicTable cut = readPeriodicTableText(
        table(R"({"number":26.9,"symbol":"Fe","name":"Төмөр","row":4.5,"col":8})"),
        ElementReading::tolerant);
    ASSERT_EQ(cut.elements.size(), 1u);
    EXPECT_EQ(cut.elements[0].number, 26);
    EXPECT_EQ(cut.elements[0].row, 4);

    const PeriodicTable one = readPeriodicTableText(
        table(R"({"number":1,"symbol":"H","name":"Устөрөгч"},{"number":2,"symbol":"He"})"),
        ElementReading::tolerant);
    EXPECT_TRUE(one.elements.empty());
}

TEST(ElementDetailsReader, TakesABareArrayOrAnObjectAndTheLaterRecordOfANumber)
{
    const auto bare = readElementDetails(QStringLiteral(
        R"([{"number":26.0,"symbol":"Fe","name":"Төмөр","mass":55.845,"density":7.874,"year":1000.7},)"
        R"({"number":26,"symbol":"Fe","name":"Төмөр 2"},{"number":8,"symbol":"O"}])"));
    ASSERT_EQ(bare.size(), 2u);
    EXPECT_EQ(bare.at(26).name, QString::fromUtf8("Төмөр 2"));
    EXPECT_FALSE(bare.at(26).density);
    EXPECT_EQ(bare.at(26).mass, 0);  // the later record had none
    EXPECT_FALSE(bare.at(26).year);
    EXPECT_EQ(bare.at(8).symbol, "O");
    EXPECT_TRUE(bare.at(8).name.isEmpty());

    const auto wrapped = readElementDetails(QStringLiteral(
        R"({"elements":[{"number":1,"mass":1.008,"year":1766.9,"discoveredBy":"C. Cavendish"}]})"));
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped.at(1).mass, 1.008);
    EXPECT_EQ(wrapped.at(1).year, 1766);
}

TEST(ElementDetailsReader, AnyWrongTypeOrShapeEmptiesTheWholeMap)
{
    const char* const cases[] = {
        R"([{"number":1,"melting":-259},{"number":2}])",   // a number where a text belongs
        R"([{"number":1,"density":"7.87 г/см³"}])",       // a text where a number belongs
        R"([{"number":1,"mass":"1.008"}])",                // a text where a number belongs
        R"([{"symbol":"H"}])",                             // no number
        R"([{"number":1}, 4])",                            // an item that is no object
        R"({"items":[{"number":1}]})",                     // another key
        R"("text")", R"({"elements":)",
    };
    for (const char* text : cases)
        EXPECT_TRUE(readElementDetails(QString::fromUtf8(text)).empty()) << text;
}

TEST(ElementBohrReader, NeedsTheElementsObjectAndCutsEveryNumber)
{
    const QString records = QStringLiteral(
        R"([{"number":26,"proton":26,"neutron":30.6,"shellCounts":[2,8,14.2,2]},{"number":2}])");
    EXPECT_TRUE(readElementBohrs(records).empty());  // a bare array is details, not Bohr data
    EXPECT_EQ(readElementDetails(records).size(), 2u);

    const auto bohr = readElementBohrs(QStringLiteral(R"({"elements":)") + records + "}");
    ASSERT_EQ(bohr.size(), 2u);
    EXPECT_EQ(bohr.at(26).neutron, 30);
    EXPECT_EQ(bohr.at(26).shellCounts, (std::vector<int>{2, 8, 14, 2}));
    EXPECT_EQ(bohr.at(2).proton, 0);
    EXPECT_EQ(bohr.at(2).neutron, 0);
    EXPECT_TRUE(bohr.at(2).shellCounts.empty());

    EXPECT_TRUE(readElementBohrs(QStringLiteral(
                                     R"({"elements":[{"number":1,"shellCounts":[1,"2"]}]})"))
                    .empty());
    EXPECT_TRUE(readElementBohrs(QStringLiteral(R"({"elements":[{"number":1,"proton":"1"}]})"))
                    .empty());
}

TEST(ElementTables, HoldOneMassAndEmojiPerElementAndTheElevenCategories)
{
    EXPECT_EQ(elementMasses().size(), 118u);
    EXPECT_EQ(elementMass(26), 55.845);
    EXPECT_FALSE(elementMass(0));
    EXPECT_FALSE(elementMass(119));
    EXPECT_EQ(elementEmoji(6), QString::fromUtf8("✏️"));
    EXPECT_EQ(elementEmoji(96), QString::fromUtf8("☢️"));
    EXPECT_EQ(elementEmoji(118), QString::fromUtf8("⚛️"));
    EXPECT_TRUE(elementEmoji(119).isEmpty());
    EXPECT_EQ(categoryIds().size(), 11u);
    EXPECT_EQ(categoryIds().back(), "unknown");
    EXPECT_EQ(categoryName("unknown"), QString::fromUtf8("Тодорхойгүй"));
    EXPECT_FALSE(categoryName("plasma"));
}
