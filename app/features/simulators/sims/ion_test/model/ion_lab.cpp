#include "app/features/simulators/sims/ion_test/model/ion_lab.h"

#include "app/features/simulators/sims/common/model/lab_text.h"
#include "platform/app/random.h"

#include <algorithm>

namespace zirvel::ion {

const std::vector<QString>& ionCationChoices()
{
    static const std::vector<QString> choices = {
        QStringLiteral("Na⁺"),  QStringLiteral("K⁺"),   QStringLiteral("NH₄⁺"),
        QStringLiteral("Ca²⁺"), QStringLiteral("Ba²⁺"), QStringLiteral("Mg²⁺"),
        QStringLiteral("Al³⁺"), QStringLiteral("Zn²⁺"), QStringLiteral("Fe²⁺"),
        QStringLiteral("Fe³⁺"), QStringLiteral("Cu²⁺"), QStringLiteral("Pb²⁺"),
    };
    return choices;
}

const std::vector<QString>& ionAnionChoices()
{
    static const std::vector<QString> choices = {
        QStringLiteral("Cl⁻"),   QStringLiteral("Br⁻"),   QStringLiteral("I⁻"),
        QStringLiteral("SO₄²⁻"), QStringLiteral("SO₃²⁻"), QStringLiteral("CO₃²⁻"),
        QStringLiteral("NO₃⁻"),
    };
    return choices;
}

QString ionSampleLetter(int index)
{
    if (index < 0 || index >= 10)
        return {};
    return QString(QChar(u'A' + index));
}

IonLab::IonLab(RandomFactory random)
    : m_random(std::move(random))
{
    shuffle();
}

void IonLab::shuffle()
{
    std::vector<IonSample> bag = ionSamples();
    if (m_random) {
        std::unique_ptr<platform::app::RandomSource> rng = m_random();
        rng->shuffle(bag);
    } else {
        platform::app::SeededRandom rng(platform::app::randomSeed());
        rng.shuffle(bag);
    }
    m_bag = std::move(bag);
    m_idx = 0;
    m_solved.clear();
    m_logs.clear();
    m_step.reset();
    m_pickCat.reset();
    m_pickAn.reset();
    m_feedback.reset();
    m_feedbackOk = false;
    m_identifying = false;
    m_mistakes = 0;
}

bool IonLab::select(int index)
{
    if (index == m_idx || index < 0 || index >= int(m_bag.size()))
        return false;
    m_idx = index;
    m_step.reset();
    m_pickCat.reset();
    m_pickAn.reset();
    m_feedback.reset();
    m_identifying = false;
    return true;
}

bool IonLab::runReagent(IonReagent reagent)
{
    if (allDone())
        return false;
    apply(ionRunReagent(current(), reagent));
    return true;
}

bool IonLab::runFollow(IonFollow follow)
{
    if (allDone())
        return false;
    apply(ionRunFollow(current(), follow));
    return true;
}

void IonLab::apply(const IonRun& run)
{
    m_step = run.step;
    std::vector<IonObs>& log = m_logs[m_idx];
    std::erase_if(log, [&](const IonObs& row) { return row.title == run.obs.title; });
    log.push_back(run.obs);
    m_feedback.reset();
}

void IonLab::setIdentifying(bool open)
{
    m_identifying = open;
    m_feedback.reset();
}

void IonLab::pickCation(const QString& symbol)
{
    m_pickCat = symbol;
}

void IonLab::pickAnion(const QString& symbol)
{
    m_pickAn = symbol;
}

void IonLab::confirm()
{
    if (currentSolved())
        return;
    if (!m_pickCat || !m_pickAn) {
        m_feedback = labText(QStringLiteral("Катион ба анионоо хоёуланг нь сонгоно уу."));
        m_feedbackOk = false;
        return;
    }
    const IonSample& sample = current();
    if (*m_pickCat == sample.cation && *m_pickAn == sample.anion) {
        m_solved.insert(m_idx);
        m_identifying = false;
        m_feedbackOk = true;
        m_feedback = labTextArgs(QStringLiteral("Зөв! {0} нь {1} — {2}."),
                                 {currentLabel(), labText(sample.formula), labText(sample.name)});
        return;
    }
    ++m_mistakes;
    m_feedbackOk = false;
    m_feedback = labText(QStringLiteral("Буруу байна. Шинжилгээгээ дахин хийж, бүртгэлээ нягтла."));
}

void IonLab::retranslate()
{
    if (m_step)
        m_step = ionRunAgain(current(), m_step->reagent, m_step->follow).step;
    for (auto& [index, log] : m_logs)
        for (IonObs& row : log)
            row = ionRunAgain(m_bag[size_t(index)], row.reagent, row.follow).obs;
    m_feedback.reset();
}

const std::vector<IonObs>& IonLab::currentLog() const
{
    return logOf(m_idx);
}

const std::vector<IonObs>& IonLab::logOf(int index) const
{
    static const std::vector<IonObs> empty;
    const auto it = m_logs.find(index);
    return it == m_logs.end() ? empty : it->second;
}

QString IonLab::currentLabel() const
{
    return labelOf(m_idx);
}

QString IonLab::labelOf(int index) const
{
    return labTextArgs(QStringLiteral("Дээж {0}"), {labText(ionSampleLetter(index))});
}

}  // namespace zirvel::ion
