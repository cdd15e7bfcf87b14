#include "app/features/duel/duel_clock.h"
#include "app/features/duel/duel_result_texts.h"
#include "app/features/duel/duel_waiting_face.h"
#include "platform/time/curves.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace zirvel;
using namespace std::chrono_literals;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

DuelState searching(std::optional<std::chrono::milliseconds> offer, bool waitMore = false)
{
    DuelState s;
    s.phase = DuelPhase::searching;
    s.queueOfferAfter = offer;
    s.queueWaitMore = waitMore;
    return s;
}

DuelState ended(const char* result, bool bot = false, std::optional<DuelMode> mode = DuelMode::quizBlitz)
{
    DuelState s;
    s.phase = DuelPhase::ended;
    s.duelId = QStringLiteral("d1");
    s.result = QString::fromUtf8(result);
    s.mode = mode;
    s.opponent = DuelOpponent{QStringLiteral("Бат"), std::nullopt, bot};
    s.myScore = 7;
    s.oppScore = 5;
    return s;
}

}  // namespace

TEST(DuelClock, WholeSecondsCutTowardZeroWithUnpaddedMinutes)
{
    const std::pair<std::chrono::milliseconds, const char*> rows[] = {
        {-1000ms, "0:00"}, {0ms, "0:00"},       {999ms, "0:00"},     {5000ms, "0:05"},
        {59900ms, "0:59"}, {75000ms, "1:15"},   {600000ms, "10:00"}, {3665000ms, "61:05"},
    };
    for (const auto& [d, text] : rows)
        EXPECT_EQ(duelClock(d), u(text)) << d.count();
}

TEST(DuelCountdown, SecondsRoundUpAndNeverPassThree)
{
    const std::pair<std::optional<qint64>, int> rows[] = {
        {2300, 3}, {2000, 2}, {400, 1}, {1, 1}, {0, 0}, {-500, 0}, {9000, 3}, {std::nullopt, 0},
    };
    for (const auto& [until, n] : rows)
        EXPECT_EQ(duelCountdownNumber(until), n) << until.value_or(-1);
    EXPECT_EQ(duelCountdownText(0), u("Заа!"));
    EXPECT_EQ(duelCountdownText(3), u("3"));
}

TEST(DuelCountdown, RuleLineJoinsTheSubjectsRuleAndTheLength)
{
    const DuelMode sort = DuelMode::sort;
    const QString bio = duelCountdownRuleLine(sort, QStringLiteral("bio"));
    EXPECT_TRUE(bio.startsWith(u("Зүйл бүрийг зөв сав руу хурдан шид.") + u(" · "))) << bio.toStdString();
    EXPECT_TRUE(bio.endsWith(sort.durationLabel()));
    const DuelMode rps = DuelMode::rps;
    EXPECT_EQ(duelCountdownRuleLine(rps, QStringLiteral("chem")),
              u("Сонгодог тоглоом — 10 раунд. · ") + rps.durationLabel());
}

TEST(DuelWaitingFace, OfferHintNamesTheOfferTimeInMinutesOnlyWhenWhole)
{
    const std::pair<std::chrono::milliseconds, const char*> rows[] = {
        {20s, "20 секундэд хүн олдохгүй бол боттой тоглох эсэхээ сонгоно."},
        {60s, "1 минутад хүн олдохгүй бол боттой тоглох эсэхээ сонгоно."},
        {90s, "90 секундэд хүн олдохгүй бол боттой тоглох эсэхээ сонгоно."},
        {120s, "2 минутад хүн олдохгүй бол боттой тоглох эсэхээ сонгоно."},
    };
    for (const auto& [offer, hint] : rows) {
        const DuelWaitingFace face = duelWaitingFace(searching(offer), 3s);
        EXPECT_EQ(face.title, u("Өрсөлдөгч хайж байна · 0:03"));
        EXPECT_EQ(face.hint, u(hint)) << offer.count();
        EXPECT_FALSE(face.botButton);
        EXPECT_TRUE(face.wideCancel);
    }
}

