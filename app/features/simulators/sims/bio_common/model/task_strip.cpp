#include "app/features/simulators/sims/bio_common/model/task_strip.h"

namespace zirvel {

std::optional<int> TaskStrip::current() const
{
    if (!series.isOpen() || m_allDone)
        return std::nullopt;
    return series.index();
}

bool TaskStrip::toggle()
{
    series.toggle();
    m_solved = false;
    m_allDone = false;
    return series.isOpen();
}

bool TaskStrip::next()
{
    m_solved = false;
    if (series.index() < series.count() - 1) {
        series.next();
        return true;
    }
    m_allDone = true;
    return false;
}

void TaskStrip::restart()
{
    series.restart();
    if (!series.isOpen())
        series.openAt(0);
    m_solved = false;
    m_allDone = false;
}

bool TaskStrip::solve()
{
    if (!current() || m_solved)
        return false;
    m_solved = true;
    // A task solved before (and skipped back to) rings again.
    if (!series.solve() && series.ding)
        series.ding();
    return true;
}

}  // namespace zirvel
