#include "../../zone_scope.h"

#include "app/data/models/eesh_attempt.h"
#include "app/data/models/eesh_catalog.h"
#include "app/features/eesh/result/eesh_result_figures.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace zirvel;
namespace r = zirvel::eesh_result;

namespace {

QDateTime utc(int d, int h)
{
    return QDateTime(QDate(2026, 12, d), QTime(h, 0), Qt::UTC);
}

EeshAttemptSummary past(const char* id, EeshMode mode, std::optional<int> percent,
                        std::optional<QDateTime> finishedAt)
{
    EeshAttemptSummary s;
    s.id = QString::fromUtf8(id);
    s.mode = mode;
    s.percent = percent;
    s.finishedAt = std::move(finishedAt);
    return s;
}

EeshAttempt finished(EeshMode mode, int percent)
{
    EeshAttempt a;
    a.id = "me";
    a.mode = mode;
    a.finished = true;
    a.percent = percent;
    a.finishedAt = utc(10, 12);
    return a;
}

}  // namespace

TEST(EeshResultFiguresTest, ThePercentShown)
{
    EeshAttempt a;
    a.percent = 71;
    a.score = 36.5;
    a.maxScore = 50;
    EXPECT_EQ(r::displayedPercent(a), 71);  // the server's word wins
    a.percent.reset();
    EXPECT_EQ(r::displayedPercent(a), 73);
    a.maxScore = 0;
    EXPECT_EQ(r::displayedPercent(a), 0);
    a.maxScore.reset();
    EXPECT_EQ(r::displayedPercent(a), 0);
}

TEST(EeshResultFiguresTest, ChangeAgainstTheLatestEarlierAttemptOfTheSameClass)
{
    const std::vector<EeshAttemptSummary> history = {
        past("me", EeshMode::full, 10, utc(10, 12)),        // itself
        past("later", EeshMode::full, 90, utc(11, 12)),     // finished after this one
        past("earlier", EeshMode::full, 60, utc(9, 12)),
        past("older", EeshMode::random, 30, utc(1, 12)),    // earlier still: loses
        past("noPercent", EeshMode::full, std::nullopt, utc(9, 20)),
        past("mini", EeshMode::mini, 40, utc(9, 13)),
    };
    EXPECT_EQ(r::change(finished(EeshMode::full, 72), 72, history), 12);
    // A random paper is compared with full ones.
    EXPECT_EQ(r::change(finished(EeshMode::random, 55), 55, history), -5);
    // A mini paper only with other modes: the mini one here.
    EXPECT_EQ(r::change(finished(EeshMode::mini, 72), 72, history), 32);
    // An assignment of 100 points is a full paper for its score, not for the comparison.
    EeshAttempt big = finished(EeshMode::assignment, 72);
    big.maxScore = 100;
    ASSERT_TRUE(big.isFullPaper());
    EXPECT_EQ(r::change(big, 72, history), 32);
    EXPECT_FALSE(r::change(finished(EeshMode::contest, 72), 72,
                           std::vector<EeshAttemptSummary>{past("a", EeshMode::full, 50, utc(1, 1))}));

    // Without finish times the first usable entry stays.
    EeshAttempt undated = finished(EeshMode::full, 70);
    undated.finishedAt.reset();
    const std::vector<EeshAttemptSummary> mixed = {past("x", EeshMode::full, 50, std::nullopt),
                                                   past("y", EeshMode::full, 65, utc(9, 1))};
    EXPECT_EQ(r::change(undated, 70, mixed), 20);
}

TEST(EeshResultFiguresTest, ChangeLine)
{
    const auto down = r::changeLine(-5);
    EXPECT_EQ(down.text, QString::fromUtf8("Өмнөхөөс \u22125 оноо"));
    EXPECT_EQ(down.color, 0xFFBE3527u);
    const auto up = r::changeLine(12);
    EXPECT_EQ(up.text, QString::fromUtf8("Өмнөхөөс +12 оноо"));
    EXPECT_EQ(up.color, 0xFF12755Au);
    const auto same = r::changeLine(0);
    EXPECT_EQ(same.text, QString::fromUtf8("Өмнөхтэй ижил"));
    EXPECT_EQ(same.color, 0xFF12755Au);
}

TEST(EeshResultFiguresTest, TimingTabLayoutAndBoard)
{
    EeshAttempt a = finished(EeshMode::full, 50);
    EXPECT_FALSE(r::hasTiming(a));
    a.timeSpent = {{"1", 0}, {"2", 0}};
    EXPECT_FALSE(r::hasTiming(a));
    a.timeSpent["3"] = 4;
    EXPECT_TRUE(r::hasTiming(a));
    // Withheld answers show no timing either.
    EeshTask t;
    t.id = "1";
    a.tasks = {t};
    a.results["1"] = EeshTaskResult{};
    ASSERT_TRUE(a.resultsHidden());
    EXPECT_FALSE(r::hasTiming(a));

    EXPECT_TRUE(r::wideLayout(720));
    EXPECT_FALSE(r::wideLayout(719));

    EXPECT_EQ(r::boardLocation(a), "/eesh/contest");
    a.contestId = "w/51";
    EXPECT_EQ(r::boardLocation(a), "/eesh/contest/w%2F51/board");
}

TEST(EeshResultFiguresTest, ReleaseTimeReadsOnTheDevicesClock)
{
    test::ZoneScope zone{"America/New_York"};
    EXPECT_EQ(r::releaseText(std::nullopt),
              QString::fromUtf8("Хариу, бодолт сорил дуусмагц нээгдэнэ."));
    // 14:00 UTC on Sunday 20 December is 09:00 the same Sunday in New York.
    const QDateTime end = utc(20, 14);
    EXPECT_EQ(r::releaseText(end), QString::fromUtf8("Хариу, бодолт Ням 09:00-д нээгдэнэ."));

    QProcess date;
    date.setProcessEnvironment([] {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("TZ", "America/New_York");
        env.insert("LC_ALL", "C");
        return env;
    }());
    date.start("date", {"-d", QStringLiteral("@%1").arg(end.toSecsSinceEpoch()), "+%a %H:%M"});
    ZIRVEL_REQUIRE_PEER(date.waitForStarted(5000) && date.waitForFinished(10000) && date.exitCode() == 0,
                        "coreutils");
    EXPECT_EQ(QString::fromUtf8(date.readAllStandardOutput()).trimmed(), "Sun 09:00");
}
