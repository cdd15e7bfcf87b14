#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/reaction_time/model/rt_path.h"
#include "platform/app/random.h"
#include "platform/media/sound_player.h"
#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel::reaction_time {

namespace {

constexpr double kStepHalf = 0.5;

double toHalf(double cm)
{
    return std::round(cm / kStepHalf) * kStepHalf;
}

int slot(RtMeanOf of)
{
    return of == RtMeanOf::second ? 1 : 0;
}

QString num(int n)
{
    return QString::number(n);
}

}  // namespace

RtController::RtController(const QString& slug, RtEnv env)
    : m_env(std::move(env))
    , m_sounds(bioSoundSink(m_env.sounds))
    , m_tasks(BioTaskLab::reactionTime, hooks())
{
    if (!m_env.stopwatch)
        m_env.stopwatch = [] { return platform::time::monotonicUs(); };
    if (!m_env.random)
        m_env.random = &platform::app::unseededRandom();
    if (!m_env.soundOk)
        m_env.soundOk = [] { return platform::media::soundAllowed(); };
    m_clockStart = m_env.stopwatch();
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); }, [this] { redraw(); });
    const RtStart start = rtStartForSlug(slug);
    m_mode = start.mode;
    m_tasks.start(int(start.task));
    if (m_env.ticking)
        m_loop = std::make_unique<platform::time::FrameLoop>(platform::time::FrameDelta::substituting(),
                                                             [this](double dt) { frame(dt); });
}

RtController::~RtController() = default;

BioTaskHooks RtController::hooks()
{
    BioTaskHooks hooks;
    hooks.check = [this](int task) { return checkTask(RtTask(task)); };
    hooks.text = [](int task) { return rtTaskText(RtTask(task)); };
    hooks.success = [](int task) { return rtTaskSuccess(RtTask(task)); };
    return hooks;
}

void RtController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void RtController::redraw()
{
    Q_EMIT rebuilt();
}

double RtController::now() const
{
    return double(m_env.stopwatch() - m_clockStart) / 1e6;
}

// ---- Derived conditions ----

bool RtController::soundCond() const
{
    return fairMeasuring() && m_factor == RtFactor::signal && m_trialsA.size() >= kRtTriesPerSet;
}

bool RtController::distractOn() const
{
    return fairMeasuring() && m_factor == RtFactor::distraction && m_trialsA.size() >= kRtTriesPerSet;
}

bool RtController::canMeasure() const
{
    if (m_mode == kRtQuickMode)
        return m_quickTrials.size() < kRtTriesPerSet;
    return m_fairStep == 2 && m_trialsB.size() < kRtTriesPerSet;
}

double RtController::stageTop() const
{
    if (fairMeasuring())
        return m_compact ? 98 : 84;
    return 30;
}

bool RtController::pathAnimating() const
{
    return m_pathOpen && m_pathT < (m_pathReflex ? kRtReflexAnimSec : kRtReactionAnimSec);
}

double RtController::pathProgress() const
{
    const double d = m_pathReflex ? kRtReflexAnimSec : kRtReactionAnimSec;
    return std::clamp(m_pathT / d, 0.0, 1.0);
}

void RtController::setViewWidth(double width)
{
    m_compact = width < kRtCompactBelow;
}

// ---- The measuring cycle ----

void RtController::syncTicker()
{
    const bool must = m_phase == RtPhase::waiting || m_phase == RtPhase::falling || distractOn() || pathAnimating();
    if (must && !m_tickerOn) {
        m_tickerOn = true;
        if (m_loop)
            m_loop->start();
    } else if (!must && m_tickerOn) {
        m_tickerOn = false;
        if (m_loop)
            m_loop->stop();
    }
}

void RtController::resetStage()
{
    m_phase = RtPhase::idle;
    m_released = false;
    m_caught = false;
    m_fallCm = 0;
    m_msg.reset();
    m_lastTrial.reset();
    m_dropAt.reset();
}

void RtController::start()
{
    if (!canMeasure())
        return;
    m_phase = RtPhase::waiting;
    m_waitStart = now();
    m_delay = rtNextDelay(*m_env.random);
    m_released = false;
    m_caught = false;
    m_fallCm = 0;
    m_dropAt.reset();
    m_msg.reset();
    m_lastTrial.reset();
    redraw();
    syncTicker();
}

