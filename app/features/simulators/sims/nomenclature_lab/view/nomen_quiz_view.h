#pragma once
// The quiz body of the nomenclature lab: the score line over the prompt card and four answers in
// two rows. It keeps nothing of the lab; the screen builds it anew for every change and hands it
// the moment the answer was given, so the answers' colours fade in over 160 ms and the right
// answer after a wrong pick pulses once, whenever the body is built within those times.
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/nomenclature_lab/model/nomen_lab.h"
#include "platform/time/animation_controller.h"

#include <QColor>
#include <functional>
#include <optional>

class QGraphicsWidget;

namespace zirvel::nomen {

inline constexpr quint32 kNomenRight = 0xFF1A936F;
inline constexpr quint32 kNomenWrong = 0xFFD94B3D;
inline constexpr quint32 kNomenStreak = 0xFFF0662B;
inline constexpr int kNomenFadeMs = 160;
inline constexpr int kNomenPulseMs = 900;

// How an option looks: before the answer, or after it by whether it was picked and is right.
ChoicePill::Look nomenOptionLook(bool revealed, bool picked, bool right);

// The pulse's scale at t in [0, 1]: 1 + 0.05 · sin 3πt.
double nomenPulseScale(double t);

struct NomenQuizDef {
    std::optional<NomenQuestion> question;
    int score = 0;
    int total = 0;
    int streak = 0;
    std::optional<int> picked;
    bool revealed = false;
    QColor tabColour;
    // When the current answer was given (monotonic µs), for the fade and the pulse.
    std::int64_t answeredAtUs = 0;
    std::function<void(int)> onPick;
};

// One answer: a ChoicePill whose look moves from the open look to its answered look, and which
// pulses once when it is the right answer the learner missed. Keyed "pulse-{total}-{index}"
// while it pulses.
class NomenOption : public ChoicePill {
    Q_OBJECT
public:
    NomenOption(const QString& text, const TextStyle& style, int index, const NomenQuizDef& def);
    double fade() const { return m_fade.value(); }
    bool pulsing() const { return m_pulse.isAnimating(); }
    const QString& pulseKey() const { return m_pulseKey; }

private:
    void apply();
    ChoicePill::Look m_to;
    platform::time::AnimationController m_fade;
    platform::time::AnimationController m_pulse;
    QString m_pulseKey;
};

QGraphicsWidget* nomenQuizView(const NomenQuizDef& def);

}  // namespace zirvel::nomen
