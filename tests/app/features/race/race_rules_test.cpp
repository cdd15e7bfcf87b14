#include "app/features/race/race_rules.h"

#include "platform/ui/paint/path_measure.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

RacePlayer player(const QString& id, int pos, bool left = false)
{
    RacePlayer p;
    p.id = id;
    p.name = id.toUpper();
    p.pos = pos;
    p.left = left;
    return p;
}

}  // namespace

TEST(RaceTables, ThemesTilesAndPlayerColoursMatchTheOneDisplayTable)
{
    struct ThemeRow {
        RaceTheme theme;
        const char* wire;
        const char* title;
        const char* emoji;
        quint32 c1, c2, c3;
    };
    const ThemeRow themes[] = {
        {RaceTheme::lab, "lab", "Лаборатори", "🧪", 0xFFFFF1DD, 0xFFFFD9A8, 0xFFFFB566},
        {RaceTheme::volcano, "volcano", "Галт уул", "🌋", 0xFFFFE3D1, 0xFFFFB199, 0xFFE86A4A},
        {RaceTheme::space, "space", "Сансар", "🪐", 0xFF2B2B55, 0xFF1C1C3A, 0xFF6C63D2},
    };
    for (const ThemeRow& r : themes) {
        EXPECT_EQ(RaceTheme::fromWire(QString::fromUtf8(r.wire)), r.theme);
        EXPECT_EQ(r.theme.title(), QString::fromUtf8(r.title));
        EXPECT_EQ(r.theme.emoji(), QString::fromUtf8(r.emoji));
        EXPECT_EQ(r.theme.top().rgba(), r.c1);
        EXPECT_EQ(r.theme.bottom().rgba(), r.c2);
        EXPECT_EQ(r.theme.track().rgba(), r.c3);
    }
    EXPECT_EQ(RaceTheme::fromWire(QStringLiteral("moon")), RaceTheme::lab);

    struct TileRow {
        const char* wire;
        const char* title;
        const char* emoji;
        quint32 color;
    };
    const TileRow tiles[] = {
        {"back", "Хүчил асгарлаа", "🧪", 0xFFD94B3D},
        {"forward", "Катализатор", "⚗️", 0xFF1A936F},
        {"skip", "Шингэн азот", "❄️", 0xFF3D84C6},
        {"again", "Экзотерм урвал", "🔥", 0xFFE97A2B},
        {"swap", "Ион солилцоо", "🔄", 0xFFE95A8F},
        {"pull", "Соронз", "🧲", 0xFF0D9D88},
        {"push", "Цэнэгийн түлхэлт", "⚡", 0xFFEAB308},
        {"disaster", "Их дэлбэрэлт", "💥", 0xFFE05A24},
        {"rocket", "Пуужингийн түлш", "🚀", 0xFF8E5CD4},
        {"curse", "Цацраг туяа", "☢️", 0xFF4F9E53},
        {"question", "Асуулт", "❓", 0xFFFFD166},
        {"finish", "Бариа", "🏁", 0xFF2A1F1D},
    };
    for (const TileRow& r : tiles) {
        const RaceTileType t = RaceTileType::fromWire(QString::fromUtf8(r.wire));
        EXPECT_EQ(t.wire(), QString::fromUtf8(r.wire));
        EXPECT_EQ(t.title(), QString::fromUtf8(r.title)) << r.wire;
        EXPECT_EQ(t.emoji().value_or(QString()), QString::fromUtf8(r.emoji)) << r.wire;
        EXPECT_EQ(t.color().rgba(), r.color) << r.wire;
    }
    EXPECT_EQ(RaceTileType::fromWire(QStringLiteral("lava")), RaceTileType::normal);

    const quint32 colours[] = {0xFFF0662B, 0xFF3D84C6, 0xFFE95A8F, 0xFF0D9D88, 0xFF8E5CD4};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(racePlayerColor(i).rgba(), colours[i % 5]) << i;
}

