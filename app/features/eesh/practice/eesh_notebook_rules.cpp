#include "app/features/eesh/practice/eesh_notebook_rules.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/data/models/eesh_json.h"

namespace zirvel {

std::vector<EeshMistake> eeshReviewQueue(const std::vector<EeshMistake>& entries, std::size_t start)
{
    if (start >= entries.size())
        return {};
    std::vector<EeshMistake> out(entries.begin() + std::ptrdiff_t(start), entries.end());
    out.insert(out.end(), entries.begin(), entries.begin() + std::ptrdiff_t(start));
    return out;
}

qint64 eeshDueDays(const std::optional<QDateTime>& dueAt, const QDateTime& now)
{
    if (!dueAt || !dueAt->isValid() || !now.isValid())
        return 0;
    return eeshUb(now).date().daysTo(eeshUb(*dueAt).date());
}

EeshDueChip eeshDueChip(const QString& bucket, const std::optional<QDateTime>& dueAt,
                        const QDateTime& now)
{
    if (bucket == QLatin1String("learned"))
        return {tr(QStringLiteral("Сурсан")), EeshDueTone::learned};
    const qint64 d = eeshDueDays(dueAt, now);
    if (d <= 0)
        return {tr(QStringLiteral("Өнөөдөр")), EeshDueTone::today};
    if (d == 1)
        return {tr(QStringLiteral("Маргааш")), EeshDueTone::later};
    return {trCount(QStringLiteral("{0} хоногийн дараа"), d), EeshDueTone::later};
}

int eeshReviewMinutes(int tasks)
{
    if (tasks <= 0)
        return 0;
    return int((qint64(tasks) * 6 + 4) / 5);
}

}  // namespace zirvel
