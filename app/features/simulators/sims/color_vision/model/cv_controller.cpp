#include "app/features/simulators/sims/color_vision/model/cv_controller.h"

#include "app/features/simulators/sims/color_vision/model/cv_text.h"

namespace zirvel::colorvision {

namespace {

QString t(const char* source)
{
    return cvText(source);
}

}  // namespace

CvController::CvController(const QString& slug, std::function<void()> ding)
    : m_state(cvStateForSlug(slug))
{
    if (ding)
        m_tasks.ding = std::move(ding);
}

std::optional<CvTask> CvController::currentTask() const
{
    if (!m_tasks.isOpen() || m_allDone)
        return std::nullopt;
    return kCvTasks[std::size_t(m_tasks.index())];
}

QString CvController::taskPillText() const
{
    if (!m_tasks.isOpen())
        return t("Даалгаврууд");
    const int number = m_allDone ? 5 : m_tasks.index() + 1;
    return cvTextArgs("Даалгавар {0}/{1}", {QString::number(number), QStringLiteral("5")});
}

std::optional<QString> CvController::taskHint() const
{
    const auto task = currentTask();
    if (!task || m_taskDone)
        return std::nullopt;
    return cvCheckTask(*task, m_state).hint;
}

QString CvController::modeHint() const
{
    return m_state.mode == CvMode::compare ? cvCompareSummary(m_state) : cvSummary(m_state);
}

bool CvController::allWell() const
{
    return m_state.mode == CvMode::compare ? m_state.abSame() : m_state.reading().conesActive();
}

CvPage CvController::page() const
{
    CvPage page;
    if (!m_tasks.isOpen()) {
        page.paragraphs = {modeHint(),
                           t("Хялбаршуулсан загвар: лонхонцрын хариуны хувь нь ойролцоо утга.")};
        return page;
    }
    if (m_allDone) {
        page.badge = cvTextArgs("Даалгавар {0}/{1}", {QStringLiteral("5"), QStringLiteral("5")});
        page.paragraphs = {t("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.")};
        page.actionLabel = t("Дахин эхлүүлэх");
        return page;
    }
    const CvTask task = *currentTask();
    page.badge = taskPillText();
    page.paragraphs = {m_taskDone ? cvTaskSuccess(task) : cvTaskText(task)};
    page.hint = taskHint();
    if (!m_taskDone)
        page.actionLabel = t("Дараах");
    else
        page.actionLabel = m_tasks.index() < 4 ? t("Дараагийн даалгавар") : t("Дуусгах");
    return page;
}

void CvController::pageAction()
{
    if (!m_tasks.isOpen())
        return;
    if (m_allDone)
        restartTasks();
    else
        nextTask();
}

void CvController::change(const std::function<void(CvState&)>& update)
{
    CvState next = m_state;
    update(next);
    m_state = next;
    evalTask();
    if (onChanged)
        onChanged();
}

void CvController::evalTask()
{
    const auto task = currentTask();
    if (!task || m_taskDone)
        return;
    if (!cvCheckTask(*task, m_state).ok)
        return;
    m_taskDone = true;
    // A task solved again after a restart of the panel rings again: the series rings only on
    // its first solve, so ring here for a repeat.
    if (!m_tasks.solve() && m_tasks.ding)
        m_tasks.ding();
}

void CvController::setMode(CvMode mode)
{
    change([mode](CvState& s) { s.mode = mode; });
}

void CvController::setEye(CvEye eye)
{
    change([eye](CvState& s) { s.eye = eye; });
}

void CvController::setMix(int channel, double percent)
{
    const int v = cvSliderStep(percent);
    change([channel, v](CvState& s) { (channel == 0 ? s.r : channel == 1 ? s.g : s.b) = v; });
}

void CvController::setWhite(double percent)
{
    const int v = cvSliderStep(percent);
    change([v](CvState& s) { s.white = v; });
}

void CvController::setFilter(CvFilter filter)
{
    change([filter](CvState& s) { s.filter = filter; });
}

void CvController::setLamp(bool sideA, CvLamp lamp)
{
    change([sideA, lamp](CvState& s) { (sideA ? s.lampA : s.lampB) = lamp; });
}

void CvController::setLampPct(bool sideA, double percent)
{
    const int v = cvSliderStep(percent);
    change([sideA, v](CvState& s) { (sideA ? s.pctA : s.pctB) = v; });
}

void CvController::toggleTasks()
{
    m_taskDone = false;
    m_allDone = false;
    m_tasks.toggle();
    change([this](CvState& s) {
        if (m_tasks.isOpen())
            s = cvTaskStart(kCvTasks[std::size_t(m_tasks.index())]);
    });
}

void CvController::nextTask()
{
    m_taskDone = false;
    const int index = m_tasks.index();
    if (index < 4) {
        m_tasks.next();
        change([index](CvState& s) { s = cvTaskStart(kCvTasks[std::size_t(index + 1)]); });
    } else {
        m_allDone = true;
        change([](CvState&) {});
    }
}

void CvController::restartTasks()
{
    m_tasks.restart();
    m_taskDone = false;
    m_allDone = false;
    change([](CvState& s) { s = cvTaskStart(CvTask::yellow); });
}

}  // namespace zirvel::colorvision