TEST(RaceLobby, ViewAndRoomControlsOverPhaseHostAndPlayers)
{
    const std::pair<RacePhase, RaceLobbyView> views[] = {
        {RacePhase::idle, RaceLobbyView::setup},      {RacePhase::ended, RaceLobbyView::setup},
        {RacePhase::lobby, RaceLobbyView::room},      {RacePhase::countdown, RaceLobbyView::rejoin},
        {RacePhase::playing, RaceLobbyView::rejoin},
    };
    for (const auto& [phase, view] : views)
        EXPECT_EQ(raceLobbyViewOf(phase), view) << int(phase);

    struct Row {
        int players;
        bool host;
        bool invite, bot, start, enabled;
        const char* text;
    };
    const Row rows[] = {
        {0, false, true, false, false, false, "Хостыг хүлээж байна… ⏳"},
        {1, true, true, true, true, false, "Дор хаяж 2 тоглогч хэрэгтэй"},
        {2, true, true, true, true, true, "ЭХЛҮҮЛЭХ 🚦"},
        {4, true, true, true, true, true, "ЭХЛҮҮЛЭХ 🚦"},
        {4, false, true, false, false, false, "Хостыг хүлээж байна… ⏳"},
        {5, true, false, false, true, true, "ЭХЛҮҮЛЭХ 🚦"},
        {5, false, false, false, false, false, "Хостыг хүлээж байна… ⏳"},
    };
    for (const Row& r : rows) {
        const RaceRoomControls c = raceRoomControls(r.players, r.host);
        EXPECT_EQ(c.invite, r.invite) << r.players << r.host;
        EXPECT_EQ(c.addBot, r.bot) << r.players << r.host;
        EXPECT_EQ(c.startButton, r.start) << r.players << r.host;
        EXPECT_EQ(c.startEnabled, r.enabled) << r.players << r.host;
        EXPECT_EQ(c.startText, QString::fromUtf8(r.text)) << r.players << r.host;
    }

    EXPECT_TRUE(raceLobbyStartPushes(RacePhase::lobby, RacePhase::countdown));
    EXPECT_TRUE(raceLobbyStartPushes(RacePhase::lobby, RacePhase::playing));
    EXPECT_FALSE(raceLobbyStartPushes(RacePhase::idle, RacePhase::playing));
    EXPECT_FALSE(raceLobbyStartPushes(RacePhase::countdown, RacePhase::playing));
}

TEST(RaceLobby, InviteCandidatesAreTheFriendsOutsideTheRoomInTheirOrder)
{
    const auto friendsOf = [](std::initializer_list<const char*> ids) {
        std::vector<Friend> out;
        for (const char* id : ids) {
            Friend f;
            f.id = QString::fromUtf8(id);
            out.push_back(f);
        }
        return out;
    };
    const auto roomOf = [](std::initializer_list<const char*> ids) {
        QList<RacePlayer> out;
        for (const char* id : ids) {
            RacePlayer p;
            p.id = QString::fromUtf8(id);
            out << p;
        }
        return out;
    };
    struct Row {
        std::vector<Friend> friends;
        QList<RacePlayer> room;
        QStringList candidates;  // empty: "Урих найз алга…" instead of the sheet
    };
    const Row rows[] = {
        {{}, roomOf({"me"}), {}},
        {friendsOf({"c", "a", "b"}), roomOf({"me"}), {"c", "a", "b"}},
        {friendsOf({"c", "a", "b"}), roomOf({"me", "a"}), {"c", "b"}},
        {friendsOf({"a", "b"}), roomOf({"me", "b", "a"}), {}},
    };
    for (const Row& r : rows) {
        QStringList ids;
        for (const Friend& f : raceInviteCandidates(r.friends, r.room))
            ids << f.id;
        EXPECT_EQ(ids, r.candidates) << r.friends.size() << " friends, " << r.room.size() << " in the room";
    }
}

