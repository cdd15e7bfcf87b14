#pragma once
// What exam practice does differently by subject: the minutes of a full paper and the first raw
// target offered.
#include <QString>
#include <optional>

namespace zirvel {

// The time limit in whole minutes (half away from zero); without a positive limit 100 for the
// base subject and 80 for the others.
int eeshFullMinutes(const QString& subjectId, std::optional<int> timeLimitSec);

// The first raw target offered: the current raw score (60 without one) to the nearest 5, kept
// within 10..100.
int eeshRawTargetStart(std::optional<double> currentRaw);

// The line under a result's score: the target reached, or how many points are still missing.
QString eeshRawTargetResultText(int points, int target);

}  // namespace zirvel
