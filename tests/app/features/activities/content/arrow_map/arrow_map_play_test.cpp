#include "app/features/activities/content/arrow_map/arrow_map_play.h"

#include "app/core/json/json_text.h"

#include <gtest/gtest.h>
#include <numeric>

namespace zirvel {
namespace {

ArrowMapDef parsed(const char* content)
{
    const auto o = jsonf::parseObject(QString::fromUtf8(content));
    EXPECT_TRUE(o) << content;
    const auto def = ArrowMapDef::tryParse(o.value_or(boost::json::object{}));
    EXPECT_TRUE(def) << content;
    return def.value_or(ArrowMapDef{});
}

// Two asked nodes, a label arrow, a preset direction arrow, an open direction arrow and a sign.
const char* kMixed = R"({"kind": "arrow_map", "title": "T", "nodes": [
    {"id": "a", "label": "Нар", "ask": true}, {"id": "b", "label": "Ургамал", "ask": true},
    {"id": "c", "label": "Туулай"}, {"id": "d", "label": "Чоно"}],
  "edges": [{"from": "a", "to": "b", "ask": "label", "label": "гэрэл"},
            {"from": "b", "to": "c", "ask": "dir", "start": "fwd"},
            {"from": "c", "to": "d", "ask": "dir"},
            {"from": "a", "to": "d", "ask": "sign", "sign": "-"}]})";

ArrowMapPlay play(const char* content = kMixed)
{
    ArrowMapDef def = parsed(content);
    std::vector<int> order(def.chips().size());
    std::iota(order.begin(), order.end(), 0);
    return ArrowMapPlay(std::move(def), std::move(order));
}

const AmItem node0{true, 0}, node1{true, 1}, labelArrow{false, 0};

TEST(ArrowMapPlay, CardsAndSlots)
{
    ArrowMapPlay p = play();
    // Pick then slot, and slot then card, both place.
    EXPECT_TRUE(p.tapChip(1));
    EXPECT_EQ(p.picked(), 1);
    p.tapSlot(node0);
    EXPECT_EQ(p.chipIn(node0), 1);
    EXPECT_FALSE(p.picked());
    p.tapSlot(labelArrow);
    EXPECT_EQ(p.activeSlot(), labelArrow);
    p.tapChip(2);
    EXPECT_EQ(p.chipIn(labelArrow), 2);
    EXPECT_FALSE(p.activeSlot());
    // A card placed elsewhere leaves its old slot.
    p.place(node1, 1);
    EXPECT_EQ(p.chipIn(node0), std::nullopt);
    EXPECT_EQ(p.chipIn(node1), 1);
    // A filled slot tapped with nothing picked sends its card back.
    p.tapSlot(node1);
    EXPECT_EQ(p.chipIn(node1), std::nullopt);
    EXPECT_FALSE(p.answers().chipUsed(1));
    // An empty slot tapped twice is no longer active; the same card twice is no longer picked.
    p.tapSlot(node1);
    p.tapSlot(node1);
    EXPECT_FALSE(p.activeSlot());
    p.tapChip(0);
    p.tapChip(0);
    EXPECT_FALSE(p.picked());
}

TEST(ArrowMapPlay, KnobsFlipToggleAndOpenChoices)
{
    ArrowMapPlay p = play();
    // The preset arrow flips back and forth on its knob.
    p.tapKnob(1);
    EXPECT_EQ(p.answers().dirs.at(1), QStringLiteral("b"));
    p.tapKnob(1);
    EXPECT_EQ(p.answers().dirs.at(1), QStringLiteral("c"));
    // An open question opens and closes its choices; choosing stores and closes.
    p.tapKnob(2);
    EXPECT_EQ(p.openKnob(), 2);
    p.tapKnob(2);
    EXPECT_FALSE(p.openKnob());
    p.tapKnob(3);
    EXPECT_EQ(p.openKnob(), 3);
    p.choose(3, QStringLiteral("+"));
    EXPECT_FALSE(p.openKnob());
    p.tapKnob(3);
    EXPECT_EQ(p.answers().signs.at(3), QStringLiteral("\u2212"));
    p.tapKnob(3);
    EXPECT_EQ(p.answers().signs.at(3), QStringLiteral("+"));
    // A label arrow's knob is its slot.
    p.tapKnob(0);
    EXPECT_EQ(p.activeSlot(), labelArrow);
}

