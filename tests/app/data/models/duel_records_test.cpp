#include "app/core/json/json_errors.h"
#include "app/data/models/duel_history.h"
#include "app/data/models/duel_mode.h"
#include "app/data/models/duel_records.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;

json::object obj(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size())).as_object();
}

TEST(DuelModeTest, FromWireMatchesWireNamesOnly)
{
    EXPECT_EQ(DuelMode::fromWire(u"quiz_blitz"), DuelMode::quizBlitz);
    EXPECT_EQ(DuelMode::fromWire(u"quizBlitz"), std::nullopt);
    EXPECT_EQ(DuelMode::fromWire(u""), std::nullopt);
    for (DuelMode mode : DuelMode::all())
        EXPECT_EQ(DuelMode::fromWire(mode.wire()), mode) << mode.wire().toStdString();
}

TEST(DuelModeTest, DurationLabels)
{
    const std::pair<DuelMode, const char*> cases[] = {
        {DuelMode::rps, "10 раунд"},   {DuelMode::elementName, "60 с"},
        {DuelMode::measure, "100 с"},  {DuelMode::memory, "2.5 мин"},
        {DuelMode::guessWho, "2 мин"}, {DuelMode::eesh, "4 мин"},
        {DuelMode::numbers, "75 с"},
    };
    for (const auto& [mode, label] : cases)
        EXPECT_EQ(mode.durationLabel(), QString::fromUtf8(label)) << mode.wire().toStdString();
    EXPECT_EQ(DuelMode(DuelMode::rps).durationSec(), 60);
    EXPECT_EQ(DuelMode(DuelMode::guessWho).picture(), QStringLiteral("pic:detective"));
    EXPECT_EQ(DuelMode(DuelMode::guessWho).emoji(), QString::fromUtf8("🕵\uFE0F"));
    EXPECT_EQ(DuelMode(DuelMode::compare).picture(), std::nullopt);
}

TEST(DuelInviteTest, SubjectIsBioOnlyForExactlyBio)
{
    const DuelInvite tug = DuelInvite::fromJson(
        obj(R"({"inviteId":"i1","from":{"id":"u2","name":"Bat"},"mode":"tug","subject":"bio",
               "expiresAt":1700000000000})"));
    EXPECT_EQ(tug.mode, DuelMode::tug);
    EXPECT_EQ(tug.subject, "bio");
    EXPECT_EQ(tug.id, "u2");
    EXPECT_EQ(tug.name, "Bat");
    for (const char* subject : {R"("Bio")", R"("chem")", "null", R"("")"}) {
        const std::string text = std::string(R"({"subject":)") + subject + "}";
        EXPECT_EQ(DuelInvite::fromJson(obj(text)).subject, "chem") << subject;
    }
    const DuelInvite bare = DuelInvite::fromJson(obj(R"({"mode":"nope"})"));
    EXPECT_EQ(bare.mode, std::nullopt);
    EXPECT_TRUE(bare.id.isEmpty());
    EXPECT_EQ(bare.name, QString::fromUtf8("Найз"));
}

TEST(DuelRecordsTest, WrongTypesFailTheRead)
{
    EXPECT_THROW(DuelInvite::fromJson(obj(R"({"from":"u2"})")), DataTypeError);
    EXPECT_THROW(DuelInvite::fromJson(obj(R"({"expiresAt":"soon"})")), DataTypeError);
    EXPECT_THROW(DuelOpponent::fromJson(obj(R"({"isBot":"yes"})")), DataTypeError);
    EXPECT_THROW(DuelRound::fromJson(obj(R"({"options":"a"})")), DataTypeError);
    EXPECT_THROW(PeriodicDuelData::fromJson(obj(R"({"rounds":[1]})")), DataTypeError);
    EXPECT_THROW(TugResult::fromJson(obj(R"({"oppChoice":"1"})")), DataTypeError);
    EXPECT_THROW(GuessWhoData::fromJson(obj(R"({"pool":[]})")), DataTypeError);
    EXPECT_THROW(GuessWhoData::fromJson(obj(R"({"opponentSecret":{"symbol":"H"}})")),
                 DataTypeError);
}

TEST(DuelRecordsTest, DefaultsFromAnEmptyObject)
{
    const json::object empty;
    const RpsConfig rps = RpsConfig::fromJson(empty);
    EXPECT_EQ(std::tuple(rps.roundCount, rps.roundMs, rps.pickMs), std::tuple(10, 6000, 4000));
    const TugResult tug = TugResult::fromJson(empty);
    EXPECT_EQ(tug.winner, "none");
    EXPECT_EQ(tug.correct, -1);
    EXPECT_EQ(tug.yourChoice, std::nullopt);
    const TugConfig tugConfig = TugConfig::fromJson(empty);
    EXPECT_EQ(std::pair(tugConfig.ropeLimit, tugConfig.roundMs), std::pair(4, 15000));
    const MemoryConfig memory = MemoryConfig::fromJson(empty);
    EXPECT_EQ(std::pair(memory.turnMs, memory.cols), std::pair(10000, 5));
    EXPECT_EQ(MemoryFace::fromJson(empty).side, "R");
    EXPECT_EQ(PeriodicDuelData::fromJson(empty).scopeMax, 54);
    const DuelStats none = DuelStats::fromJson(nullptr);
    EXPECT_EQ(std::tuple(none.wins, none.losses, none.draws), std::tuple(0, 0, 0));
    EXPECT_EQ(DuelOpponent::fromJson(empty).name, QString::fromUtf8("Өрсөлдөгч"));
}

