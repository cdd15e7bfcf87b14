#include "app/data/models/eesh_catalog.h"
#include "eesh_json_fixture.h"

#include <climits>
#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

TEST(EeshCatalogRecords, CatalogueOrderAndSharedLimit)
{
    const auto c = EeshCatalog::fromJson(O(R"({"activeAttemptId": "a1", "years": [
        {"year": 2021, "variants": [{"variant": "A", "timeLimitSec": 6000},
                                    {"variant": "B", "timeLimitSec": 0}]},
        {"year": "2024", "label": "Таамаг", "forecast": false,
         "variants": [{"variant": "A", "timeLimitSec": 4800}, {"timeLimitSec": 4800}]},
        {"year": 2023, "forecast": 1, "variants": [{"variant": "C", "timeLimitSec": 6000,
                                                    "bestPercent": "80", "attempts": 2}]},
        7]})"));
    std::vector<int> years;
    for (const auto& y : c.years)
        years.push_back(y.year);
    EXPECT_EQ(years, (std::vector<int>{2024, 2023, 2021}));
    EXPECT_TRUE(c.years[0].forecast);
    EXPECT_TRUE(c.years[1].forecast);
    EXPECT_FALSE(c.years[2].forecast);
    EXPECT_FALSE(c.years[2].variants[1].timeLimitSec);
    EXPECT_EQ(c.years[1].variants[0].bestPercent, 80);
    EXPECT_EQ(c.activeAttemptId, "a1");
    EXPECT_EQ(c.variantCount(), 5);
    EXPECT_EQ(c.commonTimeLimitSec(), 6000);
    EXPECT_FALSE(
        EeshCatalog::fromJson(O(R"({"years": [{"variants": [{}]}]})")).commonTimeLimitSec());
    const auto tie = EeshCatalog::fromJson(O(R"({"years": [{"variants": [
        {"timeLimitSec": 4800}, {"timeLimitSec": 6000}, {"timeLimitSec": 4800},
        {"timeLimitSec": 6000}]}]})"));
    EXPECT_EQ(tie.commonTimeLimitSec(), 6000);

    // The size of a short paper of all years, when the server gives a usable one.
    EXPECT_FALSE(c.miniTaskCount);
    EXPECT_EQ(EeshCatalog::fromJson(O(R"({"miniTaskCount": "7"})")).miniTaskCount, 7);
    EXPECT_FALSE(EeshCatalog::fromJson(O(R"({"miniTaskCount": 0})")).miniTaskCount);

    // A year's short paper, a contest and the variants' span of lengths.
    const EeshCatalog counted = EeshCatalog::fromJson(O(R"({"contestTaskCount": 7, "years": [
        {"year": 2024, "miniTaskCount": 6, "variants": [{"taskCount": 6}]},
        {"year": 2025, "miniTaskCount": 0, "variants": [{"taskCount": 7}, {}]}]})"));
    EXPECT_EQ(counted.contestTaskCount, 7);
    EXPECT_FALSE(counted.years[0].miniTaskCount);
    EXPECT_EQ(counted.years[1].miniTaskCount, 6);
    EXPECT_EQ(counted.taskCountRange(), std::pair(6, 7));
    EXPECT_FALSE(EeshCatalog{}.taskCountRange());
}

TEST(EeshCatalogRecords, HistoryAndAssignments)
{
    const json::value wrapped = J(R"({"attempts": [{"_id": "h1", "mode": "mini", "percent": "70",
        "finishedAt": "2024-01-01T00:00:00Z"}, {}], "items": [{"id": "no"}]})");
    const auto history = EeshAttemptSummary::listFrom(&wrapped);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].id, "h1");
    EXPECT_EQ(history[0].mode, EeshMode::mini);
    EXPECT_EQ(history[0].percent, 70);
    EXPECT_EQ(history[1].id, "");
    const json::value text = J(R"("nope")");
    EXPECT_TRUE(EeshAttemptSummary::listFrom(&text).empty());

    const json::value items = J(R"({"items": [
        {"id": "a1", "kind": "mix", "years": [2022, "2020"], "myAttempt": {"status": "done"},
         "status": "closed", "startsAt": "2024-01-01T00:00:00Z"},
        {"title": "no id"},
        {"_id": "a2", "myAttempt": {"id": "m", "status": "finished", "score": "7.5"},
         "startsAt": "2024-01-10T00:00:00Z", "endsAt": "2024-01-20T00:00:00Z"},
        {"id": "a3", "myAttempt": {"id": "m3", "status": "started"}}]})");
    const auto assignments = EeshAssignment::listFrom(&items);
    ASSERT_EQ(assignments.size(), 3u);
    const auto& a1 = assignments[0];
    EXPECT_EQ(a1.kind, "mix");
    EXPECT_EQ(a1.years, (std::vector<int>{2020, 2022}));
    EXPECT_FALSE(a1.myAttempt);
    EXPECT_FALSE(a1.open(utc("2030-01-01T00:00:00Z")));
    const auto& a2 = assignments[1];
    EXPECT_EQ(a2.kind, "full");
    EXPECT_EQ(a2.myAttempt->score, 7.5);
    EXPECT_TRUE(a2.done());
    EXPECT_FALSE(a2.inProgress());
    EXPECT_FALSE(a2.open(utc("2024-01-09T00:00:00Z")));
    EXPECT_TRUE(a2.open(utc("2024-01-15T00:00:00Z")));
    EXPECT_FALSE(a2.open(utc("2024-01-20T00:00:00Z")));
    EXPECT_TRUE(assignments[2].inProgress());
    EXPECT_TRUE(assignments[2].open(utc("2000-01-01T00:00:00Z")));
    const json::value bare = J(R"([{"id": "x"}])");
    EXPECT_EQ(EeshAssignment::listFrom(&bare).size(), 1u);
}

