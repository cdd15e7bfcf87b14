#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "platform/media/sound_player.h"

#include <gtest/gtest.h>

using namespace zirvel;

TEST(TaskSeries, ToggleOpensAtTheFirstUnsolvedOfAllButTheLast)
{
    struct Case {
        const char* name;
        std::vector<int> solved;
        int opensAt;
    } cases[] = {
        {"none solved", {}, 0},
        {"first solved", {0}, 1},
        {"gap", {0, 2}, 1},
        {"first four solved", {0, 1, 2, 3}, 4},
        {"all solved", {0, 1, 2, 3, 4}, 4},
    };
    for (const Case& c : cases) {
        TaskSeries tasks;
        tasks.ding = {};
        for (int i : c.solved) {
            while (tasks.index() != i)
                tasks.next();
            tasks.solve();
        }
        tasks.toggle();
        EXPECT_TRUE(tasks.isOpen()) << c.name;
        EXPECT_EQ(tasks.index(), c.opensAt) << c.name;
        tasks.toggle();
        EXPECT_FALSE(tasks.isOpen()) << c.name;
    }
}

TEST(TaskSeries, NextSkipsWithoutMarkingAndRestartClears)
{
    TaskSeries tasks;
    int changes = 0;
    tasks.onChanged = [&] { ++changes; };
    tasks.ding = {};
    tasks.next();
    tasks.next();
    EXPECT_EQ(tasks.index(), 2);
    EXPECT_EQ(tasks.solvedCount(), 0);
    for (int i = 0; i < 3; ++i)
        tasks.next();
    EXPECT_EQ(tasks.index(), 0) << "after the last comes the first";
    tasks.solve();
    tasks.restart();
    EXPECT_EQ(tasks.index(), 0);
    EXPECT_EQ(tasks.solvedCount(), 0);
    EXPECT_EQ(changes, 7);
}

TEST(TaskSeries, ASolveMarksOnceAndDingsOnce)
{
    auto& output = platform::media::SoundPlayer::instance();
    output.clearLog();
    TaskSeries tasks;
    std::vector<int> solved;
    tasks.onSolved = [&](int task) { solved.push_back(task); };
    tasks.next();
    EXPECT_TRUE(tasks.solve());
    EXPECT_FALSE(tasks.solve());
    EXPECT_FALSE(tasks.solve());
    EXPECT_EQ(output.count("lab_ding"), 1);
    EXPECT_EQ(solved, std::vector<int>{1});
    EXPECT_TRUE(tasks.isSolved(1));
    EXPECT_FALSE(tasks.isSolved(0));
}

TEST(TaskSeries, ChipShowsTheTaskNumber)
{
    TaskSeries tasks;
    tasks.next();
    EXPECT_EQ(tasks.chipText(), QString::fromUtf8("Даалгавар 2/5"));
    L10n::current().setTable(QStringLiteral("en"),
                             {{QString::fromUtf8("Даалгавар {0}/{1}"), "Task {0}/{1}"}});
    EXPECT_EQ(tasks.chipText(), "Task 2/5");
    L10n::current().setTable(QStringLiteral("mn"), {});
}
