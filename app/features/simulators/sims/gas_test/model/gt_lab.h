#pragma once
// The gas test lab's state: the study sample, the test on show and how far its run has come, the
// per-sample log of tests, and the five-sample quiz. A run is 2600 ms; the screen's controller
// gives its value, and what happens in it (the outcome's sound, the observation, the ding) is a
// pure function of the outcome and the stretch of the run a tick covered.
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/gas_test/model/gt_model.h"

#include <QHash>
#include <functional>
#include <optional>
#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel::gt {

inline constexpr int kGtRunMs = 2600;
inline constexpr int kGtLoopMs = 2000;
inline constexpr int kGtQuizLength = 5;
inline constexpr double kGtObservePoint = 0.72;
inline constexpr double kGtDingPoint = 0.8;

enum class GtRunEvent { sound, observe, ding };

// Where in the run (0..1) the outcome's sound plays: later for boiling, earlier for lime water.
double gtSoundPoint(GtFx fx);
// Whether a run of the outcome ends with the confirming ding (positive reagent and heating
// results; the splint tests show their result without one).
bool gtRunDings(const GtOutcome& outcome);
// The events whose moment lies in (t0, t1], in the order they happen. A tick that jumps over
// several moments gets each of them once.
std::vector<GtRunEvent> gtRunEvents(const GtOutcome& outcome, double t0, double t1);
// The lab sound of an outcome's sound; none for GtSound::none.
std::optional<LabSound> gtLabSound(GtSound sound);

class GtLab {
public:
    using SoundSink = std::function<void(LabSound)>;
    // `rng` draws the quizzes; it must outlive the lab. Without a sink the sounds go to LabSfx.
    explicit GtLab(platform::app::RandomSource& rng, SoundSink sounds = {});

    // The sample on the bench: the quiz sample in the quiz, else the study sample.
    const GtSubstance& sample() const;
    const QString& studySampleId() const { return m_sampleId; }
    std::optional<GtTest> test() const { return m_test; }
    // The outcome on show; null without a test.
    const GtOutcome* outcome() const;
    bool observed() const { return m_observed; }
    double runValue() const { return m_runT; }
    // Tests run on the bench sample, in test-bar order.
    std::vector<GtTest> logMarks() const;
    // Tests run on the bench sample, newest first.
    std::vector<GtTest> logOf(const QString& id) const { return m_log.value(id); }
    bool testsEnabled() const { return !m_quiz || (!m_answer && !m_finished); }

    // Returns true when something changed (the screen rebuilds).
    bool tapSample(const QString& id);
    // Starts a run from 0 (restarting one in progress); false when tests are disabled.
    bool runTest(GtTest test);
    void resetRun();
    // The run's controller moved to `t`; returns true when the observation point was passed.
    bool advanceRun(double t);

    // Quiz.
    bool quiz() const { return m_quiz; }
    const std::vector<QString>& quizIds() const { return m_quizIds; }
    int quizIndex() const { return m_quizIndex; }
    int score() const { return m_score; }
    const std::optional<QString>& answer() const { return m_answer; }
    bool finished() const { return m_finished; }
    // The position the score pill shows: 1..5, and 5 once finished.
    int quizPosition() const { return m_finished ? kGtQuizLength : m_quizIndex + 1; }
    // False only in the quiz while the bench sample is not yet answered.
    bool revealName() const { return !m_quiz || m_answer.has_value(); }
    void toggleQuiz();
    void startQuiz();
    void next();
    void restartQuiz();

private:
    void play(LabSound sound);

    platform::app::RandomSource& m_rng;
    SoundSink m_sounds;
    QString m_sampleId = QStringLiteral("o2");
    std::optional<GtTest> m_test;
    double m_runT = 0;
    bool m_observed = false;
    bool m_soundPlayed = false;
    bool m_dingPlayed = false;
    QHash<QString, std::vector<GtTest>> m_log;
    bool m_quiz = false;
    std::vector<QString> m_quizIds;
    int m_quizIndex = 0;
    int m_score = 0;
    std::optional<QString> m_answer;
    bool m_finished = false;
};

}  // namespace zirvel::gt
