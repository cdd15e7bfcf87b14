#include "app/features/simulators/sims/food_tests/model/ft_controller.h"

#include "app/features/simulators/sims/food_tests/model/ft_text.h"
#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

FtController::FtController(const QString& slug, SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_slug(slug)
    , m_sounds(std::move(sounds))
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_lab = newLab();
    m_loop = std::make_unique<platform::time::FrameLoop>(
        platform::time::FrameDelta::substituting(), [this](double dt) { tick(dt); });
}

FtController::~FtController()
{
    m_noticeTimer.cancel();
    m_loop->stop();
}

std::unique_ptr<FtLab> FtController::newLab() const
{
    const qint64 ms = platform::time::nowMs();
    const qint64 seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return std::make_unique<FtLab>(seconds, ftFocusForSlug(m_slug));
}

bool FtController::ticking() const
{
    return m_loop->isActive();
}

void FtController::change(const std::function<void()>& op)
{
    op();
    evalTask();
    if (m_lab->notice())
        showNotice(*m_lab->notice());
    syncTicker();
    Q_EMIT changed();
}

void FtController::showNotice(const FtNotice& notice)
{
    m_noticeTimer.cancel();
    m_notice = notice;
    const int ms = notice.kind == FtNoticeKind::danger ? kFtDangerMs : kFtNoticeMs;
    m_noticeTimer = platform::time::after(std::chrono::milliseconds(ms), [this] {
        m_notice.reset();
        Q_EMIT changed();
    });
}

void FtController::syncTicker()
{
    const bool heating = m_lab->anyHeating();
    if (heating && !m_loop->isActive())
        m_loop->start();
    else if (!heating && m_loop->isActive())
        m_loop->stop();
}

void FtController::tick(double dt)
{
    const bool hasBenedict = m_lab->offers(FtTest::benedict);
    const bool before = hasBenedict && m_lab->reading(FtTest::benedict).finished;
    m_lab->step(dt);
    evalTask();
    if (hasBenedict && !before && m_lab->reading(FtTest::benedict).finished)
        sound(LabSound::ding);
    syncTicker();
    Q_EMIT changed();
}

void FtController::selectFood(FtFood food)
{
    change([&] { m_lab->selectFood(food); });
}

void FtController::selectTest(FtTest test)
{
    change([&] { m_lab->selectTest(test); });
}

void FtController::prepare()
{
    change([&] { m_lab->prepare(); });
}

void FtController::wash()
{
    change([&] { m_lab->wash(); });
}

void FtController::washAll()
{
    change([&] { m_lab->washAll(); });
}

void FtController::tapBath()
{
    for (FtTest t : m_lab->tests())
        if (m_lab->tubeOf(t).inBath) {
            selectTest(t);
            return;
        }
}

void FtController::act(FtAction action)
{
    bool ok = false;
    change([&] { ok = m_lab->act(action); });
    if (!ok)
        return;
    switch (action) {
    case FtAction::heat: sound(LabSound::bubble); break;
    case FtAction::addSample:
    case FtAction::addEthanol:
    case FtAction::pourWater: sound(LabSound::whoosh); break;
    default: sound(LabSound::drip); break;
    }
}

std::optional<FtAction> FtController::nextStep() const
{
    if (m_lab->reading(m_lab->selected()).finished)
        return std::nullopt;
    for (FtAction a : ftStepsOf(m_lab->selected())) {
        if (a == FtAction::addCuSO4 || a == FtAction::addDrop)
            return a;
        if (!m_lab->done(a))
            return a;
    }
    return std::nullopt;
}

bool FtController::stale(FtTest test) const
{
    const FtTube& t = m_lab->tubeOf(test);
    return t.dirty || (t.food && *t.food != m_lab->food());
}

std::vector<FtTest> FtController::bathTubes() const
{
    std::vector<FtTest> out;
    for (FtTest t : {FtTest::benedict, FtTest::iodine})
        if (m_lab->offers(t) && m_lab->tubeOf(t).inBath)
            out.push_back(t);
    return out;
}

double FtController::bathMinutes() const
{
    double m = 0;
    for (FtTest t : bathTubes())
        m = std::max(m, m_lab->tubeOf(t).bathMinutes);
    return m;
}

