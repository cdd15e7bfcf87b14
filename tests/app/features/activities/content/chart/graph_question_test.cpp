#include "app/core/json/json_text.h"
#include "app/features/activities/content/chart/graph_question.h"

#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"

#include <QFile>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::biokit {
namespace {

GraphChart chart(const char* json)
{
    return *GraphChart::tryParse(*jsonf::parse(QString::fromUtf8(json)));
}

const GraphChart& bars()
{
    static const GraphChart c = chart(R"({"type":"bar","x":{"categories":["Red apple","Pear","Plum"]},
        "y":{"min":0,"max":40,"step":10,"unit":"г"},"series":[{"values":[10,20,30]}]})");
    return c;
}

const GraphChart& line()
{
    static const GraphChart c = chart(R"({"type":"line","x":{"min":0,"max":10,"step":2},
        "y":{"min":0,"max":80,"step":20,"unit":"°C"},"series":[{"points":[[0,20],[10,60]]}]})");
    return c;
}

std::vector<GraphQuestion> read(const QString& entry, const GraphChart& c)
{
    return GraphQuestion::parseAll(*jsonf::parse(u'[' + entry + u']'), c);
}

TEST(GraphQuestionTest, ReadsOrDropsEachEntry)
{
    struct Row {
        const char* name;
        const char* entry;
        bool bar;
        bool kept;
    };
    const Row rows[] = {
        {"q instead of prompt", R"({"q":"Аль нь?","type":"mcq","options":["a","b"],"correct":0})",
         false, true},
        {"no text at all", R"({"type":"mcq","options":["a","b"],"correct":0})", false, false},
        {"unknown type", R"({"q":"?","type":"sort"})", false, false},
        {"bar 2.5", R"({"q":"?","type":"pickX","answer":2.5})", true, false},
        {"bar index n", R"({"q":"?","type":"pickX","answer":3})", true, false},
        {"bar unknown name", R"({"q":"?","type":"pickX","answer":"Fig"})", true, false},
        {"line comma text", R"({"q":"?","type":"pickX","answer":"3,5"})", false, false},
        {"line beyond max", R"({"q":"?","type":"pickX","answer":10.5})", false, false},
        {"line at max", R"({"q":"?","type":"pickX","answer":10})", false, true},
        {"value without answer", R"({"q":"?","type":"value"})", false, false},
        {"mcq one option", R"({"q":"?","type":"mcq","options":["a",""],"correct":0})", false,
         false},
        {"mcq correct 1.0", R"({"q":"?","type":"mcq","options":["a","b"],"correct":1.0})", false,
         false},
        {"mcq correct = n", R"({"q":"?","type":"mcq","options":["a","b"],"correct":2})", false,
         false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(read(QString::fromUtf8(row.entry), row.bar ? bars() : line()).size(),
                  row.kept ? 1u : 0u)
            << row.name;
    // Unreadable entries leave the others in order.
    const auto list = read(R"(7, {"q":"A","type":"pickX","answer":4},
                              {"prompt":"  ","q":"B","type":"value","answer":"12.5"})",
                           line());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].prompt, u"A");
    EXPECT_EQ(list[1].prompt, u"B");
}

TEST(GraphQuestionTest, BarAnswersNameOrIndexACategory)
{
    for (const char* answer : {R"("  Red   apple ")", R"("red apple")", "0"}) {
        const auto q = read(QStringLiteral(R"({"q":"?","type":"pickX","answer":%1})")
                                .arg(QString::fromUtf8(answer)),
                            bars());
        ASSERT_EQ(q.size(), 1u) << answer;
        EXPECT_EQ(q[0].pickX()->category, 0) << answer;
    }
    // A whole number written as a real is still that index here.
    const auto two = read(R"({"q":"?","type":"pickX","answer":2.0,"tol":5})", bars());
    ASSERT_EQ(two.size(), 1u);
    const PickXQuestion& p = *two[0].pickX();
    EXPECT_EQ(p.category, 2);
    EXPECT_EQ(p.tol, 0);
    EXPECT_TRUE(p.check(2, std::nullopt));
    EXPECT_FALSE(p.check(1, 2.0));  // the x is not looked at
    EXPECT_FALSE(p.check(std::nullopt, 2.0));
}

TEST(GraphQuestionTest, TolerancesAndUnitsFallBackToTheAxes)
{
    const auto list = read(R"({"q":"a","type":"pickX","answer":"3.5"},
                              {"q":"b","type":"pickX","answer":4,"tol":-0.2},
                              {"q":"c","type":"value","answer":30,"tol":"x"},
                              {"q":"d","type":"value","answer":30,"unit":""},
                              {"q":"e","type":"value","answer":3.5,"tol":0,"unit":"мл"})",
                           line());
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].pickX()->x, 3.5);
    EXPECT_DOUBLE_EQ(list[0].pickX()->tol, 10.0 / 25);
    EXPECT_DOUBLE_EQ(list[1].pickX()->tol, 0.2);
    EXPECT_DOUBLE_EQ(list[2].value()->tol, 80.0 / 40);
    EXPECT_EQ(list[2].value()->unit, u"°C");
    EXPECT_EQ(list[3].value()->unit, u"");

    const PickXQuestion& pick = *list[0].pickX();
    EXPECT_FALSE(pick.check(std::nullopt, std::nullopt));
    EXPECT_TRUE(pick.check(std::nullopt, 3.5 + 0.4));
    EXPECT_FALSE(pick.check(std::nullopt, 3.5 + 0.41));

    const ValueQuestion& v = *list[4].value();
    EXPECT_TRUE(v.check(QStringLiteral("3,50")));  // a comma is typed as a point, 1e-9 slack
    EXPECT_TRUE(v.check(QStringLiteral("3.5")));
    EXPECT_FALSE(v.check(QStringLiteral("3.51")));
    EXPECT_FALSE(v.check(QStringLiteral("-")));
    EXPECT_FALSE(v.check(QString()));
}

TEST(GraphQuestionTest, ShippedSamplesKeepEveryQuestion)
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/activity_content.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto all = jsonf::parseObject(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(all);
    int samples = 0;
    for (const auto& [id, value] : *all) {
        const auto* o = value.if_object();
        if (!o || bioStr(o->if_contains("kind")) != u"graph_read")
            continue;
        ++samples;
        const auto c = GraphChart::tryParse(o->at("chart"));
        ASSERT_TRUE(c) << id;
        EXPECT_EQ(GraphQuestion::parseAll(o->at("questions"), *c).size(),
                  o->at("questions").as_array().size())
            << id;
    }
    EXPECT_GE(samples, 1);
}

}  // namespace
}  // namespace zirvel::biokit
