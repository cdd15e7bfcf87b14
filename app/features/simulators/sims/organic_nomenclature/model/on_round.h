#pragma once
// The progress of one quiz round: the questions, the current one, score and streak, the option
// picked for the current question and whether the round is over. The screen shows an answer
// for `delayAfter` and then calls `advance`; a mode change while an answer shows advances at once.
#include "app/features/simulators/sims/organic_nomenclature/model/on_quiz.h"
#include "platform/app/random.h"

#include <optional>
#include <vector>

namespace zirvel::on {

class OnQuizRound {
public:
    static constexpr int kRightPauseMs = 900;
    static constexpr int kWrongPauseMs = 1500;

    // A new round over the pool, its seed drawn below 2³⁰ from `random`.
    void start(const std::vector<const org::OrgCompound*>& pool, platform::app::RandomSource& random);
    // Forgets the round, so the next visit to the quiz starts a new one.
    void clear() { *this = OnQuizRound(); }

    // The pick for the current question and the pause before `advance`, or nothing (and no
    // change) while an answer shows, after the round or with no question to answer.
    std::optional<int> answer(int option);
    // From the shown answer to the next question, or to the finish after the last; nothing
    // while no answer shows.
    bool advance();

    bool empty() const { return m_questions.empty(); }
    const std::vector<OnQuestion>& questions() const { return m_questions; }
    int index() const { return m_index; }
    int score() const { return m_score; }
    int streak() const { return m_streak; }
    const std::optional<int>& picked() const { return m_picked; }
    bool answered() const { return m_answered; }
    bool done() const { return m_done; }

private:
    std::vector<OnQuestion> m_questions;
    int m_index = 0;
    int m_score = 0;
    int m_streak = 0;
    std::optional<int> m_picked;
    bool m_answered = false;
    bool m_done = false;
};

}  // namespace zirvel::on
