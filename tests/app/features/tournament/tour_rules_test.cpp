#include "app/features/tournament/tour_rules.h"

#include "platform/ui/text/unicode.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

TourPlayer tp(const QString& id, std::optional<int> score = std::nullopt, bool joined = false)
{
    TourPlayer p;
    p.id = id;
    p.name = id;
    p.score = score;
    p.joined = joined;
    return p;
}

TourMatch match(int idx, int round, int pos, TourMatchStatus status,
                std::vector<std::optional<TourPlayer>> players = {}, std::vector<int> feeders = {},
                QString label = {})
{
    TourMatch m;
    m.idx = idx;
    m.round = round;
    m.pos = pos;
    m.status = status;
    m.players = std::move(players);
    m.feeders = std::move(feeders);
    m.label = std::move(label);
    return m;
}

Tournament openTournament()
{
    Tournament t;
    t.id = QStringLiteral("cup");
    t.status = TourStatus::registration;
    t.startAt = platform::time::now().addSecs(3600);
    return t;
}

}  // namespace

TEST(TourLook, TimesWidthsAndDashes)
{
    const QDateTime sunday(QDate(2024, 3, 3), QTime(9, 5));
    ASSERT_EQ(sunday.date().dayOfWeek(), 7);
    EXPECT_EQ(tourStartText(sunday), QString::fromUtf8("3/3, Ням · 09:05"));
    EXPECT_EQ(tourStartText(QDateTime(QDate(2026, 12, 14), QTime(18, 30))),
              QString::fromUtf8("12/14, Даваа · 18:30"));
    EXPECT_TRUE(tourStartText(std::nullopt).isEmpty());
    EXPECT_TRUE(tourTimeText(std::nullopt).isEmpty());

    const std::pair<double, double> widths[] = {{1200, 300}, {700, 230}, {900, 270}, {2000, 300}};
    for (const auto& [w, chat] : widths)
        EXPECT_DOUBLE_EQ(tourChatWidth(w), chat) << w;

    using Pieces = std::vector<std::pair<double, double>>;
    EXPECT_EQ(tourDashPieces(25), (Pieces{{0, 6}, {10, 16}, {20, 25}}));
    EXPECT_EQ(tourDashPieces(20), (Pieces{{0, 6}, {10, 16}}));

    EXPECT_EQ(tourInitial(QStringLiteral("  ану ")), QString::fromUtf8("А"));
    EXPECT_EQ(tourInitial(QStringLiteral(" \t")), QStringLiteral("?"));
}

