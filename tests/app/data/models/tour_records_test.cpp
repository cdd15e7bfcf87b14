#include "app/data/models/duel_mode.h"
#include "app/data/models/tour_records.h"
#include "app/data/models/tournament.h"
#include "platform/time/fake_time.h"
#include "support/test_env.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;

json::value val(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size()));
}

TEST(TourRecordsTest, TagNeedsIdAndNumericIdx)
{
    const auto tag = TournamentTag::fromJson(val(R"({"id":"t1","idx":3.0,"label":"QF"})"));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->idx, 3);
    EXPECT_EQ(tag->label, "QF");
    EXPECT_TRUE(tag->name.isEmpty());
    for (const char* bad : {R"({"id":"t1","idx":"3"})", R"({"id":"","idx":3})",
                            R"({"id":5,"idx":3})", R"({"id":"t1"})", "[]"})
        EXPECT_FALSE(TournamentTag::fromJson(val(bad))) << bad;
    EXPECT_TRUE(tag->same(TournamentTag{QStringLiteral("t1"), 3, QString(), QStringLiteral("n")}));
    EXPECT_FALSE(tag->same(TournamentTag{QStringLiteral("t1"), 4, QString(), QString()}));
    EXPECT_FALSE(tag->same(std::nullopt));
}

TEST(TourRecordsTest, MatchReadySyncsTheClock)
{
    const test_support::TestEnv env;
    platform::time::FakeTime time;
    const qint64 local = platform::time::nowMs();

    auto ready = TourMatchReady::fromJson(val(R"({"id":"t","idx":1,"replay":"true"})"));
    ASSERT_TRUE(ready);
    EXPECT_FALSE(ready->replay);
    EXPECT_EQ(TourClock::offsetMs(), 0);

    const std::string msg = R"({"id":"t","idx":2,"replay":true,"serverNow":)"
                            + std::to_string(local + 5000) + R"(,"deadline":)"
                            + std::to_string(local + 60000) + "}";
    ready = TourMatchReady::fromJson(val(msg));
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->replay);
    EXPECT_EQ(TourClock::offsetMs(), 5000);
    ASSERT_TRUE(ready->deadline);
    EXPECT_EQ(ready->deadline->toMSecsSinceEpoch(), local + 60000);
    EXPECT_EQ(TourClock::now().toMSecsSinceEpoch(), local + 5000);

    TourClock::sync(nullptr);
    const json::value text = val(R"("123")");
    TourClock::sync(&text);
    EXPECT_EQ(TourClock::offsetMs(), 5000);
    EXPECT_FALSE(TourMatchReady::fromJson(val(R"({"id":"t","serverNow":1})")));
}

TEST(TourRecordsTest, PersonsAndWaitingPlayers)
{
    const auto persons =
        TourPerson::listFrom(val(R"([{"id":"a"},{"name":"x"},3,{"id":"b","name":"B"}])"));
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(persons[0].name, QString::fromUtf8("Хэрэглэгч"));
    EXPECT_EQ(persons[1].name, "B");
    EXPECT_TRUE(TourPerson::listFrom(val("{}")).empty());

    const auto players =
        TourWaitingPlayer::listFrom(val(R"([{"id":"a","joined":true,"present":1},"x",{}])"));
    ASSERT_EQ(players.size(), 2u);
    EXPECT_TRUE(players[0].joined);
    EXPECT_FALSE(players[0].present);
    EXPECT_EQ(players[1].name, QString::fromUtf8("Тоглогч"));
}

TEST(TournamentTest, PlannedRounds)
{
    const std::pair<int, int> cases[] = {{2, 1}, {8, 3}, {9, 4}, {16, 4}, {0, 1}, {1, 1}};
    for (const auto& [players, rounds] : cases) {
        Tournament t;
        t.maxPlayers = players;
        EXPECT_EQ(t.plannedRounds(), rounds) << players;
    }
    Tournament t;
    t.maxPlayers = 16;
    t.matches = {TourMatch{.idx = 0, .round = 0}, TourMatch{.idx = 5, .round = 1}};
    EXPECT_EQ(t.roundCount(), 2);
    EXPECT_EQ(t.plannedRounds(), 2);
    EXPECT_EQ(t.matchAt(5), &t.matches[1]);
    EXPECT_EQ(t.matchAt(4), nullptr);
    t.rounds = {TourRound{}, TourRound{}, TourRound{}};
    EXPECT_EQ(t.roundCount(), 3);
}

TEST(TournamentTest, RoundModes)
{
    Tournament t;
    t.maxPlayers = 16;
    t.modeWire = QStringLiteral("quiz_blitz");
    t.stageModes = {QStringLiteral("xo"), std::nullopt, QStringLiteral("tug")};
    EXPECT_EQ(t.roundModeWire(3), "xo");
    EXPECT_EQ(t.roundModeWire(2), "quiz_blitz");
    EXPECT_EQ(t.roundModeWire(1), "tug");
    EXPECT_EQ(t.roundModeWire(0), "quiz_blitz");
    EXPECT_EQ(t.roundModeWire(4), "quiz_blitz");

    t.rounds = {TourRound{0, {}, std::nullopt}, TourRound{1, {}, QStringLiteral("memory")},
                TourRound{2, {}, std::nullopt}, TourRound{3, {}, std::nullopt}};
    EXPECT_EQ(t.roundModeWire(1), "memory");
    EXPECT_EQ(t.roundModeWire(3), "xo");

    TourMatch own{.idx = 1, .round = 1, .players = {}, .mode = QStringLiteral("cards")};
    EXPECT_EQ(t.matchMode(own), DuelMode::cards);
    TourMatch plain{.idx = 2, .round = 1};
    EXPECT_EQ(t.matchMode(plain), DuelMode::memory);
    t.modeWire.reset();
    EXPECT_EQ(t.matchMode(TourMatch{.idx = 3, .round = 0}), std::nullopt);
}

TEST(TournamentTest, HasPlayerSkipsEmptySlots)
{
    TourMatch m;
    m.players = {std::nullopt, TourPlayer{QStringLiteral("u1"), QStringLiteral("A")}};
    EXPECT_TRUE(m.hasPlayer(QStringLiteral("u1")));
    EXPECT_FALSE(m.hasPlayer(QStringLiteral("u2")));
    EXPECT_FALSE(m.hasPlayer(std::nullopt));
}

}  // namespace
}  // namespace zirvel
