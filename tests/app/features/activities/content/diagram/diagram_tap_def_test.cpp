#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/diagram/diagram_tap_def.h"

#include "support/test_env.h"

#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

// Two kidneys share a label, so either answers for the other.
const Diagram& body()
{
    static const Diagram d = *Diagram::tryParse(*jsonf::parse(QStringLiteral(R"({"regions":{
        "heart":{"label":"Зүрх","pin":[0.5,0.3]},
        "lung":{"label":"Уушги","pin":[0.3,0.3]},
        "kidneyL":{"label":"Бөөр","pin":[0.4,0.6]},
        "kidneyR":{"label":"бөөр ","pin":[0.6,0.6]},
        "x":{"pin":[0.1,0.9]},
        "y":{"pin":[0.9,0.9]}}})")));
    return d;
}

std::optional<DiagramTapDef> parse(const char* json)
{
    return DiagramTapDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)), body());
}

TEST(DiagramTapDefTest, PickQuestionsAskInTheCurrentLanguage)
{
    test_support::TestEnv env;
    L10n::current().setTable(QStringLiteral("en"),
                             {{QStringLiteral("{0} хаана байна вэ?"), QStringLiteral("Where is {0}?")},
                              {QStringLiteral("Зүрх"), QStringLiteral("the heart")}});
    const auto def = parse(R"({"targets":["heart","lung","x",{"answer":["kidneyL","kidneyR"]},
                                 {"id":"y","prompt":"Энд юу вэ?","hint":" ","explain":"Ясан"}],
                                "explain":{"heart":"Цус шахна","lung":"","y":"Доод"}})");
    L10n::current().setTable(QStringLiteral("mn"), {});
    ASSERT_TRUE(def);
    EXPECT_EQ(def->mode, u"pick");
    // "x" has no label and no prompt, the kidney pair no prompt: both skipped.
    ASSERT_EQ(def->prompts.size(), 3u);
    EXPECT_EQ(def->prompts[0].prompt, u"Where is the heart?");
    EXPECT_EQ(def->prompts[1].prompt, u"Where is Уушги?");
    EXPECT_EQ(def->prompts[0].name, u"Зүрх");
    EXPECT_EQ(def->prompts[2].name, u"Энд юу вэ?");
    EXPECT_FALSE(def->prompts[2].hint);
    EXPECT_EQ(def->prompts[0].notes.value("heart"), u"Цус шахна");
    EXPECT_TRUE(def->prompts[1].notes.isEmpty());
    EXPECT_EQ(def->prompts[2].explain, u"Ясан");
    EXPECT_FALSE(def->prompts[0].fromRounds);
    EXPECT_TRUE(def->hasReview());
    EXPECT_EQ(def->regions, (QStringList{"heart", "lung", "kidneyL", "kidneyR", "x", "y"}));
}

TEST(DiagramTapDefTest, RefusesContentThatCannotBePlayed)
{
    struct Case {
        const char* name;
        const char* json;
        bool valid;
    };
    const Case cases[] = {
        {"unknown mode", R"({"mode":"drag","targets":["heart"]})", false},
        {"rounds that are no list hide the targets", R"({"rounds":"heart","targets":["heart"]})",
         false},
        {"no question kept", R"({"targets":["x","nowhere"]})", false},
        {"an answer outside the diagram drops the question",
         R"({"targets":[{"answer":["heart","nowhere"],"prompt":"?"}]})", false},
        {"two questions on one pair", R"({"rounds":[{"answer":["kidneyL","kidneyR"],"prompt":"1"},
                                        {"answer":["kidneyR","kidneyL"],"prompt":"2"}]})",
         true},
        {"three questions on one pair", R"({"rounds":[{"answer":["kidneyL","kidneyR"],"prompt":"1"},
                                          {"answer":["kidneyR","kidneyL"],"prompt":"2"},
                                          {"answer":["kidneyL","kidneyR","kidneyL"],"prompt":"3"}]})",
         false},
        {"a path of one step", R"({"mode":"path","sequence":["heart"]})", false},
        {"a path through no region", R"({"mode":"path","sequence":["heart","nowhere"]})", false},
        {"a path tapping one region twice in a row",
         R"({"mode":"path","sequence":["heart","lung","lung"]})", false},
        {"a path coming back later", R"({"mode":"path","sequence":["heart","lung","heart"]})",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse(c.json).has_value(), c.valid);
    }
}

