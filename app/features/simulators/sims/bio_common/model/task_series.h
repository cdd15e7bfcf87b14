#pragma once
// The rules a strip of numbered tasks shares: opening the strip goes to the first unsolved task,
// "next" moves on without marking, a solve marks its task once and rings once, restart clears
// everything. Each screen adds its own checks through the hooks.
#include <QString>
#include <functional>
#include <vector>

namespace zirvel {

class TaskSeries {
public:
    explicit TaskSeries(int count = 5);

    int count() const { return int(m_solved.size()); }
    bool isOpen() const { return m_open; }
    int index() const { return m_index; }
    bool isSolved(int task) const;
    int solvedCount() const;
    bool allSolved() const { return solvedCount() == count(); }

    // Opens the strip at the first unsolved task of all but the last, else at the last; closes
    // an open one.
    void toggle();
    // Opens the strip at the given task (a lesson that starts at one), marking nothing.
    void openAt(int task);
    // The next task (after the last, the first), marking nothing.
    void next();
    // Clears every mark and goes back to the first task.
    void restart();
    // Marks the current task solved. Only the first solve of a task counts: it rings and
    // returns true.
    bool solve();

    // "Даалгавар {0}/{1}" for the current task, translated.
    QString chipText() const;

    // Called after every change, and once for each task solved (by default the lab chime).
    std::function<void()> onChanged;
    std::function<void(int task)> onSolved;
    std::function<void()> ding;

private:
    void changed();
    std::vector<bool> m_solved;
    int m_index = 0;
    bool m_open = false;
};

}  // namespace zirvel
