#include "../../zone_scope.h"

#include "app/core/l10n/l10n_string.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/eesh_attempt.h"
#include "app/data/models/eesh_task.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/tournament/tour_rules.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace std::chrono_literals;

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

EeshTask task(const char* id, const char* no, double points)
{
    EeshTask t;
    t.id = QString::fromUtf8(id);
    t.no = QString::fromUtf8(no);
    t.points = points;
    return t;
}

// A device in another zone, with a daylight-saving change: it reads the hours of deadlines on
// its own clock and keeps the exam's calendar days.
class EeshTextsTest : public ::testing::Test {
protected:
    test::ZoneScope zone{"America/New_York"};
};

TEST_F(EeshTextsTest, TimeLeftCutsEveryPartDown)
{
    const std::pair<std::chrono::milliseconds, const char*> rows[] = {
        {-1s, "0 мин"},
        {0s, "1 мин"},
        {59s, "1 мин"},
        {59min + 59s, "59 мин"},
        {1h + 1min, "1 цаг 1 мин"},
        {24h * 1 + 23h + 59min, "1 өдөр 23 цаг"},
        {24h * 3, "3 өдөр 0 цаг"},
    };
    for (const auto& [left, text] : rows)
        EXPECT_EQ(eeshLeft(left), QString::fromUtf8(text)) << left.count();
}

TEST_F(EeshTextsTest, DeadlinesReadOnTheDevicesClockAndDaysOnTheExamCalendar)
{
    // 16:30 UTC on Saturday 9 March 2024: 11:30 that Saturday in New York, as a tournament
    // starting then reads; already Sunday 00:30 in Ulaanbaatar.
    const QDateTime late = utc(2024, 3, 9, 16, 30);
    EXPECT_EQ(eeshHm(late), "11:30");
    EXPECT_EQ(eeshWeekday(late), "Бямба");
    EXPECT_EQ(eeshUntil(late), "Бямба 11:30 хүртэл");
    EXPECT_EQ(eeshHm(utc(2024, 3, 10, 15, 5)), "11:05") << "New York's summer time began that morning";
    // The same moment given in another zone reads the same.
    EXPECT_EQ(eeshHm(late.toTimeZone(QTimeZone("Asia/Tokyo"))), "11:30");
    // Calendar days stay the exam's.
    EXPECT_EQ(eeshMd(utc(2023, 12, 31, 20, 0)), "01/01");
    EXPECT_EQ(eeshMd(utc(2024, 3, 8, 1, 0)), "03/08");
    {
        test::ZoneScope mongolia{"Asia/Ulaanbaatar"};
        EXPECT_EQ(eeshUntil(late), "Ням 00:30 хүртэл");
    }
    // A contest ending when a tournament starts reads the same hour, in both zones.
    for (const char* zone : {"America/New_York", "Asia/Ulaanbaatar"}) {
        test::ZoneScope device{zone};
        for (const QDateTime& t : {late, utc(2024, 7, 1, 23, 45)})
            EXPECT_EQ(eeshHm(t), tourTimeText(t)) << zone;
    }
}

TEST_F(EeshTextsTest, ClocksAndMinuteSeconds)
{
    const std::pair<std::chrono::milliseconds, const char*> clocks[] = {
        {-5s, "00:00"}, {-999ms, "00:00"}, {59900ms, "00:59"}, {61s, "01:01"}, {6000s, "100:00"}};
    for (const auto& [d, text] : clocks)
        EXPECT_EQ(eeshClock(d), QString::fromUtf8(text)) << d.count();

    const std::pair<std::optional<int>, const char*> minSec[] = {
        {0, "0:00"}, {7, "0:07"}, {65, "1:05"}, {3600, "60:00"}, {-1, "—"}, {std::nullopt, "—"}};
    for (const auto& [s, text] : minSec)
        EXPECT_EQ(eeshMinSec(s), QString::fromUtf8(text)) << s.value_or(-99);
}

TEST_F(EeshTextsTest, ScoresWriteWholeNumbersBareAndOthersWithOneDecimal)
{
    const std::pair<double, const char*> scores[] = {
        {12, "12"}, {-3, "-3"}, {12.5, "12.5"}, {12.96, "13.0"}, {0.04, "0.0"}, {-0.04, "0.0"}};
    for (const auto& [v, text] : scores)
        EXPECT_EQ(formatScore(v), QString::fromUtf8(text)) << v;

    EXPECT_EQ(eeshScoreText(72, 100, 650), "72 / 100 · ≈650");
    EXPECT_EQ(eeshScoreText(12.5, 0), "12.5");
    EXPECT_EQ(eeshScoreText(7, std::nullopt), "7");
    EXPECT_EQ(eeshScoreText(std::nullopt, 100, 600), "≈600");
    EXPECT_EQ(eeshScoreText(std::nullopt, std::nullopt), "");
}

TEST_F(EeshTextsTest, TaskLabelsAndSourcesReadTheId)
{
    EXPECT_EQ(eeshTaskLabel(task("2023-A-12", "12", 2)), "2023 · A · 12-р даалгавар · 2 оноо");
    EXPECT_EQ(eeshTaskLabel(task("2023-A-12", "12", 2), false), "12-р даалгавар · 2 оноо");
    EXPECT_EQ(eeshTaskLabel(task("2023-A-12", "12", 0)), "2023 · A · 12-р даалгавар");
    EXPECT_EQ(eeshTaskLabel(task("bio-2022-B-5", "5", 2.5)), "2022 · B · 5-р даалгавар · 2.5 оноо");
    EXPECT_EQ(eeshTaskLabel(task("2023-12", "12", 1)), "2023 · 12-р даалгавар · 1 оноо");

    EXPECT_EQ(eeshTaskSource(task("2023-A-12", "12", 1)), "2023 оны A");
    EXPECT_EQ(eeshTaskSource(task("bio-2022-B-5", "5", 1)), "2022 оны B");
    EXPECT_EQ(eeshTaskSource(task("2023-12", "12", 1)), "2023 он");
    EXPECT_EQ(eeshTaskSource(task("x-y-z", "1", 1)), "");
}