TEST(EeshCatalogRecords, ContestsAndBoards)
{
    const auto current = EeshContestCurrent::fromJson(O(R"({
        "contest": {"no": 3}, "myAttempt": {"_id": "m1", "rank": "2"},
        "previous": {"_id": "p", "no": 2, "total": 40, "top": [{"name": "Б", "score": "9"}, 1]}})"));
    EXPECT_FALSE(current.contest);
    EXPECT_EQ(current.myAttempt->rank, 2);
    EXPECT_EQ(current.previousId, "p");
    EXPECT_EQ(current.previousNo, 2);
    EXPECT_EQ(current.previousParticipants, 40);
    ASSERT_EQ(current.previousTop.size(), 1u);
    EXPECT_EQ(current.previousTop[0].score, 9.0);
    const auto none = EeshContestCurrent::fromJson(O(R"({"previous": 5})"));
    EXPECT_FALSE(none.previousParticipants);
    EXPECT_TRUE(none.previousTop.empty());

    const auto contest =
        EeshContest::fromJson(O(R"({"id": "c", "endsAt": "2024-01-01T00:00:00Z"})"));
    EXPECT_EQ(contest.taskCount, 9);
    EXPECT_EQ(contest.participants, 0);
    EXPECT_TRUE(contest.closedAt(utc("2024-01-01T00:00:00Z")));
    EXPECT_FALSE(contest.closedAt(utc("2023-12-31T23:59:59Z")));
    EXPECT_FALSE(EeshContest{}.closedAt(utc("2100-01-01T00:00:00Z")));

    const auto board = EeshBoard::fromJson(O(R"({"me": {"rank": 4, "attemptId": "a1"},
        "rows": [{"rank": 1, "name": "A"}, {"rank": 2, "me": false}],
        "class": {"name": "10a"}, "hasClass": true, "contest": {"id": "c"}})"));
    ASSERT_TRUE(board.me);
    EXPECT_EQ(board.me->rank, 4);
    EXPECT_TRUE(board.me->me);
    EXPECT_EQ(board.myAttemptId, "a1");
    EXPECT_EQ(board.total, 2);
    EXPECT_EQ(board.className, "10a");
    EXPECT_TRUE(board.hasClass);
    EXPECT_EQ(board.contest->id, "c");
    const auto marked = EeshBoard::fromJson(O(R"({"total": "50", "className": "9b",
        "rows": [{"rank": 1}, {"rank": 7, "me": true}]})"));
    EXPECT_EQ(marked.me->rank, 7);
    EXPECT_FALSE(marked.myAttemptId);
    EXPECT_EQ(marked.total, 50);
    EXPECT_EQ(marked.className, "9b");
}

