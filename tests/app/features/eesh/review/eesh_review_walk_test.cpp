#include "app/features/eesh/review/eesh_review_walk.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::eesh_review;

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

EeshTaskResult graded(bool correct, double score, double max, std::optional<QString> given = std::nullopt,
                      std::optional<QString> right = std::nullopt)
{
    EeshTaskResult r;
    r.answered = true;
    r.correct = correct;
    r.score = score;
    r.maxScore = max;
    if (given)
        r.given = EeshAnswer::ofChoice(*given);
    if (right)
        r.answer = EeshAnswer::ofChoice(*right);
    return r;
}

// Tasks 1..5: 1 right, 2 wrong, 3 right, 4 without a result, 5 right.
EeshAttempt paper()
{
    EeshAttempt a;
    a.finished = true;
    for (const char* id : {"1", "2", "3", "4", "5"})
        a.tasks.push_back(task(QString::fromUtf8(id)));
    a.results["1"] = graded(true, 1, 1);
    a.results["2"] = graded(false, 0, 1, "B", "D");
    a.results["3"] = graded(true, 1, 1);
    a.results["5"] = graded(true, 1, 1);
    return a;
}

QString idAt(const EeshAttempt& a, const Walk& w)
{
    return a.tasks[static_cast<size_t>(w.taskIndex())].id;
}

}  // namespace

TEST(EeshReviewWalkTest, TheTaskQueryIsAppliedOnceAndUnknownIdsAreIgnored)
{
    const EeshAttempt a = paper();
    State s;
    s.wrongOnly = true;
    applyTask(s, a, QStringLiteral("3"));
    EXPECT_FALSE(s.wrongOnly);
    EXPECT_EQ(idAt(a, walk(s, a)), "3");
    // The learner moves on; a refresh applies the query again, which must not move them back.
    s.index = 4;
    applyTask(s, a, QStringLiteral("3"));
    EXPECT_EQ(idAt(a, walk(s, a)), "5");

    State unknown;
    applyTask(unknown, a, QStringLiteral("nope"));
    EXPECT_TRUE(unknown.taskApplied);
    EXPECT_EQ(idAt(a, walk(unknown, a)), "1");
}

TEST(EeshReviewWalkTest, TheMissedFilter)
{
    const EeshAttempt a = paper();
    State s;
    s.index = 2;  // task 3, correct
    chooseFilter(s, a, 1);
    Walk w = walk(s, a);
    EXPECT_TRUE(w.missedShown);
    EXPECT_EQ(w.list, (std::vector<int>{1, 3}));  // the wrong one and the one without a result
    EXPECT_EQ(idAt(a, w), "2");                    // the first missed task
    s.index = 1;                                   // task 4
    chooseFilter(s, a, 0);
    w = walk(s, a);
    EXPECT_FALSE(w.missedShown);
    EXPECT_EQ(idAt(a, w), "4");  // back to all keeps the task

    // Ends of the walk, and an index out of range is clamped.
    s.index = 0;
    EXPECT_FALSE(walk(s, a).hasPrev());
    EXPECT_TRUE(walk(s, a).hasNext());
    s.index = 99;
    EXPECT_EQ(walk(s, a).current, 4);
    EXPECT_FALSE(walk(s, a).hasNext());

    // Nothing missed: the missed list cannot be shown even when asked for.
    EeshAttempt allRight = paper();
    allRight.results["2"] = graded(true, 1, 1);
    allRight.results["4"] = graded(true, 1, 1);
    State t;
    chooseFilter(t, allRight, 1);
    w = walk(t, allRight);
    EXPECT_TRUE(w.missed.empty());
    EXPECT_FALSE(w.missedShown);
    EXPECT_EQ(w.list.size(), 5u);
}

