#include "app/features/activities/content/arrow_map/arrow_map_model.h"

#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"

#include <QFile>

#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel {
namespace {

namespace json = boost::json;

json::object obj(const char* text)
{
    auto o = jsonf::parseObject(QString::fromUtf8(text));
    if (!o)
        ADD_FAILURE() << "no JSON object: " << text;
    return o.value_or(json::object{});
}

TEST(ArrowMapModel, GeneratedArrowsAndLayoutDefaults)
{
    const auto chain = ArrowMapDef::parse(obj(R"({"layout": "chain", "nodes": [
        {"id": "a", "label": "A"}, {"id": 2, "label": "B"}, {"id": 2.5, "label": "C"}]})"));
    ASSERT_EQ(chain.edges.size(), 2u);
    EXPECT_EQ(chain.nodes[1].id, QStringLiteral("2"));
    EXPECT_EQ(chain.nodes[2].id, QStringLiteral("2.5"));
    EXPECT_EQ(chain.edges[0].from, QStringLiteral("a"));
    EXPECT_EQ(chain.edges[1].to, QStringLiteral("2.5"));
    EXPECT_EQ(chain.edges[1].ask, AmAsk::none);

    const auto cycle = ArrowMapDef::parse(obj(R"({"layout": "cycle", "nodes": [
        {"id": "a", "label": "A"}, {"id": "b", "label": "B"}, {"id": "c", "label": "C"}]})"));
    ASSERT_EQ(cycle.edges.size(), 3u);
    EXPECT_EQ(cycle.edges[2].from, QStringLiteral("c"));
    EXPECT_EQ(cycle.edges[2].to, QStringLiteral("a"));

    EXPECT_EQ(ArrowMapDef::layoutOf(obj(R"({"edges": []})")), AmLayout::flow);
    EXPECT_EQ(ArrowMapDef::layoutOf(obj(R"({"layout": "wave"})")), AmLayout::chain);
}

TEST(ArrowMapModel, EdgeEntriesAndSigns)
{
    struct Case {
        const char* name;
        const char* entry;
        bool reads;
        AmAsk ask;
        QString sign;
    };
    const Case cases[] = {
        {"plain pair", R"(["a", "b"])", true, AmAsk::none, ""},
        {"hyphen minus", R"({"from": "a", "to": "b", "sign": " - "})", true, AmAsk::none, "−"},
        {"en dash", R"({"from": "a", "to": "b", "sign": "–"})", true, AmAsk::none, "−"},
        {"plus", R"({"from": "a", "to": "b", "ask": "sign", "sign": "+"})", true, AmAsk::sign, "+"},
        {"odd sign", R"({"from": "a", "to": "b", "sign": "plus"})", true, AmAsk::none, ""},
        {"ask trimmed", R"({"from": "a", "to": "b", "ask": " dir "})", true, AmAsk::dir, ""},
        {"ask in capitals", R"({"from": "a", "to": "b", "ask": "Dir"})", false, {}, ""},
        {"unknown start",
         R"({"from": "a", "to": "b", "ask": "dir", "start": "up"})",
         false,
         {},
         ""},
        {"three items", R"(["a", "b", "c"])", false, {}, ""},
        {"a number", "3", false, {}, ""},
    };
    for (const Case& c : cases) {
        const auto e = ArrowMapDef::readEdge(*jsonf::parse(QString::fromUtf8(c.entry)));
        ASSERT_EQ(e.has_value(), c.reads) << c.name;
        if (!e)
            continue;
        EXPECT_EQ(e->ask, c.ask) << c.name;
        EXPECT_EQ(e->sign, c.sign) << c.name;
    }
}

TEST(ArrowMapModel, ExplainLines)
{
    EXPECT_TRUE(ArrowMapDef::parse(obj(R"({"nodes": [], "explain": "   "})")).explain.isEmpty());
    EXPECT_EQ(
        ArrowMapDef::parse(obj(R"({"nodes": [], "explain": [" text ", 3, true, ""]})")).explain,
        (QStringList{"text", "3"}));
}

// A flow of four nodes: two asked nodes, a label arrow, a sign arrow and two direction arrows.
const char* kFlow = R"({"kind": "arrow_map", "title": "T", "nodes": [
    {"id": "a", "label": "Нар", "ask": true}, {"id": "b", "label": "Ургамал  Ногоо", "ask": true},
    {"id": "c", "label": "Туулай"}, {"id": "d", "label": "Чоно"}],
  "edges": [{"from": "a", "to": "b", "ask": "label", "label": "гэрэл"},
            {"from": "b", "to": "c", "ask": "sign", "sign": "+"},
            {"from": "c", "to": "d", "ask": "dir", "start": "fwd"},
            {"from": "a", "to": "d", "ask": "dir", "start": "back"}],
  "extra": ["ус"]})";

