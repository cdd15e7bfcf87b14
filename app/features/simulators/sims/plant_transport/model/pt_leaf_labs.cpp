#include "app/features/simulators/sims/plant_transport/model/pt_leaf_labs.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/plant_transport/model/pt_controller.h"
#include "app/features/simulators/sims/plant_transport/model/pt_texts.h"

#include <algorithm>
#include <cmath>

namespace zirvel::plant {

PtLeafLabState::PtLeafLabState()
{
    const auto fresh = ptDefaultLeaves();
    leaves.assign(fresh.begin(), fresh.end());
}

double ptPoreTarget(bool light, bool watered)
{
    return light && watered ? kPtPoreOpen : kPtPoreShut;
}

int ptPoreFlow(double openness, double target)
{
    if (target - openness >= kPtPoreNear)
        return 1;
    if (openness - target >= kPtPoreNear)
        return -1;
    return 0;
}

std::vector<int> ptHourColumns(int hours)
{
    std::vector<int> out{0};
    if (hours >= 2)
        out.push_back(hours / 2);
    if (hours > 0)
        out.push_back(hours);
    return out;
}

QString ptCobaltStatus(const PtCobaltTrial& trial, double minutes)
{
    if (minutes <= 0)
        return bioSay("Цаас бүгд цэнхэр");
    if (trial.pinkness(PtPaper::upper, minutes) >= 1)
        return bioSay("Хоёр тал ягаарлаа");
    if (trial.pinkness(PtPaper::lower, minutes) >= 1)
        return bioSay("Доод тал ягаарлаа");
    return bioSay("Цаас чийг шингээж байна");
}

QString ptCobaltDoneNotice(const PtCobaltTrial& trial)
{
    return bioSayArgs("Доод тал {0}, дээд тал {1}-д ягаарлаа.",
                      {ptCobaltRecord(trial, PtPaper::lower), ptCobaltRecord(trial, PtPaper::upper)});
}

QString ptLeavesStatus(const std::vector<PtLeaf>& leaves, int hours)
{
    if (hours <= 0 || leaves.empty())
        return bioSay("Навч бүрийг жигнэсэн");
    return bioSayArgs("{0} навч хамгийн их хорчийлоо", {ptCoatLetter(ptMostLoss(leaves, hours))});
}

// ---- The controller's leaf labs ----

bool PtController::leafQuestion() const
{
    return m_tasks.tasksOn() && !m_tasks.allDone() && currentTask() == PtTask::leaves
        && !m_tasks.taskDone() && m_state.hoursWeighed > 3 && !m_leaf.weighing;
}

void PtController::cancelLeafLabs()
{
    // The paper keeps the minutes it was watched; a waited hour is not counted.
    m_leaf.cobaltRunning = false;
    m_leaf.weighing.reset();
}

void PtController::newCobaltLeaf()
{
    if (m_leaf.cobaltRunning)
        return;
    m_tasks.changed([&] {
        m_leaf.cobalt = PtCobaltTrial::random(rng());
        m_leaf.cobaltMin = 0;
    });
}

void PtController::startCobalt()
{
    if (m_leaf.cobaltRunning)
        return;
    m_tasks.changed([&] {
        // A leaf watched to the end has given its reading: the next trial takes a new one.
        if (m_leaf.cobaltMin >= kPtCobaltMinutes)
            m_leaf.cobalt = PtCobaltTrial::random(rng());
        m_leaf.cobaltMin = 0;
        m_leaf.cobaltRunning = true;
    });
}

void PtController::weigh()
{
    if (m_leaf.weighing || m_state.hoursWeighed >= kPtMostHours)
        return;
    m_tasks.changed([&] { m_leaf.weighing = 0.0; });
}

void PtController::newLeaves()
{
    if (m_leaf.weighing)
        return;
    m_tasks.changed([&] {
        const auto leaves = ptRandomLeaves(rng());
        m_leaf.leaves.assign(leaves.begin(), leaves.end());
        m_state.hoursWeighed = 0;
        m_state.leafAnswerLower.reset();
    });
}

void PtController::answerLeaves(bool lower)
{
    m_tasks.changed([&] {
        m_state.leafAnswerLower = lower;
        if (!lower)
            m_tasks.showNotice(bioSay("Б ба В навчийг харьцуул: доод тал нь ил В навч их ус алдсан."));
    });
}

void PtController::setStoma(std::optional<bool> light, std::optional<bool> water)
{
    m_tasks.changed([&] {
        if (light)
            m_stomaLight = *light;
        if (water)
            m_stomaWater = *water;
    });
}

void PtController::stepCobalt(double dt)
{
    if (!m_leaf.cobaltRunning)
        return;
    m_leaf.cobaltMin =
        std::min(kPtCobaltMinutes, m_leaf.cobaltMin + dt * kPtCobaltMinutes / kPtCobaltSeconds);
    if (m_leaf.cobaltMin < kPtCobaltMinutes)
        return;
    m_leaf.cobaltRunning = false;
    auto& history = m_leaf.cobaltHistory;
    if (int(history.size()) >= kPtCobaltKept)
        history.erase(history.begin());
    history.push_back(m_leaf.cobalt);
    m_tasks.showNotice(ptCobaltDoneNotice(m_leaf.cobalt), true);
    sound(LabSound::ding);
}

void PtController::stepLeaves(double dt)
{
    if (!m_leaf.weighing)
        return;
    m_leaf.weighing = std::min(1.0, *m_leaf.weighing + dt / kPtHourSeconds);
    if (*m_leaf.weighing < 1)
        return;
    m_leaf.weighing.reset();
    m_state.hoursWeighed = std::min(kPtMostHours, m_state.hoursWeighed + 1);
    m_tasks.evalTask();
}

void PtController::stepStoma(double dt)
{
    const double target = poreTarget();
    const double d = target - m_leaf.stomaOpen;
    if (std::abs(d) < 0.001)
        return;
    m_leaf.stomaOpen += std::copysign(std::min(std::abs(d), kPtPoreSpeed * dt), d);
    if (std::abs(target - m_leaf.stomaOpen) >= kPtPoreNear)
        return;
    // Arrived: the state of the conditions is what the pore now shows.
    m_leaf.stomaOpen = target;
    const auto [at, added] = m_state.stomaSeen.insert(stomaState());
    if (added)
        m_tasks.evalTask();
}

}  // namespace zirvel::plant