TEST(EeshReviewWalkTest, HeaderChips)
{
    const EeshTask mc = task("1");
    const EeshTaskResult wrong = graded(false, 0, 1, "B", "D");
    auto chips = headerChips(mc, &wrong, EeshAnswer::ofChoice("B"), false);
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0].key, "eesh-review-status");
    EXPECT_EQ(chips[0].text, QString::fromUtf8("Буруу"));
    EXPECT_EQ(chips[0].icon, ChipIcon::cross);
    EXPECT_EQ(chips[1].text, QString::fromUtf8("Чиний хариу: B"));
    EXPECT_EQ(chips[1].color, 0xFFF8D7D3u);  // red
    EXPECT_EQ(chips[2].key, "eesh-review-correct");
    EXPECT_EQ(chips[2].text, QString::fromUtf8("Зөв хариу: D"));
    EXPECT_EQ(chips[2].color, 0xFFD5F0E8u);  // green
    EXPECT_EQ(headerChips(mc, &wrong, EeshAnswer::ofChoice("B"), true)[1].text, QString::fromUtf8("Чиний: B"));
    EXPECT_TRUE(compactHeader(519));
    EXPECT_FALSE(compactHeader(520));

    // Right: the status and the learner's letter in green, no right-answer chip.
    const EeshTaskResult right = graded(true, 1, 1, "D", "D");
    chips = headerChips(mc, &right, EeshAnswer::ofChoice("D"), false);
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[1].color, 0xFFD5F0E8u);

    // An open task worth 2 with 1 earned: partial and its points; a result without a maximum
    // falls back to the task's points.
    const EeshTask open = task("2.1", 2, "open");
    EeshTaskResult half = graded(false, 1, 2);
    chips = headerChips(open, &half, std::nullopt, false);
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0].text, QString::fromUtf8("Хэсэгчлэн"));
    EXPECT_EQ(chips[0].icon, ChipIcon::none);
    EXPECT_EQ(chips[1].text, QString::fromUtf8("Оноо: 1/2"));
    half.maxScore = 0;
    EXPECT_EQ(headerChips(open, &half, std::nullopt, false)[1].text, QString::fromUtf8("Оноо: 1/2"));

    // No result: unanswered, only the learner's saved letter, no right letter.
    chips = headerChips(mc, nullptr, EeshAnswer::ofChoice("A"), false);
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0].icon, ChipIcon::minus);
    EXPECT_EQ(chips[1].key, "eesh-review-yours");
}

TEST(EeshReviewWalkTest, BottomBarShares)
{
    const EeshTaskResult wrong = graded(false, 0, 1, "B", "D");
    const EeshTaskResult right = graded(true, 1, 1);
    EeshTaskResult skipped;  // not answered
    struct Case {
        double width;
        const EeshTaskResult* result;
        bool notebook;
        std::optional<QString> text;
        double notebookWidth, position, filter;
    } cases[] = {
        {419, &wrong, true, std::nullopt, 44, 60, 419 - (52 + 60 + 44 + 8) - 44.0},
        {420, &wrong, true, QString::fromUtf8("Дэвтэрт"), 120, 72, 420 - (52 + 72 + 44 + 8) - 120.0},
        {539, &wrong, true, QString::fromUtf8("Дэвтэрт"), 120, 72, 539 - (52 + 72 + 44 + 8) - 120.0},
        {540, &wrong, true, QString::fromUtf8("Дэвтэрт нэмэгдсэн"), 190, 72, 540 - 176 - 190.0},
        {800, &right, false, std::nullopt, 0, 72, 800 - 176.0},
        {800, &skipped, false, std::nullopt, 0, 72, 800 - 176.0},
        {800, nullptr, false, std::nullopt, 0, 72, 800 - 176.0},
        {200, nullptr, false, std::nullopt, 0, 60, 80},  // never below 80
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const Bar b = bottomBar(c.width, c.result);
        EXPECT_EQ(b.notebook, c.notebook);
        EXPECT_EQ(b.notebookText, c.text);
        EXPECT_DOUBLE_EQ(b.notebookWidth, c.notebookWidth);
        EXPECT_DOUBLE_EQ(b.positionWidth, c.position);
        EXPECT_DOUBLE_EQ(b.filterMaxWidth, c.filter);
    }
}

TEST(EeshReviewWalkTest, SolutionPadHeight)
{
    EeshTask flat = task("chem-2021-A-2.1", 2, "open");
    flat.slots = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}};  // five single slots: two rows of four
    EXPECT_DOUBLE_EQ(solutionPadHeight(flat), 2 * 46 + 1 * 6);
    flat.slots = {{"a"}};
    EXPECT_DOUBLE_EQ(solutionPadHeight(flat), 46 + 6);
    // Biology groups pack into rows, and each row brings its gap.
    EeshTask grouped = task("bio-2021-A-2.1", 2, "open");
    grouped.slots = {{"a", "b", "c"}, {"d", "e"}};
    EXPECT_DOUBLE_EQ(solutionPadHeight(grouped), 2 * 46 + 2 * 6);
}

TEST(EeshReviewWalkTest, GivenAnswerPrefersTheGradedOne)
{
    EeshAttempt a = paper();
    a.answers["2"] = EeshAnswer::ofChoice("C");
    a.answers["4"] = EeshAnswer::ofChoice("E");
    EXPECT_EQ(givenAnswer(a, a.tasks[1])->choice(), QStringLiteral("B"));
    EXPECT_EQ(givenAnswer(a, a.tasks[3])->choice(), QStringLiteral("E"));
    EXPECT_FALSE(givenAnswer(a, a.tasks[0]));
}
