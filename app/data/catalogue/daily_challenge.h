#pragma once
// The daily challenge of a subject: a dated entry of daily_challenges.json when one is fixed for
// today, otherwise an activity of the subject's pool picked by the day number, so everyone gets
// the same activity on the same day and the choice moves on by one each day.
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/catalogue/catalogue_visibility.h"
#include "app/data/catalogue/static_data.h"

#include <QDate>
#include <optional>

namespace zirvel {

struct DailyChallenge {
    std::optional<Activity> activity;
    std::optional<QString> topicTitle;
    std::optional<QString> worldColor;
    int rewardStars = 10;
    std::optional<QString> rewardBadgeTitle;
    std::optional<QString> rewardBadgeEmoji;
    QString difficulty = QStringLiteral("easy");
    int durationMinutes = 5;
};

// "2026-03-07".
QString dailyDateKey(const QDate& date);
// Milliseconds of the date's local midnight since the epoch, in whole days.
qint64 dailyDayNumber(const QDate& date);
// durationSeconds (300 when none) in minutes, rounded up and kept within 1..60.
int dailyDurationMinutes(std::optional<int> durationSeconds);

class DailyRepository {
public:
    // The viewer's minimum-age rule applies to every candidate, dated entries included.
    explicit DailyRepository(StaticData* data, std::optional<MinAgeViewer> viewer = {})
        : m_data(data)
        , m_viewer(viewer)
    {
    }

    // Nothing when no dated entry is for today and the pool is empty; a dated entry that
    // cannot be read fails.
    QCoro::Task<std::optional<DailyChallenge>> today(Subject subject = baseSubject()) const;
    // The pool's activity objects, in file order.
    QCoro::Task<JsonRows> pool(Subject subject) const;

private:
    StaticData* m_data;
    std::optional<MinAgeViewer> m_viewer;
};

}  // namespace zirvel
