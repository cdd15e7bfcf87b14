#include "app/features/eesh/result/eesh_result_figures.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_texts.h"

#include <QUrl>
#include <cmath>
#include <cstdlib>

namespace zirvel::eesh_result {

namespace {

bool fullOrRandom(EeshMode mode)
{
    return mode == EeshMode::full || mode == EeshMode::random;
}

}  // namespace

int displayedPercent(const EeshAttempt& attempt)
{
    if (attempt.percent)
        return *attempt.percent;
    if (attempt.maxScore && *attempt.maxScore > 0)
        return static_cast<int>(std::round(100.0 * attempt.score.value_or(0) / *attempt.maxScore));
    return 0;
}

std::optional<int> change(const EeshAttempt& attempt, int percent,
                          std::span<const EeshAttemptSummary> history)
{
    const EeshAttemptSummary* candidate = nullptr;
    for (const EeshAttemptSummary& entry : history) {
        if (entry.id == attempt.id || !entry.percent)
            continue;
        if (fullOrRandom(entry.mode) != fullOrRandom(attempt.mode))
            continue;
        if (attempt.finishedAt && entry.finishedAt && !(*entry.finishedAt < *attempt.finishedAt))
            continue;
        if (!candidate)
            candidate = &entry;
        else if (candidate->finishedAt && entry.finishedAt && *entry.finishedAt > *candidate->finishedAt)
            candidate = &entry;
    }
    if (!candidate)
        return std::nullopt;
    return percent - *candidate->percent;
}

ChangeLine changeLine(int change)
{
    if (change == 0)
        return {tr(QStringLiteral("Өмнөхтэй ижил")), eesh_look::kGreen};
    const QString sign = change < 0 ? QString(QChar(0x2212)) : QStringLiteral("+");
    return {trCount(QStringLiteral("Өмнөхөөс {0}{1} оноо"), std::abs(change), {sign, QString::number(std::abs(change))}),
            change < 0 ? eesh_look::kRed : eesh_look::kGreen};
}

bool hasTiming(const EeshAttempt& attempt)
{
    if (attempt.resultsHidden())
        return false;
    for (const auto& [task, sec] : attempt.timeSpent)
        if (sec > 0)
            return true;
    return false;
}

QString releaseText(const std::optional<QDateTime>& contestEndsAt)
{
    if (!contestEndsAt)
        return tr(QStringLiteral("Хариу, бодолт сорил дуусмагц нээгдэнэ."));
    return trArgs(QStringLiteral("Хариу, бодолт {0} {1}-д нээгдэнэ."),
                  {eeshWeekday(*contestEndsAt), eeshHm(*contestEndsAt)});
}

QString boardLocation(const EeshAttempt& attempt)
{
    if (!attempt.contestId)
        return QStringLiteral("/eesh/contest");
    return QStringLiteral("/eesh/contest/%1/board")
        .arg(QString::fromUtf8(QUrl::toPercentEncoding(*attempt.contestId)));
}

}  // namespace zirvel::eesh_result