TEST(EeshCatalogRecords, MistakesNotebook)
{
    const auto soon =
        EeshMistakes::fromResponse(J(R"({"mistakes": [{"taskId": "bio-2021-C-7"}, {}]})"), "soon");
    EXPECT_EQ(soon.items.size(), 2u);
    EXPECT_EQ(soon.soon, 2);
    EXPECT_EQ(soon.today, 0);
    EXPECT_EQ(soon.learned, 0);
    const auto& entry = soon.items[0];
    EXPECT_EQ(entry.no, "7");
    EXPECT_EQ(entry.year, 2021);
    EXPECT_EQ(entry.variant, "C");
    EXPECT_FALSE(entry.task);
    const auto counted =
        EeshMistakes::fromResponse(J(R"({"items": [{}, {}], "counts": {"today": 5}})"), "soon");
    EXPECT_EQ(counted.today, 5);
    EXPECT_EQ(counted.soon, 2);
    EXPECT_EQ(EeshMistakes::fromResponse(J(R"([{"id": "x"}])"), "today").today, 1);

    const auto withTask = EeshMistake::fromJson(
        O(R"({"taskId": "2020-A-1", "task": {"id": "own", "imgs": [{"src": "i.webp"}]}})"));
    EXPECT_EQ(withTask.task->id, "own");
    EXPECT_EQ(withTask.taskOrFallback().id, "own");
    const auto fromEntry = EeshMistake::fromJson(
        O(R"({"id": "2020-A-1", "imgs": [], "dueAt": "2024-02-02T00:00:00Z"})"));
    EXPECT_EQ(fromEntry.task->id, "2020-A-1");
    EXPECT_EQ(fromEntry.dueAt, utc("2024-02-02T00:00:00Z"));

    const auto fallback =
        EeshMistake::fromJson(O(R"({"taskId": "x", "no": "2.1", "year": 2022, "variant": "B"})"))
            .taskOrFallback();
    EXPECT_EQ(fallback.kind, "open");
    ASSERT_EQ(fallback.imgs.size(), 1u);
    EXPECT_EQ(fallback.imgs[0], (EeshImage{"/eesh-img/2022/B/2.1.webp", 0, 0}));
    EXPECT_EQ(fallback.slotKeys(), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h"}));
    EXPECT_FALSE(fallback.text);
    EXPECT_TRUE(fallback.raw.empty());
    const auto mcFallback =
        EeshMistake::fromJson(O(R"({"taskId": "2022-B-12", "task": {"kind": "mc", "points": 2}})"))
            .taskOrFallback();
    EXPECT_EQ(mcFallback.kind, "mc");
    EXPECT_EQ(mcFallback.points, 2.0);
    EXPECT_TRUE(mcFallback.slots.empty());
    EXPECT_EQ(mcFallback.imgs[0].url, "/eesh-img/2022/B/12.webp");
    // A task written as text, without pictures, keeps its text instead of the guessed picture.
    const auto textOnly = EeshMistake::fromJson(O(R"({"taskId": "2022-B-3", "task": {"kind": "mc",
        "text": {"blocks": [{"t": "p", "s": "Аль нь хүчил вэ?"}]}}})"))
                              .taskOrFallback();
    EXPECT_EQ(textOnly.id, "2022-B-3");
    ASSERT_TRUE(textOnly.text);
    EXPECT_TRUE(textOnly.imgs.empty());
}

TEST(EeshCatalogRecords, ProgressAndPlan)
{
    const auto progress = EeshProgress::fromJson(O(R"({
        "chapters": [{"chapter": "a", "percent": 80, "answered": 10},
                     {"chapter": "b", "percent": 40, "answered": 30},
                     {"chapter": "c", "percent": 10, "answered": 0}],
        "series": [{"label": "1", "percent": "60", "scaled": {"scaled": 600}}],
        "counts": {"full": 2, "mini": "3"}})"));
    EXPECT_EQ(progress.readiness(), 50);
    EXPECT_EQ(progress.weakest()->chapter, "b");
    EXPECT_EQ(progress.series[0].scaled, 600);
    EXPECT_EQ(progress.full, 2);
    EXPECT_EQ(progress.mini, 3);
    EXPECT_EQ(progress.playground, 0);
    const auto ties = EeshProgress::fromJson(O(R"({"chapters": [
        {"chapter": "x", "percent": 60, "answered": 1}, {"chapter": "y", "percent": 40},
        {"chapter": "z", "percent": 50, "answered": 2}, {"chapter": "w", "percent": 50, "answered": 1}]})"));
    EXPECT_EQ(ties.weakest()->chapter, "z");
    EXPECT_EQ(ties.readiness(), 53);  // (60 + 100 + 50) / 4 = 52.5, half away from zero
    const auto idle = EeshProgress::fromJson(O(R"({"chapters": [{"percent": 90}]})"));
    EXPECT_FALSE(idle.readiness());
    EXPECT_FALSE(idle.weakest());

    const auto plan = EeshPlan::fromJson(O(R"({"targetUnit": "raw", "target": "70",
        "current": {"raw": "41.5", "scaled": {"scaled": 555}},
        "week": {"start": "2024-01-01T00:00:00Z", "items": [
            {"key": "mini", "done": 3, "of": 0}, {"key": "full", "done": 5, "of": 4},
            {"key": "review"}, {"done": 1}, {"key": "x", "done": 1, "of": 3}]}})"));
    EXPECT_TRUE(plan.rawTarget());
    EXPECT_EQ(plan.target, 70);
    EXPECT_EQ(plan.currentRaw, 41.5);
    EXPECT_EQ(plan.currentScaled, 555);
    EXPECT_EQ(plan.weekStart, utc("2024-01-01T00:00:00Z"));
    ASSERT_EQ(plan.items.size(), 4u);
    EXPECT_EQ(plan.items[0].percent(), 0);
    EXPECT_EQ(plan.items[1].percent(), 100);
    EXPECT_EQ(plan.items[2].of, 1);
    EXPECT_EQ(plan.items[3].percent(), 33);
    // Counts at the ends of int still read as a share between 0 and 100.
    EXPECT_EQ((EeshPlanItem{.done = INT_MAX, .of = 1}.percent()), 100);
    EXPECT_EQ((EeshPlanItem{.done = INT_MIN, .of = 1}.percent()), 0);
    EXPECT_EQ(plan.doneCount(), 1);
    const auto bare = EeshPlan::fromJson(O(R"({"current": 5})"));
    EXPECT_FALSE(bare.currentRaw);
    EXPECT_FALSE(bare.currentScaled);
    EXPECT_FALSE(bare.rawTarget());
}

}  // namespace
}  // namespace zirvel::test
