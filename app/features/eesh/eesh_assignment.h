#pragma once
// A teacher's exam-practice assignment as other screens name and open it: the exam prompt, the
// daily page's rows and the chat card share these, so the hub is reached the same way from each.
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace platform::router {
class Router;
}

namespace zirvel {

// "/eesh?assignment=<id>" when the assignment belongs to the subject exam practice serves now,
// else "/eesh?subject=<subject>&assignment=<id>"; both values query-encoded.
QString eeshAssignmentLocation(const QString& assignmentId, const QString& currentSubjectId,
                               const QString& assignmentSubjectId);

// Where a notification about a new assignment leads: "/eesh?subject=<subject>" when it names a
// subject other than the base one, else "/eesh". It carries no assignment id.
QString eeshAssignmentPushLocation(const QVariantMap& payload);

// Pushes the result of a finished attempt when it belongs to the subject served now (the result
// page only reads that subject's repository), otherwise the assignment in the hub. Callers pass
// the attempt id only for a finished assignment.
void openEeshAssignment(platform::router::Router* router, const QString& currentSubjectId,
                        const QString& assignmentId, const std::optional<QString>& doneAttemptId,
                        const QString& subjectId);

// "Холимог ЭЕШ · 2019–2023", "Мини шалгалт · 2021", "2021 оны A хувилбар" or the bare kind.
QString eeshAssignmentTitle(const QString& kind, const std::vector<int>& years,
                            std::optional<int> year, const std::optional<QString>& variant);

// The smallest and largest year joined by an en dash, one year when they agree, "" for none.
QString eeshYearSpan(const std::vector<int>& years);

// Whole minutes of a time limit, rounded half away from zero; none without a positive limit.
std::optional<int> eeshMinutes(std::optional<int> seconds);

}  // namespace zirvel
