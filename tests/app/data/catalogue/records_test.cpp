#include "app/core/json/json_errors.h"
#include "app/data/catalogue/catalogue_records.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {
boost::json::object obj(const char* text)
{
    return boost::json::parse(text).as_object();
}
}  // namespace

TEST(CatalogueRecords, GroupDefaultsAndIcon)
{
    const Group g = Group::fromJson(obj(R"({"_id":"g1"})"), QStringLiteral("chem"));
    EXPECT_EQ(g.title, QString());
    EXPECT_EQ(g.slug, QString());
    EXPECT_EQ(g.order, 0);
    EXPECT_EQ(g.emoji, QStringLiteral("\u2697\uFE0F"));
    EXPECT_EQ(g.accentHex, QStringLiteral("#FF7A45"));
    EXPECT_EQ(g.accent(), 0xFFFF7A45u);
    EXPECT_FALSE(g.description.has_value());

    const Group bio =
        Group::fromJson(obj(R"({"_id":"bio-g","slug":{"current":"bio-cell"}})"), "bio");
    EXPECT_EQ(bio.iconAsset(), QStringLiteral("assets/images/bio/icons/groups/bio-cell.png"));
}

TEST(CatalogueRecords, StrictTypesFailTheRead)
{
    EXPECT_THROW(Group::fromJson(obj(R"({"_id":7})"), "chem"), DataTypeError);
    EXPECT_THROW(Group::fromJson(obj(R"({"title":"x"})"), "chem"), DataTypeError);
    EXPECT_THROW(Group::fromJson(obj(R"({"_id":"g","minAge":"13"})"), "chem"), DataTypeError);
    EXPECT_THROW(Topic::fromJson(obj(R"({"_id":"t","order":"1"})"), "chem"), DataTypeError);
    EXPECT_THROW(Topic::fromJson(obj(R"({"_id":"t","slug":{"current":5}})"), "chem"),
                 DataTypeError);
    EXPECT_THROW(Activity::fromJson(obj(R"({"_id":"a","topic":{"_ref":true}})")), DataTypeError);
}

TEST(CatalogueRecords, SlugsReferencesAndGrades)
{
    struct Case {
        const char* json;
        const char* slug;
        const char* group;
    } cases[] = {
        {R"({"_id":"t","slug":"s","group":"g"})", "s", "g"},
        {R"({"_id":"t","slug":{"current":"s"},"group":{"_ref":"g"}})", "s", "g"},
        {R"({"_id":"t","slug":{},"world":{"_ref":"w"}})", "", "w"},
        {R"({"_id":"t","slug":5,"group":{},"world":{"_ref":"w"}})", "", ""},
    };
    for (const Case& c : cases) {
        const Topic t = Topic::fromJson(obj(c.json), "chem");
        EXPECT_EQ(t.slug, QString::fromUtf8(c.slug)) << c.json;
        EXPECT_EQ(t.groupId, QString::fromUtf8(c.group)) << c.json;
    }
    const Topic t = Topic::fromJson(obj(R"({"_id":"t","grades":[10, 11.0, "12", null]})"), "chem");
    EXPECT_EQ(t.grades, (std::vector<int>{10, 11}));
    EXPECT_TRUE(Topic::fromJson(obj(R"({"_id":"t","grades":"10"})"), "chem").grades.empty());
}

TEST(CatalogueRecords, ActivityTypeAndDuration)
{
    struct Case {
        const char* json;
        ActivityType type;
    } cases[] = {
        {R"({"_id":"a","type":"quiz"})", ActivityType::quiz},
        {R"({"_id":"a","type":"Quiz"})", ActivityType::onol},
        {R"({"_id":"a","type":3})", ActivityType::onol},
        {R"({"_id":"a"})", ActivityType::onol},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Activity::fromJson(obj(c.json)).type, c.type) << c.json;

    const Activity a = Activity::fromJson(obj(R"({"_id":"a","durationSeconds":90.7})"));
    EXPECT_EQ(a.durationSeconds, 90);
    EXPECT_EQ(a.subjectId, QStringLiteral("chem"));
    EXPECT_FALSE(Activity::fromJson(obj(R"({"_id":"a"})")).durationSeconds.has_value());
    EXPECT_EQ(toString(ActivityType::quiz), QStringLiteral("ActivityType.quiz"));
}

TEST(CatalogueRecords, AccentColours)
{
    struct Case {
        const char* text;
        QRgb colour;
    } cases[] = {
        {"#2a9d8f", 0xFF2A9D8F}, {"80FF0000", 0x80FF0000}, {"#zz0000", 0xFF3D84C6},
        {"", 0xFF3D84C6},        {" #fff ", 0x00000FFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseAccentHex(QString::fromUtf8(c.text), 0xFF3D84C6), c.colour) << c.text;
}

TEST(CatalogueRecords, SimulatorAndContent)
{
    const Simulator s = Simulator::fromJson(obj(R"({"_id":"sim-1","slug":"ph"})"), "chem");
    EXPECT_EQ(s.emoji, QStringLiteral("🔬"));
    EXPECT_EQ(s.subjectLabel, QStringLiteral("ШИНЖЛЭХ УХААН"));
    EXPECT_EQ(s.accent(), 0xFF3D84C6u);
    EXPECT_EQ(s.iconAsset(), QStringLiteral("assets/images/icons/simulators/ph.png"));

    const ActivityContent c = ActivityContent::fromJson(obj(R"({"questions":[]})"));
    EXPECT_EQ(c.kind, QString());
    EXPECT_TRUE(c.data.contains("questions"));
}