TEST(DuelRecordsTest, GuessWhoSetUp)
{
    const GuessWhoData data = GuessWhoData::fromJson(obj(R"({
        "pool":[{"number":1.9,"symbol":"H","short":"hyd","category":"gas"}],
        "questions":[{"id":"q1","label":"Metal?"}],
        "opponentSecret":{"number":8},"turnMs":9000,"firstTurnUserId":"u1"})"));
    ASSERT_EQ(data.pool.size(), 1u);
    EXPECT_EQ(data.pool[0].number, 1);
    EXPECT_EQ(data.pool[0].shortText, "hyd");
    EXPECT_EQ(data.opponentSecret.number, 8);
    EXPECT_EQ(data.opponentSecret.symbol, "?");
    EXPECT_EQ(data.turnMs, 9000);
    EXPECT_EQ(data.maxWrong, 3);
    EXPECT_EQ(data.questions.at(0).label, "Metal?");
}

TEST(DuelRoundTest, ListsUnitAndImages)
{
    const DuelRound round = DuelRound::fromJson(obj(R"({
        "q":"?","options":["a",2,true],"optionEmojis":["x",null],"optionColors":["#fff",null],
        "imgs":[{"url":"https://h/a.png","w":10},{"url":""},3],"unit":""})"));
    EXPECT_EQ(round.options, (QStringList{"a", "2", "true"}));
    EXPECT_EQ(round.optionEmojis, (QStringList{"x", ""}));
    ASSERT_TRUE(round.optionColors);
    EXPECT_EQ(*round.optionColors,
              (std::vector<std::optional<QString>>{QStringLiteral("#fff"), std::nullopt}));
    ASSERT_EQ(round.imgs.size(), 1u);
    EXPECT_EQ(round.imgs[0].w, 10);
    EXPECT_EQ(round.unit, std::nullopt);
    EXPECT_EQ(DuelRound::fromJson(obj(R"({"unit":5})")).unit, std::nullopt);
    EXPECT_EQ(DuelRound::fromJson(obj(R"({"unit":"мл"})")).unit, QString::fromUtf8("мл"));
    EXPECT_EQ(DuelRound::fromJson(obj("{}")).optionColors, std::nullopt);
}

TEST(DuelRoundTest, EeshLabel)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        // A subject's prefix is no part of the label.
        {"chem-2025-A-1", QString::fromUtf8("2025 A №1")},
        {"chem-2025-A-1-2", QString::fromUtf8("2025 A №1-2")},
        {"2023-chem-12", QString::fromUtf8("2023 chem №12")},
        {"A-B", QStringLiteral("A-B")},
        {"plain", QStringLiteral("plain")},
    };
    for (const auto& [id, label] : cases) {
        DuelRound round;
        round.taskId = QString::fromUtf8(id);
        EXPECT_EQ(round.eeshLabel(), label) << id;
    }
    EXPECT_EQ(DuelRound().eeshLabel(), std::nullopt);
}

TEST(MemoryFaceTest, Parts)
{
    using Parts = std::pair<std::optional<QString>, std::optional<QString>>;
    const std::pair<const char*, Parts> cases[] = {
        {"pic:flask|Колба", {QStringLiteral("pic:flask"), QString::fromUtf8("Колба")}},
        {"equip:beaker", {QStringLiteral("equip:beaker"), std::nullopt}},
        {"particle:h2", {QStringLiteral("particle:h2"), std::nullopt}},
        {"Na", {std::nullopt, QStringLiteral("Na")}},
        {"|text", {QString(), QStringLiteral("text")}},
        {"a|b|c", {QStringLiteral("a"), QStringLiteral("b|c")}},
    };
    for (const auto& [face, parts] : cases) {
        MemoryFace f;
        f.face = QString::fromUtf8(face);
        EXPECT_EQ(f.parts(), parts) << face;
    }
}

TEST(DuelHistoryTest, ReadsReply)
{
    const DuelHistory history = DuelHistory::fromJson(obj(R"({"items":[
        {"id":"d1","mode":"xo","result":"win","me":{"score":3.7},
         "opponent":{"name":"Bot","isBot":true,"score":1},"endedAt":"2026-01-02T03:04:05Z",
         "subject":"bio"},
        {"id":"d2","mode":"gone"}]})"));
    EXPECT_EQ(std::tuple(history.stats.wins, history.stats.losses, history.stats.draws),
              std::tuple(0, 0, 0));
    ASSERT_EQ(history.items.size(), 2u);
    const DuelHistoryItem& first = history.items[0];
    EXPECT_EQ(first.mode, DuelMode::xo);
    EXPECT_EQ(first.myScore, 3);
    EXPECT_TRUE(first.opponentIsBot);
    EXPECT_EQ(first.subject, "bio");
    ASSERT_TRUE(first.endedAt);
    EXPECT_EQ(first.endedAt->toUTC().time().hour(), 3);
    const DuelHistoryItem& second = history.items[1];
    EXPECT_EQ(second.mode, std::nullopt);
    EXPECT_EQ(second.opponentName, QString::fromUtf8("Өрсөлдөгч"));
    EXPECT_EQ(second.subject, "chem");

    EXPECT_EQ(DuelHistory::fromJson(obj(R"({"stats":{"wins":2,"draws":1}})")).stats.wins, 2);
    for (const char* bad : {R"({"stats":[]})", R"({"items":{}})", R"({"items":[1]})",
                            R"({"items":[{"me":{"score":"3"}}]})"})
        EXPECT_THROW(DuelHistory::fromJson(obj(bad)), DataTypeError) << bad;
}

}  // namespace
}  // namespace zirvel
