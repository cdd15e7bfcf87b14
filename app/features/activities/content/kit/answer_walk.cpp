#include "app/features/activities/content/kit/answer_walk.h"

namespace zirvel {

std::optional<int> AnswerWalk::nextWhere(const std::function<bool(int)>& wanted) const
{
    for (int k = 1; k < count; ++k) {
        const int i = (current + k) % count;
        if (wanted(i))
            return i;
    }
    return std::nullopt;
}

std::optional<int> AnswerWalk::nextUnsolved() const
{
    return nextWhere([this](int i) { return !right(i); });
}

std::optional<int> AnswerWalk::nextUnanswered() const
{
    return nextWhere([this](int i) { return !answered(i); });
}

int AnswerWalk::correctCount() const
{
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += right(i) ? 1 : 0;
    return n;
}

bool AnswerWalk::allRight() const
{
    return correctCount() == count;
}

AnswerWalk::Step AnswerWalk::done(bool exam) const
{
    if (exam) {
        if (answered(current))
            if (const auto next = nextUnanswered())
                return {Step::moveTo, *next};
        return {Step::report};
    }
    if (right(current))
        if (const auto next = nextUnsolved())
            return {Step::moveTo, *next};
    return {Step::judge};
}

}  // namespace zirvel