void RtController::drop()
{
    const bool withSound = soundCond();
    m_phase = RtPhase::falling;
    m_released = true;
    m_fallCm = 0;
    m_dropAt.reset();
    const int serial = ++m_dropSerial;
    redraw();
    auto stamp = [this, alive = m_alive.guard(), serial, withSound] {
        if (!alive || serial != m_dropSerial || m_phase != RtPhase::falling || m_dropAt)
            return;
        m_dropAt = now();
        if (withSound)
            sound(LabSound::pop);
    };
    if (m_env.afterFrameDrawn)
        m_env.afterFrameDrawn(std::move(stamp));
    else
        stamp();
}

void RtController::miss()
{
    m_phase = RtPhase::shown;
    m_msg = rtMissText();
    m_lastTrial.reset();
    redraw();
    syncTicker();
}

void RtController::press()
{
    if (m_phase == RtPhase::waiting) {
        m_phase = RtPhase::idle;
        m_msg = rtFalseStartText();
        redraw();
        sound(LabSound::hiss);
        syncTicker();
        return;
    }
    if (m_phase != RtPhase::falling)
        return;
    const double t = m_dropAt ? now() - *m_dropAt : 0.0;
    const RtJudged judged = rtJudgeTap(t);
    m_phase = RtPhase::shown;
    if (judged.outcome == RtOutcome::caught && judged.trial) {
        m_caught = true;
        m_fallCm = judged.trial->cm;
        m_lastTrial = judged.trial;
        m_lastSound = soundCond();
        m_msg.reset();
        record(*judged.trial);
    } else {
        m_msg = rtMissText();
    }
    redraw();
    syncTicker();
}

void RtController::record(const RtTrial& trial)
{
    if (m_mode == kRtQuickMode) {
        m_quickTrials.push_back(trial);
        m_quickCheck.reset();
        return;
    }
    if (m_trialsA.size() < kRtTriesPerSet) {
        m_trialsA.push_back(trial);
    } else {
        m_trialsB.push_back(trial);
        if (m_trialsB.size() >= kRtTriesPerSet)
            m_fairStep = 3;
    }
}

void RtController::frame(double dt)
{
    if (distractOn())
        m_distractT += dt;
    if (pathAnimating()) {
        m_pathT += dt;
        if (!pathAnimating()) {
            m_pathSeen[m_pathReflex ? 1 : 0] = true;
            m_tasks.evalTask();
            redraw();
            syncTicker();
        }
    }
    if (m_phase == RtPhase::waiting) {
        if (now() - m_waitStart >= m_delay)
            drop();
    } else if (m_phase == RtPhase::falling && m_dropAt) {
        const double d = now() - *m_dropAt;
        m_fallCm = kRtCmPerSec2 * d * d;
        if (d > kRtMissAfterSec)
            miss();
    }
    ++m_frame;
    Q_EMIT repainted();
}

void RtController::newQuickSet()
{
    m_quickTrials.clear();
    m_quickStrikes.clear();
    m_quickCheck.reset();
    m_quickMean = 50;
    resetStage();
    redraw();
    syncTicker();
}

void RtController::newFair()
{
    m_factor.reset();
    m_fairStep = 0;
    m_trialsA.clear();
    m_trialsB.clear();
    m_verdict.reset();
    m_fairChecks = {};
    resetStage();
    redraw();
    syncTicker();
}

void RtController::setMode(int mode)
{
    if (mode == m_mode || (mode != kRtQuickMode && mode != kRtFairMode))
        return;
    m_mode = mode;
    resetStage();
    m_pathOpen = false;
    redraw();
    syncTicker();
}

void RtController::openPath()
{
    if (m_phase == RtPhase::waiting || m_phase == RtPhase::falling)
        return;
    m_pathOpen = true;
    m_pathReflex = false;
    m_pathT = 0;
    redraw();
    syncTicker();
}

void RtController::closePath()
{
    if (!m_pathOpen)
        return;
    m_pathOpen = false;
    redraw();
    syncTicker();
}

void RtController::setPathKind(int index)
{
    m_pathReflex = index == 1;
    m_pathT = 0;
    redraw();
    syncTicker();
}

