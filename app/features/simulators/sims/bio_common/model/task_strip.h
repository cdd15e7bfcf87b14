#pragma once
// The task flow most labs share on top of TaskSeries: whether the current task was solved, and
// whether the strip was closed after its last task. Turning the strip on goes to the first
// unsolved task, "next" moves on without marking and closes after the last one, restarting
// clears every mark. The calls that land on a task say so, so the screen can enter it (its mode
// and presets). A solve rings every time the open task turns solved, a second time too.
#include "app/features/simulators/sims/bio_common/model/task_series.h"

#include <optional>

namespace zirvel {

class TaskStrip {
public:
    explicit TaskStrip(int count = 5)
        : series(count)
    {
    }

    bool isOpen() const { return series.isOpen(); }
    int index() const { return series.index(); }
    bool solved() const { return m_solved; }
    bool allDone() const { return m_allDone; }
    // The open task, none when the strip is closed or finished.
    std::optional<int> current() const;

    // True when the strip opened (the task at index() is to be entered).
    bool toggle();
    // True when it moved to another task; false when the last one was closed.
    bool next();
    // Opens the strip at the first task with every mark cleared.
    void restart();
    // Marks the open task solved; true (and a ding) when it was not solved yet.
    bool solve();

    TaskSeries series;

private:
    bool m_solved = false;
    bool m_allDone = false;
};

}  // namespace zirvel