TEST(RaceBoard, WidthAmplitudeScaleAndPoints)
{
    EXPECT_DOUBLE_EQ(RaceBoardMetrics::of(25, 300).width, 1764);
    const std::pair<double, double> amplitudes[] = {{168, 20}, {100, 20}, {300, 86}, {428, 150}, {900, 150}};
    for (const auto& [h, a] : amplitudes)
        EXPECT_DOUBLE_EQ(RaceBoardMetrics::of(10, h).amplitude, a) << h;
    const std::pair<double, double> scales[] = {{300, 1.0}, {420, 1.0}, {504, 1.2}, {588, 1.4}, {900, 1.4}};
    for (const auto& [avail, s] : scales)
        EXPECT_NEAR(raceBoardScale(avail), s, 1e-9) << avail;

    const RaceBoardMetrics m = RaceBoardMetrics::of(25, 300);
    EXPECT_DOUBLE_EQ(m.points[0].x(), 90);
    EXPECT_NEAR(m.points[0].y(), 150 + 0.24 * 86 * std::sin(1.4), 1e-9);
    EXPECT_DOUBLE_EQ(m.points[24].x(), 66 * 24 + 90);
    // Between tiles the point runs straight; outside the track it is clamped.
    EXPECT_EQ(m.pointAt(3.5), (m.points[3] + m.points[4]) / 2);
    EXPECT_EQ(m.pointAt(-2), m.points[0]);
    EXPECT_EQ(m.pointAt(40), m.points[24]);
    EXPECT_TRUE(RaceBoardMetrics::of(0, 300).points.empty());
}

TEST(RaceBoard, TokensStackInPlayerOrderSkippingThoseWhoLeft)
{
    QList<RacePlayer> players{player("a", 4), player("b", 4, true), player("c", 4), player("d", 7),
                              player("e", 4), player("f", 4), player("g", 4)};
    EXPECT_EQ(raceStackOffset(players, 0), QPointF(0, 0));
    EXPECT_FALSE(raceStackOffset(players, 1));  // left: no token, not counted
    EXPECT_EQ(raceStackOffset(players, 2), QPointF(12, -9));
    EXPECT_EQ(raceStackOffset(players, 3), QPointF(0, 0));  // alone on tile 7
    EXPECT_EQ(raceStackOffset(players, 4), QPointF(-12, -9));
    EXPECT_EQ(raceStackOffset(players, 5), QPointF(12, 9));
    EXPECT_EQ(raceStackOffset(players, 6), QPointF(-12, 9));
    players.append(player("h", 4));
    EXPECT_EQ(raceStackOffset(players, 7), QPointF(-12, 9));  // a sixth shares the fifth
}

TEST(RaceBoard, ScrollIsClampedAndOnlyFollowsAChangedFocus)
{
    const RaceBoardMetrics m = RaceBoardMetrics::of(50, 400);  // 3414 wide
    EXPECT_DOUBLE_EQ(raceScrollTarget(m, 1, 1.0, 1280), 0);
    EXPECT_DOUBLE_EQ(raceScrollTarget(m, 50, 1.0, 1280), m.width - 1280);
    EXPECT_DOUBLE_EQ(raceScrollTarget(m, 50, 1.2, 1280), m.width * 1.2 - 1280);
    EXPECT_DOUBLE_EQ(raceScrollTarget(m, 20, 1.0, 1280), 66 * 19 + 90 - 640);
    // A board narrower than the strip never scrolls.
    EXPECT_DOUBLE_EQ(raceScrollTarget(RaceBoardMetrics::of(5, 400), 5, 1.0, 1280), 0);

    RaceAutoScroll scroll;
    EXPECT_TRUE(scroll.onLayout(m, 20, 1.0, 1280));  // the first layout always scrolls
    EXPECT_FALSE(scroll.onLayout(m, 20, 1.0, 1280));
    EXPECT_FALSE(scroll.onLayout(m, 20, 1.0, 900));
    EXPECT_TRUE(scroll.onLayout(m, 21, 1.0, 1280));
}

TEST(RaceBoard, RoadDashesStartEvery26UnitsOnEachContour)
{
    EXPECT_EQ(raceDashStarts(60), (std::vector<double>{0, 26, 52}));
    EXPECT_EQ(raceDashStarts(52), (std::vector<double>{0, 26}));
    EXPECT_TRUE(raceDashStarts(0).empty());

    // The road path is one contour through the quad midpoints ending on the last tile.
    const RaceBoardMetrics m = RaceBoardMetrics::of(6, 300);
    const QPainterPath road = raceRoadPath(m);
    EXPECT_EQ(road.elementAt(0), m.points[0]);
    EXPECT_EQ(road.currentPosition(), m.points[5]);
    const platform::ui::PathMeasure measure(road);
    ASSERT_EQ(measure.contours().size(), 1u);
    const double length = measure.contours()[0].length();
    EXPECT_EQ(raceDashStarts(length).size(), size_t(std::ceil(length / 26)));
}

