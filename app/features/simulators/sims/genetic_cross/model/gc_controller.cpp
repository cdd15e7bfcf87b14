#include "app/features/simulators/sims/genetic_cross/model/gc_controller.h"

#include "app/features/simulators/sims/genetic_cross/model/gc_text.h"

#include <algorithm>
#include <tuple>

namespace zirvel {

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

GcGenotype parsedOrThrow(const GcGene& gene, const QString& text)
{
    const auto g = gcParseGenotype(gene, text);
    if (!g)
        // l10n: source only
        throw GcArgumentError(QStringLiteral("«%1» генотип «%2» генд байхгүй").arg(text, gene.id));
    return *g;
}

}  // namespace

GcController::GcController(SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
{
    if (!m_sounds)
        m_sounds = [](LabSound sound) { platform::state::service(labSfxProvider).play(sound); };
    m_tasks.ding = [this] { play(LabSound::ding); };
    start(gcStartForSlug(QString()));
}

GcController::~GcController() = default;

void GcController::start(const GcStart& start)
{
    // The lesson's start makes the visit's first brood and test cross.
    m_broodSeed = 1;
    m_testSeed = 1;
    apply(start, std::nullopt);
    Q_EMIT changed();
}

void GcController::apply(const GcStart& start, std::optional<bool> hiddenHet)
{
    m_mode = start.mode;
    const GcGene* gene = gcGeneById(start.gene);
    m_gene = gene ? *gene : gcGenes().front();
    m_mom = parsedOrThrow(m_gene, start.mom);
    m_dad = parsedOrThrow(m_gene, start.dad);
    newBrood();
    m_subject = gcTestSubjectById(start.subject);
    makeTest(hiddenHet);
}

void GcController::newBrood()
{
    ++m_broodSeed;
    m_brood = std::make_unique<GcBrood>(GcCross(m_gene, m_mom, m_dad), m_broodSeed);
}

void GcController::makeTest(std::optional<bool> hiddenHet)
{
    ++m_testSeed;
    const std::uint64_t n = m_testSeed;
    const bool het = hiddenHet.value_or((n * 7919) % 11 < 6);
    m_test = std::make_unique<GcTestCross>(m_subject, het, n * 31);
}

std::optional<bool> GcController::forcedHidden() const
{
    if (currentTask() == GcTask::testCross)
        return true;
    return std::nullopt;
}

bool GcController::canAdd() const
{
    return m_mode == GcMode::cross ? !m_brood->full() : !m_test->locked();
}

bool GcController::canClear() const
{
    return m_mode == GcMode::cross || !m_test->locked();
}

std::optional<GcTask> GcController::currentTask() const
{
    if (!tasksOn() || m_tasksDone)
        return std::nullopt;
    return GcTask(std::clamp(taskIndex(), 0, kGcTaskCount - 1));
}

std::optional<GcCheck> GcController::currentCheck() const
{
    const auto task = currentTask();
    if (!task)
        return std::nullopt;
    return gcCheckTask(*task, *m_brood, *m_test);
}

QString GcController::taskChipText() const
{
    if (!tasksOn())
        return gcText(s("Даалгаврууд"));
    const int shown = currentTask() ? taskIndex() + 1 : kGcTaskCount;
    return gcTextArgs(s("Даалгавар {0}/{1}"), {QString::number(shown), QString::number(kGcTaskCount)});
}

std::optional<QString> GcController::successNote() const
{
    const auto task = currentTask();
    if (!task || !m_taskSolved)
        return std::nullopt;
    const GcMode own = *task == GcTask::testCross ? GcMode::test : GcMode::cross;
    if (m_mode != own)
        return std::nullopt;
    const GcCheck check = gcCheckTask(*task, *m_brood, *m_test);
    return check.ok ? check.note.value_or(QString()) : QString();
}

QString GcController::freeHint() const
{
    if (m_mode == GcMode::cross)
        return gcCrossHint(*m_brood, organism().youngWord);
    const GcTestSubject& sj = m_subject;
    if (m_test->partnerRecessive)
        return gcTextArgs(s("{0} {1} зөвхөн {2} гамет өгнө — {3} бүрийн шинж шалгаж буй бодгалийн "
                        "гаметыг харуулна."),
                      {sj.homRec(), gcText(sj.partnerWord), sj.rec(), gcText(sj.youngWord)});
    return gcTextArgs(s("{0} хостой бол {1} бүгд {2} гарна — генотипийг ялгахгүй."),
                  {sj.homDom(), gcText(sj.youngWord), gcText(sj.domPheno())});
}

void GcController::change(const std::function<void()>& step)
{
    step();
    evalTask();
    Q_EMIT changed();
}

void GcController::evalTask()
{
    const auto check = currentCheck();
    if (!check || m_taskSolved || !check->ok)
        return;
    m_taskSolved = true;
    m_tasks.solve();
}

void GcController::goToTask()
{
    const auto task = currentTask();
    if (!task)
        return;
    apply(gcTaskStart(*task), *task == GcTask::testCross ? std::optional(true) : std::nullopt);
}

void GcController::setMode(GcMode mode)
{
    change([&] { m_mode = mode; });
}

void GcController::pickOrganism(const QString& organismId)
{
    change([&] {
        for (const GcOrganism& o : gcOrganisms()) {
            if (o.id != organismId)
                continue;
            if (gcOrganismOf(m_gene).id == o.id)
                return;
            const GcGene& first = o.genes.front();
            m_gene = first;
            std::tie(m_mom, m_dad) = gcDefaultParents(first);
            newBrood();
        }
    });
}

void GcController::pickGene(const QString& geneId)
{
    change([&] {
        const GcGene* g = gcGeneById(geneId);
        if (!g || g->id == m_gene.id)
            return;
        m_gene = *g;
        std::tie(m_mom, m_dad) = gcDefaultParents(*g);
        newBrood();
    });
}

void GcController::setMom(const GcGenotype& genotype)
{
    change([&] {
        if (genotype == m_mom)
            return;
        m_mom = genotype;
        newBrood();
    });
}

void GcController::setDad(const GcGenotype& genotype)
{
    change([&] {
        if (genotype == m_dad)
            return;
        m_dad = genotype;
        newBrood();
    });
}

void GcController::add(int n)
{
    if (!canAdd())
        return;
    if (n == 1)
        play(LabSound::pop);
    change([&] {
        if (m_mode == GcMode::cross)
            m_brood->add(n);
        else
            m_test->add(n);
    });
}

void GcController::clear()
{
    if (!canClear())
        return;
    change([&] {
        if (m_mode == GcMode::cross)
            newBrood();
        else
            m_test->setPartner(m_test->partnerRecessive);
    });
}

void GcController::pickSubject(const QString& subjectId)
{
    change([&] {
        if (subjectId == m_subject.id)
            return;
        m_subject = gcTestSubjectById(subjectId);
        makeTest(forcedHidden());
    });
}

void GcController::setPartner(bool recessivePartner)
{
    change([&] { m_test->setPartner(recessivePartner); });
}

void GcController::judge(bool guessHet)
{
    if (m_test->locked())
        return;
    change([&] { m_test->judge(guessHet); });
}

void GcController::newTest()
{
    change([&] { makeTest(forcedHidden()); });
}

void GcController::toggleTasks()
{
    change([&] {
        m_tasks.toggle();
        m_taskSolved = false;
        m_tasksDone = false;
        if (tasksOn())
            goToTask();
    });
}

void GcController::nextTask()
{
    change([&] {
        m_taskSolved = false;
        if (taskIndex() < kGcTaskCount - 1) {
            m_tasks.next();
            goToTask();
        } else {
            m_tasksDone = true;
        }
    });
}

void GcController::restartTasks()
{
    change([&] {
        m_tasks.restart();
        m_taskSolved = false;
        m_tasksDone = false;
        goToTask();
    });
}

void GcController::play(LabSound sound)
{
    m_sounds(sound);
}

}  // namespace zirvel
