#include "app/features/simulators/sims/organic_nomenclature/model/on_round.h"

namespace zirvel::on {

void OnQuizRound::start(const std::vector<const org::OrgCompound*>& pool, platform::app::RandomSource& random)
{
    *this = OnQuizRound();
    m_questions = onGenerateRound(pool, std::uint64_t(random.nextInt(std::int64_t(1) << 30)));
    m_done = m_questions.empty();
}

std::optional<int> OnQuizRound::answer(int option)
{
    if (m_answered || m_done || m_index >= int(m_questions.size()))
        return std::nullopt;
    const bool right = option == m_questions[size_t(m_index)].correctIndex;
    m_picked = option;
    m_answered = true;
    if (right) {
        ++m_score;
        ++m_streak;
    } else {
        m_streak = 0;
    }
    return right ? kRightPauseMs : kWrongPauseMs;
}

bool OnQuizRound::advance()
{
    if (!m_answered)
        return false;
    m_picked.reset();
    m_answered = false;
    if (m_index + 1 < int(m_questions.size()))
        ++m_index;
    else
        m_done = true;
    return true;
}

}  // namespace zirvel::on
