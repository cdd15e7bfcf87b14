#include "app/features/eesh/attempt/eesh_attempt_rules.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/router/location.h"

#include <algorithm>

namespace zirvel {

bool eeshAttemptCompact(double width)
{
    return width < 720;
}

double eeshAttemptSideWidth(double width)
{
    return std::clamp(width * 0.27, 190.0, 300.0);
}

bool eeshClockUrgent(std::chrono::milliseconds remaining)
{
    return remaining.count() / 1000 < 300;
}

QString eeshFinishBody(int unanswered, int flagged, bool contest)
{
    QStringList parts;
    parts << (unanswered == 0
                  ? tr(QStringLiteral("Бүх даалгаварт хариулсан."))
                  : trCount(QStringLiteral("Хариулаагүй {0} даалгавар байна."), unanswered));
    if (flagged > 0)
        parts << trArgs(QStringLiteral("Дараа шалгахаар тэмдэглэсэн: {0}."),
                        {QString::number(flagged)});
    parts << tr(QStringLiteral("Дуусгасны дараа хариугаа өөрчлөх боломжгүй."));
    if (contest)
        parts << tr(QStringLiteral("Хариу, бодолт Ням 22:00-д нээгдэнэ."));
    return parts.join(u' ');
}

QString eeshNavCellLabel(const QString& number, bool answered, bool flagged)
{
    QStringList parts{trArgs(QStringLiteral("{0}-р даалгавар"), {number})};
    if (answered)
        parts << tr(QStringLiteral("хариулсан"));
    if (flagged)
        parts << tr(QStringLiteral("тэмдэглэсэн"));
    return parts.join(QStringLiteral(", "));
}

EeshFinishOverlayForm eeshFinishOverlayForm(bool timeUp, bool offline)
{
    if (offline)
        return EeshFinishOverlayForm::offline;
    return timeUp ? EeshFinishOverlayForm::timeUp : EeshFinishOverlayForm::finishing;
}

QString eeshHandOverLocation(const QString& attemptId, const EeshAttempt& result,
                             const std::optional<EeshAttempt>& loaded)
{
    const bool contest =
        result.mode == EeshMode::contest || (loaded && loaded->mode == EeshMode::contest);
    if (!contest)
        return QStringLiteral("/eesh/result/") + platform::router::encodeSegment(attemptId);
    const std::optional<QString> id =
        result.contestId ? result.contestId : (loaded ? loaded->contestId : std::nullopt);
    if (!id || id->isEmpty())
        return QStringLiteral("/eesh/contest");
    return QStringLiteral("/eesh/contest/") + platform::router::encodeSegment(*id)
           + QStringLiteral("/board");
}

}  // namespace zirvel