TEST(ArrowMapModel, AnswersAndChipMoves)
{
    const auto def = ArrowMapDef::tryParse(obj(kFlow));
    ASSERT_TRUE(def);
    EXPECT_EQ(def->chips(), (QStringList{"Нар", "Ургамал  Ногоо", "гэрэл", "ус"}));
    ArrowMapState s = def->initialState();
    // A forward start is right at once; a backward one points at "from".
    EXPECT_EQ(def->wrongItems(s),
              (std::vector<AmItem>{{true, 0}, {true, 1}, {false, 0}, {false, 1}, {false, 3}}));
    EXPECT_EQ(s.dirs.at(3), QStringLiteral("a"));

    s.placeNode(0, 1);
    s.placeNode(1, 1);  // moving the chip empties node 0
    EXPECT_EQ(s.nodeChips.at(0), std::nullopt);
    EXPECT_TRUE(s.chipUsed(1));
    EXPECT_FALSE(s.chipUsed(0));
    s.placeNode(0, 0);
    s.placeEdge(0, 2);
    s.signs[1] = QStringLiteral("+");
    s.dirs[3] = QStringLiteral("d");
    EXPECT_TRUE(def->allCorrect(s));
    EXPECT_EQ(def->correctCount(s), 6);
    s.signs[1] = QStringLiteral("\u2212");
    EXPECT_EQ(def->wrongItems(s), (std::vector<AmItem>{{false, 1}}));
}

TEST(ArrowMapModel, ChipsCompareByFoldedText)
{
    const auto def = ArrowMapDef::parse(obj(R"({"layout": "chain", "nodes": [
        {"id": "a", "label": "Ус уур", "ask": true}, {"id": "b", "label": " ус   УУР ", "ask": true}]})"));
    ArrowMapState s = def.initialState();
    s.placeNode(0, 1);
    s.placeNode(1, 0);
    EXPECT_TRUE(def.allCorrect(s));

    const auto none = ArrowMapDef::parse(obj(R"({"nodes": [{"id": "a", "label": "A"},
        {"id": "b", "label": "B"}]})"));
    EXPECT_TRUE(none.allCorrect(none.initialState()));
    EXPECT_EQ(none.correctCount(none.initialState()), 0);
}

TEST(ArrowMapModel, LongestChainTextOfAFoodMap)
{
    const auto web = ArrowMapDef::parse(obj(R"({"food": true, "nodes": [
        {"id": "grass", "label": "Өвс"}, {"id": "vole", "label": "Оготно"},
        {"id": "lark", "label": "Болжмор"}, {"id": "kestrel", "label": "Итэлгэ"}],
      "edges": [["grass", "vole"], ["grass", "lark"], ["vole", "kestrel"], ["lark", "kestrel"]]})"));
    EXPECT_EQ(web.longestChainText(), QStringLiteral("Өвс → Оготно → Итэлгэ"));
    const auto single = ArrowMapDef::parse(obj(R"({"food": true, "nodes": [
        {"id": "grass", "label": "Өвс"}, {"id": "vole", "label": "Оготно"}],
      "edges": [["grass", "vole"]]})"));
    EXPECT_EQ(single.longestChainText(), QString());
}

