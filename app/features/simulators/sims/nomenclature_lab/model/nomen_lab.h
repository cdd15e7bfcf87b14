#pragma once
// The nomenclature lab's state and rules, apart from any drawing: the group chip and its pool,
// the compound on the study card, and the endless quiz (questions of three kinds taking turns,
// the answer, the pause before the next question, score, total and streak). One random source,
// given by the screen, makes every draw.
#include "app/features/simulators/sims/nomenclature_lab/model/nomen_model.h"
#include "platform/app/random.h"
#include "platform/time/clock.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel::nomen {

// The group a lesson's slug opens on: lower-cased, the first of "oksid", "huchil", "suuri",
// "davs" found anywhere in it wins; nothing (all compounds) when none is.
std::optional<QString> tabFromSlug(const QString& slug);

// The catalogue places of a chip's compounds, in catalogue order; all of them for no group or
// for a text that is no group, so a pool is never empty.
std::vector<int> nomenPool(const std::optional<QString>& tab);

enum NomenKind { kNameTheFormula = 0, kPickTheFormula = 1, kPickTheReading = 2 };

// What a compound's option shows in a question of `kind`: its name, formula or reading (source
// texts).
const QString& nomenTextByKind(const NomenCompound& compound, int kind);

struct NomenQuestion {
    int compound = 0;            // catalogue place
    int kind = 0;                // NomenKind
    std::array<int, 4> options;  // catalogue places, `compound` among them once
    int correct = 0;             // where `compound` stands in `options`
};

// A question of `kind` about a compound drawn from `pool`, never `previous` when the pool holds
// more than one. The three wrong options come from the whole catalogue, the compound's own group
// first, each with a text unlike the others.
NomenQuestion nomenMakeQuestion(const std::vector<int>& pool, std::optional<int> previous,
                                int kind, platform::app::RandomSource& random);

class NomenLab {
public:
    static constexpr int kRightPauseMs = 900;
    static constexpr int kWrongPauseMs = 1400;

    // `changed` runs after every change the learner or the pause brings.
    NomenLab(const QString& slug, platform::app::RandomSource& random,
             std::function<void()> changed = {});
    ~NomenLab();
    NomenLab(const NomenLab&) = delete;
    NomenLab& operator=(const NomenLab&) = delete;

    const std::optional<QString>& tab() const { return m_tab; }
    bool quizMode() const { return m_quizMode; }
    int selected() const { return m_selected; }
    const std::optional<NomenQuestion>& question() const { return m_question; }
    int madeCount() const { return m_madeCount; }
    int score() const { return m_score; }
    int total() const { return m_total; }
    int streak() const { return m_streak; }
    const std::optional<int>& picked() const { return m_picked; }
    bool revealed() const { return m_revealed; }
    bool pausePending() const { return m_timer.isActive(); }
    std::vector<int> pool() const { return nomenPool(m_tab); }
    // The colour of the chosen group, or nothing on the all chip.
    std::optional<std::uint32_t> tabColor() const;

    void select(int compound);
    void pickTab(const std::optional<QString>& tab);
    void setMode(bool quiz);
    void reset();
    // Ignored while an answer shows or without a question.
    void pickOption(int index);

private:
    void makeQuestion();
    void notify();

    platform::app::RandomSource& m_random;
    std::function<void()> m_changed;
    std::optional<QString> m_tab;
    bool m_quizMode = false;
    int m_selected = 0;
    std::optional<NomenQuestion> m_question;
    int m_madeCount = 0;
    int m_score = 0;
    int m_total = 0;
    int m_streak = 0;
    std::optional<int> m_picked;
    bool m_revealed = false;
    platform::time::Timer m_timer;
};

}  // namespace zirvel::nomen
