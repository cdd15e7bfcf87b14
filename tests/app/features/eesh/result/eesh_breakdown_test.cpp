#include "app/data/models/eesh_attempt.h"
#include "app/features/eesh/result/eesh_breakdown.h"
#include "app/features/eesh/result/eesh_grid_layout.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

EeshTask task(const char* id, double points, const char* kind = "mc",
              std::optional<QString> chapter = std::nullopt)
{
    EeshTask t;
    t.id = QString::fromUtf8(id);
    t.no = t.id;
    t.kind = QString::fromUtf8(kind);
    t.points = points;
    t.chapter = std::move(chapter);
    return t;
}

EeshTaskResult result(bool answered, bool correct, double score, double maxScore)
{
    EeshTaskResult r;
    r.answered = answered;
    r.correct = correct;
    r.score = score;
    r.maxScore = maxScore;
    return r;
}

}  // namespace

TEST(EeshBreakdownTest, SumsPointsByKindAndListsWhatWasNotCorrect)
{
    EeshAttempt a;
    a.tasks = {task("1", 1), task("2", 2), task("3", 3, "open"), task("4", 4, "open")};
    a.results["1"] = result(true, true, 1, 1);
    // No entry for "2": unanswered, still worth its points.
    a.results["3"] = result(true, false, 1, 0);  // a maximum of 0 falls back to the task's points
    a.results["4"] = result(true, true, 4, 4);

    const EeshBreakdown b = EeshBreakdown::of(a);
    EXPECT_DOUBLE_EQ(b.choiceEarned, 1);
    EXPECT_DOUBLE_EQ(b.choiceMax, 3);
    EXPECT_DOUBLE_EQ(b.openEarned, 5);
    EXPECT_DOUBLE_EQ(b.openMax, 7);
    ASSERT_EQ(b.notCorrect.size(), 2u);
    EXPECT_EQ(b.notCorrect[0].id, "2");
    EXPECT_EQ(b.notCorrect[1].id, "3");
    EXPECT_TRUE(b.chapters.empty());  // tasks without a chapter count only in the sums
}

TEST(EeshBreakdownTest, ChaptersGoWeakestFirstAndTiesKeepPaperOrder)
{
    EeshAttempt a;
    a.tasks = {task("1", 5, "mc", "b"), task("2", 5, "mc", "a"), task("3", 5, "mc", "c"),
               task("4", 0, "mc", "z")};
    a.results["1"] = result(true, false, 2, 5);  // b: 40 %
    a.results["2"] = result(true, false, 2, 5);  // a: 40 %
    a.results["3"] = result(true, true, 5, 5);   // c: 100 %
    a.results["4"] = result(true, false, 0, 0);  // z: worth nothing, 0 %

    const EeshBreakdown b = EeshBreakdown::of(a);
    ASSERT_EQ(b.chapters.size(), 4u);
    EXPECT_EQ(b.chapters[0].chapter, "z");
    EXPECT_EQ(b.chapters[0].percent(), 0);
    EXPECT_EQ(b.chapters[1].chapter, "b");
    EXPECT_EQ(b.chapters[2].chapter, "a");
    EXPECT_EQ(b.chapters[1].percent(), 40);
    EXPECT_EQ(b.chapters[3].chapter, "c");
    EXPECT_EQ(EeshChapterScore({"x", 1, 8}).percent(), 13);  // 12.5 rounds away from zero
}

TEST(EeshBreakdownTest, StatusOfEachTaskAndTheCountsLine)
{
    struct Row {
        const char* what;
        const char* kind;
        std::optional<EeshTaskResult> result;
        EeshTaskStatus status;
    };
    const Row rows[] = {
        {"no result", "mc", std::nullopt, EeshTaskStatus::unanswered},
        {"correct", "mc", result(true, true, 1, 1), EeshTaskStatus::correct},
        {"2 of 2 but not correct", "open", result(true, false, 2, 0), EeshTaskStatus::wrong},
        {"not answered, 0", "mc", result(false, false, 0, 2), EeshTaskStatus::unanswered},
        {"not answered, 0.5", "mc", result(false, false, 0.5, 2), EeshTaskStatus::wrong},
        {"not answered, 0.5, open", "open", result(false, false, 0.5, 2), EeshTaskStatus::partial},
        {"open 1 of 2", "open", result(true, false, 1, 2), EeshTaskStatus::partial},
    };
    EeshAttempt a;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const QString id = QString::number(i);
        a.tasks.push_back(task(id.toUtf8().constData(), 2, rows[i].kind));
        if (rows[i].result)
            a.results[id] = *rows[i].result;
        EXPECT_EQ(eeshTaskStatus(a.tasks.back(), a.resultFor(id)), rows[i].status) << rows[i].what;
    }
    const EeshStatusCounts counts = EeshStatusCounts::of(a);
    EXPECT_EQ(counts.correct, 1);
    EXPECT_EQ(counts.wrong, 2);
    EXPECT_EQ(counts.partial, 2);
    EXPECT_EQ(counts.unanswered, 2);
    EXPECT_EQ(counts.line(), QString::fromUtf8("Зөв 1 · Буруу 2 · Хариулаагүй 2 · Хэсэгчлэн 2"));

    EXPECT_EQ(EeshStatusCounts{}.line(), QString::fromUtf8("Зөв 0 · Буруу 0 · Хариулаагүй 0"));
}

TEST(EeshGridLayoutTest, RowsHeightsAndWidths)
{
    struct Row {
        size_t choice, open;
        double w, h;
        bool wantHint;
        int rows;
        bool hint;
        double cell;
    };
    const Row rows[] = {
        {40, 4, 340, 300, true, 5, true, 30},     // (300 − 40 − 6 − 12) / 5 = 48.4, capped
        {40, 4, 340, 100, true, 5, true, 17.6},   // too short: (100 − 12) / 5
        {40, 4, 340, 60, false, 5, false, 17},    // never below 17
        {41, 5, 340, 300, false, 7, false, 30},   // a started line counts as a row
        {10, 0, 270, 120, true, 1, false, 30},    // the hint needs 280 px
        {10, 0, 300, 60, false, 1, false, 30},    // 34 px, capped at 30
        {0, 0, 300, 300, true, 0, true, 28},
    };
    for (const Row& r : rows) {
        const eesh_grid::Layout l = eesh_grid::fit(r.choice, r.open, r.w, r.h, r.wantHint);
        EXPECT_EQ(l.rows, r.rows) << r.choice << "+" << r.open << " in " << r.h;
        EXPECT_EQ(l.hint, r.hint) << r.w;
        EXPECT_NEAR(l.cellHeight, r.cell, 1e-9) << r.choice << "+" << r.open << " in " << r.h;
    }
    const eesh_grid::Layout l = eesh_grid::fit(40, 4, 327, 300, true);
    EXPECT_NEAR(l.choiceWidth, 29.95, 1e-9);
    EXPECT_NEAR(l.openWidth, 79.45, 1e-9);
    // Ten choice cells or four open cells and their gaps just fit the width.
    EXPECT_LT(10 * l.choiceWidth + 9 * eesh_grid::kGap, 327);
    EXPECT_LT(4 * l.openWidth + 3 * eesh_grid::kGap, 327);
}
