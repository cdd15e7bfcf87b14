#include "app/core/json/json_text.h"
#include "app/features/activities/content/diagram/diagram_label_def.h"

#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

const Diagram& heart()
{
    static const Diagram d = *Diagram::tryParse(*jsonf::parse(QStringLiteral(R"({"regions":{
        "atrium":{"label":"Тосгуур","pin":[0.3,0.2]},
        "ventricle":{"label":"Ховдол","pin":[0.5,0.7]},
        "7":{"label":"Хавхлага","pin":[0.6,0.4]},
        "blank":{"pin":[0.9,0.9]}}})")));
    return d;
}

std::optional<DiagramLabelDef> parse(const char* json)
{
    return DiagramLabelDef::tryParse(*jsonf::parseObject(QString::fromUtf8(json)), heart());
}

QStringList targetsOf(const DiagramLabelDef& def)
{
    QStringList out;
    for (const auto& t : def.targets)
        out << t.region + '=' + t.label + (t.side.isEmpty() ? QString() : '/' + t.side);
    return out;
}

TEST(DiagramLabelDefTest, ReadsTargets)
{
    struct Case {
        const char* name;
        const char* json;
        std::optional<QStringList> targets;
        const char* mode = "pins";
    };
    const Case cases[] = {
        {"plain ids take the region label", R"({"targets":["atrium","ventricle"]})",
         QStringList{"atrium=Тосгуур", "ventricle=Ховдол"}},
        {"id serves without region; a numeric id is its text",
         R"({"mode":"numbered","targets":[{"id":7,"label":" Клапан ","side":"Left"},{"region":"atrium","id":"ventricle","side":"right"}]})",
         QStringList{"7=Клапан", "atrium=Тосгуур/right"}, "numbered"},
        {"a repeated region keeps the first",
         R"({"targets":[{"region":"atrium","label":"A"},{"region":"atrium","label":"B"},"ventricle"]})",
         QStringList{"atrium=A", "ventricle=Ховдол"}},
        {"unknown regions and labelless regions are skipped; one target is none",
         R"({"targets":["atrium","nowhere","blank",{"region":"blank","label":""}]})", {}},
        {"a labelled blank region counts",
         R"({"targets":["atrium",{"region":"blank","label":"Судас"}]})",
         QStringList{"atrium=Тосгуур", "blank=Судас"}},
        {"unknown mode", R"({"mode":"arrows","targets":["atrium","ventricle"]})", {}},
        {"targets that are no list", R"({"targets":"atrium"})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto def = parse(c.json);
        ASSERT_EQ(def.has_value(), c.targets.has_value());
        if (!def)
            continue;
        EXPECT_EQ(def->mode, QString::fromUtf8(c.mode));
        EXPECT_EQ(targetsOf(*def), *c.targets);
    }
}

TEST(DiagramLabelDefTest, DropsDistractorsThatEqualALabelOrEachOther)
{
    const auto def = parse(R"({"targets":["atrium","ventricle"],
        "distractors":[" тосГУУР ","Судас","  судас","",12,"Эс  бие","эс бие",null]})");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->distractors, (QStringList{"Судас", "12", "Эс  бие"}));
}

TEST(DiagramLabelDefTest, ChecksByNormalisedLabel)
{
    const auto def =
        parse(R"({"targets":[{"region":"atrium","label":"Судас"},{"region":"ventricle","label":"судас"},"7"]})");
    ASSERT_TRUE(def);
    // Equal labels take each other's chips; an empty slot and a missing entry are wrong.
    EXPECT_EQ(def->check({QStringLiteral(" СУДАС"), QStringLiteral("Судас")}),
              (std::vector<bool>{true, true, false}));
    EXPECT_EQ(def->check({std::nullopt, "Тосгуур", "хавхлага"}),
              (std::vector<bool>{false, false, true}));
}

// Two slots whose leader lines end on one dot look alike, so either order of their answers is
// right; slots on dots of their own still need their own labels.
TEST(DiagramLabelDefTest, SlotsOnOneDotTakeTheirLabelsInEitherOrder)
{
    static const Diagram shared = *Diagram::tryParse(*jsonf::parse(QStringLiteral(R"({"regions":{
        "outer":{"label":"Навчны ир","pin":[0.5,0.5]},
        "inner":{"label":"Судал","pin":[0.5,0.5]},
        "stalk":{"label":"Иш","pin":[0.5,0.94]}}})")));
    const auto def = DiagramLabelDef::tryParse(
        *jsonf::parseObject(QStringLiteral(R"({"targets":["outer","inner","stalk"]})")), shared);
    ASSERT_TRUE(def);
    struct Case {
        const char* name;
        std::vector<std::optional<QString>> placed;
        std::vector<bool> verdicts;
    };
    const Case cases[] = {
        {"in order", {"Навчны ир", "Судал", "Иш"}, {true, true, true}},
        {"the one dot's two swapped", {"Судал", "Навчны ир", "Иш"}, {true, true, true}},
        {"one label twice on the dot", {"Судал", "Судал", "Иш"}, {true, false, true}},
        {"a dot of its own swapped in", {"Иш", "Судал", "Навчны ир"}, {false, true, false}},
        {"one left empty", {std::nullopt, "Навчны ир", "Иш"}, {false, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(def->check(c.placed), c.verdicts) << c.name;
}

}  // namespace
}  // namespace zirvel::biokit