TEST(RaceBoard, DecorationsFollowTheThemeAndStopOnShortBoards)
{
    EXPECT_TRUE(raceDecorations(RaceTheme::lab, 2000, 89).empty());
    const auto d = raceDecorations(RaceTheme::space, 1764, 300);
    ASSERT_EQ(d.size(), 11u);  // 170·10 + 60 < 1764
    EXPECT_EQ(d[0].emoji, QString::fromUtf8("🪐"));
    EXPECT_EQ(d[5].emoji, QString::fromUtf8("🪐"));
    EXPECT_DOUBLE_EQ(d[3].topLeft.x(), 570);
    for (const RaceDecoration& x : d) {
        EXPECT_GE(x.topLeft.y(), 8);
        EXPECT_LE(x.topLeft.y(), 256);
    }
}

TEST(RacePlay, ButtonPillMarksAndFocus)
{
    EXPECT_EQ(raceRollButtonText(std::chrono::milliseconds(7900)), QString::fromUtf8("ШОО ХАЯХ 🎲  7с"));
    EXPECT_EQ(raceRollButtonText(std::chrono::milliseconds(-50)), QString::fromUtf8("ШОО ХАЯХ 🎲  0с"));

    RaceState s;
    s.phase = RacePhase::playing;
    s.players = {player("me", 3), player("bo", 9), player("cy", 12)};
    s.turnUserId = QStringLiteral("bo");
    s.turnRemaining = std::chrono::milliseconds(4500);
    EXPECT_EQ(raceWaitingPillText(s), QString::fromUtf8("BO хаяна… 4с"));
    s.turnUserId = QStringLiteral("ghost");
    EXPECT_EQ(raceWaitingPillText(s), QString::fromUtf8(" хаяна… 4с"));

    // Focus: mine on my turn, else the last mover, else the turn's player, else tile 1.
    const std::optional<QString> me = QStringLiteral("me");
    s.turnUserId = me;
    EXPECT_EQ(raceFocusPosition(s, me), 3);
    s.turnUserId = QStringLiteral("bo");
    EXPECT_EQ(raceFocusPosition(s, me), 9);
    RaceRoll roll;
    roll.userId = QStringLiteral("cy");
    s.lastRoll = roll;
    EXPECT_EQ(raceFocusPosition(s, me), 12);
    s.lastRoll->userId = QStringLiteral("ghost");
    EXPECT_EQ(raceFocusPosition(s, me), 1);

    EXPECT_TRUE(raceRollEnabled(s));
    s.awaitingRoll = true;
    EXPECT_FALSE(raceRollEnabled(s));
    s.awaitingRoll = false;
    s.pendingQuestion = RaceQuestion{};
    EXPECT_FALSE(raceRollEnabled(s));

    struct Marks {
        bool rocket, curse, skip, connected, left;
        const char* text;
    };
    const Marks marks[] = {
        {true, true, true, true, false, "🚀☢️❄️"},
        {false, false, true, false, false, "❄️📵"},
        {false, false, false, false, true, "🚪"},
        {false, false, false, true, false, ""},
    };
    for (const Marks& m : marks) {
        RacePlayer p;
        p.rocket = m.rocket;
        p.curse = m.curse;
        p.skip = m.skip;
        p.connected = m.connected;
        p.left = m.left;
        EXPECT_EQ(raceStatusMarks(p), QString::fromUtf8(m.text));
    }
}

