// The readers of the newer modes' messages, the element rule texts and the duel subject paths.
#include "app/core/json/json_errors.h"
#include "app/core/l10n/l10n_string.h"
#include "app/data/models/element_categories.h"
#include "app/state/duel/duel_mode_offer.h"
#include "app/state/duel_ext/duel_ext.h"
#include "platform/time/fake_time.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

namespace json = boost::json;

json::value parse(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size()));
}

class DuelExtFrameTest : public ::testing::Test {
protected:
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    platform::time::FakeTime time;
};

TEST_F(DuelExtFrameTest, NumbersAreCutTowardZeroAndAWrongKindIsRefused)
{
    const json::value a = 2.9, b = -2.9, big = 7, nothing = nullptr, text = "3", flag = true;
    EXPECT_EQ(asInt(&a), 2);
    EXPECT_EQ(asInt(&b), -2);
    EXPECT_EQ(asInt(&big), 7);
    EXPECT_EQ(asInt(&nothing), std::nullopt);
    EXPECT_EQ(asInt(nullptr), std::nullopt);
    EXPECT_DOUBLE_EQ(*asDouble(&b), -2.9);
    EXPECT_EQ(asDouble(nullptr), std::nullopt);
    // A text or a flag where a number belongs is no missing number: the message is malformed.
    EXPECT_THROW(asInt(&text), DataTypeError);
    EXPECT_THROW(asDouble(&flag), DataTypeError);
    const json::object o = parse(R"({"n":"5","t":4})").as_object();
    EXPECT_THROW(asInt(o, "n"), DataTypeError);
    EXPECT_THROW(asText(o, "t"), DataTypeError);
    EXPECT_EQ(asInt(o, "missing"), std::nullopt);
}

TEST_F(DuelExtFrameTest, ScoresKeepWhatIsMissingAndDeadlinesCountFromNow)
{
    DuelState s;
    s.myScore = 1;
    s.oppScore = 4;
    const json::value you = parse(R"({"you":3})"), both = parse(R"({"you":5,"opp":6.7})"),
                      list = parse("[1,2]"), nulls = parse(R"({"you":null,"opp":2})");
    EXPECT_EQ(scoresOf(s, &you), std::make_pair(3, 4));
    EXPECT_EQ(scoresOf(s, &both), std::make_pair(5, 6));
    EXPECT_EQ(scoresOf(s, &list), std::make_pair(1, 4));
    EXPECT_EQ(scoresOf(s, nullptr), std::make_pair(1, 4));
    EXPECT_EQ(scoresOf(s, &nulls), std::make_pair(1, 2));

    const qint64 now = platform::time::nowMs();
    const json::value ms = 1500;
    EXPECT_EQ(localDeadline(&ms), now + 1500);
    EXPECT_EQ(localDeadline(nullptr), now);
    time.advanceMs(250);
    EXPECT_EQ(localDeadline(&ms), now + 1750) << "read against the clock of the moment";
}

TEST_F(DuelExtFrameTest, RuleLabels)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const struct {
        const char* rule;
        const char* label;
    } cases[] = {
        {R"({"kind":"group","value":13})", "3A бүлэг"},
        {R"({"kind":"group","value":1})", "1A бүлэг"},
        {R"({"kind":"group","value":5})", "5B бүлэг"},
        {R"({"kind":"group","value":9.5})", "8B бүлэг"},
        {R"({"kind":"group","value":11})", "1B бүлэг"},
        {R"({"kind":"group","value":12})", "2B бүлэг"},
        {R"({"kind":"group","value":18})", "8A бүлэг"},
        {R"({"kind":"group","value":19})", "19 бүлэг"},
        {R"({"kind":"class","value":"oxide"})", "Оксид"},
        {R"({"kind":"class","value":"peroxide"})", "peroxide"},
        {R"({"kind":"zmax","value":20})", "Атомын дугаар ≤ 20"},
        {R"({"kind":"period","value":3})", "3-р үе"},
        {R"({"kind":"category","value":"metalloid"})", "Хагас металл"},
        {R"({"kind":"category","value":"unknown"})", "unknown"},
        {R"({"kind":"even"})", "Атомын дугаар тэгш"},
        {R"({"kind":"spin","value":1})", "spin"},
        {R"({"value":1})", ""},
        {R"("group")", ""},
        {"[1]", ""},
    };
    for (const auto& c : cases) {
        const json::value v = parse(c.rule);
        EXPECT_EQ(duelRuleLabel(DuelRule::fromJson(&v)), QString::fromUtf8(c.label)) << c.rule;
    }
    EXPECT_EQ(duelRuleLabel(DuelRule::fromJson(nullptr)), QString());

    // Outside Mongolian the group is a number in the language's own words.
    L10n::current().setTable(QStringLiteral("en"), {{QStringLiteral("{0}-р бүлэг"),
                                                     QStringLiteral("Group {0}")},
                                                    {QStringLiteral("Оксид"),
                                                     QStringLiteral("Oxide")}});
    const json::value group = parse(R"({"kind":"group","value":13})");
    const json::value oxide = parse(R"({"kind":"class","value":"oxide"})");
    EXPECT_EQ(duelRuleLabel(DuelRule::fromJson(&group)), QStringLiteral("Group 13"));
    EXPECT_EQ(duelRuleLabel(DuelRule::fromJson(&oxide)), QStringLiteral("Oxide"));
}

