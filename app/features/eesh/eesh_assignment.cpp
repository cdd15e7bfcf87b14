#include "app/features/eesh/eesh_assignment.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/router/location.h"
#include "platform/router/router.h"

#include <algorithm>

namespace zirvel {

QString eeshAssignmentLocation(const QString& assignmentId, const QString& currentSubjectId,
                               const QString& assignmentSubjectId)
{
    const auto encode = platform::router::encodeQueryComponent;
    if (assignmentSubjectId == currentSubjectId)
        return QStringLiteral("/eesh?assignment=") + encode(assignmentId);
    return QStringLiteral("/eesh?subject=") + encode(assignmentSubjectId)
           + QStringLiteral("&assignment=") + encode(assignmentId);
}

QString eeshAssignmentPushLocation(const QVariantMap& payload)
{
    const QVariant subject = payload.value(QStringLiteral("subject"));
    if (subject.typeId() == QMetaType::QString && !subject.toString().isEmpty()
        && subject.toString() != QLatin1String("chem"))
        return QStringLiteral("/eesh?subject=")
               + platform::router::encodeQueryComponent(subject.toString());
    return QStringLiteral("/eesh");
}

void openEeshAssignment(platform::router::Router* router, const QString& currentSubjectId,
                        const QString& assignmentId, const std::optional<QString>& doneAttemptId,
                        const QString& subjectId)
{
    if (!router)
        return;
    if (doneAttemptId && !doneAttemptId->isEmpty() && subjectId == currentSubjectId) {
        (void)router->push(QStringLiteral("/eesh/result/")
                           + platform::router::encodeSegment(*doneAttemptId));
        return;
    }
    (void)router->push(eeshAssignmentLocation(assignmentId, currentSubjectId, subjectId));
}

QString eeshYearSpan(const std::vector<int>& years)
{
    if (years.empty())
        return {};
    const auto [low, high] = std::minmax_element(years.begin(), years.end());
    if (*low == *high)
        return QString::number(*low);
    return QString::number(*low) + QChar(0x2013) + QString::number(*high);
}

QString eeshAssignmentTitle(const QString& kind, const std::vector<int>& years,
                            std::optional<int> year, const std::optional<QString>& variant)
{
    if (kind == u"mix") {
        const QString span = eeshYearSpan(years);
        if (span.isEmpty())
            return tr(QStringLiteral("Холимог ЭЕШ"));
        return trArgs(QStringLiteral("Холимог ЭЕШ · {0}"), {span});
    }
    if (kind == u"mini") {
        if (!year)
            return tr(QStringLiteral("Мини шалгалт"));
        return trArgs(QStringLiteral("Мини шалгалт · {0}"), {QString::number(*year)});
    }
    if (year && variant)
        return trArgs(QStringLiteral("{0} оны {1} хувилбар"), {QString::number(*year), *variant});
    return tr(QStringLiteral("Бүтэн шалгалт"));
}

std::optional<int> eeshMinutes(std::optional<int> seconds)
{
    if (!seconds || *seconds < 1)
        return std::nullopt;
    // Positive here, so half away from zero is half up.
    return static_cast<int>((static_cast<qint64>(*seconds) + 30) / 60);
}

}  // namespace zirvel
