#include "app/features/simulators/sims/gas_test/model/gt_lab.h"

#include "platform/app/random.h"

#include <algorithm>

namespace zirvel::gt {

double gtSoundPoint(GtFx fx)
{
    switch (fx) {
    case GtFx::boil:
        return 0.66;
    case GtFx::lime:
        return 0.22;
    default:
        return 0.32;
    }
}

bool gtRunDings(const GtOutcome& outcome)
{
    if (!outcome.positive)
        return false;
    return outcome.fx == GtFx::lime || outcome.fx == GtFx::litmus || outcome.fx == GtFx::copper ||
           outcome.fx == GtFx::boil;
}

std::vector<GtRunEvent> gtRunEvents(const GtOutcome& outcome, double t0, double t1)
{
    struct Moment {
        double at;
        GtRunEvent event;
    };
    std::vector<Moment> moments{{gtSoundPoint(outcome.fx), GtRunEvent::sound},
                                {kGtObservePoint, GtRunEvent::observe}};
    if (gtRunDings(outcome))
        moments.push_back({kGtDingPoint, GtRunEvent::ding});
    std::stable_sort(moments.begin(), moments.end(),
                     [](const Moment& a, const Moment& b) { return a.at < b.at; });
    std::vector<GtRunEvent> events;
    for (const Moment& m : moments)
        if (t0 < m.at && m.at <= t1)
            events.push_back(m.event);
    return events;
}

std::optional<LabSound> gtLabSound(GtSound sound)
{
    switch (sound) {
    case GtSound::none:
        return std::nullopt;
    case GtSound::pop:
        return LabSound::pop;
    case GtSound::whoosh:
        return LabSound::whoosh;
    case GtSound::hiss:
        return LabSound::hiss;
    case GtSound::bubble:
        return LabSound::bubble;
    }
    return std::nullopt;
}

GtLab::GtLab(platform::app::RandomSource& rng, SoundSink sounds)
    : m_rng(rng)
    , m_sounds(std::move(sounds))
{
    if (!m_sounds)
        m_sounds = [](LabSound sound) { service(labSfxProvider).play(sound); };
}

void GtLab::play(LabSound sound)
{
    m_sounds(sound);
}

const GtSubstance& GtLab::sample() const
{
    if (m_quiz && !m_quizIds.empty())
        return gtSubstance(m_quizIds[size_t(m_quizIndex)]);
    return gtSubstance(m_sampleId);
}

const GtOutcome* GtLab::outcome() const
{
    return m_test ? &gtOutcome(sample(), *m_test) : nullptr;
}

std::vector<GtTest> GtLab::logMarks() const
{
    std::vector<GtTest> marks = m_log.value(sample().id);
    std::sort(marks.begin(), marks.end());
    return marks;
}

bool GtLab::tapSample(const QString& id)
{
    if (!m_quiz) {
        if (id == m_sampleId)
            return false;
        m_sampleId = id;
        resetRun();
        return true;
    }
    if (m_answer || m_finished)
        return false;
    m_answer = id;
    const bool right = id == sample().id;
    if (right)
        ++m_score;
    play(right ? LabSound::ding : LabSound::hiss);
    return true;
}

bool GtLab::runTest(GtTest test)
{
    if (!testsEnabled())
        return false;
    m_test = test;
    m_observed = false;
    m_soundPlayed = false;
    m_dingPlayed = false;
    m_runT = 0;
    std::vector<GtTest>& log = m_log[sample().id];
    log.erase(std::remove(log.begin(), log.end(), test), log.end());
    log.insert(log.begin(), test);
    return true;
}

void GtLab::resetRun()
{
    m_runT = 0;
    m_test.reset();
    m_observed = false;
}

bool GtLab::advanceRun(double t)
{
    const GtOutcome* shown = outcome();
    if (!shown)
        return false;
    const double from = m_runT;
    m_runT = t;
    if (t < from)  // the run was rewound: its events wait for the new pass
        return false;
    bool observedNow = false;
    for (GtRunEvent event : gtRunEvents(*shown, from, t)) {
        switch (event) {
        case GtRunEvent::sound:
            if (!m_soundPlayed) {
                m_soundPlayed = true;
                if (const auto sound = gtLabSound(shown->sound))
                    play(*sound);
            }
            break;
        case GtRunEvent::observe:
            if (!m_observed) {
                m_observed = true;
                observedNow = true;
            }
            break;
        case GtRunEvent::ding:
            if (!m_dingPlayed) {
                m_dingPlayed = true;
                play(LabSound::ding);
            }
            break;
        }
    }
    return observedNow;
}

void GtLab::toggleQuiz()
{
    resetRun();
    m_log.clear();
    if (m_quiz) {
        m_quiz = false;
        return;
    }
    m_quiz = true;
    startQuiz();
}

void GtLab::startQuiz()
{
    std::vector<QString> ids;
    for (const GtSubstance& s : gtSubstances())
        ids.push_back(s.id);
    m_rng.shuffle(ids);
    ids.resize(kGtQuizLength);
    m_quizIds = std::move(ids);
    m_quizIndex = 0;
    m_score = 0;
    m_answer.reset();
    m_finished = false;
}

void GtLab::next()
{
    resetRun();
    m_log.clear();
    m_answer.reset();
    if (m_quizIndex < kGtQuizLength - 1)
        ++m_quizIndex;
    else
        m_finished = true;
}

void GtLab::restartQuiz()
{
    resetRun();
    m_log.clear();
    startQuiz();
}

}  // namespace zirvel::gt