// Minimal sound content with one asked node; each row changes it and names the message it must
// produce (or none).
TEST(ArrowMapValidator, AuthorMessages)
{
    struct Case {
        const char* name;
        const char* content;
        QString message;  // empty: the content is sound
    };
    const Case cases[] =
        {
            {"sound chain",
             R"({"kind": "arrow_map", "title": "T", "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             ""},
            {"no kind",
             R"({"title": "T", "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "kind != arrow_map"},
            {"meaning of 40",
             R"({"kind": "arrow_map", "title": "T", "meaning": "1234567890123456789012345678901234567890", "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             ""},
            {"meaning of 41",
             R"({"kind": "arrow_map", "title": "T", "meaning": "12345678901234567890123456789012345678901", "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "meaning > 40 тэмдэгт"},
            {"center of 22",
             R"({"kind": "arrow_map", "title": "T", "center": "1234567890123456789012", "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             ""},
            {"center of 23",
             R"({"kind": "arrow_map", "title": "T", "center": "12345678901234567890123", "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "center > 22 тэмдэгт"},
            {"null instruction",
             R"({"kind": "arrow_map", "title": "T", "instruction": null, "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "instruction мөр биш"},
            {"label of 28",
             R"({"kind": "arrow_map", "title": "T", "nodes": [{"id": "a", "label": "1234567890123456789012345678", "ask": true}, {"id": "b", "label": "B"}]})",
             "node a: label > 27 тэмдэгт"},
            {"three dots",
             R"({"kind": "arrow_map", "title": "T", "nodes": [{"id": "a", "label": "A...", "ask": true}, {"id": "b", "label": "B"}]})",
             "node a: «…» хориотой"},
            {"ask as text",
             R"({"kind": "arrow_map", "title": "T", "nodes": [{"id": "a", "label": "A", "ask": "true"}, {"id": "b", "label": "B"}]})",
             "node a: ask bool биш"},
            {"unknown figure",
             R"({"kind": "arrow_map", "title": "T", "nodes": [{"id": "a", "label": "A", "ask": true, "fig": "cat"}, {"id": "b", "label": "B"}]})",
             "node a: fig үл мэдэгдэх (cat)"},
            {"at on one of two",
             R"({"kind": "arrow_map", "title": "T", "edges": [["a", "b"]], "nodes": [{"id": "a", "label": "A", "ask": true, "at": [0, 0]}, {"id": "b", "label": "B"}]})",
             "at: бүх зангилаанд эсвэл аль нэгэнд нь ч биш"},
            {"at out of range",
             R"({"kind": "arrow_map", "title": "T", "edges": [["a", "b"]], "nodes": [{"id": "a", "label": "A", "ask": true, "at": [4.5, 0]}, {"id": "b", "label": "B", "at": [4, 3]}]})",
             "node a: at хүрээнээс гарсан (0–4, 0–3)"},
            {"two nodes on one cell",
             R"({"kind": "arrow_map", "title": "T", "edges": [["a", "b"]], "nodes": [{"id": "a", "label": "A", "ask": true, "at": [1, 1]}, {"id": "b", "label": "B", "at": [1, 1]}]})",
             "node b: at давхардсан"},
            {"at in a cycle",
             R"({"kind": "arrow_map", "title": "T", "layout": "cycle", "edges": [["a", "b"], ["b", "c"]], "nodes": [{"id": "a", "label": "A", "ask": true, "at": [0, 0]}, {"id": "b", "label": "B", "at": [1, 0]}, {"id": "c", "label": "C", "at": [2, 0]}]})",
             "at зөвхөн flow-д"},
            {"flow without edges",
             R"({"kind": "arrow_map", "title": "T", "layout": "flow", "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "flow: edges заавал"},
            {"empty edges",
             R"({"kind": "arrow_map", "title": "T", "edges": [], "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "edges жагсаалт биш / хоосон"},
            {"straight repeat",
             R"({"kind": "arrow_map", "title": "T", "edges": [["a", "b"], ["b", "a"]], "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "edge b→a: ижил хос дахин (bend өг)"},
            {"bent repeat",
             R"({"kind": "arrow_map", "title": "T", "edges": [["a", "b"], {"from": "b", "to": "a", "bend": 0.3}], "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             ""},
            {"bend 0.7",
             R"({"kind": "arrow_map", "title": "T", "edges": [{"from": "a", "to": "b", "bend": 0.7}], "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "edge a→b: bend > 0.6"},
            {"bend -0.7",
             R"({"kind": "arrow_map", "title": "T", "edges": [{"from": "a", "to": "b", "bend": -0.7}], "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "edge a→b: bend > 0.6"},
            {"label asked without label",
             R"({"kind": "arrow_map", "title": "T", "edges": [{"from": "a", "to": "b", "ask": "label"}], "nodes": [{"id": "a", "label": "A"}, {"id": "b", "label": "B"}]})",
             "edge a→b: label асуултад шошго алга"},
            {"start on a sign",
             R"({"kind": "arrow_map", "title": "T", "edges": [{"from": "a", "to": "b", "ask": "sign", "sign": "+", "start": "fwd"}], "nodes": [{"id": "a", "label": "A"}, {"id": "b", "label": "B"}]})",
             "edge a→b: start зөвхөн dir-д"},
            {"nothing to do",
             R"({"kind": "arrow_map", "title": "T", "edges": [{"from": "a", "to": "b", "ask": "dir", "start": "fwd"}], "nodes": [{"id": "a", "label": "A"}, {"id": "b", "label": "B"}]})",
             "бүх сум аль хэдийн зөв — хийх зүйлгүй"},
            {"all of a cycle asked",
             R"({"kind": "arrow_map", "title": "T", "layout": "cycle", "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B", "ask": true}, {"id": "c", "label": "C", "ask": true}]})",
             "cycle: бүх нүд хоосон — эхлэх цэг алга (нэгийг нь өг)"},
            {"cycle with an extra",
             R"({"kind": "arrow_map", "title": "T", "layout": "cycle", "extra": ["D"], "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B", "ask": true}, {"id": "c", "label": "C", "ask": true}]})",
             ""},
            {"nine chips",
             R"({"kind": "arrow_map", "title": "T", "extra": ["F", "G", "H", "I"], "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B", "ask": true}, {"id": "c", "label": "C", "ask": true}, {"id": "d", "label": "D", "ask": true}, {"id": "e", "label": "E", "ask": true}]})", "тавиур: 8-аас олон карт"},
            {"extra equals an answer",
             R"({"kind": "arrow_map", "title": "T", "extra": [" a "], "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "extra «a» хариутай ижил"},
            {"extra equals a given node",
             R"({"kind": "arrow_map", "title": "T", "extra": ["b"], "nodes": [{"id": "a", "label": "A", "ask": true}, {"id": "b", "label": "B"}]})",
             "extra «B» бэлэн зангилаатай ижил"},
            {"food arrow not in the steppe",
             R"({"kind": "arrow_map", "title": "T", "food": true, "edges": [["grass", "eagle"]], "nodes": [{"id": "grass", "label": "Өвс", "ask": true}, {"id": "eagle", "label": "Бүргэд"}]})",
             "food: grass→eagle — симуляторын «хэн хэнийг иддэг» (kFwEdges)-д алга"},
        };
    for (const Case& c : cases) {
        const QStringList got = validateArrowMapContent(obj(c.content));
        if (c.message.isEmpty())
            EXPECT_EQ(got, QStringList{}) << c.name;
        else
            EXPECT_TRUE(got.contains(c.message)) << c.name << ": " << got.join(" | ").toStdString();
        EXPECT_EQ(ArrowMapDef::tryParse(obj(c.content)).has_value(), c.message.isEmpty())
            << c.name;
    }
}

