#include "app/features/simulators/sims/food_web/model/food_web.h"

#include "app/core/json/json_text.h"

#include <gtest/gtest.h>

namespace zirvel::foodweb {
namespace {

QStringList ids(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

FwSpecies sp(const char* id, FwRole role)
{
    return {id, id, id, role};
}

TEST(FoodWeb, SteppeWebIsSoundWithItsOrderAndLevels)
{
    const FwWeb& web = kFwSteppe();
    EXPECT_EQ(web.validate(), QStringList{});
    EXPECT_EQ(web.topologicalOrder(),
              ids({"grass", "wormwood", "vole", "grasshopper", "marmot", "gazelle", "lark", "wolf",
                   "corsac", "kestrel", "eagle"}));
    EXPECT_EQ(web.eatersOf("vole"), ids({"corsac", "kestrel", "wolf"}));
    EXPECT_EQ(web.eatersOf("vole", {"kestrel"}), ids({"corsac", "wolf"}));
    EXPECT_EQ(web.preyOf("wolf"), ids({"vole", "marmot", "gazelle"}));
    EXPECT_EQ(web.longestChain(), ids({"grass", "grasshopper", "lark", "corsac", "eagle"}));
    const QHash<QString, int> levels{{"grass", 1},       {"wormwood", 1}, {"vole", 2},
                                     {"grasshopper", 2}, {"marmot", 2},   {"gazelle", 2},
                                     {"lark", 3},        {"wolf", 3},     {"corsac", 4},
                                     {"kestrel", 4},     {"eagle", 5}};
    EXPECT_EQ(web.levels(), levels);
}

TEST(FoodWeb, SteppeChainsInTableOrderAndWithoutTheLark)
{
    const std::vector<QStringList> table{
        ids({"grass", "grasshopper", "lark", "corsac", "eagle"}),
        ids({"grass", "grasshopper", "lark", "kestrel"}),
        ids({"grass", "grasshopper", "corsac", "eagle"}),
        ids({"grass", "vole", "corsac", "eagle"}),
        ids({"grass", "vole", "kestrel"}),
        ids({"grass", "vole", "wolf"}),
        ids({"grass", "marmot", "wolf"}),
        ids({"grass", "marmot", "eagle"}),
        ids({"grass", "gazelle", "wolf"}),
        ids({"wormwood", "grasshopper", "lark", "corsac", "eagle"}),
        ids({"wormwood", "grasshopper", "lark", "kestrel"}),
        ids({"wormwood", "grasshopper", "corsac", "eagle"}),
        ids({"wormwood", "marmot", "wolf"}),
        ids({"wormwood", "marmot", "eagle"}),
        ids({"wormwood", "gazelle", "wolf"}),
    };
    EXPECT_EQ(kFwSteppe().chains(), table);
    std::vector<QStringList> withoutLark;
    for (const QStringList& c : table)
        if (!c.contains("lark"))
            withoutLark.push_back(c);
    ASSERT_EQ(withoutLark.size(), 11u);
    EXPECT_EQ(kFwSteppe().chains({"lark"}), withoutLark);
}

TEST(FoodWeb, ValidationMessagesInOrder)
{
    const FwSpecies p = sp("p", FwRole::producer), a = sp("a", FwRole::consumer),
                    b = sp("b", FwRole::consumer), d = sp("d", FwRole::decomposer);
    struct Case {
        const char* name;
        FwWeb web;
        QStringList messages;
    };
    const Case cases[] = {
        {"empty web", FwWeb({}, {}), {}},
        {"lone producer", FwWeb({p}, {}), {}},
        // The edge checks stop validation before the order is looked at.
        {"producer eats itself",
         FwWeb({p, a}, {{"p", "p"}, {"p", "a"}}),
         {"өөрийгөө идэх: p", "бүтээгч хоол иддэггүй: p → p"}},
        {"unknown id only named once",
         FwWeb({p, a}, {{"p", "x"}, {"p", "a"}}),
         {"үл мэдэгдэх зангилаа: p → x"}},
        {"decomposer on an arrow", FwWeb({p, d}, {{"p", "d"}}), {"задлагч сумд ордоггүй: p → d"}},
        {"hungry consumer",
         FwWeb({p, a, b}, {{"p", "a"}}),
         {"хоолгүй хэрэглэгч: b", "бүтээгчээс эхэлсэн хэлхээнд ордоггүй: b"}},
        // With no order no member has a level, producers included.
        {"loop",
         FwWeb({p, a, b}, {{"p", "a"}, {"a", "b"}, {"b", "a"}}),
         {"тойрог байна", "бүтээгчээс эхэлсэн хэлхээнд ордоггүй: p",
          "бүтээгчээс эхэлсэн хэлхээнд ордоггүй: a", "бүтээгчээс эхэлсэн хэлхээнд ордоггүй: b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.web.validate(), c.messages) << c.name;
}

TEST(FoodWeb, EmptyWebAndDroppedPaths)
{
    const FwWeb empty({}, {});
    EXPECT_EQ(empty.topologicalOrder(), QStringList{});
    EXPECT_TRUE(empty.chains().empty());
    EXPECT_TRUE(empty.longestChain().isEmpty());
    // b's only eater is already on the path: the path ends nowhere and gives no chain, and the
    // walk ends.
    const FwWeb loop(
        {sp("p", FwRole::producer), sp("a", FwRole::consumer), sp("b", FwRole::consumer)},
        {{"p", "a"}, {"a", "b"}, {"b", "a"}});
    EXPECT_TRUE(loop.chains().empty());
    EXPECT_EQ(loop.topologicalOrder(), std::nullopt);
}

TEST(FoodWeb, UnknownIdThrows)
{
    EXPECT_THROW(kFwSteppe().byId("unicorn"), std::out_of_range);
    EXPECT_EQ(kFwSteppe().byId("vole").shortName, QStringLiteral("Оготно"));
}

TEST(FoodWeb, FromArrowMapFillsFromTheBuiltInSpecies)
{
    const auto map = jsonf::parseObject(QStringLiteral(
        R"({"nodes": ["grass", {"id": "mouse", "label": "Оготно"}, {"id": 7, "role": "decomposer"}],
            "edges": [["grass", "mouse"], ["grass"], 5, ["mouse", 7]]})"));
    ASSERT_TRUE(map);
    const FwWeb web = FwWeb::fromArrowMap(*map);
    ASSERT_EQ(web.species().size(), 3u);
    EXPECT_EQ(web.species()[0].name, QStringLiteral("Хялгана"));
    EXPECT_EQ(web.species()[0].role, FwRole::producer);
    EXPECT_EQ(web.species()[1].name, QStringLiteral("Оготно"));
    EXPECT_EQ(web.species()[1].shortName, QStringLiteral("Оготно"));
    EXPECT_EQ(web.species()[1].role, FwRole::consumer);
    EXPECT_EQ(web.species()[2].id, QStringLiteral("7"));
    EXPECT_EQ(web.species()[2].role, FwRole::decomposer);
    EXPECT_EQ(web.edges(), (std::vector<FwEdge>{{"grass", "mouse"}, {"mouse", "7"}}));

    // A label never replaces a built-in short name.
    const auto labelled =
        jsonf::parseObject(QStringLiteral(R"({"nodes": [{"id": "vole", "label": "Үлэр"}]})"));
    const FwWeb one = FwWeb::fromArrowMap(*labelled);
    EXPECT_EQ(one.species()[0].name, QStringLiteral("Үлэр"));
    EXPECT_EQ(one.species()[0].shortName, QStringLiteral("Оготно"));

    for (const char* bad :
         {R"({"nodes": 3})", R"({"edges": {}})", R"({"nodes": [{"id": "a", "label": 3}]})",
          R"({"nodes": [{"id": "a", "role": true}]})"})
        EXPECT_THROW(FwWeb::fromArrowMap(*jsonf::parseObject(QString::fromUtf8(bad))),
                     std::invalid_argument)
            << bad;
}

TEST(FoodWeb, LevelNames)
{
    EXPECT_EQ(fwLevelName(1), QStringLiteral("бүтээгч"));
    EXPECT_EQ(fwLevelName(4), QStringLiteral("гуравдагч хэрэглэгч"));
    EXPECT_EQ(fwLevelName(5), QStringLiteral("5-р түвшний хэрэглэгч"));
    EXPECT_EQ(fwLevelName(0), QStringLiteral("0-р түвшний хэрэглэгч"));
}

}  // namespace
}  // namespace zirvel::foodweb