TEST(DuelWaitingFace, TheOfferBringsThreeButtonsAndWaitingMoreLeavesTwo)
{
    DuelWaitingFace face = duelWaitingFace(searching(20s), 20s);
    EXPECT_EQ(face.title, u("Хүн хараахан олдсонгүй · 0:20"));
    EXPECT_TRUE(face.botButton && face.waitMoreButton);
    EXPECT_FALSE(face.wideCancel);

    DuelState more = searching(20s, true);
    face = duelWaitingFace(more, 25s);
    EXPECT_EQ(face.title, u("Өрсөлдөгч хайж байна · 0:25"));
    EXPECT_TRUE(face.botButton);
    EXPECT_FALSE(face.waitMoreButton);
    EXPECT_EQ(face.hint, u("Хүн ормогц тоглолт шууд эхэлнэ."));
    more.queueMaxAfter = 120s;
    EXPECT_EQ(duelWaitingFace(more, 25s).hint,
              u("Хүн ормогц тоглолт шууд эхэлнэ. 2 минутад хүн олдохгүй бол бот тоглогч орно."));
    more.queueMaxAfter = 45s;
    EXPECT_EQ(duelWaitingFace(more, 25s).hint,
              u("Хүн ормогц тоглолт шууд эхэлнэ. 45 секундэд хүн олдохгүй бол бот тоглогч орно."));
}

TEST(DuelWaitingFace, BotSearchesInvitesAndWaitsForTheStart)
{
    DuelState bot = searching(20s);
    bot.vsBot = true;
    DuelWaitingFace face = duelWaitingFace(bot, 40s);
    EXPECT_EQ(face.title, u("Дуэл эхэлж байна…"));
    EXPECT_FALSE(face.hint);
    EXPECT_FALSE(face.botButton || face.waitMoreButton);
    EXPECT_EQ(face.other, DuelWaitingOther::unknown);

    EXPECT_EQ(duelWaitingFace(searching(std::nullopt), 1s).hint,
              u("15 секундэд хүн олдохгүй бол бот тоглогч орно (ботын эсрэг ялалт XP-д "
                "тооцогдохгүй)."));

    DuelState invite;
    invite.phase = DuelPhase::inviteSent;
    face = duelWaitingFace(invite, 7s);
    EXPECT_EQ(face.title, u("Хариуг хүлээж байна… · 0:07"));
    EXPECT_EQ(face.hint, u("Урилга 60 секундын дараа цуцлагдана."));
    invite.inviteeName = QStringLiteral("Сараа");
    face = duelWaitingFace(invite, 3665s);
    EXPECT_EQ(face.title, u("Сараа-д урилга илгээлээ · 61:05"));
    EXPECT_EQ(face.hint, u("Сараа 60 секундэд зөвшөөрөхгүй бол урилга цуцлагдана."));
    EXPECT_EQ(face.other, DuelWaitingOther::invitee);
}

TEST(DuelWaitingFace, PlaceholderHasEighteenDashesOfNineDegreesEveryTwenty)
{
    const QList<DuelDash> dashes = duelPlaceholderDashes();
    ASSERT_EQ(dashes.size(), 18);
    for (int k = 0; k < 18; ++k) {
        EXPECT_DOUBLE_EQ(dashes[k].startDeg, 20.0 * k);
        EXPECT_DOUBLE_EQ(dashes[k].spanDeg, 9.0);
    }
}

