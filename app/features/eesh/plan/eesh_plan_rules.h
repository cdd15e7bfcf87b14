#pragma once
// The plan page's rules without the page: the target's steps and bounds by unit, the gap line,
// the week range, and the debounced saving of a stepped target (one save after a burst of steps,
// an older reply never replacing a newer choice, a waiting save sent at once when the page goes).
#include "app/data/models/eesh_catalog.h"
#include "platform/time/clock.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace zirvel {

struct EeshTargetBounds {
    int step;
    int lowest;
    int highest;
};
EeshTargetBounds eeshTargetBounds(bool raw);

// n / 10 rounded half away from zero, times 10: 555 → 560.
int eeshRoundTo10(double n);

// Where the first step goes from when the plan has no target.
int eeshTargetStartValue(const EeshPlan& plan);

// The value after one step (direction −1 or +1) from `shown` (the pending target, else the
// plan's), kept within the unit's bounds.
int eeshSteppedTarget(const EeshPlan& plan, std::optional<int> shown, int direction);
bool eeshTargetMinusEnabled(const EeshPlan& plan, std::optional<int> shown);
bool eeshTargetPlusEnabled(const EeshPlan& plan, std::optional<int> shown);

// The line under the target. `otherSubject`: the exam-prep subject is not the base one.
struct EeshGapLine {
    QString text;
    bool reached = false;  // drawn green
};
EeshGapLine eeshTargetGap(const EeshPlan& plan, std::optional<int> shown, bool otherSubject);

// "Одоо 57.5 / 100 · сүүлийн 3 шалгалтаар".
QString eeshRawCurrentText(double level);

// The week as "MM/DD–MM/DD" in exam time; a week of 168 hours or more ends a minute before its
// end, so an end at the next Monday's midnight reads as Sunday. Empty without both ends.
QString eeshWeekRange(const std::optional<QDateTime>& start, const std::optional<QDateTime>& end);

// The target the plan page shows and saves. A step shows at once; the save goes out `delay` after
// the last of a burst of steps; a confirmed reply replaces the shown value only while nothing
// newer was chosen; `flush` sends a waiting save at once (the page is closing).
class EeshTargetSaver : public QObject {
    Q_OBJECT
public:
    using Send = std::function<void(int value)>;
    explicit EeshTargetSaver(Send send, int delayMs = 600, QObject* parent = nullptr);

    std::optional<int> pending() const { return m_pending; }
    // Whether the shown value changed.
    bool step(const EeshPlan& plan, int direction);
    // The server confirmed `confirmed` for a save of `sent`.
    void confirmed(int sent, int confirmed);
    bool waiting() const { return m_timer.isActive(); }
    void flush();

private:
    void fire();

    Send m_send;
    std::chrono::milliseconds m_delay;
    platform::time::Timer m_timer;
    std::optional<int> m_pending;
};

}  // namespace zirvel
