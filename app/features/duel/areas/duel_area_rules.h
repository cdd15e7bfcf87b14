#pragma once
// Small rules shared by the duel play areas: seconds left to a deadline, when a timer turns
// urgent, the hot/cold lock countdown and its heat table.
#include <QColor>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zirvel {

// Whole seconds to a local deadline, rounded up and held between 0 and 99; 0 without one.
int duelSecondsLeft(std::optional<qint64> deadline, qint64 now);

// The card battle's timer turns red at 3 seconds or fewer; the hot/cold round timer at 5.
bool cardsTimerUrgent(int seconds);
bool hotColdTimerUrgent(int seconds);

// The seconds a hot/cold lock still holds, rounded up and at least 1 while it holds.
int hotColdLockSeconds(qint64 lockedUntil, qint64 now);
// "{0}с" with those seconds.
QString hotColdLockText(qint64 lockedUntil, qint64 now);

// A heat: 0 found, 1 cold … 4 hot; any other value reads as cold.
struct HeatLook {
    QColor fill;
    QColor text;
    QString word;  // translated
};
HeatLook hotColdHeat(int heat);

// Height of the hot/cold status strip: 50 in areas taller than 400, else 40.
double hotColdStripHeight(double areaHeight);

}  // namespace zirvel
