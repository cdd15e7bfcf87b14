#include "app/features/activities/content/lab/lab_walk.h"

namespace zirvel {

LabWalk::LabWalk(std::vector<LabStep> steps, std::optional<QString> why, bool inExam)
    : m_steps(std::move(steps))
    , m_why(std::move(why))
    , m_inExam(inExam)
{
}

LabWalk::Phase LabWalk::afterSteps() const
{
    return m_why && !m_why->trimmed().isEmpty() && !m_inExam ? Phase::why : Phase::quiz;
}

void LabWalk::advance()
{
    switch (m_phase) {
    case Phase::intro:
        m_phase = m_steps.empty() ? afterSteps() : Phase::steps;
        break;
    case Phase::steps:
        if (m_step < stepCount() - 1)
            ++m_step;
        else
            m_phase = afterSteps();
        break;
    case Phase::why:
        m_phase = Phase::quiz;
        break;
    case Phase::quiz:
        break;
    }
}

std::vector<std::vector<int>> labOptionRows(int options, bool phone)
{
    std::vector<std::vector<int>> rows;
    for (int i = 0; i < options; i += phone ? 2 : 1) {
        if (phone && i + 1 < options)
            rows.push_back({i, i + 1});
        else
            rows.push_back({i});
    }
    return rows;
}

bool labPhone(double windowHeight)
{
    return windowHeight < 500;
}

}  // namespace zirvel