TEST_F(DuelExtFrameTest, RulesCompareByKindAndValue)
{
    const json::value a = parse(R"({"kind":"period","value":3})"),
                      b = parse(R"({"kind":"period","value":3,"extra":1})"),
                      c = parse(R"({"kind":"period","value":4})");
    EXPECT_EQ(DuelRule::fromJson(&a), DuelRule::fromJson(&b));
    EXPECT_EQ(qHash(DuelRule::fromJson(&a)), qHash(DuelRule::fromJson(&b)));
    EXPECT_FALSE(DuelRule::fromJson(&a) == DuelRule::fromJson(&c));
    EXPECT_EQ(DuelRule::fromJson(&c).intValue(), 4);
    const json::value text = parse(R"({"kind":"zmax","value":"20"})");
    EXPECT_EQ(DuelRule::fromJson(&text).intValue(), 0) << "a numeric kind with a text value";
}

TEST_F(DuelExtFrameTest, CategoryNamesComeFromTheOneTable)
{
    const auto categories = elementCategories();
    ASSERT_EQ(categories.size(), 11u);
    for (size_t i = 0; i + 1 < categories.size(); ++i)
        EXPECT_EQ(elementCategoryLabel(QString::fromLatin1(categories[i].id)),
                  QString::fromUtf8(categories[i].name));
    EXPECT_EQ(elementCategoryLabel(QStringLiteral("noble_gas")), QStringLiteral("Инертийн хий"));
    EXPECT_EQ(elementCategoryLabel(QStringLiteral("unknown")), QStringLiteral("unknown"));
    EXPECT_EQ(elementCategoryLabel(QStringLiteral("Metalloid")), QStringLiteral("Metalloid"));
    EXPECT_EQ(elementCategory(QStringLiteral("unknown"))->argb, 0xFFEDECE7u);
}

TEST_F(DuelExtFrameTest, SubjectsAndPuzzlePicturePaths)
{
    EXPECT_FALSE(duelModeHasSubject(DuelMode::rps, QStringLiteral("bio")));
    EXPECT_TRUE(duelModeHasSubject(DuelMode::rps, QStringLiteral("chem")));
    EXPECT_TRUE(duelModeHasSubject(DuelMode::puzzle, QStringLiteral("bio")));
    EXPECT_EQ(puzzleAssetPath(QStringLiteral("bio-puzzle-01"), QStringLiteral("bio")),
              QStringLiteral("assets/images/bio/puzzles/bio-puzzle-01.jpg"));
    EXPECT_EQ(puzzleAssetPath(QStringLiteral("ion_2"), QStringLiteral("chem")),
              QStringLiteral("assets/images/puzzles/ion_2.jpg"));
    // Only plain ids become paths: a server id never reaches outside the puzzle folder.
    const QString refused[] = {QStringLiteral("../x"), QStringLiteral("a/b"),
                               QStringLiteral("a.b"),  QStringLiteral(""),
                               QStringLiteral("ä"),    QString(65, QLatin1Char('a'))};
    for (const QString& id : refused)
        EXPECT_EQ(puzzleAssetPath(id, QStringLiteral("bio")), std::nullopt) << id.toStdString();
    EXPECT_TRUE(puzzleAssetPath(QString(64, QLatin1Char('a')), QStringLiteral("bio")));

    EXPECT_EQ(duelSubjectLabel(QStringLiteral("chem")), std::nullopt);
    EXPECT_EQ(duelSubjectLabel(QStringLiteral("geo")), std::nullopt) << "counts as chemistry";
    EXPECT_EQ(duelSubjectLabel(QStringLiteral("bio")), QStringLiteral("Биологи"));
}

}  // namespace
}  // namespace zirvel::test