TEST(ArrowMapPlay, DoneMarksUnansweredWrongUntilAnyChange)
{
    ArrowMapPlay p = play();
    p.tapChip(0);
    EXPECT_EQ(p.done(), ArrowMapPlay::Done::wrong);
    EXPECT_FALSE(p.picked());  // DONE drops picks
    EXPECT_EQ(p.wrong(), (QSet<AmItem>{node0, node1, labelArrow, {false, 2}, {false, 3}}));
    EXPECT_TRUE(p.tapKnob(2));
    EXPECT_TRUE(p.wrong().isEmpty());

    p.place(node0, 0);
    p.place(node1, 1);
    p.place(labelArrow, 2);
    p.choose(2, QStringLiteral("d"));
    p.choose(3, QStringLiteral("\u2212"));
    EXPECT_EQ(p.done(), ArrowMapPlay::Done::correct);
    p.setLocked(true);
    EXPECT_FALSE(p.tapKnob(1));
    EXPECT_EQ(p.answers().dirs.at(1), QStringLiteral("c"));
    EXPECT_EQ(p.done(), ArrowMapPlay::Done::ignored);
}

TEST(ArrowMapPlay, InstructionFollowsTheKindsOfQuestion)
{
    struct Case {
        const char* name;
        const char* content;
        QString instruction;
    };
    const Case cases[] = {
        {"directions only",
         R"({"kind": "arrow_map", "title": "T", "nodes": [{"id": "a", "label": "A"}, {"id": "b", "label": "B"}], "edges": [{"from": "a", "to": "b", "ask": "dir"}]})",
         "Сумны дугуйг дарж чиглэлийг нь сонгоорой."},
        {"signs only",
         R"({"kind": "arrow_map", "title": "T", "nodes": [{"id": "a", "label": "A"}, {"id": "b", "label": "B"}], "edges": [{"from": "a", "to": "b", "ask": "sign", "sign": "+"}]})",
         "Сум бүрийн тэмдгийг дарж сонгоорой."},
        {"mixed", kMixed, "Хоосон нүдийг дараад тавиураас картыг сонгоорой."},
    };
    for (const Case& c : cases) {
        const ArrowMapPlay p = play(c.content);
        EXPECT_EQ(p.instruction(QStringLiteral("  ")), c.instruction) << c.name;
        EXPECT_EQ(p.instruction(QStringLiteral("Өөрөө")), QStringLiteral("Өөрөө")) << c.name;
    }
}

TEST(ArrowMapPlay, ReviewOnlyWithTwoChainsOrExplanations)
{
    // One chain and nothing explained: the game finishes without a review.
    ArrowMapPlay single = play(R"({"kind": "arrow_map", "title": "T", "food": true, "nodes": [
        {"id": "grass", "label": "Өвс"}, {"id": "vole", "label": "Оготно", "ask": true}],
        "edges": [["grass", "vole"]]})");
    single.place(node1, 0);
    EXPECT_EQ(single.done(), ArrowMapPlay::Done::correct);

    ArrowMapPlay web = play(R"({"kind": "arrow_map", "title": "T", "food": true, "explain": "Нар",
        "nodes": [{"id": "grass", "label": "Өвс"}, {"id": "vole", "label": "Оготно", "ask": true},
                  {"id": "grasshopper", "label": "Царцаа"}, {"id": "lark", "label": "Болжмор"},
                  {"id": "kestrel", "label": "Итэлгэ"}],
        "edges": [["grass", "vole"], ["grass", "grasshopper"], ["grasshopper", "lark"],
                  ["vole", "kestrel"], ["lark", "kestrel"]]})");
    web.place(node1, 0);
    EXPECT_EQ(web.done(), ArrowMapPlay::Done::review);
    const auto review = web.review();
    ASSERT_EQ(review.size(), 2u);
    EXPECT_EQ(review[0].heading, QStringLiteral("Хамгийн урт хэлхээ"));
    EXPECT_EQ(review[0].answer, QStringLiteral("Өвс → Царцаа → Болжмор → Итэлгэ"));
    EXPECT_EQ(review[1].explanation, QStringLiteral("Нар"));
}