void RtController::replayPath()
{
    m_pathT = 0;
    redraw();
    syncTicker();
}

void RtController::setHelpOpen(bool open)
{
    if (m_helpOpen == open)
        return;
    m_helpOpen = open;
    redraw();
}

// ---- Fair test set-up ----

bool RtController::soundOk() const
{
    return m_env.soundOk();
}

std::vector<RtFactor> RtController::offeredFactors() const
{
    std::vector<RtFactor> factors{RtFactor::practice, RtFactor::distraction, RtFactor::hand};
    if (soundOk())
        factors.push_back(RtFactor::signal);
    return factors;
}

void RtController::pickFactor(RtFactor factor)
{
    if (m_mode != kRtFairMode || m_fairStep != 0)
        return;
    if (factor == RtFactor::signal && !soundOk())
        return;
    m_factor = factor;
    m_fairStep = 1;
    m_roles.assign(kRtVarRows, std::nullopt);
    m_varWrong.reset();
    redraw();
}

void RtController::setRole(int row, RtRole role)
{
    if (m_fairStep != 1 || !m_factor || varsRight() || row < 0 || row >= int(m_roles.size()))
        return;
    m_roles[std::size_t(row)] = role;
    m_varWrong.reset();
    redraw();
}

void RtController::varsBack()
{
    if (m_fairStep != 1)
        return;
    m_fairStep = 0;
    m_factor.reset();
    redraw();
}

bool RtController::canCheckVars() const
{
    return m_fairStep == 1 && m_factor && !varsRight() && !m_roles.empty()
        && std::all_of(m_roles.begin(), m_roles.end(), [](const auto& r) { return r.has_value(); });
}

void RtController::checkVars()
{
    if (!canCheckVars())
        return;
    m_varWrong = rtCheckVariables(*m_factor, m_roles);
    redraw();
    sound(m_varWrong->empty() ? LabSound::ding : LabSound::hiss);
}

void RtController::startFair()
{
    if (m_fairStep != 1 || !varsRight())
        return;
    m_fairStep = 2;
    m_trialsA.clear();
    m_trialsB.clear();
    m_fairStrikes = {};
    m_fairMeans = {50, 50};
    m_fairChecks = {};
    m_verdict.reset();
    m_distractT = 0;
    resetStage();
    redraw();
    if (m_factor == RtFactor::signal)
        sound(LabSound::pop);
    syncTicker();
}

// ---- Analysis ----

const std::vector<int>& RtController::strikes(RtMeanOf of) const
{
    return of == RtMeanOf::quick ? m_quickStrikes : m_fairStrikes[std::size_t(slot(of))];
}

double RtController::mean(RtMeanOf of) const
{
    return of == RtMeanOf::quick ? m_quickMean : m_fairMeans[std::size_t(slot(of))];
}

const std::optional<RtCheck>& RtController::check(RtMeanOf of) const
{
    return of == RtMeanOf::quick ? m_quickCheck : m_fairChecks[std::size_t(slot(of))];
}

std::optional<RtCheck>& RtController::checkSlot(RtMeanOf of)
{
    return of == RtMeanOf::quick ? m_quickCheck : m_fairChecks[std::size_t(slot(of))];
}

std::vector<double> RtController::distances(RtMeanOf of) const
{
    if (of == RtMeanOf::quick)
        return rtDistances(m_quickTrials);
    return rtDistances(of == RtMeanOf::first ? m_trialsA : m_trialsB);
}

bool RtController::quickAnalysis() const
{
    return m_mode == kRtQuickMode && m_quickTrials.size() >= kRtTriesPerSet
        && !(m_quickCheck && m_quickCheck->kind == RtCheckKind::ok);
}

bool RtController::fairAnalysis(int condition) const
{
    const auto& c = m_fairChecks[std::size_t(condition & 1)];
    return m_mode == kRtFairMode && m_fairStep == 3 && !(c && c->kind == RtCheckKind::ok);
}

bool RtController::fairMeansOk() const
{
    return std::all_of(m_fairChecks.begin(), m_fairChecks.end(),
                       [](const auto& c) { return c && c->kind == RtCheckKind::ok; });
}