TEST(DuelResultTexts, XpIsTheServersElseTheGuessedFifteenForAWinOverAHuman)
{
    struct Row {
        const char* name;
        DuelState state;
        int xp;
        const char* text;
    };
    DuelState measure = ended("win", false, DuelMode::measure);
    DuelState noMode = ended("win", false, std::nullopt);
    DuelState serverZero = ended("win");
    serverZero.xpGained = 0;
    DuelState server = ended("loss");
    server.xpGained = 4;
    const Row rows[] = {
        {"win over a human", ended("win"), 15, "+15 XP"},
        {"win without a mode", noMode, 15, "+15 XP"},
        {"measuring win", measure, 0, "XP өөрчлөгдөөгүй"},
        {"server zero", serverZero, 0, "XP өөрчлөгдөөгүй"},
        {"server value on a loss", server, 4, "+4 XP"},
        {"win over a bot", ended("win", true), 0, "Ботын эсрэг ялалт XP-д тооцогдохгүй"},
        {"loss to a bot", ended("loss", true), 0, "XP өөрчлөгдөөгүй"},
        {"draw", ended("draw"), 0, "XP өөрчлөгдөөгүй"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(duelResultXp(r.state), r.xp) << r.name;
        EXPECT_EQ(duelXpText(r.state), u(r.text)) << r.name;
    }
}

TEST(DuelResultTexts, TitleEndLineRematchAndTournament)
{
    DuelState loss = ended("loss");
    EXPECT_EQ(duelOutcomeTitle(loss).text, u("Бат хожлоо"));
    EXPECT_EQ(duelOutcomeTitle(loss).color, 0xFF2B6CA8u);
    loss.opponent.reset();
    EXPECT_EQ(duelOutcomeTitle(loss).text, u("Өрсөлдөгч хожлоо"));
    EXPECT_EQ(duelOutcomeTitle(ended("x")).text, u("Тэнцлээ"));

    // A side whose app died and stayed away past the grace time did not leave: it reads why.
    const std::tuple<const char*, const char*, bool, std::optional<const char*>> reasons[] = {
        {"time", "win", false, std::nullopt},
        {"rope", "win", false, "Олсоо бүрэн татлаа!"},
        {"rope", "loss", false, "Олс түүн рүү бүрэн татагдлаа"},
        {"xo_line", "draw", false, "Тэр гурвыг дараалууллаа"},
        {"forfeit", "win", false, "Өрсөлдөгч гарлаа"},
        {"left", "loss", false, "Та дуэлээс гарсан тул хожигдлоо"},
        {"forfeit", "win", true, "Өрсөлдөгчийн холболт хэт удаан тасарлаа"},
        {"left", "loss", true, "Холболт тань хэт удаан тасарсан тул хожигдлоо"},
        {"whatever", "win", false, std::nullopt},
    };
    for (const auto& [reason, result, away, line] : reasons) {
        DuelState s = ended(result);
        s.endReason = QString::fromUtf8(reason);
        s.leaverAway = away;
        const auto got = duelEndReasonLine(s);
        ASSERT_EQ(got.has_value(), line.has_value()) << reason;
        if (line) {
            EXPECT_EQ(*got, u(*line)) << reason;
        }
    }

    DuelState s = ended("win");
    EXPECT_FALSE(duelRematchLine(s));
    EXPECT_FALSE(duelRematchLocked(s));
    s.rematchMine = true;
    EXPECT_EQ(duelRematchLine(s)->text, u("Хүлээж байна…"));
    EXPECT_TRUE(duelRematchLocked(s));
    s.rematchTheirs = true;
    EXPECT_FALSE(duelRematchLine(s));
    s.rematchMine = false;
    EXPECT_EQ(duelRematchLine(s)->text, u("Бат дахин тоглохыг хүсэж байна!"));
    EXPECT_FALSE(duelRematchLocked(s));
    // The other side went on from a match that ended as it should: no one left it.
    s.rematchDead = true;
    EXPECT_EQ(duelRematchLine(s)->text, u("Өрсөлдөгч дахин тоглохгүй"));
    EXPECT_TRUE(duelRematchLocked(s));
    // A duel one side left says so once, in its end line, and is not played again.
    for (const char* reason : {"forfeit", "left"}) {
        s.endReason = QString::fromUtf8(reason);
        EXPECT_FALSE(duelRematchLine(s)) << reason;
        EXPECT_TRUE(duelRematchLocked(s)) << reason;
    }

    DuelState final = ended("win");
    final.tournament = TournamentTag{QStringLiteral("t/1"), 2, u("Финал"), QString()};
    EXPECT_EQ(duelTournamentLine(final, false), u("Баяр хүргэе — та аварга боллоо!"));
    final.tournament->label = u("Хагас финал");
    EXPECT_EQ(duelTournamentLine(final, false), u("Та дараагийн шатанд гарлаа!"));
    EXPECT_EQ(duelTournamentLine(ended("loss"), false), u("Энэ удаад тэмцээнээс хасагдлаа."));
    EXPECT_EQ(duelTournamentLine(ended("draw"), false),
              u("Тэнцлээ — дахин тоглолт бэлтгэгдэж байна…"));
    EXPECT_EQ(duelTournamentLine(ended("draw"), true),
              u("Тэнцлээ — дахин тоглоно. Хүлээх өрөөнд ороорой."));
}

TEST(DuelResultTexts, TheIntroShrinksTheTitleCountsUpHopsOnAWinAndPopsTheXp)
{
    struct Case {
        double t;
        bool win;
        double titleOpacity, titleScale, share, hop, popOpacity;
    };
    const double half = platform::time::curves::easeOut(0.5);
    const Case cases[] = {
        {0.0, true, 0, 1.3, 0, 0, 0},
        {0.1, true, 0.5, 1 + 0.3 * (1 - half), -1, 0, 0},
        {0.2, true, 1, 1, -1, 0, 0},
        {0.65, true, 1, 1, 1, 10 * std::sin(0.05 * std::numbers::pi / 0.3), 0},
        {0.75, true, 1, 1, 1, 10, 1.0 / 3},
        {0.75, false, 1, 1, 1, 0, 1.0 / 3},  // only a winner hops
        {0.95, true, 1, 1, 1, 0, 1},
        {1.0, true, 1, 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        const DuelIntroLook look = duelIntroLook(c.t, c.win);
        EXPECT_NEAR(look.titleOpacity, c.titleOpacity, 1e-9) << c.t;
        EXPECT_NEAR(look.titleScale, c.titleScale, 1e-9) << c.t;
        if (c.share >= 0)
            EXPECT_NEAR(look.countShare, c.share, 1e-9) << c.t;
        EXPECT_NEAR(look.hop, c.hop, 1e-9) << c.t << ' ' << c.win;
        EXPECT_NEAR(look.popOpacity, c.popOpacity, 1e-9) << c.t;
    }
    // The counts run up and land on the scores; the pop starts small and ends whole.
    EXPECT_LT(duelIntroLook(0.3, true).countShare, duelIntroLook(0.5, true).countShare);
    EXPECT_EQ(duelIntroCount(7, 0), 0);
    EXPECT_EQ(duelIntroCount(7, 0.5), 4);
    EXPECT_EQ(duelIntroCount(7, 1), 7);
    EXPECT_NEAR(duelIntroLook(0.65, true).popScale, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(duelIntroLook(1, true).popScale, 1);
}

TEST(DuelResultTexts, StampLandsThenFadesOverItsLastThreeHundredMilliseconds)
{
    const auto at = [](int ms, bool reduce = false) {
        return duelStampLook(double(ms) / kDuelStampMs, reduce);
    };
    EXPECT_DOUBLE_EQ(at(0).stampOpacity, 0.0);
    EXPECT_NEAR(at(0).scale, 1.7, 1e-9);
    EXPECT_DOUBLE_EQ(at(1000).stampOpacity, 1.0);
    EXPECT_DOUBLE_EQ(at(1000).veilOpacity, 0.6);
    EXPECT_NEAR(at(1150).stampOpacity, 0.5, 1e-9);
    EXPECT_NEAR(at(1150).veilOpacity, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(at(1300).stampOpacity, 0.0);
    // Reduced motion lands at full size at once and still fades.
    EXPECT_DOUBLE_EQ(at(0, true).stampOpacity, 1.0);
    EXPECT_NEAR(at(0, true).scale, 1.0, 1e-9);
    EXPECT_NEAR(at(1150, true).stampOpacity, 0.5, 1e-9);
}
