#pragma once
// What the industrial process screen holds while it is shown: the processes of the lesson, the
// chosen process and stage, the mode, the study table flag, the tune conditions and the quiz with
// its one-shot advance timer. Every action that changes something calls `onChanged` once; the
// timer is cancelled by the next answer, a process pick, a mode change and at destruction.
#include "app/features/simulators/sims/industrial_process/model/ip_quiz.h"
#include "platform/app/random.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/guarded_task.h"

#include <functional>
#include <optional>

namespace zirvel::ip {

enum class IpMode { study, tune, quiz };

inline constexpr int kIpRightAdvanceMs = 900;
inline constexpr int kIpWrongAdvanceMs = 1500;
inline constexpr double kIpOptimumTempC = 450;

class IpState {
public:
    explicit IpState(const QString& slug);
    ~IpState();
    IpState(const IpState&) = delete;
    IpState& operator=(const IpState&) = delete;

    std::function<void()> onChanged;

    const std::vector<const IpProcess*>& pool() const { return m_pool; }
    int processIndex() const;
    int stageIndex() const;
    const IpProcess& process() const;
    const IpStage& stage() const;
    IpMode mode() const { return m_mode; }
    bool tableShown() const { return m_table; }
    double temperature() const { return m_temperature; }
    double pressure() const { return m_pressure; }
    bool catalyst() const { return m_catalyst; }

    void setMode(IpMode mode);
    void pickProcess(int index);
    void step(int delta);
    void toggleTable();
    void setTemperature(double tempC);
    void setPressure(double pressure);
    void toggleCatalyst();
    // Back to 450 °C, the record's optimum pressure and the catalyst on (processes with an
    // equilibrium only).
    void optimum();

    // Tune readings; none for a process without an equilibrium.
    std::optional<double> yield() const;
    std::optional<double> rate() const;
    std::optional<double> optimumYield() const;
    // The sentence comparing the yield with the optimum's, translated.
    QString tuneCompare() const;

    // Quiz.
    const std::vector<IpQuestion>& questions() const { return m_questions; }
    int questionIndex() const { return m_questionIndex; }
    const IpQuestion* question() const;
    int score() const { return m_score; }
    std::optional<int> picked() const { return m_picked; }
    bool answered() const { return m_answered; }
    const std::vector<int>& tapped() const { return m_tapped; }
    bool orderMistake() const { return m_orderMistake; }
    int shakeCount() const { return m_shakes; }
    // A source text.
    const std::optional<QString>& feedback() const { return m_feedback; }
    bool feedbackRight() const { return m_feedbackRight; }
    bool quizDone() const;
    bool advancePending() const { return m_advance.isActive(); }

    void startQuiz();
    void pickOption(int index);
    void tapStage(int stage);

private:
    void changed();
    void syncTune();
    void advance(bool right);
    void next();

    std::vector<const IpProcess*> m_pool;
    int m_process = 0;
    int m_stage = 0;
    IpMode m_mode = IpMode::study;
    bool m_table = false;
    double m_temperature = kIpOptimumTempC;
    double m_pressure = 2;
    bool m_catalyst = true;

    platform::app::SeededRandom m_random{31};
    std::vector<IpQuestion> m_questions;
    int m_questionIndex = 0;
    int m_score = 0;
    std::optional<int> m_picked;
    bool m_answered = false;
    std::vector<int> m_tapped;
    bool m_orderMistake = false;
    int m_shakes = 0;
    std::optional<QString> m_feedback;
    bool m_feedbackRight = false;
    platform::time::Timer m_advance;
    platform::ui::AliveToken m_alive;
};

}  // namespace zirvel::ip