RtVerdict RtController::verdictTruth() const
{
    return rtCompare(rtDistances(m_trialsA), rtDistances(m_trialsB));
}

std::optional<bool> RtController::verdictOk() const
{
    if (!m_verdict || !fairMeansOk())
        return std::nullopt;
    return *m_verdict == verdictTruth();
}

bool RtController::canStrike(RtMeanOf of, int index) const
{
    if (index < 0)
        return false;
    if (of == RtMeanOf::quick)
        return quickAnalysis() && std::size_t(index) < m_quickTrials.size();
    return fairAnalysis(slot(of)) && std::size_t(index) < trials(slot(of)).size();
}

void RtController::setMean(RtMeanOf of, double cm)
{
    const double value = std::clamp(cm, 0.0, 100.0);
    if (of == RtMeanOf::quick)
        m_quickMean = value;
    else
        m_fairMeans[std::size_t(slot(of))] = value;
    checkSlot(of).reset();
    redraw();
}

void RtController::stepMean(RtMeanOf of, double step)
{
    setMean(of, toHalf(mean(of) + step));
}

void RtController::holdMean(RtMeanOf of, double step)
{
    m_holdTimer.cancel();
    m_heldValue = mean(of);
    m_holdTimer = platform::time::every(std::chrono::milliseconds(90), [this, of, step, alive = m_alive.guard()] {
        if (!alive)
            return;
        m_heldValue = toHalf(std::clamp(m_heldValue + step, 0.0, 100.0));
        setMean(of, m_heldValue);
    });
}

void RtController::releaseHold()
{
    m_holdTimer.cancel();
}

void RtController::toggleStrike(RtMeanOf of, int index)
{
    if (!canStrike(of, index))
        return;
    std::vector<int>& set = of == RtMeanOf::quick ? m_quickStrikes : m_fairStrikes[std::size_t(slot(of))];
    const auto at = std::find(set.begin(), set.end(), index);
    if (at != set.end())
        set.erase(at);
    else
        set.push_back(index);
    checkSlot(of).reset();
    if (of != RtMeanOf::quick)
        m_verdict.reset();
    redraw();
}

void RtController::checkQuick()
{
    if (m_quickTrials.size() < kRtTriesPerSet || (m_quickCheck && m_quickCheck->kind == RtCheckKind::ok))
        return;
    m_quickCheck = rtCheckMean(distances(RtMeanOf::quick), m_quickStrikes, m_quickMean);
    m_tasks.evalTask();
    redraw();
    if (m_quickCheck->kind != RtCheckKind::ok)
        sound(LabSound::hiss);
}

void RtController::checkFair()
{
    if (m_mode != kRtFairMode || m_fairStep != 3 || fairMeansOk())
        return;
    for (RtMeanOf of : {RtMeanOf::first, RtMeanOf::second}) {
        std::optional<RtCheck>& c = checkSlot(of);
        if (!c || c->kind != RtCheckKind::ok)
            c = rtCheckMean(distances(of), strikes(of), mean(of));
    }
    redraw();
    sound(fairMeansOk() ? LabSound::ding : LabSound::hiss);
}

void RtController::chooseVerdict(RtVerdict verdict)
{
    if (m_mode != kRtFairMode || m_fairStep != 3 || !fairMeansOk())
        return;
    m_verdict = verdict;
    m_tasks.evalTask();
    redraw();
    sound(verdict == verdictTruth() ? LabSound::ding : LabSound::hiss);
}

std::optional<double> RtController::myMeanSec() const
{
    if (m_quickCheck && m_quickCheck->kind == RtCheckKind::ok)
        return rtTimeForCm(m_quickCheck->mean);
    if (m_fairChecks[0] && m_fairChecks[0]->kind == RtCheckKind::ok)
        return rtTimeForCm(m_fairChecks[0]->mean);
    return std::nullopt;
}

// ---- Tasks ----

BioTaskCheck RtController::checkTask(RtTask task) const
{
    // The hint goes with the check, so the strip and the task's page show it while unmet.
    return {taskMet(task), hintFor(task)};
}

