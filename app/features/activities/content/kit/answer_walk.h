#pragma once
// The DONE walk of the paged answer games (a calculation, a cylinder reading): which page comes
// next and whether the press moves, reports to the exam or is judged.
#include <functional>
#include <optional>

namespace zirvel {

struct AnswerWalk {
    struct Step {
        enum Kind { moveTo, report, judge };
        Kind kind;
        int target = -1;  // moveTo
    };

    int current = 0;
    int count = 0;
    std::function<bool(int)> answered;
    std::function<bool(int)> right;

    // Searching forward from the page after the current one and wrapping past the end; none with
    // one page or when every other page is settled.
    std::optional<int> nextUnsolved() const;
    std::optional<int> nextUnanswered() const;
    int correctCount() const;
    bool allRight() const;
    // Inside an exam: move on from an answered page to an unanswered one, else report. Outside:
    // from a right page to a page still wrong, else judge the whole game.
    Step done(bool exam) const;

private:
    std::optional<int> nextWhere(const std::function<bool(int)>& wanted) const;
};

}  // namespace zirvel