TEST(ArrowMapValidator, StopsAndOrders)
{
    // One node: the list ends at the node count and the node checks never run.
    const QStringList one = validateArrowMapContent(
        obj(R"({"kind": "arrow_map", "nodes": [{"id": "", "label": ""}]})"));
    EXPECT_EQ(one, (QStringList{"title хоосон", "nodes: 2-оос цөөн"}));

    // Nine nodes: the count message, and the node checks still run.
    const QStringList nine = validateArrowMapContent(obj(R"({"kind": "arrow_map", "title": "T",
        "nodes": [{"id": "1", "label": "A"}, {"id": "2", "label": "A"}, {"id": "3", "label": "A"},
                  {"id": "4", "label": "A"}, {"id": "5", "label": "A"}, {"id": "6", "label": "A"},
                  {"id": "7", "label": "A"}, {"id": "8", "label": "A"}, {"id": "8", "label": ""}]})"));
    EXPECT_EQ(nine, (QStringList{"nodes: 8-аас олон (утсанд багтахгүй)", "node id давхардсан: 8",
                                 "node 8: label хоосон"}));

    // Every signed arrow of a food map is named once, then the web's own messages follow.
    const QStringList food = validateArrowMapContent(obj(R"({"kind": "arrow_map", "title": "T",
        "food": true, "nodes": [{"id": "grass", "label": "Өвс", "ask": true},
                                {"id": "x", "label": "X", "role": "consumer"},
                                {"id": "y", "label": "Y", "role": "consumer"}],
        "edges": [{"from": "grass", "to": "x", "sign": "+"}, {"from": "x", "to": "y", "sign": "-"},
                  {"from": "y", "to": "x", "bend": 0.3}]})"));
    EXPECT_EQ(food, (QStringList{"food: тэмдэг (+/−) хэрэггүй", "food: тэмдэг (+/−) хэрэггүй",
                                 "food: тойрог байна",
                                 "food: бүтээгчээс эхэлсэн хэлхээнд ордоггүй: grass",
                                 "food: бүтээгчээс эхэлсэн хэлхээнд ордоггүй: x",
                                 "food: бүтээгчээс эхэлсэн хэлхээнд ордоггүй: y"}));
}

TEST(ArrowMapValidator, ShippedSamplesAreSound)
{
    int samples = 0;
    for (const char* path : {"/assets/data/activity_content.json", "/assets/data/bio/activity_content.json"}) {
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR) + QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        const auto all = jsonf::parseObject(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(all);
        for (const auto& [id, value] : *all) {
            if (!value.is_object()
                || biokit::bioStr(value.get_object().if_contains("kind")) != u"arrow_map")
                continue;
            ++samples;
            EXPECT_EQ(validateArrowMapContent(value.get_object()), QStringList{}) << id;
        }
    }
    EXPECT_GE(samples, 3);
}

}  // namespace
}  // namespace zirvel
