#pragma once
// The missed-task notebook's rules without the page: the review order, the due chips in exam time
// and the minutes a review takes.
#include "app/data/models/eesh_catalog.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

// The review queue from the entry at `start` to the end, then those before it; empty when
// `entries` is empty or `start` lies outside.
std::vector<EeshMistake> eeshReviewQueue(const std::vector<EeshMistake>& entries, std::size_t start);

// Whole days from today to the due day, both as Mongolian calendar dates; 0 without a due time.
qint64 eeshDueDays(const std::optional<QDateTime>& dueAt, const QDateTime& now);

enum class EeshDueTone { today, later, learned };
struct EeshDueChip {
    QString text;
    EeshDueTone tone;
};
// The chip of a row of the bucket `bucket` ("today", "soon", "learned").
EeshDueChip eeshDueChip(const QString& bucket, const std::optional<QDateTime>& dueAt,
                        const QDateTime& now);

// About 1.2 minutes a task, rounded up: ⌈6n/5⌉ (7 → 9).
int eeshReviewMinutes(int tasks);

}  // namespace zirvel