TEST(RacePlay, DiceTumblesEightTicksOncePerRoll)
{
    test_support::TestEnv env;
    auto& time = env.fakeTime();
    RaceDiceTumble dice;
    int changes = 0;
    const auto changed = [&] { ++changes; };
    RaceRoll roll;
    roll.turnSeq = 4;
    roll.userId = QStringLiteral("a");
    roll.face = 5;
    roll.mult = 2;
    dice.setRoll(std::nullopt, changed);
    EXPECT_EQ(dice.tumbles(), 0);
    dice.setRoll(roll, changed);
    EXPECT_TRUE(dice.rolling());
    EXPECT_TRUE(dice.badge().isEmpty());  // no badge during the tumble
    time.advanceMs(7 * 80);
    EXPECT_TRUE(dice.rolling());
    time.advanceMs(80);
    EXPECT_FALSE(dice.rolling());
    EXPECT_EQ(dice.face(), 5);
    EXPECT_EQ(changes, 8);
    EXPECT_EQ(dice.badge(), QString::fromUtf8("🚀×2"));

    dice.setRoll(roll, changed);  // the same roll again
    time.advanceMs(1000);
    EXPECT_EQ(dice.tumbles(), 1);
    EXPECT_EQ(changes, 8);

    roll.turnSeq = 5;
    roll.face = 2;
    roll.mult = 1;
    roll.dir = -1;
    dice.setRoll(roll, changed);  // same player, new turn
    EXPECT_EQ(dice.tumbles(), 2);
    time.advanceMs(640);
    EXPECT_EQ(dice.face(), 2);
    EXPECT_EQ(dice.badge(), QString::fromUtf8("☢️"));
}

TEST(RaceOverlays, CountdownOptionsAndDeadlineBar)
{
    const QDateTime now(QDate(2026, 12, 19), QTime(10, 0), Qt::UTC);
    const std::pair<qint64, int> counts[] = {{2100, 3}, {900, 1}, {3000, 3}, {9000, 3}, {0, 0}, {-400, 0}};
    for (const auto& [ms, n] : counts)
        EXPECT_EQ(raceCountdownSeconds(now.addMSecs(ms), now), n) << ms;
    EXPECT_EQ(raceCountdownSeconds(std::nullopt, now), 0);

    EXPECT_EQ(raceOptionRows(3), (std::vector<std::vector<int>>{{0, 1}, {2}}));
    EXPECT_EQ(raceOptionRows(4), (std::vector<std::vector<int>>{{0, 1}, {2, 3}}));
    EXPECT_EQ(raceOptionColor(4), raceOptionColor(0));
    EXPECT_EQ(raceOptionColor(0), 0xFF3D84C6u);
    EXPECT_EQ(raceOptionLetter(2), QStringLiteral("C"));
    EXPECT_EQ(raceChoiceTitle(QStringLiteral("push")), raceChoiceTitle(QStringLiteral("zap")));
    EXPECT_NE(raceChoiceTitle(QStringLiteral("swap")), raceChoiceTitle(QStringLiteral("push")));

    // The bar keeps the length it had when it appeared: rebuilds neither restart nor stretch it.
    RaceDeadlineBar bar;
    const QDateTime deadline = now.addSecs(8);
    EXPECT_DOUBLE_EQ(*bar.fraction(deadline, now), 1.0);
    EXPECT_DOUBLE_EQ(*bar.fraction(deadline, now.addSecs(4)), 0.5);
    EXPECT_FALSE(RaceDeadlineBar::red(*bar.fraction(deadline, now.addSecs(6))));
    const double late = *bar.fraction(deadline, now.addMSecs(6100));
    EXPECT_TRUE(RaceDeadlineBar::red(late));
    EXPECT_NEAR(late, 0.2375, 1e-9);
    EXPECT_FALSE(bar.fraction(deadline, now.addSecs(9)));
    // A new deadline gets a new bar.
    EXPECT_DOUBLE_EQ(*bar.fraction(now.addSecs(20), now.addSecs(10)), 1.0);
}

