#include "app/features/eesh/review/eesh_review_walk.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/result/eesh_breakdown.h"
#include "app/features/eesh/task/eesh_pad_layout.h"

#include <algorithm>
#include <cmath>

namespace zirvel::eesh_review {

namespace {

std::vector<int> missedOf(const EeshAttempt& a)
{
    std::vector<int> out;
    for (size_t i = 0; i < a.tasks.size(); ++i)
        if (eeshTaskStatus(a.tasks[i], a.resultFor(a.tasks[i].id)) != EeshTaskStatus::correct)
            out.push_back(static_cast<int>(i));
    return out;
}

std::vector<int> allOf(const EeshAttempt& a)
{
    std::vector<int> out(a.tasks.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int>(i);
    return out;
}

int positionOf(const std::vector<int>& list, int taskIndex)
{
    const auto it = std::find(list.begin(), list.end(), taskIndex);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

void applyTask(State& state, const EeshAttempt& attempt, const std::optional<QString>& taskId)
{
    if (state.taskApplied || !taskId)
        return;
    state.taskApplied = true;
    for (size_t i = 0; i < attempt.tasks.size(); ++i)
        if (attempt.tasks[i].id == *taskId) {
            state.wrongOnly = false;
            state.index = static_cast<int>(i);
            return;
        }
}

Walk walk(const State& state, const EeshAttempt& attempt)
{
    Walk w;
    w.missed = missedOf(attempt);
    w.missedShown = state.wrongOnly && !w.missed.empty();
    w.list = w.missedShown ? w.missed : allOf(attempt);
    w.current = std::clamp(state.index, 0, std::max(0, static_cast<int>(w.list.size()) - 1));
    return w;
}

void chooseFilter(State& state, const EeshAttempt& attempt, int segment)
{
    const Walk before = walk(state, attempt);
    state.wrongOnly = segment == 1;
    const Walk after = walk(state, attempt);
    const int position = before.empty() ? -1 : positionOf(after.list, before.taskIndex());
    state.index = std::max(0, position);
}

std::optional<EeshAnswer> givenAnswer(const EeshAttempt& attempt, const EeshTask& task)
{
    if (const EeshTaskResult* r = attempt.resultFor(task.id); r && r->given)
        return r->given;
    if (const auto it = attempt.answers.find(task.id); it != attempt.answers.end())
        return it->second;
    return std::nullopt;
}

std::optional<QString> correctLetter(const EeshTask& task, const EeshTaskResult* result)
{
    if (task.isOpen() || !result || !result->answer)
        return std::nullopt;
    return result->answer->choice();
}

bool compactHeader(double width)
{
    return width < 520;
}

std::vector<Chip> headerChips(const EeshTask& task, const EeshTaskResult* result,
                              const std::optional<EeshAnswer>& answer, bool compact)
{
    using namespace eesh_look;
    std::vector<Chip> chips;
    const EeshTaskStatus status = eeshTaskStatus(task, result);
    Chip s{QStringLiteral("eesh-review-status"), eeshStatusLabel(status)};
    switch (status) {
    case EeshTaskStatus::correct: s.color = kLightGreen; s.icon = ChipIcon::check; break;
    case EeshTaskStatus::wrong: s.color = 0xFFFBE3DF; s.icon = ChipIcon::cross; break;
    case EeshTaskStatus::partial: s.color = 0xFFFFE7A8; break;
    case EeshTaskStatus::unanswered: s.color = 0xFFEFE7DC; s.icon = ChipIcon::minus; break;
    }
    chips.push_back(s);
    if (task.isOpen()) {
        if (result)
            chips.push_back({QStringLiteral("eesh-review-yours"),
                             trArgs(QStringLiteral("Оноо: {0}/{1}"),
                                    {formatScore(result->score),
                                     formatScore(result->maxScore > 0 ? result->maxScore : task.points)}),
                             kWhite});
        return chips;
    }
    if (answer && answer->choice())
        chips.push_back({QStringLiteral("eesh-review-yours"),
                         trArgs(compact ? QStringLiteral("Чиний: {0}") : QStringLiteral("Чиний хариу: {0}"),
                                {*answer->choice()}),
                         status == EeshTaskStatus::correct ? kLightGreen : kLightRed});
    if (const auto letter = correctLetter(task, result); letter && status != EeshTaskStatus::correct)
        chips.push_back({QStringLiteral("eesh-review-correct"),
                         trArgs(QStringLiteral("Зөв хариу: {0}"), {*letter}), kLightGreen});
    return chips;
}

Bar bottomBar(double width, const EeshTaskResult* result)
{
    Bar b;
    const bool narrow = width < 420;
    const bool medium = width < 540;
    b.notebook = result && result->answered && !result->correct;
    if (b.notebook) {
        b.notebookWidth = narrow ? 44 : medium ? 120 : 190;
        if (!narrow)
            b.notebookText = tr(medium ? QStringLiteral("Дэвтэрт") : QStringLiteral("Дэвтэрт нэмэгдсэн"));
    }
    b.positionWidth = narrow ? 60 : 72;
    b.filterMaxWidth = std::max(80.0, width - (52 + b.positionWidth + 44 + 8) - b.notebookWidth);
    b.segmentInset = narrow ? 6 : 12;
    b.shortLabels = narrow;
    return b;
}

double solutionPadHeight(const EeshTask& task)
{
    const auto groups = eeshPadGroups(task);
    const QStringList keys = task.slotKeys();
    const int rows = groups ? eesh_pad::slotRowsFor(*groups)
                            : static_cast<int>(std::ceil(keys.size() / 4.0));
    const int gaps = groups ? rows : 1;
    return rows * 46.0 + gaps * 6.0;
}

}  // namespace zirvel::eesh_review