TEST_F(EeshTextsTest, PaperTitlesByModeAndSubject)
{
    auto paper = [](EeshMode mode, std::optional<int> year, std::optional<QString> variant,
                    const char* subject) {
        EeshAttempt a;
        a.mode = mode;
        a.year = year;
        a.variant = variant;
        a.raw["subject"] = subject;
        return a;
    };
    EXPECT_EQ(eeshPaperTitle(paper(EeshMode::full, 2023, "B", "chem")), "2023 · B хувилбар");
    EXPECT_EQ(eeshPaperTitle(paper(EeshMode::full, 2023, "B", "bio")),
              "Биологи · 2023 · B хувилбар");
    EXPECT_EQ(eeshPaperTitle(paper(EeshMode::random, std::nullopt, {}, "phys")), "Бүтэн шалгалт");
    EXPECT_EQ(eeshPaperTitle(paper(EeshMode::contest, std::nullopt, {}, "chem")),
              "7 хоногийн сорил");
    EXPECT_EQ(eeshPaperTitle(paper(EeshMode::mini, 2021, {}, "chem")), "Мини · 2021");

    EeshAttempt forecast = paper(EeshMode::full, 2025, std::nullopt, "chem");
    forecast.label = "f1";
    EXPECT_EQ(eeshPaperTitle(forecast), "2025 ·  хувилбар · Таамаг");
    EeshAttempt contest = paper(EeshMode::contest, std::nullopt, {}, "chem");
    contest.contestNo = 14;
    EXPECT_EQ(eeshPaperTitle(contest), "Сорил №14");
    EeshAttempt mix = paper(EeshMode::assignment, 2020, "A", "chem");
    mix.assignmentKind = "mix";
    EXPECT_EQ(eeshPaperTitle(mix), "Багшийн даалгавар · Холимог ЭЕШ");
    mix.assignmentKind.reset();
    EXPECT_EQ(eeshPaperTitle(mix), "Багшийн даалгавар · 2020 A");
    mix.variant.reset();
    EXPECT_EQ(eeshPaperTitle(mix), "Багшийн даалгавар");
}

TEST_F(EeshTextsTest, ChapterNamesTranslateChemistryButNotBiology)
{
    L10n::current().setTable("en", {{"Химийн холбоо", "Chemical bonding"},
                                    {"ДНХ", "DNA"},
                                    {"Эсийн бүлэг", "Cell group"}});
    Group cells;
    cells.id = "grp-cells";
    cells.title = "Эсийн бүлэг";
    const Group groups[] = {cells};
    EXPECT_EQ(eeshChapterName("grp-himiin-holboo"), "Chemical bonding");
    EXPECT_EQ(eeshChapterName("bio-grp-17"), "ДНХ");
    EXPECT_EQ(eeshChapterName("grp-cells", groups), "Cell group");
    EXPECT_EQ(eeshChapterName("grp-unknown", groups), "grp-unknown");
    EXPECT_EQ(eeshChapterName(std::nullopt), "");
    L10n::current().setTable("mn", {});
    EXPECT_EQ(eeshChemChapters().size(), 13u);
}

// The fields against the time-zone database for random instants since 2017: the hour and weekday
// in the device's zone (New York, with its summer time), the calendar day in Asia/Ulaanbaatar
// (no summer time since 2017).
TEST_F(EeshTextsTest, TimeFieldsAgreeWithTheZoneDatabase)
{
    QRandomGenerator rng(20261219);
    const qint64 from = utc(2017, 1, 1, 0, 0).toSecsSinceEpoch();
    const qint64 to = utc(2035, 12, 31, 0, 0).toSecsSinceEpoch();
    QList<qint64> instants;
    for (int i = 0; i < 400; ++i)
        instants << from + qint64(rng.bounded(quint64(to - from)));
    instants << utc(2023, 12, 31, 16, 0).toSecsSinceEpoch()
             << utc(2024, 2, 28, 16, 0).toSecsSinceEpoch() - 1;
    QStringList args;
    for (qint64 t : instants)
        args << QString::number(t);

    QStringList pyArgs{"-c",
                       "import sys, datetime, zoneinfo\n"
                       "z = zoneinfo.ZoneInfo('Asia/Ulaanbaatar')\n"
                       "ny = zoneinfo.ZoneInfo('America/New_York')\n"
                       "days = ['Даваа','Мягмар','Лхагва','Пүрэв','Баасан','Бямба','Ням']\n"
                       "for a in sys.argv[1:]:\n"
                       "    d = datetime.datetime.fromtimestamp(int(a), z)\n"
                       "    n = datetime.datetime.fromtimestamp(int(a), ny)\n"
                       "    print(n.strftime('%H:%M'), d.strftime('%m/%d'), days[n.weekday()])\n"};
    pyArgs += args;
    QProcess python;
    python.start("/usr/bin/python3", pyArgs);
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000) && python.waitForFinished(20000)
                            && python.exitCode() == 0,
                        "tzdata");
    const QStringList lines =
        QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), instants.size());
    for (qsizetype i = 0; i < instants.size(); ++i) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(instants[i], Qt::UTC);
        EXPECT_EQ(eeshHm(t) + u' ' + eeshMd(t) + u' ' + eeshWeekday(t), lines[i])
            << instants[i];
    }
}

}  // namespace
