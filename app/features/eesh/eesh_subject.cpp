#include "app/features/eesh/eesh_subject.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

int eeshFullMinutes(const QString& subjectId, std::optional<int> timeLimitSec)
{
    if (timeLimitSec && *timeLimitSec > 0)
        return int((qint64(*timeLimitSec) + 30) / 60);
    return subjectId == QLatin1String("chem") ? 100 : 80;
}

int eeshRawTargetStart(std::optional<double> currentRaw)
{
    const double raw = currentRaw && std::isfinite(*currentRaw) ? *currentRaw : 60.0;
    const double stepped = std::round(std::clamp(raw, -1e6, 1e6) / 5.0) * 5.0;
    return int(std::clamp(stepped, 10.0, 100.0));
}

QString eeshRawTargetResultText(int points, int target)
{
    if (points >= target)
        return trArgs(QStringLiteral("Зорилго {0} / 100 · хүрсэн"), {QString::number(target)});
    return trCount(QStringLiteral("Зорилго {0} / 100 · {1} оноо дутуу"), target - points,
                   {QString::number(target), QString::number(target - points)});
}

}  // namespace zirvel
