#include "app/features/simulators/sims/bio_common/model/task_series.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"

#include <algorithm>

namespace zirvel {

TaskSeries::TaskSeries(int count)
    : m_solved(std::size_t(std::max(1, count)), false)
{
    ding = [] { service(labSfxProvider).play(LabSound::ding); };
}

bool TaskSeries::isSolved(int task) const
{
    return task >= 0 && task < count() && m_solved[std::size_t(task)];
}

int TaskSeries::solvedCount() const
{
    return int(std::count(m_solved.begin(), m_solved.end(), true));
}

void TaskSeries::changed()
{
    if (onChanged)
        onChanged();
}

void TaskSeries::toggle()
{
    if (m_open) {
        m_open = false;
    } else {
        m_open = true;
        const int last = count() - 1;
        m_index = last;
        for (int i = 0; i < last; ++i) {
            if (!m_solved[std::size_t(i)]) {
                m_index = i;
                break;
            }
        }
    }
    changed();
}

void TaskSeries::openAt(int task)
{
    m_open = true;
    m_index = std::clamp(task, 0, count() - 1);
    changed();
}

void TaskSeries::next()
{
    m_index = (m_index + 1) % count();
    changed();
}

void TaskSeries::restart()
{
    std::fill(m_solved.begin(), m_solved.end(), false);
    m_index = 0;
    changed();
}

bool TaskSeries::solve()
{
    if (m_solved[std::size_t(m_index)])
        return false;
    m_solved[std::size_t(m_index)] = true;
    if (ding)
        ding();
    if (onSolved)
        onSolved(m_index);
    changed();
    return true;
}

QString TaskSeries::chipText() const
{
    return bioTextArgs(QStringLiteral("Даалгавар {0}/{1}"),
                       {QString::number(m_index + 1), QString::number(count())});
}

}  // namespace zirvel