bool RtController::taskMet(RtTask task) const
{
    const bool quickOk = m_quickCheck && m_quickCheck->kind == RtCheckKind::ok;
    switch (task) {
    case RtTask::mean:
        return quickOk;
    case RtTask::anomaly:
        return quickOk && !rtAnomalies(rtDistances(m_quickTrials)).empty();
    case RtTask::path:
        return m_pathSeen[0] && m_pathSeen[1];
    case RtTask::practice:
        return m_factor == RtFactor::practice && verdictOk() == true;
    case RtTask::distraction:
        break;
    }
    return m_factor == RtFactor::distraction && verdictOk() == true;
}

QString RtController::taskHint() const
{
    const std::optional<int> current = m_tasks.current();
    if (!current || m_tasks.taskDone())
        return {};
    return hintFor(RtTask(*current));
}

QString RtController::hintFor(RtTask task) const
{
    const bool quick = m_mode == kRtQuickMode;
    const int tries = int(m_quickTrials.size());
    switch (task) {
    case RtTask::mean:
    case RtTask::anomaly:
        if (!quick)
            return bioSay("«Шугам унагах» горимд хэмжинэ");
        if (task == RtTask::mean) {
            if (tries < kRtTriesPerSet)
                return bioSayCount("Дахиад {0} удаа хэмж", kRtTriesPerSet - tries, {num(kRtTriesPerSet - tries)});
            return bioSay("Гажиг утга байвал зурааслаад дунджаа оруулж «Шалгах» дар");
        }
        if (tries < kRtTriesPerSet)
            return bioSay("Нэг удаа зориуд хоцорч бариарай — гажиг утга гарна");
        if (m_quickCheck && m_quickCheck->kind == RtCheckKind::ok)
            return bioSay("Таны утгуудад гажиг алга. Шинээр хэмжээд нэг удаа зориуд хоцорч бар");
        return bioSay("Бусдаасаа илт зөрсөн утгыг хүснэгтэд дарж зураасла");
    case RtTask::path:
        return bioSay("«Дохионы зам» дарж, урвал ба рефлексийн замыг үз");
    case RtTask::practice:
    case RtTask::distraction:
        break;
    }
    const RtFactor wanted = task == RtTask::practice ? RtFactor::practice : RtFactor::distraction;
    if (quick)
        return bioSayArgs("«Шударга туршилт» руу шилжээд «{0}»-ыг сонго", {rtFactorName(wanted)});
    if (m_factor != wanted)
        return bioSayArgs("«{0}»-ыг сонгоно уу", {rtFactorName(wanted)});
    if (m_fairStep <= 1)
        return bioSay("Хувьсагч бүрийг ангилаад «Шалгах» дар");
    if (m_fairStep == 2)
        return bioSay("Нөхцөл бүрт 5 удаа хэмж");
    return bioSay("Хоёр дунджаа шалгуулаад дүгнэлтээ сонго");
}

// ---- Texts of the stage ----

QString RtController::trialChipText() const
{
    if (m_mode == kRtQuickMode) {
        const int n = int(m_quickTrials.size());
        if (n >= kRtTriesPerSet)
            return bioSay("5/5 хэмжлээ");
        const bool showing = m_phase == RtPhase::shown && m_caught;
        return bioSayArgs("Оролдлого {0}/5", {num(n + (showing ? 0 : 1))});
    }
    const int all = int(m_trialsA.size() + m_trialsB.size());
    if (m_factor == RtFactor::practice) {
        if (all >= 2 * kRtTriesPerSet)
            return bioSay("Давталт 10/10");
        return bioSayArgs("Давталт {0}/10", {num(std::min(all + 1, 2 * kRtTriesPerSet))});
    }
    if (m_fairStep == 3)
        return bioSay("10/10 хэмжлээ");
    const bool second = secondCondition();
    const std::vector<RtTrial>& list = second ? m_trialsB : m_trialsA;
    QString name;
    if (m_factor) {
        const auto names = rtConditionNames(*m_factor);
        name = bioInSentence(second ? names.second : names.first);
    }
    return bioSayArgs("{0}-р: {1} · {2}/5",
                      {num(second ? 2 : 1), name, num(std::min(int(list.size()) + 1, kRtTriesPerSet))});
}

