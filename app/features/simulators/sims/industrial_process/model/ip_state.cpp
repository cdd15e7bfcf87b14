#include "app/features/simulators/sims/industrial_process/model/ip_state.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/industrial_process/model/ip_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ip {

IpState::IpState(const QString& slug)
    : m_pool(ipProcessesForSlug(slug))
{
    syncTune();
}

IpState::~IpState()
{
    m_advance.cancel();
}

int IpState::processIndex() const
{
    return std::clamp(m_process, 0, int(m_pool.size()) - 1);
}

int IpState::stageIndex() const
{
    return std::clamp(m_stage, 0, int(process().stages.size()) - 1);
}

const IpProcess& IpState::process() const
{
    return *m_pool[size_t(processIndex())];
}

const IpStage& IpState::stage() const
{
    return process().stages[size_t(stageIndex())];
}

void IpState::changed()
{
    if (onChanged)
        onChanged();
}

void IpState::syncTune()
{
    const std::optional<IpEquilibrium>& eq = process().equilibrium;
    if (!eq)
        return;
    m_temperature = std::clamp(kIpOptimumTempC, eq->tMin, eq->tMax);
    m_pressure = std::clamp(eq->pOpt, eq->pMin, eq->pMax);
    m_catalyst = true;
}

void IpState::setMode(IpMode mode)
{
    if (mode == m_mode)
        return;
    m_advance.cancel();
    m_mode = mode;
    m_feedback.reset();
    m_feedbackRight = false;
    if (mode == IpMode::tune)
        syncTune();
    if (mode == IpMode::quiz)
        startQuiz();
    changed();
}

void IpState::pickProcess(int index)
{
    if (index < 0 || index >= int(m_pool.size()) || index == processIndex())
        return;
    m_advance.cancel();
    m_process = index;
    m_stage = 0;
    m_feedback.reset();
    m_feedbackRight = false;
    syncTune();
    if (m_mode == IpMode::quiz)
        startQuiz();
    changed();
}

void IpState::step(int delta)
{
    const int next = std::clamp(stageIndex() + delta, 0, int(process().stages.size()) - 1);
    if (next == stageIndex())
        return;
    m_stage = next;
    changed();
}

void IpState::toggleTable()
{
    m_table = !m_table;
    changed();
}

void IpState::setTemperature(double tempC)
{
    if (const auto& eq = process().equilibrium)
        tempC = std::clamp(tempC, eq->tMin, eq->tMax);
    if (tempC == m_temperature)
        return;
    m_temperature = tempC;
    changed();
}

void IpState::setPressure(double pressure)
{
    if (const auto& eq = process().equilibrium)
        pressure = std::clamp(pressure, eq->pMin, eq->pMax);
    if (pressure == m_pressure)
        return;
    m_pressure = pressure;
    changed();
}

void IpState::toggleCatalyst()
{
    m_catalyst = !m_catalyst;
    changed();
}

void IpState::optimum()
{
    syncTune();
    changed();
}

std::optional<double> IpState::yield() const
{
    const auto& eq = process().equilibrium;
    if (!eq)
        return std::nullopt;
    return eq->yieldAt(m_temperature, m_pressure, m_catalyst);
}

std::optional<double> IpState::rate() const
{
    const auto& eq = process().equilibrium;
    if (!eq)
        return std::nullopt;
    return eq->rateAt(m_temperature, m_pressure, m_catalyst);
}

std::optional<double> IpState::optimumYield() const
{
    const auto& eq = process().equilibrium;
    if (!eq)
        return std::nullopt;
    return eq->yieldAt(kIpOptimumTempC, eq->pOpt, true);
}

QString IpState::tuneCompare() const
{
    const std::optional<double> y = yield();
    const std::optional<double> best = optimumYield();
    if (!y || !best)
        return {};
    const double d = (*y - *best) * 100;
    if (std::abs(d) < 0.05)
        return ipText(QStringLiteral("Одоогийн нөхцөл оновчтой цэгтэй ижил."));
    if (d > 0)
        return ipTextArgs(QStringLiteral("Гарц оновчтойгоос {0} нэгжээр их — үнэтэй нөхцөл."),
                      {numTextMnPoint(d, 1)});
    return ipTextArgs(QStringLiteral("Гарц оновчтойгоос {0} нэгжээр бага."),
                  {numTextMnPoint(-d, 1)});
}

const IpQuestion* IpState::question() const
{
    if (m_questionIndex < 0 || m_questionIndex >= int(m_questions.size()))
        return nullptr;
    return &m_questions[size_t(m_questionIndex)];
}

bool IpState::quizDone() const
{
    return !m_questions.empty() && m_questionIndex >= int(m_questions.size());
}

void IpState::startQuiz()
{
    m_advance.cancel();
    m_questions = ipBuildQuiz(m_pool, m_random, processIndex());
    m_questionIndex = 0;
    m_score = 0;
    m_picked.reset();
    m_answered = false;
    m_tapped.clear();
    m_orderMistake = false;
    m_feedback.reset();
    m_feedbackRight = false;
}

void IpState::pickOption(int index)
{
    const IpQuestion* q = question();
    if (!q || m_answered || q->kind == IpQKind::order || index < 0 ||
        index >= int(q->options.size()))
        return;
    const bool right = index == q->answer;
    m_picked = index;
    m_answered = true;
    m_feedbackRight = right;
    m_feedback = right ? QStringLiteral("Зөв!") : QStringLiteral("Буруу байна. Дахин үзээрэй.");
    if (right)
        ++m_score;
    changed();
    advance(right);
}

void IpState::tapStage(int stage)
{
    const IpQuestion* q = question();
    if (!q || m_answered || q->kind != IpQKind::order)
        return;
    const int stages = int(q->process->stages.size());
    if (stage < 0 || stage >= stages ||
        std::find(m_tapped.begin(), m_tapped.end(), stage) != m_tapped.end())
        return;
    if (stage != int(m_tapped.size())) {
        m_orderMistake = true;
        ++m_shakes;
        m_feedbackRight = false;
        m_feedback = QStringLiteral("Энэ шат хараахан болоогүй байна.");
        changed();
        return;
    }
    m_tapped.push_back(stage);
    m_feedback.reset();
    if (int(m_tapped.size()) < stages) {
        changed();
        return;
    }
    const bool right = !m_orderMistake;
    m_answered = true;
    m_feedbackRight = right;
    m_feedback = right ? QStringLiteral("Зөв! Бүх үе шат дараалалдаа орлоо.")
                       : QStringLiteral("Дараалал бүрдлээ, гэхдээ алдаа гарсан.");
    if (right)
        ++m_score;
    changed();
    advance(right);
}

void IpState::advance(bool right)
{
    m_advance.cancel();
    const auto guard = m_alive.guard();
    m_advance = platform::time::source().after(
        std::chrono::milliseconds(right ? kIpRightAdvanceMs : kIpWrongAdvanceMs),
        [this, guard] {
            if (guard)
                next();
        });
}

void IpState::next()
{
    ++m_questionIndex;
    m_picked.reset();
    m_answered = false;
    m_tapped.clear();
    m_orderMistake = false;
    m_feedback.reset();
    m_feedbackRight = false;
    changed();
}

}  // namespace zirvel::ip