TEST(DiagramTapDefTest, PickMatchUsesUpASharedPair)
{
    const auto def = parse(R"({"rounds":[{"answer":["kidneyL","kidneyR"],"prompt":"Нэг бөөр"},
                                          {"answer":["kidneyL","kidneyR"],"prompt":"Нөгөө бөөр"},
                                          "heart"]})");
    ASSERT_TRUE(def);
    EXPECT_TRUE(def->prompts[0].fromRounds);
    EXPECT_EQ(def->pickMatch(0, QStringLiteral("kidneyR"), {}), u"kidneyL");
    EXPECT_EQ(def->pickMatch(1, QStringLiteral("kidneyR"), {"kidneyL"}), u"kidneyR");
    EXPECT_FALSE(def->pickMatch(1, QStringLiteral("kidneyR"), {"kidneyL", "kidneyR"}));
    EXPECT_FALSE(def->pickMatch(1, QStringLiteral("heart"), {}));
    // A single answer is never used up.
    EXPECT_EQ(def->pickMatch(2, QStringLiteral("heart"), {"heart"}), u"heart");
    EXPECT_FALSE(def->pickMatch(3, QStringLiteral("heart"), {}));
    EXPECT_FALSE(def->pickMatch(0, std::nullopt, {}));
    // Two unlabelled regions are not the same part.
    EXPECT_FALSE(def->same("x", "y"));
    EXPECT_FALSE(def->same("nowhere", "elsewhere"));
}

TEST(DiagramTapDefTest, PathMatchesStepByStep)
{
    const auto def = parse(R"({"mode":"path","hint":"","regions":["lung","nowhere"],
                                "sequence":["heart","kidneyL","heart","lung"],
                                "captions":["a","","c","d","e"]})");
    ASSERT_TRUE(def);
    EXPECT_FALSE(def->hint);
    EXPECT_EQ(def->regions, (QStringList{"lung", "heart", "kidneyL"}));
    EXPECT_EQ(def->captions, (QStringList{"a", "", "c", "d"}));
    EXPECT_TRUE(def->hasReview());
    struct Case {
        QStringList taps;
        int matches;
        std::vector<int> wrong;
        bool correct;
    };
    const Case cases[] = {
        {{}, 0, {}, false},
        {{"heart", "kidneyR"}, 2, {}, false},  // a right but short start
        {{"heart", "lung", "heart"}, 2, {1}, false},
        // Two steps swapped: only they are wrong, the steps after them stay right.
        {{"kidneyL", "heart", "heart", "lung"}, 2, {0, 1}, false},
        {{"heart", "kidneyR", "heart", "lung"}, 4, {}, true},
        {{"heart", "kidneyL", "heart", "lung", "lung"}, 4, {4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps.join(',').toStdString());
        EXPECT_EQ(def->pathMatches(c.taps), c.matches);
        EXPECT_EQ(def->wrongPathSteps(c.taps), c.wrong);
        EXPECT_EQ(def->pathCorrect(c.taps), c.correct);
    }
    const auto shortCaptions =
        parse(R"({"mode":"path","sequence":["heart","lung","kidneyL"],"captions":[" ",""]})");
    ASSERT_TRUE(shortCaptions);
    EXPECT_EQ(shortCaptions->captions, (QStringList{"", ""}));
    EXPECT_FALSE(shortCaptions->hasReview());
}

}  // namespace
}  // namespace zirvel::biokit