QString RtController::conditionChipText() const
{
    if (distractOn())
        return rtConditionHint(m_factor, true) + QLatin1Char(' ') + rtDistractorSum(m_distractT);
    return rtConditionHint(m_factor, secondCondition());
}

QString RtController::waitText() const
{
    return soundCond() ? bioSay("Дуу гармагц дар!") : bioSay("Хуруу нээгдмэгц дар!");
}

QString RtController::lastText() const
{
    if (!m_lastTrial)
        return {};
    return bioSayArgs("{0} см → ≈ {1} с", {num(m_lastTrial->cm), rtSecText(rtTimeForCm(m_lastTrial->cm))});
}

RtStageButton RtController::stageButton() const
{
    if (m_mode == kRtQuickMode && m_quickTrials.size() >= kRtTriesPerSet)
        return {bioSay("Шинээр 5 удаа хэмжих"), "rt-new-set", false};
    if (m_mode == kRtFairMode && m_fairStep == 3)
        return {bioSay("Шинэ туршилт"), "rt-new-fair", false};
    if (m_msg)
        return {bioSay("Дахин оролдох"), "rt-start", true};
    const bool none = m_mode == kRtQuickMode ? m_quickTrials.empty() : (m_trialsA.empty() && m_trialsB.empty());
    if (none && m_phase == RtPhase::idle)
        return {bioSay("Эхлэх"), "rt-start", true};
    return {bioSay("Дараагийн оролдлого"), "rt-start", true};
}

// ---- Texts of the analysis ----

QString RtController::fairResultText() const
{
    for (int c = 0; c < 2; ++c) {
        const auto& check = m_fairChecks[std::size_t(c)];
        if (check && check->kind != RtCheckKind::ok)
            return bioSayArgs("{0}-р: {1}", {num(c + 1), rtCheckText(*check, rtDistances(trials(c)))});
    }
    return {};
}

QString RtController::conclusionText() const
{
    if (!m_factor || !fairMeansOk())
        return {};
    const auto names = rtConditionNames(*m_factor);
    return bioSayArgs("{0} үед ({1} с) {2} үеийнхээс ({3} с) урвалын хугацаа…",
                      {names.second, rtSecText(rtTimeForCm(m_fairChecks[1]->mean)), bioInSentence(names.first),
                       rtSecText(rtTimeForCm(m_fairChecks[0]->mean))});
}

QString RtController::verdictResultText() const
{
    const std::optional<bool> ok = verdictOk();
    if (!ok)
        return {};
    if (!*ok)
        return bioSay("Буруу байна. Хоёр мужийг харьцуул.");
    return bioSayArgs("Зөв! {0}", {verdictTruth() == RtVerdict::unclear ? bioSay("Ялгаа тодорхойгүй")
                                                                        : bioSay("Ялгаа бодитой")});
}

QString RtController::verdictExplanation() const
{
    if (verdictOk() != true)
        return {};
    const std::vector<double> a = rtDistances(m_trialsA);
    const std::vector<double> b = rtDistances(m_trialsB);
    const QStringList ranges{rtRangeText(a, rtAnomalies(a)), rtRangeText(b, rtAnomalies(b))};
    if (verdictTruth() == RtVerdict::unclear)
        return bioSayArgs("Мужууд ({0} ба {1}) давхцаж байна — ялгааг батлахын тулд илүү олон давталт хэрэгтэй.", ranges);
    return bioSayArgs("Мужууд ({0} ба {1}) огт давхцахгүй — ялгаа бодитой.", ranges);
}

QString RtController::signalNote() const
{
    if (verdictOk() != true || m_factor != RtFactor::signal)
        return {};
    return bioSayArgs("Хичээлд: сонсгол ≈ {0} с, хараа ≈ {1} с. Утасны дуу хоцорч гарвал энэ ялгаа харагдахгүй байж болно.",
                      {rtSecText(0.17), rtSecText(0.25)});
}

QString RtController::pathTimesText() const
{
    QString mine;
    if (const std::optional<double> sec = myMeanSec())
        mine = bioSay(" (таны дундаж ") + rtSecText(*sec) + bioSay(" с)");
    return bioSayArgs("Урвал ≈ {1} с{0}", {mine, bioNum(kRtPathSec, 1)});
}

}  // namespace zirvel::reaction_time
