#pragma once
// The rules of the review that need no scene: which tasks the walk goes through (all of them or
// only the missed ones), where it stands, what the header's chips say, how the bottom bar shares
// its width, and how tall the solution's read-only pad is.
#include "app/data/models/eesh_attempt.h"

#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel::eesh_review {

struct State {
    bool wrongOnly = false;
    int index = 0;
    bool taskApplied = false;
};

// Opens the walk at the task with this id, once per screen: the first call with a finished
// attempt marks the state applied, whether or not the id names a task.
void applyTask(State& state, const EeshAttempt& attempt, const std::optional<QString>& taskId);

struct Walk {
    std::vector<int> list;    // indexes into the attempt's tasks, in paper order
    std::vector<int> missed;  // the tasks that were not correct
    bool missedShown = false;
    int current = 0;  // position in `list`, clamped; meaningless when the list is empty
    bool empty() const { return list.empty(); }
    int taskIndex() const { return list.at(static_cast<size_t>(current)); }
    bool hasPrev() const { return current >= 1; }
    bool hasNext() const { return current + 1 < static_cast<int>(list.size()); }
};
Walk walk(const State& state, const EeshAttempt& attempt);

// The filter switch: 1 shows the missed tasks, 0 all; the current task stays when the new list
// holds it, else the walk starts at the new list's first task.
void chooseFilter(State& state, const EeshAttempt& attempt, int segment);

// The learner's answer: the graded one, else the one saved with the attempt.
std::optional<EeshAnswer> givenAnswer(const EeshAttempt& attempt, const EeshTask& task);

enum class ChipIcon { none, check, cross, minus };
struct Chip {
    QString key;
    QString text;  // translated
    QRgb color = 0;
    ChipIcon icon = ChipIcon::none;
    bool operator==(const Chip&) const = default;
};
// Status, then the points of an open task or the learner's letter, then the right letter when
// the task was not answered right. `compact` is a header narrower than 520.
std::vector<Chip> headerChips(const EeshTask& task, const EeshTaskResult* result,
                              const std::optional<EeshAnswer>& answer, bool compact);
bool compactHeader(double width);

// The correct letter the task body marks: none for open tasks or without one.
std::optional<QString> correctLetter(const EeshTask& task, const EeshTaskResult* result);

struct Bar {
    bool notebook = false;               // the notebook pill is offered
    std::optional<QString> notebookText;  // none below 420, translated
    double notebookWidth = 0;
    double positionWidth = 72;
    double filterMaxWidth = 80;
    double segmentInset = 12;
    bool shortLabels = false;  // "Бүгд" / "Алдсан" without the counts
};
// The notebook pill only for an answered task that was not right.
Bar bottomBar(double width, const EeshTaskResult* result);

// Height of the solution's read-only pad: its slot rows × 46 plus the gaps × 6.
double solutionPadHeight(const EeshTask& task);

}  // namespace zirvel::eesh_review