QString FtController::bathTimeText() const
{
    if (bathTubes().empty())
        return QStringLiteral("80 °C");
    const double m = bathMinutes();
    const int whole = int(std::floor(m));
    const int s = std::clamp(int(std::floor((m - whole) * 60)), 0, 59);
    return ftTextArgs("80 °C\n{0}:{1} мин",
                      {QString::number(whole), QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'))});
}

QString FtController::actionText(FtAction action) const
{
    const FtTube& t = m_lab->tube();
    if (action == FtAction::heat && t.inBath)
        return t.bathMinutes >= 5 ? ftText("Халаасан") : ftText("Халааж байна");
    if (action == FtAction::addCuSO4 && t.cuDrops > 0)
        return ftTextArgs("CuSO₄ · {0} дусал", {QString::number(t.cuDrops)});
    if (action == FtAction::addDrop && t.drops > 0)
        return ftTextArgs("Дээж · {0} дусал", {QString::number(t.drops)});
    return ftActionLabel(action);
}

bool FtController::showsPrepare() const
{
    return m_lab->needsPrep() && m_lab->tube().food != m_lab->food();
}

QString FtController::prepareLabel() const
{
    return m_lab->food() == FtFood::unknown ? ftText("Нунтгийг усанд холих")
                                            : ftText("Нухуурт нухаж ус нэмэх");
}

QString FtController::samplePill(bool compact) const
{
    const FtFoodInfo& info = m_lab->info();
    const bool powder = m_lab->food() == FtFood::unknown;
    QString state;
    if (!info.solid)
        state = ftText("бэлэн");
    else if (m_lab->needsPrep())
        state = powder ? ftText("нунтаг") : ftText("хатуу");
    else
        state = powder ? ftText("усанд холисон") : ftText("нухсан");
    QString text = ftText(info.label) + QStringLiteral(" · ") + state;
    if (compact) {
        for (int i = 1; i < text.size(); ++i)
            if (text[i] == QLatin1Char(' ') && text[i - 1].isDigit())
                text[i] = QChar(0x00A0);
    }
    return text;
}

double FtController::bathWidth(bool compact) const
{
    if (m_lab->tests().size() == 1)
        return 120;
    return compact ? 74 : 70;
}

bool FtController::hasBath() const
{
    return m_lab->offers(FtTest::iodine) || m_lab->offers(FtTest::benedict);
}

// ---- Tasks ----

std::optional<FtTask> FtController::currentTask() const
{
    if (!m_tasksOn || m_tasksFinished)
        return std::nullopt;
    return FtTask(m_taskIndex);
}

bool FtController::answerRoom() const
{
    const auto task = currentTask();
    return task && !m_taskSolved && ftTaskOptions(*task).has_value();
}

std::optional<QString> FtController::taskHint() const
{
    if (!m_tasksOn || m_tasksFinished || m_taskSolved)
        return std::nullopt;
    if (m_feedback)
        return m_feedback;
    const FtTask task = FtTask(m_taskIndex);
    if (!ftTaskOptions(task))
        return ftCheckTask(task, *m_lab).hint;
    return std::nullopt;
}

QString FtController::taskPillText() const
{
    if (!m_tasksOn)
        return ftText("Даалгаврууд");
    return ftTextArgs("Даалгавар {0}/{1}",
                      {QString::number(m_tasksFinished ? 5 : m_taskIndex + 1), QStringLiteral("5")});
}

void FtController::setMode(bool tasks)
{
    if (tasks == m_tasksOn || (tasks && !tasksOffered()))
        return;
    change([&] {
        m_tasksOn = tasks;
        m_taskSolved = false;
        m_tasksFinished = false;
        m_answer.reset();
        m_feedback.reset();
        if (tasks) {
            m_taskIndex = 4;
            for (int i = 0; i < 4; ++i)
                if (!isSolved(i)) {
                    m_taskIndex = i;
                    break;
                }
        }
    });
}

void FtController::evalTask()
{
    const auto task = currentTask();
    if (!task || m_taskSolved)
        return;
    if (ftTaskOptions(*task) && !m_answer)
        return;
    if (!ftCheckTask(*task, *m_lab, m_answer).ok)
        return;
    m_taskSolved = true;
    m_solved.insert(m_taskIndex);
    m_feedback.reset();
    sound(LabSound::ding);
}

void FtController::pickAnswer(int index)
{
    const auto task = currentTask();
    if (!task || m_taskSolved)
        return;
    const auto options = ftTaskOptions(*task);
    if (!options || index < 0 || index >= options->size())
        return;
    change([&] {
        m_answer = index;
        const FtTaskCheck check = ftCheckTask(*task, *m_lab, index);
        if (check.ok) {
            evalTask();
        } else {
            m_feedback = check.hint;
            m_answer.reset();
        }
    });
    if (!m_taskSolved)
        sound(LabSound::hiss);
}

void FtController::nextTask()
{
    if (!m_tasksOn || m_tasksFinished)
        return;
    change([&] {
        m_taskSolved = false;
        m_answer.reset();
        m_feedback.reset();
        if (m_taskIndex < 4)
            ++m_taskIndex;
        else
            m_tasksFinished = true;
    });
}

void FtController::restartTasks()
{
    change([&] {
        m_solved.clear();
        m_taskIndex = 0;
        m_taskSolved = false;
        m_tasksFinished = false;
        m_answer.reset();
        m_feedback.reset();
        m_lab = newLab();
    });
}

// ---- Layout rules ----

FtRackLayout ftRackLayout(double width, int tubes, double widestName)
{
    FtRackLayout r;
    const int n = std::max(tubes, 1);
    r.width = std::isfinite(width) ? std::clamp(width, 0.0, 84.0 * n) : 0.0;
    r.staggered = r.width / n < widestName + 8;
    r.labelHeight = r.staggered ? 34 : 18;
    return r;
}

double ftLabelLeft(int i, int n, double width, double pillWidth)
{
    const double centre = (i + 0.5) * width / std::max(n, 1);
    return std::clamp(centre - pillWidth / 2, 0.0, std::max(0.0, width - pillWidth));
}

double ftAnswerBarHeight(bool compact)
{
    return compact ? 48 : 38;
}

double ftTubeHeight(double rackHeight, double labelHeight, double answerBar)
{
    const double t = rackHeight - labelHeight - 7 - 4 - answerBar;
    return std::isfinite(t) ? std::clamp(t, 30.0, 170.0) : 30.0;
}

double ftBathWordCentre(double slotHeight, double extent)
{
    const double h = std::isfinite(slotHeight) ? std::max(slotHeight, 0.0) : 0.0;
    const double half = std::isfinite(extent) ? std::clamp(extent / 2, 0.0, h / 2) : 0.0;
    return std::clamp(0.225 * h, half, h - half);
}

std::vector<FtFood> ftTableRows(const FtLab& lab, int room)
{
    std::vector<FtFood> rows = lab.testedFoods();
    if (std::find(rows.begin(), rows.end(), lab.food()) == rows.end())
        rows.push_back(lab.food());
    room = std::max(room, 1);
    if (int(rows.size()) > room)
        rows.erase(rows.begin(), rows.end() - room);
    return rows;
}

FtTableSizes ftTableSizes(double budget, bool compact)
{
    FtTableSizes s;
    s.rowHeight = std::clamp(budget / 7, 22.0, 26.0);
    const double rows = std::floor((budget - (compact ? 4 : 0)) / (1 + s.rowHeight));
    s.rows = std::isfinite(rows) ? std::max(1, int(rows)) : 1;
    return s;
}

double ftLegendScale(bool compact)
{
    return compact ? 22.0 / 21.0 : 1.0;
}

int ftLegendPerRow(double width, double widestMeaning, double k)
{
    const double iw = 22 * k + widestMeaning;
    const double p = std::floor((width + 8 * k) / (iw + 8 * k));
    return std::clamp(std::isfinite(p) ? int(p) : 1, 1, 2);
}

double ftLegendHeight(bool hasDcpip, double textScale, double width, double widestMeaning,
                      double k)
{
    const int p = ftLegendPerRow(width, widestMeaning, k);
    const int rows = (4 + p - 1) / p;
    const double s = textScale * 10.5 * k;
    const double ih = std::max(16 * k, s * 1.1);
    const double lineH = s * 1.1 + 2 * k;
    return 1.5 + 4 * k + rows * ih + (rows - 1) * 3 * k + k + (hasDcpip ? 2 : 1) * lineH + 1;
}

double ftRelativeLuminance(quint32 argb)
{
    const auto lin = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(int((argb >> 16) & 0xFF)) + 0.7152 * lin(int((argb >> 8) & 0xFF)) +
           0.0722 * lin(int(argb & 0xFF));
}

bool ftDarkMark(quint32 argb)
{
    return ftRelativeLuminance(argb) >= 0.3;
}

const std::array<FtLegendSign, 4>& ftLegendSigns()
{
    static const std::array<FtLegendSign, 4> signs = {{
        {"+", "илэрсэн"},
        {"±", "сул"},
        {"−", "илрээгүй"},
        {"?", "найдваргүй"},
    }};
    return signs;
}

QString ftTableName(FtFood food)
{
    return food == FtFood::unknown ? ftText("Нунтаг") : ftText(ftFoodInfo(food).name);
}

QString ftRowSentence(const FtLab& lab, FtFood food)
{
    QStringList parts;
    for (FtTest test : lab.tests()) {
        const auto r = lab.result(food, test);
        if (!r)
            continue;
        QString word;
        if (!r->valid) {
            word = ftText("найдваргүй");
        } else if (r->drops) {
            word = ftTextArgs("дуслын тоо {0}", {QString::number(*r->drops)});
        } else {
            const QString mark = r->mark();
            for (const FtLegendSign& s : ftLegendSigns())
                if (mark == QString::fromUtf8(s.mark))
                    word = ftText(s.meaning);
        }
        parts << ftTestName(test) + QStringLiteral(" — ") + word;
    }
    return ftTableName(food) + QStringLiteral(": ") + parts.join(QStringLiteral(", ")) +
           QLatin1Char('.');
}

}  // namespace zirvel
