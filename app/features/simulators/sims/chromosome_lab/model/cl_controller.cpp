#include "app/features/simulators/sims/chromosome_lab/model/cl_controller.h"

#include "app/features/simulators/sims/chromosome_lab/model/cl_text.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_geometry.h"
#include "platform/state/services.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"
#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

constexpr ClTask kTasks[kClTaskCount] = {ClTask::mitosisKeeps, ClTask::meiosisHalves,
                                         ClTask::assortment, ClTask::crossingOver,
                                         ClTask::nondisjunction};

ClConfig newMeiosis(int pairs, ClNondisjunction nd)
{
    ClConfigOptions o;
    o.process = ClProcess::meiosis;
    o.nondisjunction = nd;
    return ClConfig(pairs, o);
}

QString num(int v)
{
    return QString::number(v);
}

}  // namespace

ClController::ClController(SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_anim(std::make_unique<platform::time::AnimationController>(
          std::chrono::milliseconds(kClMorphMs), 1.0))
    , m_mei(newMeiosis(2, ClNondisjunction::none))
{
    if (!m_sounds)
        m_sounds = [](LabSound sound) { platform::state::service(labSfxProvider).play(sound); };
    m_tasks.ding = [this] { play(LabSound::ding); };
    m_anim->addListener([this] { Q_EMIT morphed(); });
}

ClController::~ClController() = default;

void ClController::applyStart(const ClStart& start)
{
    m_mode = start.mode;
    m_pairs = std::clamp(start.pairs, 1, 4);
    m_alleles = start.alleles;
    m_mei = newMeiosis(m_pairs, start.nondisjunction);
    if (m_mode == ClMode::meiosis)
        m_meiStage = std::clamp(start.stage, 0, 9);
    else if (m_mode == ClMode::mitosis)
        m_mitStage = std::clamp(start.stage, 0, 6);
    Q_EMIT changed();
}

ClRun ClController::mitosisRun() const
{
    return clRun(ClConfig(m_pairs));
}

ClRun ClController::run() const
{
    return m_mode == ClMode::meiosis ? meiosisRun() : mitosisRun();
}

int ClController::stage() const
{
    return m_mode == ClMode::meiosis ? m_meiStage : m_mitStage;
}

int ClController::stepIndex() const
{
    return m_mode == ClMode::compare ? m_cmpStage : stage();
}

int ClController::lastStep() const
{
    if (m_mode == ClMode::compare)
        return 2;
    return m_mode == ClMode::meiosis ? 9 : 6;
}

QString ClController::caption() const
{
    if (m_mode != ClMode::compare)
        return clStageCaption(run(), stage());
    const QString d = num(2 * m_pairs);
    switch (m_cmpStage) {
    case 0:
        return clTextArgs(QStringLiteral("Эхлэл: нэг ижил эх эс (2n = {0}). «Дараах» дарж хоёр "
                                     "хуваагдлыг зэрэг харьцуул."),
                      {d});
    case 1:
        return clText(QStringLiteral("Митозод хромосом дангаараа, мейоз I-д гомолог хромосомууд "
                                 "хосоороо голд эгнэнэ."));
    default:
        return clTextArgs(QStringLiteral("Митоз: 2 ижил эс, 2n = {0}. Мейоз: 4 гаплоид эс, n = {1}."),
                      {d, num(m_pairs)});
    }
}

QString ClController::cellsHeading() const
{
    const int cells = int(run().at(stage()).cells.size());
    if (cells == 1)
        return clText(QStringLiteral("ЭС БҮРТ"));
    return clTextCount(QStringLiteral("ЭС БҮРТ ({0} ЭС)"), cells, {num(cells)});
}

QString ClController::combosLine() const
{
    return clTextArgs(QStringLiteral("Олсон хослол: {0} / {1}"),
                  {num(int(m_combos.size())), clText(clPow(m_pairs))});
}

QString ClController::taskPillText() const
{
    if (!tasksOn())
        return clText(QStringLiteral("Даалгаврууд"));
    return clTextArgs(QStringLiteral("Даалгавар {0}/{1}"),
                  {num(m_tasksDone ? kClTaskCount : taskIndex() + 1), num(kClTaskCount)});
}

std::shared_ptr<const ClScene> ClController::mainScene(QSizeF size) const
{
    ClSceneOptions o;
    o.alleles = m_alleles;
    if (m_mode == ClMode::mitosis) {
        o.drag.placed = m_aligned;
        o.drag.offsets = m_dragOffsets;
    }
    return std::make_shared<const ClScene>(clScene(run(), stage(), size, o));
}

double ClController::morphRaw() const
{
    // Read off the clock rather than the animation's own count, which starts at the first frame
    // after the step: a slow screen would show the morph late and finish it late.
    if (!m_morphStartUs)
        return 1;
    const double us = double(platform::time::monotonicUs() - *m_morphStartUs);
    return std::clamp(us / (kClMorphMs * 1000.0), 0.0, 1.0);
}

double ClController::morphT() const
{
    return platform::time::curves::easeInOut(morphRaw());
}

bool ClController::morphing() const
{
    return morphRaw() < 1 && (m_mode == ClMode::compare ? bool(m_cmpMorphFrom)
                                                         : bool(m_morphFrom));
}

void ClController::startMorph()
{
    m_morphStartUs = platform::time::monotonicUs();
    m_anim->forward(0.0);
}

std::shared_ptr<const ClScene> ClController::shownScene(QSizeF size) const
{
    auto target = mainScene(size);
    const double t = morphT();
    if (!m_morphFrom || t >= 1)
        return target;
    ClSceneOptions o;
    o.alleles = m_alleles;
    auto from = std::make_shared<const ClScene>(
        clScene(m_morphFrom->run, m_morphFrom->stage, size, o));
    return ClScene::lerp(from, target, t);
}

std::shared_ptr<const ClScene> ClController::compareScene(int half, QSizeF size) const
{
    const int step = std::clamp(m_cmpStage, 0, 2);
    auto target = std::make_shared<const ClScene>(
        half == 0 ? clScene(mitosisRun(), kClCompareMitosis[step], size)
                  : clScene(compareMeiosisRun(), kClCompareMeiosis[step], size));
    const double t = morphT();
    if (!m_cmpMorphFrom || t >= 1)
        return target;
    const CompareFrom& f = *m_cmpMorphFrom;
    auto from = std::make_shared<const ClScene>(
        half == 0 ? clScene(clRun(ClConfig(f.pairs)), f.mitStage, size)
                  : clScene(f.mei, f.meiStage, size));
    return ClScene::lerp(from, target, t);
}

std::optional<ClTask> ClController::currentTask() const
{
    if (!tasksOn() || m_tasksDone)
        return std::nullopt;
    return kTasks[std::clamp(taskIndex(), 0, kClTaskCount - 1)];
}

ClTaskState ClController::taskState() const
{
    const int index = m_mode == ClMode::meiosis ? m_meiStage
                      : m_mode == ClMode::mitosis ? m_mitStage
                                                  : 0;
    return {m_mode, run(), index, m_combos, m_userAligned, m_userPulled};
}

ClCheck ClController::currentCheck() const
{
    const auto task = currentTask();
    if (!task)
        return {};
    return clCheckTask(*task, taskState());
}

void ClController::change(const std::function<void()>& step)
{
    step();
    recordCombos();
    evalTask();
    Q_EMIT changed();
}

void ClController::recordCombos()
{
    if (m_mode != ClMode::meiosis || m_meiStage != 9
        || m_mei.nondisjunction != ClNondisjunction::none)
        return;
    const ClRun run = meiosisRun();
    for (const ClCell& cell : run.snapshots.back().cells)
        m_combos.insert(cell.combination());
}

void ClController::evalTask()
{
    if (!currentTask() || m_taskSolved)
        return;
    const ClCheck check = currentCheck();
    if (!check.done)
        return;
    m_taskSolved = true;
    m_solvedText = check.success;
    m_tasks.solve();
}

void ClController::goToTask()
{
    const auto task = currentTask();
    if (!task)
        return;
    const ClTaskStart start = clTaskStart(*task);
    m_mode = start.mode;
    m_pairs = start.pairs;
    m_mei = newMeiosis(m_pairs, ClNondisjunction::none);
    m_alleles = false;
    m_combos.clear();
    m_mitStage = m_meiStage = m_cmpStage = 0;
    resetDrag();
    m_userAligned = m_userPulled = false;
    stopMorph();
}

void ClController::resetDrag()
{
    m_aligned.clear();
    m_dragOffsets.clear();
    m_dragId.reset();
    m_pullDx = 0;
}

void ClController::stopMorph()
{
    m_morphFrom.reset();
    m_cmpMorphFrom.reset();
    m_morphStartUs.reset();
    m_anim->setValue(1);
}

void ClController::animateFromMain()
{
    m_morphFrom = MainFrom{run(), stage()};
    startMorph();
}

void ClController::setStage(int index)
{
    if (m_mode == ClMode::compare) {
        const int c = std::clamp(index, 0, 2);
        if (c == m_cmpStage)
            return;
        m_cmpMorphFrom = CompareFrom{kClCompareMitosis[m_cmpStage], compareMeiosisRun(),
                                     kClCompareMeiosis[m_cmpStage], m_pairs};
        startMorph();
        m_cmpStage = c;
        return;
    }
    const int c = std::clamp(index, 0, lastStep());
    if (c == stage())
        return;
    animateFromMain();
    if (m_mode == ClMode::meiosis) {
        m_meiStage = c;
    } else {
        if (c <= 2)
            resetDrag();
        m_mitStage = c;
    }
}

void ClController::setMode(ClMode mode)
{
    change([&] {
        m_mode = mode;
        stopMorph();
    });
}

void ClController::reset()
{
    change([&] {
        stopMorph();
        if (m_mode == ClMode::mitosis) {
            m_mitStage = 0;
            resetDrag();
            m_userAligned = m_userPulled = false;
        } else if (m_mode == ClMode::meiosis) {
            m_meiStage = 0;
        } else {
            m_cmpStage = 0;
        }
    });
}

void ClController::next()
{
    change([&] {
        if (m_mode == ClMode::mitosis && m_mitStage == 2)
            m_aligned.clear();
        setStage(stepIndex() + 1);
    });
}

void ClController::prev()
{
    change([&] { setStage(stepIndex() - 1); });
}

void ClController::setN(int pairs)
{
    pairs = std::clamp(pairs, 2, 4);
    if (pairs == m_pairs)
        return;
    change([&] {
        m_pairs = pairs;
        m_mei = newMeiosis(pairs, m_mei.nondisjunction);
        m_combos.clear();
        m_mitStage = m_meiStage = m_cmpStage = 0;
        resetDrag();
        m_userAligned = m_userPulled = false;
        stopMorph();
    });
}

void ClController::toggleCross(int pair)
{
    if (!meiosisOpen() || pair < 0 || pair >= m_pairs)
        return;
    change([&] {
        ClConfig c = m_mei;
        if (c.crossovers.erase(pair) == 0)
            c.crossovers[pair] = clDefaultCrossover(pair);
        m_mei = c;
    });
}

void ClController::flip(int pair)
{
    if (!meiosisOpen() || pair < 0 || pair >= m_pairs)
        return;
    change([&] {
        ClConfig c = m_mei;
        c.flipped.resize(std::size_t(m_pairs));
        c.flipped[std::size_t(pair)] = !m_mei.isFlipped(pair);
        m_mei = c;
        play(LabSound::pop);
    });
}

void ClController::setNd(ClNondisjunction kind)
{
    if (!meiosisOpen())
        return;
    change([&] {
        ClConfig c = m_mei;
        c.nondisjunction = kind;
        m_mei = c;
    });
}

void ClController::setCrossAt(int pair, double x)
{
    if (!meiosisOpen() || pair < 0 || pair >= m_pairs || std::isnan(x))
        return;
    change([&] {
        ClConfig c = m_mei;
        const double s = clSnapCrossover(pair, x);
        const auto it = c.crossovers.find(pair);
        if (it != c.crossovers.end() && std::abs(it->second - x) < 0.07)
            c.crossovers.erase(it);
        else
            c.crossovers[pair] = s;
        m_mei = c;
    });
}

void ClController::toggleCompareCross()
{
    change([&] { m_cmpCross = !m_cmpCross; });
}

void ClController::toggleTasks()
{
    change([&] {
        m_tasks.toggle();
        m_taskSolved = false;
        m_solvedText.clear();
        m_tasksDone = false;
        if (tasksOn())
            goToTask();
    });
}

void ClController::nextTask()
{
    change([&] {
        m_taskSolved = false;
        m_solvedText.clear();
        if (taskIndex() < kClTaskCount - 1) {
            m_tasks.next();
            goToTask();
        } else {
            m_tasksDone = true;
        }
    });
}

void ClController::restartTasks()
{
    change([&] {
        m_tasks.restart();
        m_taskSolved = false;
        m_solvedText.clear();
        m_tasksDone = false;
        goToTask();
    });
}

void ClController::panStart(QPointF at, QSizeF size)
{
    if (m_mode != ClMode::mitosis || (m_mitStage != 2 && m_mitStage != 3))
        return;
    const auto scene = mainScene(size);
    const ClBody* body = clHitBody(*scene, at, kClPanHit);
    if (!body)
        return;
    if (m_mitStage == 2) {
        if (m_aligned.contains(body->chromosomeId))
            return;
        m_dragId = body->chromosomeId;
        stopMorph();
        return;
    }
    m_dragId = body->id;
    m_pullDx = 0;
    m_pullSign = body->id.endsWith(QLatin1Char('0')) ? -1 : 1;
}

void ClController::panUpdate(QPointF delta)
{
    if (m_mode != ClMode::mitosis || !m_dragId)
        return;
    if (m_mitStage == 2) {
        m_dragOffsets[*m_dragId] = m_dragOffsets.value(*m_dragId) + delta;
        Q_EMIT changed();
        return;
    }
    if (m_mitStage != 3)
        return;
    m_pullDx += delta.x();
    if (m_pullSign * m_pullDx > kClPullToPole || std::abs(m_pullDx) > kClPullAny) {
        m_dragId.reset();
        change([&] {
            m_userPulled = true;
            setStage(4);
            play(LabSound::whoosh);
        });
    }
}

void ClController::panEnd(QSizeF size)
{
    const std::optional<QString> id = m_dragId;
    m_dragId.reset();
    if (!id || m_mode != ClMode::mitosis || m_mitStage != 2)
        return;
    const auto scene = mainScene(size);
    double sum = 0;
    int k = 0;
    for (const ClBody& b : scene->bodies)
        if (b.chromosomeId == *id) {
            sum += b.centromere.x();
            ++k;
        }
    if (k == 0)
        return;
    const double m = sum / k;
    // A drop right on the band's edge counts, whatever the rounding of the layout.
    if (!(std::abs(m - clEquatorX(size)) <= clEquatorBand(size) + 1e-9)) {
        Q_EMIT changed();
        return;
    }
    change([&] {
        m_aligned.insert(*id);
        m_dragOffsets.remove(*id);
        play(LabSound::pop);
        const int chromosomes = int(mitosisRun().at(2).cells.front().chromosomes.size());
        if (int(m_aligned.size()) >= chromosomes) {
            m_userAligned = true;
            setStage(3);
        }
    });
}

void ClController::tap(QPointF at, QSizeF size)
{
    if (m_mode != ClMode::meiosis || !meiosisOpen() || m_meiStage < 2)
        return;
    const auto scene = mainScene(size);
    const ClBody* body = clHitBody(*scene, at, kClTapHit);
    if (!body)
        return;
    if (m_meiStage == 2)
        setCrossAt(body->pair, clFractionAt(*body, at));
    else
        flip(body->pair);
}

void ClController::play(LabSound sound)
{
    m_sounds(sound);
}

}  // namespace zirvel
