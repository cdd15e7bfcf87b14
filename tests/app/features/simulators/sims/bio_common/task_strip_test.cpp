#include "app/features/simulators/sims/bio_common/model/task_strip.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

struct Strip {
    Strip()
    {
        strip.series.ding = [this] { ++dings; };
    }
    void solveAt(int task)
    {
        while (strip.index() != task)
            strip.next();
        strip.solve();
    }
    TaskStrip strip{5};
    int dings = 0;
};

TEST(TaskStripTest, OpeningResumesAtTheFirstUnsolvedTaskOfAllButTheLast)
{
    struct Case {
        const char* name;
        std::vector<int> solved;
        int resumesAt;
    } const cases[] = {
        {"fresh", {}, 0},
        {"first and third solved", {0, 2}, 1},
        {"first four solved", {0, 1, 2, 3}, 4},
        {"all five solved", {0, 1, 2, 3, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strip s;
        EXPECT_TRUE(s.strip.toggle());
        for (const int t : c.solved)
            s.solveAt(t);
        EXPECT_FALSE(s.strip.toggle()) << "closing";
        EXPECT_FALSE(s.strip.current());
        EXPECT_TRUE(s.strip.toggle());
        EXPECT_EQ(s.strip.current(), c.resumesAt);
        EXPECT_FALSE(s.strip.solved()) << "a reopened task is checked again";
    }
}

TEST(TaskStripTest, NextClosesAfterTheLastAndEverySolveRings)
{
    Strip s;
    s.strip.toggle();
    EXPECT_TRUE(s.strip.solve());
    EXPECT_FALSE(s.strip.solve()) << "a solved task is not solved twice";
    EXPECT_EQ(s.dings, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.strip.next());
    EXPECT_EQ(s.strip.current(), 4);
    EXPECT_FALSE(s.strip.next());
    EXPECT_TRUE(s.strip.allDone());
    EXPECT_FALSE(s.strip.current());
    EXPECT_FALSE(s.strip.solve()) << "nothing to solve once finished";
    EXPECT_FALSE(s.strip.series.isSolved(4)) << "skipping marks nothing";

    s.strip.toggle();
    s.strip.toggle();
    ASSERT_EQ(s.strip.current(), 1);
    s.strip.restart();
    EXPECT_EQ(s.strip.current(), 0);
    EXPECT_EQ(s.strip.series.solvedCount(), 0);
    s.strip.solve();
    EXPECT_EQ(s.dings, 2);
    // A task solved before and reached again rings again.
    Strip again;
    again.strip.toggle();
    again.solveAt(4);
    again.strip.toggle();
    again.strip.toggle();
    ASSERT_EQ(again.strip.current(), 0);
    again.solveAt(4);
    EXPECT_EQ(again.dings, 2);
}

}  // namespace
}  // namespace zirvel