TEST(ArrowMapPlay, ChoiceButtonsBesideTheKnob)
{
    const ArrowMapDef def = parsed(kMixed);
    AmGeometry geo;
    geo.knobRadius = 17;
    geo.edges.resize(4);
    for (AmEdgeGeo& g : geo.edges) {
        g.mid = {100, 100};
        g.dir = {1, 0};
    }
    const auto dir = amChoiceButtons(def, geo, 2, false);
    ASSERT_EQ(dir.size(), 2u);
    EXPECT_EQ(dir[0].key, QStringLiteral("am-choice-2-d"));
    EXPECT_EQ(dir[0].centre, QPointF(100, 100 - 40));  // 19 + 17 + 4 on the left of travel
    EXPECT_EQ(dir[0].arrow, QPointF(1, 0));
    EXPECT_EQ(dir[1].key, QStringLiteral("am-choice-2-c"));
    EXPECT_EQ(dir[1].arrow, QPointF(-1, 0));
    const auto sign = amChoiceButtons(def, geo, 3, true);
    ASSERT_EQ(sign.size(), 2u);
    EXPECT_EQ(sign[0].key, QStringLiteral("am-choice-3-plus"));
    EXPECT_EQ(sign[0].centre, QPointF(100 - 43, 100));  // 22 + 17 + 4, "+" on the left
    EXPECT_EQ(sign[1].value, QStringLiteral("\u2212"));
    EXPECT_TRUE(amChoiceButtons(def, geo, 0, false).empty());
}

// The choice buttons never open over a node or a label tag: with the spot across the arrow
// taken, they move to the next clear one.
TEST(ArrowMapPlay, ChoiceButtonsStayOffNodesAndLabels)
{
    const ArrowMapDef def = parsed(kMixed);
    AmGeometry geo;
    geo.knobRadius = 17;
    geo.edges.resize(4);
    for (AmEdgeGeo& g : geo.edges) {
        g.mid = {-500, -500};
        g.dir = {1, 0};
    }
    geo.edges[2].mid = {200, 200};
    geo.edges[3].mid = {200, 400};
    struct Row {
        const char* name;
        std::vector<QRectF> nodes;
        std::map<int, QRectF> tags;
    };
    const Row rows[] = {
        {"a node just above", {QRectF(170, 140, 60, 30)}, {}},
        {"a label just below", {}, {{1, QRectF(150, 225, 100, 30)}}},
        {"a node left of the sign", {QRectF(130, 380, 40, 40)}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        geo.nodeRects = row.nodes;
        geo.tagRects = row.tags;
        for (int arrow : {2, 3}) {
            const auto buttons = amChoiceButtons(def, geo, arrow, false);
            ASSERT_EQ(buttons.size(), 2u);
            for (const AmChoice& c : buttons) {
                const QRectF box(c.centre - QPointF(22, 22), QSizeF(44, 44));
                for (const QRectF& node : geo.nodeRects)
                    EXPECT_FALSE(box.intersects(node)) << c.key.toStdString();
                for (const auto& [i, tag] : geo.tagRects)
                    EXPECT_FALSE(box.intersects(tag)) << c.key.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace zirvel
