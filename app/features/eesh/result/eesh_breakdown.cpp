#include "app/features/eesh/result/eesh_breakdown.h"

#include "app/core/l10n/l10n_string.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace zirvel {

int EeshChapterScore::percent() const
{
    if (!(max > 0))
        return 0;
    return static_cast<int>(std::round(100.0 * earned / max));
}

double eeshTaskMax(const EeshTask& task, const EeshTaskResult* result)
{
    return result && result->maxScore > 0 ? result->maxScore : task.points;
}

EeshBreakdown EeshBreakdown::of(const EeshAttempt& attempt)
{
    EeshBreakdown b;
    for (const EeshTask& task : attempt.tasks) {
        const EeshTaskResult* result = attempt.resultFor(task.id);
        const double max = eeshTaskMax(task, result);
        const double earned = result ? result->score : 0;
        if (task.chapter) {
            auto it = std::find_if(b.chapters.begin(), b.chapters.end(),
                                   [&](const EeshChapterScore& c) { return c.chapter == *task.chapter; });
            if (it == b.chapters.end()) {
                b.chapters.push_back({*task.chapter, 0, 0});
                it = b.chapters.end() - 1;
            }
            it->earned += earned;
            it->max += max;
        }
        if (!result || !result->correct)
            b.notCorrect.push_back(task);
        if (task.isOpen()) {
            b.openEarned += earned;
            b.openMax += max;
        } else {
            b.choiceEarned += earned;
            b.choiceMax += max;
        }
    }
    std::stable_sort(b.chapters.begin(), b.chapters.end(),
                     [](const EeshChapterScore& a, const EeshChapterScore& c) {
                         return a.percent() < c.percent();
                     });
    return b;
}

EeshStatusCounts EeshStatusCounts::of(const EeshAttempt& attempt)
{
    EeshStatusCounts counts;
    for (const EeshTask& task : attempt.tasks) {
        switch (eeshTaskStatus(task, attempt.resultFor(task.id))) {
        case EeshTaskStatus::correct: ++counts.correct; break;
        case EeshTaskStatus::wrong: ++counts.wrong; break;
        case EeshTaskStatus::partial: ++counts.partial; break;
        case EeshTaskStatus::unanswered: ++counts.unanswered; break;
        }
    }
    return counts;
}

QString EeshStatusCounts::line() const
{
    QStringList parts{
        trArgs(QStringLiteral("Зөв {0}"), {QString::number(correct)}),
        trArgs(QStringLiteral("Буруу {0}"), {QString::number(wrong)}),
        trArgs(QStringLiteral("Хариулаагүй {0}"), {QString::number(unanswered)}),
    };
    if (partial > 0)
        parts << trArgs(QStringLiteral("Хэсэгчлэн {0}"), {QString::number(partial)});
    return parts.join(QStringLiteral(" · "));
}

QString eeshStatusLabel(EeshTaskStatus status)
{
    switch (status) {
    case EeshTaskStatus::correct: return tr(QStringLiteral("Зөв"));
    case EeshTaskStatus::wrong: return tr(QStringLiteral("Буруу"));
    case EeshTaskStatus::partial: return tr(QStringLiteral("Хэсэгчлэн"));
    case EeshTaskStatus::unanswered: break;
    }
    return tr(QStringLiteral("Хариулаагүй"));
}

}  // namespace zirvel