TEST(RaceOverlays, EndHeadersPlacesAndTournamentLine)
{
    struct Row {
        std::optional<int> place;
        const char* emoji;
        const char* title;
    };
    const Row rows[] = {{1, "🏆", "ТА ТҮРҮҮЛЛЭЭ!"},
                        {2, "🥈", "2-р байр!"},
                        {3, "🥉", "3-р байр!"},
                        {4, "🏁", "Уралдаан дууслаа"},
                        {std::nullopt, "🏁", "Уралдаан дууслаа"}};
    for (const Row& r : rows) {
        const RaceEndHeader h = raceEndHeader(r.place);
        EXPECT_EQ(h.emoji, QString::fromUtf8(r.emoji));
        EXPECT_EQ(h.title, QString::fromUtf8(r.title));
    }
    EXPECT_EQ(raceEndHeader(1).color, 0xFF1A936Fu);
    EXPECT_EQ(racePlaceText(1), QString::fromUtf8("🥇"));
    EXPECT_EQ(racePlaceText(2), QString::fromUtf8("🥈"));
    EXPECT_EQ(racePlaceText(4), QStringLiteral("4."));
    EXPECT_EQ(raceEndReasonText(QStringLiteral("opponents_left")),
              QString::fromUtf8("Бусад тоглогчид гарсан"));
    EXPECT_EQ(raceEndReasonText(QStringLiteral("all_disconnected")),
              QString::fromUtf8("Холболт тасарсан"));
    EXPECT_TRUE(raceEndReasonText(QStringLiteral("finished")).isEmpty());

    RaceState s;
    RaceRankEntry a;
    a.id = QStringLiteral("x");
    a.place = 2;
    s.ranking = {a};
    EXPECT_EQ(raceMyPlace(s, QStringLiteral("x")), 2);
    EXPECT_FALSE(raceMyPlace(s, QStringLiteral("y")));
    EXPECT_FALSE(raceMyPlace(s, std::nullopt));

    // The winner of the last round is the champion; of an earlier round, goes on.
    const QString champion = QString::fromUtf8("Баяр хүргэе — та аварга боллоо!");
    const QString next = QString::fromUtf8("Та дараагийн шатанд гарлаа!");
    const QString bracket = QString::fromUtf8("Тэмцээний дүнг bracket-аас хараарай.");
    EXPECT_EQ(raceTournamentLine(1, 2, 3), champion);
    EXPECT_EQ(raceTournamentLine(1, 0, 1), champion);
    EXPECT_EQ(raceTournamentLine(1, 1, 3), next);
    EXPECT_EQ(raceTournamentLine(1, std::nullopt, std::nullopt), next);
    EXPECT_EQ(raceTournamentLine(2, 2, 3), bracket);
    EXPECT_EQ(raceTournamentLine(std::nullopt, 2, 3), bracket);
}

TEST(RaceOverlays, ConnectionCoverOnlyWhileRunning)
{
    EXPECT_TRUE(raceShowsConnectionCover(RacePhase::countdown, false));
    EXPECT_TRUE(raceShowsConnectionCover(RacePhase::playing, false));
    EXPECT_FALSE(raceShowsConnectionCover(RacePhase::ended, false));
    EXPECT_FALSE(raceShowsConnectionCover(RacePhase::lobby, false));
    EXPECT_FALSE(raceShowsConnectionCover(RacePhase::playing, true));
}

TEST(RacePlay, ClosesOnTheFirstCurrentIdleBuildAfterARunningRace)
{
    // A dialog on top when the race was given up: the screen closes once it is current again.
    RacePlayCloser closer;
    EXPECT_FALSE(closer.onBuild(RacePhase::playing, true));
    EXPECT_FALSE(closer.onBuild(RacePhase::idle, false));
    EXPECT_TRUE(closer.onBuild(RacePhase::idle, true));
    EXPECT_FALSE(closer.onBuild(RacePhase::idle, true));

    // An ended race stays on its overlay; idle afterwards is not a close.
    RacePlayCloser ended;
    ended.onBuild(RacePhase::playing, true);
    ended.onBuild(RacePhase::ended, true);
    EXPECT_FALSE(ended.onBuild(RacePhase::idle, true));

    // Opened straight in idle: nothing to close from.
    RacePlayCloser fresh;
    EXPECT_FALSE(fresh.onBuild(RacePhase::idle, true));
    EXPECT_TRUE((fresh.onBuild(RacePhase::lobby, true), fresh.onBuild(RacePhase::idle, true)));
}

TEST(RacePlay, AChoiceInFlightTakesNoSecondPress)
{
    RaceInFlight choosing;
    EXPECT_TRUE(choosing.tryBegin());
    EXPECT_TRUE(choosing.busy());
    EXPECT_FALSE(choosing.tryBegin());  // the second press sends nothing
    choosing.end();
    EXPECT_TRUE(choosing.tryBegin());
}
