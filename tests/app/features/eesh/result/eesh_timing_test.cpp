#include "app/data/models/eesh_attempt.h"
#include "app/features/eesh/result/eesh_timing.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

EeshTask task(const QString& id, double points = 1, const char* kind = "mc")
{
    EeshTask t;
    t.id = id;
    t.no = id;
    t.kind = QString::fromUtf8(kind);
    t.points = points;
    return t;
}

EeshTaskResult graded(bool answered, bool correct)
{
    EeshTaskResult r;
    r.answered = answered;
    r.correct = correct;
    return r;
}

// Tasks "1".."n" answered wrong, each with the given seconds.
EeshAttempt wrongAttempt(std::initializer_list<int> seconds)
{
    EeshAttempt a;
    int n = 0;
    for (int s : seconds) {
        const QString id = QString::number(++n);
        a.tasks.push_back(task(id));
        a.results[id] = graded(true, false);
        a.timeSpent[id] = s;
    }
    return a;
}

}  // namespace

TEST(EeshTimingTest, FiguresOfTheBars)
{
    const EeshTiming t = EeshTiming::of(wrongAttempt({40, 120, 120, 0}));
    EXPECT_EQ(t.totalSec, 280);
    EXPECT_EQ(t.maxSec(), 120);
    EXPECT_EQ(t.slowest(), std::optional<size_t>(1));  // the first of two equal maxima
    EXPECT_DOUBLE_EQ(t.avgSec(), 70);
    EXPECT_NEAR(eesh_timing::chartTop(t), 129.6, 1e-9);
    EXPECT_EQ(eesh_timing::selectedBar(t, std::nullopt), 1u);
    EXPECT_EQ(eesh_timing::selectedBar(t, 9), 3u);

    const EeshTiming none = EeshTiming::of(EeshAttempt{});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none.slowest());
    EXPECT_EQ(none.avgSec(), 0);
    EXPECT_EQ(eesh_timing::selectedBar(none, std::nullopt), 0u);
}

TEST(EeshTimingTest, StatusComesFromTheResultElseTheAnswer)
{
    EeshAttempt a;
    for (const char* id : {"ok", "bad", "given", "emptyGiven", "none"})
        a.tasks.push_back(task(QString::fromUtf8(id)));
    a.results["ok"] = graded(true, true);
    a.results["bad"] = graded(true, false);
    a.answers.emplace("given", EeshAnswer::ofChoice("B"));
    a.answers.emplace("emptyGiven", EeshAnswer::ofSlots({}));
    const EeshTiming t = EeshTiming::of(a);
    const EeshTimeStatus expected[] = {EeshTimeStatus::ok, EeshTimeStatus::bad, EeshTimeStatus::bad,
                                       EeshTimeStatus::none, EeshTimeStatus::none};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(t.bars[i].status, expected[i]) << t.bars[i].task.id.toStdString();
}

TEST(EeshTimingTest, SlowCheapTasksAndRushedWrongAnswers)
{
    EeshAttempt a = wrongAttempt({180, 179, 30, 29, 0, 200});
    a.tasks[5].points = 2;        // a 2-point task is never "slow and cheap"
    a.results.erase("5");         // 0 s and unanswered: not rushed
    const EeshTiming t = EeshTiming::of(a);
    QStringList slow, rushed;
    for (const EeshTimingBar& b : t.slowEasy())
        slow << b.task.id;
    for (const EeshTimingBar& b : t.rushedWrong())
        rushed << b.task.id;
    EXPECT_EQ(slow, QStringList({"1"}));
    EXPECT_EQ(rushed, QStringList({"4"}));

    EXPECT_EQ(EeshTiming::of(wrongAttempt({0, 10})).rushedWrong().size(), 2u);  // 0 s counts
}

TEST(EeshTimingTest, TimesThatMatchNoTaskGiveNoTotal)
{
    EeshAttempt a = wrongAttempt({0});
    a.timeSpent = {{"elsewhere", 300}};
    const EeshTiming t = EeshTiming::of(a);
    EXPECT_EQ(t.totalSec, 0);
    EXPECT_TRUE(t.isEmpty());
}

TEST(EeshTimingTest, Durations)
{
    const std::pair<double, const char*> rows[] = {
        {0, "0 с"}, {59.4, "59 с"}, {59.6, "60 с"}, {60, "1.0 мин"}, {95, "1.6 мин"}, {3600, "60.0 мин"},
    };
    for (const auto& [sec, text] : rows)
        EXPECT_EQ(eeshDur(sec), QString::fromUtf8(text)) << sec;
}

TEST(EeshTimingTest, ChartScaleAndGaps)
{
    EXPECT_DOUBLE_EQ(eesh_timing::barHeight(0, 129.6, 200), 3);  // still tappable
    EXPECT_DOUBLE_EQ(eesh_timing::barHeight(120, 120, 202), 200);
    EXPECT_DOUBLE_EQ(eesh_timing::barHeight(5, 0, 200), 3);
    EXPECT_EQ(eesh_timing::barGap(30), 4);
    EXPECT_EQ(eesh_timing::barGap(31), 2);
}

TEST(EeshTimingTest, AxisLabels)
{
    auto bars = [](int choice, int open) {
        EeshAttempt a;
        for (int i = 1; i <= choice; ++i)
            a.tasks.push_back(task(QString::number(i)));
        for (int i = 1; i <= open; ++i)
            a.tasks.push_back(task(QStringLiteral("2.%1").arg(i), 1, "open"));
        return EeshTiming::of(a).bars;
    };
    EXPECT_EQ(eesh_timing::axisLabels(bars(12, 0)).size(), 12);
    EXPECT_EQ(eesh_timing::axisLabels(bars(13, 0)), QStringList({"1", "10"}));
    EXPECT_EQ(eesh_timing::axisLabels(bars(40, 4)),
              QStringList({"1", "10", "20", "30", "40", QString::fromUtf8("2.1–2.4")}));
    EXPECT_EQ(eesh_timing::axisLabels(bars(20, 1)), QStringList({"1", "10", "20", "2.1"}));
    EXPECT_EQ(eesh_timing::axisLabels(bars(0, 13)), QStringList({QString::fromUtf8("2.1–2.13")}));
}
