#pragma once
// The pages of a home lab walkthrough without their views: introduction, the steps one by one,
// the explanation (never inside an exam) and the closing question.
#include "app/features/activities/content/content_readers.h"

#include <optional>
#include <vector>

namespace zirvel {

using content::LabQuestion;
using content::LabStep;

class LabWalk {
public:
    enum class Phase { intro, steps, why, quiz };

    LabWalk(std::vector<LabStep> steps, std::optional<QString> why, bool inExam);

    Phase phase() const { return m_phase; }
    int step() const { return m_step; }
    int stepCount() const { return int(m_steps.size()); }
    const LabStep& currentStep() const { return m_steps[size_t(m_step)]; }
    bool onLastStep() const { return m_step >= stepCount() - 1; }
    // On by one page; the question is the last one.
    void advance();
    Phase afterSteps() const;

private:
    std::vector<LabStep> m_steps;
    std::optional<QString> m_why;
    bool m_inExam;
    Phase m_phase = Phase::intro;
    int m_step = 0;
};

// Option rows of the question: two to a row on a phone (an odd last one alone), else one.
std::vector<std::vector<int>> labOptionRows(int options, bool phone);
// The phone sizes apply below 500 window pixels high.
bool labPhone(double windowHeight);

}  // namespace zirvel