TEST(TourLook, InitialIsTheFirstGraphemeOfEveryBreakTestSequence)
{
    // Each line of the Unicode break test lists code points with ÷ (break) and × (no break).
    QFile file(QStringLiteral("/usr/share/unicode/auxiliary/GraphemeBreakTest.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "install the unicode-data package";
    int checked = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        QString text, first;
        bool inFirst = true;
        bool started = false;
        for (const QString& token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (token == QString::fromUtf8("÷")) {
                if (started)
                    inFirst = false;
                continue;
            }
            if (token == QString::fromUtf8("×"))
                continue;
            const char32_t cp = token.toUInt(nullptr, 16);
            const QString s = QString::fromUcs4(&cp, 1);
            text += s;
            if (inFirst)
                first += s;
            started = true;
        }
        // Blank or control starts are trimmed away by the initial; check the cluster as it is.
        if (first.trimmed() != first || first.at(0).category() == QChar::Other_Control
            || first.at(0).category() == QChar::Other_Format || (first.at(0).isSurrogate() && first.size() == 1))
            continue;
        const QString expected = platform::ui::toUpperText(first);
        EXPECT_EQ(tourInitial(text), expected) << line.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

TEST(TourLook, CardButtonsProgressAndChip)
{
    test_support::TestEnv env;
    env.fakeTime();
    EXPECT_TRUE(tourCardCompact(249));
    EXPECT_FALSE(tourCardCompact(250));

    Tournament t = openTournament();
    t.maxPlayers = 8;
    t.participantCount = 12;
    EXPECT_DOUBLE_EQ(tourCardProgress(t), 1.0);
    EXPECT_EQ(tourCardButton(t, QStringLiteral("me")).label, QString::fromUtf8("ДҮҮРСЭН · ҮЗЭХ"));
    t.participants = {{QStringLiteral("me"), QStringLiteral("Me")}};
    EXPECT_EQ(tourCardButton(t, QStringLiteral("me")).label, QString::fromUtf8("БҮРТГҮҮЛСЭН · ҮЗЭХ"));
    EXPECT_FALSE(tourCardButton(t, QStringLiteral("me")).registers);

    Tournament open = openTournament();
    open.maxPlayers = 8;
    open.participantCount = 3;
    EXPECT_DOUBLE_EQ(tourCardProgress(open), 3.0 / 8);
    const TourCardButton reg = tourCardButton(open, std::nullopt);
    EXPECT_TRUE(reg.registers);
    EXPECT_EQ(reg.key, QStringLiteral("tour-card-register-cup"));
    open.maxPlayers = 0;
    EXPECT_DOUBLE_EQ(tourCardProgress(open), 0);
    EXPECT_FALSE(tourFull(open));
    open.registerUntil = platform::time::now().addSecs(-1);
    EXPECT_EQ(tourCardButton(open, std::nullopt).label, QString::fromUtf8("ҮЗЭХ"));
    EXPECT_EQ(tourStatusChip(open).text, QString::fromUtf8("УДАХГҮЙ ЭХЭЛНЭ"));

    Tournament running = openTournament();
    running.status = TourStatus::running;
    EXPECT_EQ(tourStatusChip(running).text, QString::fromUtf8("ЯВАГДАЖ БАЙНА"));
    running.matches = {match(0, 0, 0, TourMatchStatus::live)};
    EXPECT_TRUE(tourStatusChip(running).live);
    EXPECT_EQ(tourCardButton(running, std::nullopt).fill, tour_colors::ink);

    Tournament finished = openTournament();
    finished.status = TourStatus::finished;
    finished.participantCount = 9;
    EXPECT_EQ(tourCardLines(finished), QStringList{QString::fromUtf8("9 тоглогч")});
    EXPECT_EQ(tourCardButton(finished, std::nullopt).label, QString::fromUtf8("ҮР ДҮН"));
}

TEST(TourActions, FailureTexts)
{
    struct Row {
        std::optional<QString> code, error;
        std::optional<int> status;
        const char* checkIn;
        const char* other;
    };
    const Row rows[] = {
        {QStringLiteral("TOUR_NOT_FOUND"), QStringLiteral("Тэмцээн алга"), 404, "Тэмцээн алга", "Тэмцээн алга"},
        {QStringLiteral("NOPE"), QStringLiteral("x"), 404, "Алдаа гарлаа. Дахин оролдоорой.", "x"},
        {std::nullopt, std::nullopt, 404, "Алдаа гарлаа. Дахин оролдоорой.", "Холболтоо шалгаад дахин оролдоорой."},
        {QStringLiteral("TOUR_CHECKIN_CLOSED"), QStringLiteral("Хаагдсан"), 409, "Хаагдсан", "Хаагдсан"},
        {std::nullopt, std::nullopt, std::nullopt, "Холболтоо шалгаад дахин оролдоорой.", "Холболтоо шалгаад дахин оролдоорой."},
        {std::nullopt, QString(), 500, "Холболтоо шалгаад дахин оролдоорой.", "Холболтоо шалгаад дахин оролдоорой."},
    };
    for (const Row& r : rows) {
        const TournamentApiError e(r.code, r.error, r.status);
        EXPECT_EQ(tourCheckInFailureText(e), QString::fromUtf8(r.checkIn)) << e.toString().toStdString();
        EXPECT_EQ(tourFailureText(e), QString::fromUtf8(r.other)) << e.toString().toStdString();
    }
}

TEST(TourCheckIn, FollowsTheServerClockThroughItsPhases)
{
    test_support::TestEnv env;
    auto& time = env.fakeTime();
    Tournament t = openTournament();
    t.kind = TourKind::duel;
    t.checkInMin = 10;
    t.startAt = platform::time::now().addSecs(25 * 60);
    t.checkInOpensAt = *t.startAt - std::chrono::minutes(10);
    t.registered = true;
    // The server runs 30 s ahead of this machine.
    const boost::json::value serverNow(platform::time::nowMs() + 30000);
    TourClock::sync(&serverNow);

    ASSERT_EQ(t.checkInPhase(), TourCheckInPhase::before);
    TourCheckInFace f = tourCheckInFace(t, t.checkInPhase(), false);
    EXPECT_EQ(f.caption, QString::fromUtf8("«БИ БЭЛЭН» НЭЭГДЭХЭД"));
    EXPECT_FALSE(f.buttonEnabled);
    EXPECT_TRUE(f.unregisterLink);
    EXPECT_EQ(tourClockText(TourClock::until(f.target)), QStringLiteral("14:30"));
    EXPECT_TRUE(tourShowsCheckIn(true, false, t.checkInPhase()));
    EXPECT_FALSE(tourShowsCheckIn(true, true, t.checkInPhase()));  // unsupported: the rules card
    EXPECT_FALSE(tourShowsCheckIn(false, false, t.checkInPhase()));

    // On the server's clock the opening is 30 s earlier than on the local one.
    time.advanceMs(14 * 60000 + 29000);
    EXPECT_EQ(t.checkInPhase(), TourCheckInPhase::before);
    time.advanceMs(1000);
    f = tourCheckInFace(t, t.checkInPhase(), false);
    EXPECT_EQ(f.caption, QString::fromUtf8("ЭХЛЭХЭД"));
    EXPECT_TRUE(f.buttonEnabled);
    EXPECT_FALSE(f.unregisterLink);
    EXPECT_EQ(tourClockText(TourClock::until(f.target)), QStringLiteral("10:00"));
    EXPECT_FALSE(tourCheckInFace(t, t.checkInPhase(), true).buttonEnabled);  // busy

    time.advanceMs(10 * 60000);
    ASSERT_EQ(t.checkInPhase(), TourCheckInPhase::closed);
    f = tourCheckInFace(t, t.checkInPhase(), false);
    EXPECT_EQ(f.note, QString::fromUtf8("«Би бэлэн» товч хаагдсан."));
    EXPECT_EQ(tourClockText(TourClock::until(f.target)), QStringLiteral("0:00"));
    EXPECT_FALSE(f.buttonEnabled);
    const boost::json::value zero(platform::time::nowMs());
    TourClock::sync(&zero);
}

TEST(TourRegistration, MainButtonAndParticipantPills)
{
    test_support::TestEnv env;
    env.fakeTime();
    using A = TourMainButton::Action;
    Tournament t = openTournament();
    t.maxPlayers = 8;
    t.participantCount = 8;
    EXPECT_EQ(tourMainButton(t, QStringLiteral("me")).label, QString::fromUtf8("ДҮҮРСЭН"));
    EXPECT_EQ(tourMainButton(t, QStringLiteral("me")).action, A::none);
    t.registered = true;
    EXPECT_EQ(tourMainButton(t, QStringLiteral("me")).action, A::unregister);
    t.registered = false;
    t.participantCount = 3;
    EXPECT_EQ(tourMainButton(t, std::nullopt).action, A::registerFor);  // a guest signs in from it
    t.startAt = platform::time::now().addSecs(-5);
    EXPECT_EQ(tourMainButton(t, std::nullopt).label, QString::fromUtf8("БҮРТГЭЛ ХААГДСАН"));

    for (int i = 0; i < 150; ++i)
        t.participants.push_back({QStringLiteral("u%1").arg(i), QStringLiteral("Name %1").arg(i)});
    const auto pills = tourParticipantPills(t, QStringLiteral("u3"));
    ASSERT_EQ(pills.size(), 120u);
    EXPECT_TRUE(pills[3].mine);
    EXPECT_EQ(pills[3].text, QStringLiteral("Name 3 (та)"));
    EXPECT_FALSE(pills[4].mine);
}

TEST(TourBracket, ScaleSpacingAndConnectors)
{
    Tournament t;
    t.rounds = {{0, {}, {}}, {1, {}, {}}};
    t.matches = {
        match(0, 0, 0, TourMatchStatus::done),
        match(1, 0, 1, TourMatchStatus::live),
        match(2, 1, 0, TourMatchStatus::pending, {std::nullopt, std::nullopt}, {0, 1}),
        match(3, 1, 1, TourMatchStatus::pending, {std::nullopt, std::nullopt}, {9, 1}),
    };
    ASSERT_EQ(t.roundCount(), 2);
    const std::pair<double, double> scales[] = {{200, 1.0}, {300, 1.0}, {360, 1.2}, {600, 1.3}, {-1, 1.3}};
    for (const auto& [h, s] : scales)
        EXPECT_NEAR(TourBracketLayout::of(t, h).s, s, 1e-9) << h;

    const TourBracketLayout tight = TourBracketLayout::of(t, 100);  // short: S × (C + 12)
    EXPECT_DOUBLE_EQ(tight.bodyHeight, 2 * (46 + 12));
    const TourBracketLayout tall = TourBracketLayout::of(t, 622);  // the cards spread out
    EXPECT_DOUBLE_EQ(tall.bodyHeight, 600);
    EXPECT_DOUBLE_EQ(tall.yOf(0, 1), 450);
    EXPECT_DOUBLE_EQ(tall.yOf(1, 0), 150);
    EXPECT_DOUBLE_EQ(tall.xOf(1), 1.3 * (150 + 28));

    const auto lines = tourConnectors(t, tall);
    ASSERT_EQ(lines.size(), 3u);  // feeder 9 names no match
    EXPECT_TRUE(lines[0].ink);    // from a finished feeder
    EXPECT_FALSE(lines[1].ink);
    EXPECT_EQ(lines[0].points[0], QPointF(tall.columnWidth, 150));
    EXPECT_EQ(lines[0].points[3], QPointF(tall.xOf(1), 150));
    EXPECT_EQ(tourPlaceholder(t, t.matches[3], 0), QStringLiteral("?"));
    EXPECT_EQ(tourPlaceholder(t, t.matches[0], 0), QStringLiteral("—"));

    Tournament none;  // no rounds, first round empty: still one slot high
    EXPECT_EQ(TourBracketLayout::of(none, 300).size(), QSizeF());
    EXPECT_DOUBLE_EQ(TourBracketLayout::of(none, 100).bodyHeight, 78);  // max(58, 100 - 22)
}

TEST(TourBracket, SlotTagsGroupTextsAndFinalSlots)
{
    TourMatch walkover = match(0, 0, 0, TourMatchStatus::walkover, {tp("a"), tp("b")});
    walkover.winnerId = QStringLiteral("a");
    walkover.endReason = QStringLiteral("no_show");
    EXPECT_EQ(tourSlotTag(walkover, tp("a"), {}).text, QString::fromUtf8("ЯЛСАН"));
    EXPECT_EQ(tourSlotTag(walkover, tp("b"), {}).text, QString::fromUtf8("ИРЭЭГҮЙ"));
    TourMatch both = match(1, 0, 1, TourMatchStatus::voided, {tp("a"), tp("b")});
    both.endReason = QStringLiteral("both_absent");
    EXPECT_EQ(tourSlotTag(both, tp("a"), {}).text, QString::fromUtf8("ИРЭЭГҮЙ"));
    EXPECT_EQ(tourSlotTag(both, tp("b"), {}).text, QString::fromUtf8("ИРЭЭГҮЙ"));
    TourMatch done = match(2, 0, 2, TourMatchStatus::done, {tp("a", 5), tp("b", 3)});
    done.winnerId = QStringLiteral("a");
    EXPECT_EQ(tourSlotTag(done, tp("a", 5), {}).text, QStringLiteral("5"));
    EXPECT_EQ(tourSlotTag(done, tp("a", 5), {}).color, tour_colors::ink);
    EXPECT_EQ(tourSlotTag(done, tp("b", 3), {}).color, tour_colors::muted);
    TourMatch ready = match(3, 0, 3, TourMatchStatus::ready, {tp("a", {}, true), tp("b")});
    EXPECT_EQ(tourSlotTag(ready, tp("a", {}, true), {}).text, QString::fromUtf8("ОРСОН"));

    // Only live cards react to a tap.
    for (TourMatchStatus s : {TourMatchStatus::pending, TourMatchStatus::ready, TourMatchStatus::done,
                              TourMatchStatus::walkover, TourMatchStatus::voided, TourMatchStatus::bye})
        EXPECT_FALSE(tourCardTappable(match(0, 0, 0, s)));
    EXPECT_TRUE(tourCardTappable(match(0, 0, 0, TourMatchStatus::live)));

    EXPECT_EQ(tourGroupStatus(TourMatchStatus::voided), QString::fromUtf8("ИРЭЭГҮЙ"));
    EXPECT_EQ(tourGroupStatus(TourMatchStatus::bye), QString::fromUtf8("ДУУССАН"));
    EXPECT_DOUBLE_EQ(tourRaceCardWidth(1000), 220);
    EXPECT_DOUBLE_EQ(tourRaceCardWidth(300), 110);
    EXPECT_DOUBLE_EQ(tourRaceCardWidth(500), (500 - 16) / 3.0);

    Tournament t;
    t.matches = {match(0, 0, 0, TourMatchStatus::done, {}, {}, QString::fromUtf8("1-р шат · B бүлэг")),
                 match(1, 0, 1, TourMatchStatus::done, {}, {}, QString::fromUtf8("Хагас финал")),
                 match(2, 1, 0, TourMatchStatus::pending, {std::nullopt, std::nullopt, std::nullopt},
                       {0, 1, 7})};
    EXPECT_EQ(tourFinalSlotText(t, t.matches[2], 0), QStringLiteral("B?"));
    EXPECT_EQ(tourFinalSlotText(t, t.matches[2], 1), QStringLiteral("?"));
    EXPECT_EQ(tourFinalSlotText(t, t.matches[2], 2), QStringLiteral("?"));
}

TEST(TourBracket, RaceFooterUsesTheMatchWindow)
{
    Tournament t;
    t.kind = TourKind::race;
    t.windowMs = 7 * 60000;
    EXPECT_EQ(tourRaceBracketFooter(t),
              QString::fromUtf8("Бүлэгт 7 минутад ирсэн хүмүүс тоглоно; ганцаараа ирвэл шууд ялна."));
    t.windowMs = 15 * 60000;
    EXPECT_TRUE(tourRaceBracketFooter(t).contains(QStringLiteral(" 15 ")));
}

TEST(TourRound, FiltersSearchOrderAndTargets)
{
    Tournament t;
    t.id = QStringLiteral("cup/7");
    t.rounds = {{0, {}, {}}};
    t.matches = {
        match(0, 0, 0, TourMatchStatus::pending, {tp("Anu"), tp("Bat")}),
        match(1, 0, 1, TourMatchStatus::live, {tp("Dulma"), tp("Erdene")}),
        match(2, 0, 2, TourMatchStatus::walkover, {tp("me"), tp("Gan")}),
        match(3, 0, 3, TourMatchStatus::voided, {tp("Hulan"), tp("Ider")}),
        match(4, 0, 4, TourMatchStatus::bye, {tp("Jav"), std::nullopt}),
        match(5, 0, 5, TourMatchStatus::ready, {tp("Khan"), tp("me2")}),
        match(6, 0, 6, TourMatchStatus::done, {tp("Lkham"), tp("Mend")}),
    };
    const auto idxs = [](const std::vector<TourMatch>& rows) {
        std::vector<int> out;
        for (const TourMatch& m : rows)
            out.push_back(m.idx);
        return out;
    };
    const std::optional<QString> me = QStringLiteral("me");
    using F = TourRoundFilter;
    EXPECT_EQ(idxs(tourRoundRows(t, 0, F::all, {}, me)), (std::vector<int>{2, 0, 1, 3, 4, 5, 6}));
    EXPECT_EQ(idxs(tourRoundRows(t, 0, F::all, {}, std::nullopt)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(idxs(tourRoundRows(t, 0, F::done, {}, me)), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_EQ(idxs(tourRoundRows(t, 0, F::live, {}, me)), (std::vector<int>{1}));
    EXPECT_EQ(idxs(tourRoundRows(t, 0, F::ready, {}, me)), (std::vector<int>{5}));
    EXPECT_EQ(idxs(tourRoundRows(t, 0, F::all, QStringLiteral("  DUL "), me)), (std::vector<int>{1}));
    EXPECT_TRUE(tourRoundRows(t, 0, F::all, QStringLiteral("zzz"), me).empty());
    EXPECT_TRUE(tourRoundRows(t, 5, F::all, {}, me).empty());

    // Chip counts are the round's, whatever the search.
    const auto chips = tourRoundChips(t, 0);
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_EQ(chips[0].text, QString::fromUtf8("Бүгд · 7"));
    EXPECT_EQ(chips[1].text, QStringLiteral("LIVE · 1"));
    EXPECT_EQ(chips[2].text, QString::fromUtf8("Хүлээж байна · 1"));
    EXPECT_EQ(chips[3].text, QString::fromUtf8("Дууссан · 4"));  // byes count as done
    EXPECT_EQ(tourRoundLine(t.roundStats(0)),
              QString::fromUtf8("6 тоглолт · 1 шууд · 3 дууссан · 1 LIVE · 1 хүлээж байна"));

    // My own finished match opens the live screen; my ready one the waiting room.
    EXPECT_EQ(tourRoundOpenTarget(t, t.matches[2], me), QStringLiteral("/tournament/cup%2F7/live/2"));
    EXPECT_EQ(tourRoundOpenTarget(t, t.matches[5], QStringLiteral("me2")),
              QStringLiteral("/tournament/cup%2F7/match/5"));
    EXPECT_EQ(tourRoundOpenTarget(t, t.matches[5], me), QStringLiteral("/tournament/cup%2F7/live/5"));

    EXPECT_EQ(tourRoundBadge(t.matches[4], {}).text, QString::fromUtf8("ШУУД"));
    EXPECT_EQ(tourRoundBadge(t.matches[1], {}).text, QStringLiteral("LIVE"));
    EXPECT_EQ(tourRoundBadge(t.matches[0], {}).text, QString::fromUtf8("ЭХЛЭЭГҮЙ"));
}
